/*
 * Finds the places that content errors are reported at, checks the keys of maps and resolves
 * object paths. `At` moves the reader's current place by way of `Where`, and `Fail` and `Require`
 * pass on whatever place was set last.
 */
#include "engine/scene/Reader.h"

#include "engine/core/Format.h"
#include "engine/scene/Codecs.h"
#include "engine/scene/GameObject.h"

namespace hexfief {

std::vector<Entry> Entries(const Json& map) {
    std::vector<Entry> entries;
    if (!map.is_object()) return entries;
    for (const auto& [key, value] : map.get_ref<const Json::object_t&>()) {
        if (!key.starts_with('@')) entries.push_back({key, value});
    }
    return entries;
}

std::string Where(const Json& map, std::string_view key) {
    if (!map.is_object()) return {};
    const std::string* first = nullptr;
    for (const auto& [name, value] : map.get_ref<const Json::object_t&>()) {
        if (!name.starts_with('@')) continue;
        // With "@a" at "f:3" and "@b" at "f:4", key "b" gives "f:4", while a key without a twin
        // falls back to the first twin, "f:3".
        if (key.empty() || std::string_view(name).substr(1) == key) return value;
        if (!first) first = value.get_ptr<const std::string*>();
    }
    return first ? *first : std::string();
}

void Reader::At(const Json& map, std::string_view key) {
    // With no twins the old place stays, so an error in baked content still names what the reader
    // was built with.
    if (std::string place = Where(map, key); !place.empty()) where = std::move(place);
}

void Reader::Expect(const Json& json, std::initializer_list<std::string_view> keys) {
    if (!json.is_object() && !json.is_null()) Fail("expected a map, not " + json.dump());
    for (const auto& [key, value] : Entries(json)) {
        if (std::ranges::find(keys, key) != keys.end()) continue;
        At(json, key);
        Fail(Format("unknown key '{0}'", key));
    }
}

void Reader::Require(std::string_view kind, const std::string& name) const {
    if (requirements && !name.empty()) requirements(kind, name, where);
}

GameObject& Reader::FindObject(const Json& path) {
    const auto text = Read<std::string>(path);
    // Each step up widens the search. Descendants are tried before the scope's own name, and an
    // empty path gives the owner itself. Without an owner this fails at once.
    for (Ref<GameObject> scope = owner; scope; scope = scope->Parent()) {
        if (const auto found = scope->FindDeep(text)) return *found;
        if (scope->Name() == text) return *scope;
    }
    Fail(Format("no object '{0}'", text));
}

}  // namespace hexfief
