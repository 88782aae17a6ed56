#pragma once

#include <array>
#include <optional>
#include <unordered_map>

#include "engine/assets/Assets.h"
#include "engine/core/Curve.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Reader.h"

namespace hexfief {

/// The clone of each object and component of a cloned tree, by the original's `RefBase::Id`.
using CloneMap = std::unordered_map<uint64_t, RefBase>;

template <class T>
void RemapValue(T& value, const CloneMap& clones) {
    if constexpr (requires { Codec<T>::Remap(value, clones); }) Codec<T>::Remap(value, clones);
}

/// Declares a codec whose `Read` stands in a source file.
#define HEXFIEF_CODEC(Type)                                              \
    template <>                                                          \
    struct Codec<Type> {                                                 \
        static void Read(const Json& json, Type& value, Reader& reader); \
    }

HEXFIEF_CODEC(bool);
HEXFIEF_CODEC(int);
HEXFIEF_CODEC(float);
/// A number is taken as its text.
HEXFIEF_CODEC(std::string);
/// `[x, y]`, or one number for every axis.
HEXFIEF_CODEC(Vec2);
HEXFIEF_CODEC(Vec3);
HEXFIEF_CODEC(Vec4);
HEXFIEF_CODEC(Vec2i);
HEXFIEF_CODEC(Vec3i);
/// "#RRGGBB", "#RRGGBBAA" or a name from the setting `palette`; "ink/0.5" sets the alpha.
HEXFIEF_CODEC(Color);
/// A list of `[time, value]`, which is smoothed, or of `[time, value, inSlope, outSlope]`.
HEXFIEF_CODEC(Curve);
/// Taken as it stands, for a field that is read later.
HEXFIEF_CODEC(Json);

/// A point of a rectangle: `[x, y]` in fractions, or a name such as "top-left".
Vec2 ReadPlace(const Json& json, Reader& reader);
/// Left, bottom, right, top; also written as one number, or as horizontal and vertical.
Vec4 ReadMargin(const Json& json, Reader& reader);
int32_t ReadEnum(const Json& json, const EnumTable& table, Reader& reader);
/// Fails unless `json` is a list, or null.
const Json& ExpectList(const Json& json, Reader& reader);

template <NamedEnum E>
struct Codec<E> {
    static void Read(const Json& json, E& value, Reader& reader) {
        value = E(ReadEnum(json, EnumTable::Of<E>(), reader));
    }
};

template <class T>
struct Codec<Asset<T>> {
    static void Read(const Json& json, Asset<T>& asset, Reader& reader) {
        asset = reader.Read<std::string>(json);
        reader.Require(T::kKind, asset.Address());
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Json& json, std::optional<T>& value, Reader& reader) {
        if (json.is_null()) return value.reset();
        reader.Read(json, value ? *value : value.emplace());
    }
    static void Remap(std::optional<T>& value, const CloneMap& clones) {
        if (value) RemapValue(*value, clones);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Json& json, std::vector<T>& list, Reader& reader) {
        list.clear();
        for (const Json& item : ExpectList(json, reader)) list.push_back(reader.Read<T>(item));
    }
    static void Remap(std::vector<T>& list, const CloneMap& clones) {
        if constexpr (std::is_class_v<T>) {
            for (T& item : list) RemapValue(item, clones);
        }
    }
};

template <class T, size_t N>
struct Codec<std::array<T, N>> {
    static void Read(const Json& json, std::array<T, N>& list, Reader& reader) {
        if (ExpectList(json, reader).size() != N) reader.Fail("expected a list of " + std::to_string(N));
        for (size_t i = 0; i < N; ++i) reader.Read(json[i], list[i]);
    }
    static void Remap(std::array<T, N>& list, const CloneMap& clones) {
        for (T& item : list) RemapValue(item, clones);
    }
};

/// Keyed by text or by an enumeration.
template <class Key, class T>
struct Codec<OrderedMap<Key, T>> {
    static void Read(const Json& json, OrderedMap<Key, T>& map, Reader& reader) {
        if (!json.is_object() && !json.is_null()) reader.Fail("expected a map, not " + json.dump());
        for (const auto& [key, value] : Entries(json)) {
            reader.At(json, key);
            reader.Read(value, map[reader.Read<Key>(Json(key))]);
        }
    }
    static void Remap(OrderedMap<Key, T>& map, const CloneMap& clones) {
        for (auto entry = map.begin(); entry != map.end(); ++entry) RemapValue(entry.value(), clones);
    }
};

}  // namespace hexfief
