#pragma once

#include <string>

#include "engine/core/Json.h"

/// Preferences with one rule more than the engine's: a value counts only when its key is in the registry of managed
/// keys, which every write here joins.
namespace hexfief::LocalPrefs {

inline constexpr const char* KEY_PLAYER_PREFS_MANAGED = "player.prefs.keys";

void SetBool(const std::string& key, bool value);
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
/// Stores any value as its JSON text; null changes nothing.
void Set(const std::string& key, const Json& value);

bool GetBool(const std::string& key, bool defaultValue);
int GetInt(const std::string& key, int defaultValue);
float GetFloat(const std::string& key, float defaultValue);
std::string GetString(const std::string& key, const std::string& defaultValue);

template <class T>
T Get(const std::string& key, T defaultValue) {
    const std::string text = GetString(key, {});
    return text.empty() ? defaultValue : Json::parse(text).get<T>();
}

}  // namespace hexfief::LocalPrefs
