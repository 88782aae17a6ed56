#pragma once

#include <functional>
#include <string>

#include "engine/animation/Tween.h"
#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "engine/core/Value.h"
#include "game/tables/Enums.h"

namespace hexfief {
class Image;
class Label;
struct UnitDataRow;
}  // namespace hexfief

/// Small operations used across the game: the save file, pictures by address, typewriters and number texts.
namespace hexfief::ORVAExtension {

// The save file. What one frame saves reaches the disk together, at its end.

void Save(const std::string& key, Json value);
bool KeyExists(const std::string& key);
/// Throws for a missing key.
const Json& LoadJson(const std::string& key);
/// For a save that cannot be used although it decrypts: it is kept aside, and the previous save, if one can be read,
/// is loaded in its place. False when none was, or when the values are not as read: the caller then starts afresh.
bool SetSaveAside(const std::string& reason);
/// For a save that the game could use only after mending it: a copy of its file as it was is kept aside.
void KeepSaveAside(const std::string& reason);
/// The last attempt to write the save file failed; it is tried again every few seconds.
bool SavingFails();
/// Calls `save` at the end of every frame, and at pause and quit, just before the values reach the disk.
void SaveAtFrameEnd(std::function<void()> save);

/// Each of these throws for a stored value that cannot be read as a `T`.
template <class T>
T Load(const std::string& key) {
    return LoadJson(key).get<T>();
}
template <class T>
T Load(const std::string& key, T defaultValue) {
    return KeyExists(key) ? Load<T>(key) : std::move(defaultValue);
}
template <class T>
void LoadInto(const std::string& key, T& value) {
    LoadJson(key).get_to(value);
}

// Loads by address. Despite their names they are done, and have called back, when they return. An empty key does
// nothing at all; a failed load is logged, leaves the image as it was, and still calls back.

void LoadImageAsync(Ref<Image> image, const std::string& key, const Action& onComplete = {});
void LoadPrefabAsync(const std::string& key, const std::function<void(Ref<GameObject>)>& onComplete);
void SetSkillIcon(Ref<Image> image, HeroSkillType type, const Action& onComplete = {});
/// A type without an icon disables the image, and nothing here enables it again.
void SetResourceIcon(Ref<Image> image, ResourceType type);

// Typewriters: each ends the label's tweens and reveals `message` on unscaled time; the label owns the tween. Setting
// the label's text shows it whole again. Without `isRichText` tags are typed out like any other text, and with
// `scramble` random letters stand in for what is yet to come.

Tween DoTextExtension(Ref<Label> text, const std::string& message, float duration = 0.5f, float delay = 0,
                      bool isRichText = true, bool scramble = false);
Tween DoTextExtension_Yoyo(Ref<Label> text, const std::string& message, float duration = 0.5f, float delay = 0,
                           bool isRichText = true, bool scramble = false);
Tween DoTextExtension_ViaLength(Ref<Label> text, const std::string& message, float durationPerCharacter = 0.05f,
                                float delay = 0, bool isRichText = true, bool scramble = false, Action onComplete = {});

/// "999", "2K", or "1.5K" with `showN1`.
std::string ToStringK(float value, bool showN1 = false);
/// "01:02:05"; whole days are dropped.
std::string ToTimeString(float seconds);
/// "I" to "X"; empty for any other tier.
std::string TierToString(int tier);
/// "I" to "IV"; empty for any other grade.
std::string GetUnitGradeString(const UnitDataRow* data);

/// With the engine's dice, not a generator seeded by the clock, so that a seed plays the same game again.
template <class List>
void Shuffle(List& list) {
    for (int n = int(list.size()); n > 1; --n) std::swap(list[Random::Range(0, n)], list[n - 1]);
}

/// How far each count fell: negative for one that rose or is new, and no entry for one that stayed.
OrderedMap<std::string, int> GetDifference(const OrderedMap<std::string, int>& prevDict,
                                           const OrderedMap<std::string, int>& currDict);

}  // namespace hexfief::ORVAExtension
