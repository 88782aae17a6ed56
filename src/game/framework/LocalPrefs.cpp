/*
 * Writes preferences through the engine's store and keeps a list of the keys written, itself
 * stored as JSON under one more key. The list is read from the store once, at first use, and the
 * getters consult it before they look for a value.
 */
#include "game/framework/LocalPrefs.h"

#include "engine/core/Global.h"
#include "engine/core/OrderedMap.h"
#include "engine/storage/Storage.h"
#include "game/framework/NDebug.h"

namespace hexfief::LocalPrefs {
namespace {

constexpr const char* kRegistryMember = "ManagedKeys";

Preferences& Store() { return Global<Storage>().Prefs(); }

/// The registry of managed keys, oldest first.
struct LocalPrefsContext {
    LocalPrefsContext() {
        // Read straight from the store: GetString below would ask for the registry that is still
        // being built.
        const std::string text = Store().GetString(KEY_PLAYER_PREFS_MANAGED);
        if (text.empty()) return;
        try {
            const Json registry = Json::parse(text);
            if (registry.is_null()) return;
            const auto keys = registry.value(kRegistryMember, std::vector<std::string>());
            managedKeys.insert(keys.begin(), keys.end());
        } catch (const Json::exception& error) {
            // After a parse error the registry starts empty, so earlier values read as defaults
            // until their keys are written again.
            NDebug::LogErrorFormat("[LocalPrefs] Error Message : {0}", error.what());
        }
    }

    OrderedSet<std::string> managedKeys;
};

OrderedSet<std::string>& ManagedKeys() { return Global<LocalPrefsContext>().managedKeys; }

/// The registry is stored like any other value, and so lists its own key too.
void Write(const std::string& key, Json value) {
    OrderedSet<std::string>& keys = ManagedKeys();
    Store().Set(key, std::move(value));
    // Set comes back to Write, which adds the registry's own key and saves once more; the next
    // insert adds nothing and the recursion ends. With an empty registry, a write of "a" thus
    // stores ["a"], then ["a", "player.prefs.keys"].
    if (keys.insert(key).second) Set(KEY_PLAYER_PREFS_MANAGED, {{kRegistryMember, keys.values_container()}});
}

}  // namespace

void SetBool(const std::string& key, bool value) { Write(key, value ? 1 : 0); }
void SetInt(const std::string& key, int value) { Write(key, value); }
void SetFloat(const std::string& key, float value) { Write(key, value); }
void SetString(const std::string& key, const std::string& value) { Write(key, value); }

void Set(const std::string& key, const Json& value) {
    // dump puts a string in quotes, so the text stored differs from what SetString stores; the
    // template Get parses this form.
    if (!value.is_null()) Write(key, value.dump());
}

bool GetBool(const std::string& key, bool defaultValue) { return GetInt(key, defaultValue ? 1 : 0) != 0; }

int GetInt(const std::string& key, int defaultValue) {
    return ManagedKeys().contains(key) ? Store().GetInt(key, defaultValue) : defaultValue;
}

float GetFloat(const std::string& key, float defaultValue) {
    return ManagedKeys().contains(key) ? Store().GetFloat(key, defaultValue) : defaultValue;
}

std::string GetString(const std::string& key, const std::string& defaultValue) {
    return ManagedKeys().contains(key) ? Store().GetString(key, defaultValue) : defaultValue;
}

}  // namespace hexfief::LocalPrefs
