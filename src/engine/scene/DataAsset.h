#pragma once

#include "engine/scene/Schema.h"

namespace hexfief {

/// Base of an asset that is a YAML document read through its `Describe` or `Codec`. `T` names its `kKind` and is made
/// known to the bake by `HEXFIEF_DATA(T)`; a document then says `type: T` and its `address`.
template <class T>
struct DataAsset {
    static std::shared_ptr<const T> Load(const std::string& address) {
        const auto json = Assets::ReadData(T::kKind, address);
        if (!json) return nullptr;
        auto asset = std::make_shared<T>();
        Reader(address).Read(*json, *asset);
        return asset;
    }
};

/// What the bake knows of a type of data asset.
struct DataType {
    std::string_view kind;
    /// Reads a document and throws the result away.
    void (*check)(const Json&, Reader&);

    static bool Register(std::string_view name, DataType type);
    static const DataType* Find(std::string_view name);
};

#define HEXFIEF_DATA(Type)                                                                \
    [[maybe_unused]] static const bool kRegistered##Type = ::hexfief::DataType::Register( \
        #Type, {Type::kKind, [](const Json& json, Reader& reader) { reader.Read<Type>(json); }})

}  // namespace hexfief
