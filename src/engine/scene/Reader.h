#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Ref.h"

namespace hexfief {

class GameObject;

/// A fault in content. Its text begins with the file and line, where those are known.
struct ContentError : std::runtime_error {
    ContentError(const std::string& where, const std::string& reason)
        : std::runtime_error(where.empty() ? reason : where + ": " + reason) {}
};

/// While content is being baked, each key of a map has a twin "@key" that holds its "file:line".
struct Entry {
    const std::string& key;
    const Json& value;
};
/// The entries of a map without those twins; none for anything but a map.
std::vector<Entry> Entries(const Json& map);
/// The file and line of a key, or of the map's first key; empty in baked content.
std::string Where(const Json& map, std::string_view key = {});

/// How a type is read from content. Specialise it with
///     static void Read(const Json&, T&, Reader&);
/// and, if the type holds `Ref`s, `static void Remap(T&, const CloneMap&)`. A struct with a `Describe` needs none.
template <class T>
struct Codec;

/// Reads values from content, knowing where they stand.
class Reader {
public:
    /// Told of each asset or row that content names: kind, name, file and line.
    using Requirements = std::function<void(std::string_view, const std::string&, const std::string&)>;

    Reader() = default;
    explicit Reader(std::string where, Requirements requirements = {})
        : where(std::move(where)), requirements(std::move(requirements)) {}

    /// What the content does not mention keeps its value.
    template <class T>
    void Read(const Json& json, T& value) {
        Codec<T>::Read(json, value, *this);
    }
    template <class T>
    T Read(const Json& json) {
        T value{};
        Read(json, value);
        return value;
    }
    /// Reads `map[key]` if it is there, and says whether it was.
    template <class T>
    bool ReadKey(const Json& map, std::string_view key, T& value) {
        const auto found = map.find(key);
        if (found == map.end()) return false;
        At(map, key);
        Read(*found, value);
        return true;
    }

    /// Later failures are reported at this key.
    void At(const Json& map, std::string_view key = {});
    [[noreturn]] void Fail(const std::string& reason) const { throw ContentError(where, reason); }
    /// Fails unless `json` is a map, or null, with no keys but these.
    void Expect(const Json& json, std::initializer_list<std::string_view> keys);
    /// Has the bake check that something of that kind and name exists. An empty name is no requirement.
    void Require(std::string_view kind, const std::string& name) const;

    /// The object whose component is being read; nothing in a data asset.
    Ref<GameObject> Owner() const { return owner; }
    void SetOwner(Ref<GameObject> object) { owner = object; }
    /// The nearest object of that name or path: among the owner's descendants, else among its parent's, and so on up.
    GameObject& FindObject(const Json& path);

private:
    std::string where;
    Requirements requirements;
    Ref<GameObject> owner;
};

}  // namespace hexfief
