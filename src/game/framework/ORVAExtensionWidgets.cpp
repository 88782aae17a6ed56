/*
 * Loads sprites and prefabs by key for widgets, and types messages into labels with tweens. The
 * icon setters turn an enum value into a key and hand it to LoadImageAsync, which ignores an empty
 * one. Both text variants go through DoTextExtension, which either rewrites the label with a
 * string cut by Typed or sets the full text and limits its visible characters.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/framework/AddressableResource.h"
#include "game/framework/ORVAExtension.h"

namespace hexfief::ORVAExtension {
namespace {

/// By `HeroSkillType`.
constexpr const char* kSkillIcons[] = {
    "img_class_disabled", "icon_class_Construct", "icon_class_farm",  "icon_class_logging",
    "icon_class_mining",  "icon_class_collect",   "img_type_sword",   "img_type_spear",
    "img_type_axe",       "img_type_hammer",      "img_type_cavalry",
};

// UTF-8 bytes that continue a character have the form 10xxxxxx: of C3 A9 ("é") only C3 counts.
bool BeginsCharacter(char byte) { return (uint8_t(byte) & 0xC0) != 0x80; }

int Utf16Length(std::string_view text) {
    // A lead byte from F0 up stands for a character of two UTF-16 units, so it is counted twice.
    const auto needsPair = [](char byte) { return uint8_t(byte) >= 0xF0; };
    return int(std::ranges::count_if(text, BeginsCharacter) + std::ranges::count_if(text, needsPair));
}

/// The typed share of `message`, for the forms that cannot just hide the rest.
std::string Typed(std::string_view message, float progress, bool isRichText, bool scramble) {
    std::vector<size_t> starts;
    for (size_t at = 0; at < message.size(); ++at) {
        // A tag is jumped over whole; a '<' with no '>' after it counts as a character.
        if (isRichText && message[at] == '<' && message.find('>', at) != message.npos) {
            at = message.find('>', at);
        } else if (BeginsCharacter(message[at])) {
            starts.push_back(at);
        }
    }
    const size_t shown = RoundToInt(progress * float(starts.size()));
    // The cut falls just before the first hidden character: "<b>Hi</b>" has starts 3 and 4, so
    // progress 0.5 shows 1 and gives "<b>H".
    std::string typed(shown < starts.size() ? message.substr(0, starts[shown]) : message);
    // Seeding with the count keeps the random letters still between frames until another character
    // appears.
    RandomStream letters(shown);
    for (size_t i = shown; scramble && i < starts.size(); ++i) typed += char('A' + letters.Range(0, 26));
    return typed;
}

}  // namespace

void LoadImageAsync(Ref<Image> image, const std::string& key, const Action& onComplete) {
    if (key.empty()) return;
    const auto sprite = AddressableResource::LoadAsset<Sprite>(key);
    // A failed load leaves the old sprite in place, and `onComplete` still runs, before this
    // function returns.
    if (sprite && image) image->sprite = {sprite, key};
    if (onComplete) onComplete();
}

void LoadPrefabAsync(const std::string& key, const std::function<void(Ref<GameObject>)>& onComplete) {
    if (key.empty()) return;
    const auto prefab = AddressableResource::LoadAsset<GameObject>(key);
    if (onComplete) onComplete(prefab);
}

void SetSkillIcon(Ref<Image> image, HeroSkillType type, const Action& onComplete) {
    // A type beyond the table changes nothing and never calls back.
    if (size_t(type) < std::size(kSkillIcons)) LoadImageAsync(image, kSkillIcons[size_t(type)], onComplete);
}

void SetResourceIcon(Ref<Image> image, ResourceType type) {
    const std::string address = AddressableResource::GetResourceIcon(type);
    if (address.empty() && image) image->SetEnabled(false);
    LoadImageAsync(image, address);
}

Tween DoTextExtension(Ref<Label> text, const std::string& message, float duration, float delay, bool isRichText,
                      bool scramble) {
    // An earlier tween would go on writing to the same label.
    KillTweens(*text);
    const auto show = [=](float progress) {
        if (!isRichText || scramble) return text->SetText(Typed(message, progress, isRichText, scramble));
        // The whole text is laid out from the start, so that no word jumps to the next line as it grows.
        if (text->Text() != message) text->SetText(message);
        text->visibleCharacters = progress < 1 ? RoundToInt(progress * float(text->CharacterCount())) : -1;
    };
    text->SetText({});
    return TweenProgress(*text, duration, show).SetEase(Ease::Linear).SetDelay(delay).Unscaled();
}

Tween DoTextExtension_Yoyo(Ref<Label> text, const std::string& message, float duration, float delay, bool isRichText,
                           bool scramble) {
    return DoTextExtension(text, message, duration, delay, isRichText, scramble).SetLoops(-1, LoopType::Yoyo);
}

Tween DoTextExtension_ViaLength(Ref<Label> text, const std::string& message, float durationPerCharacter, float delay,
                                bool isRichText, bool scramble, Action onComplete) {
    // Tags count towards the duration: "<b>Hi</b>" is 9 units, so 0.1 seconds each makes 0.9.
    const float duration = float(Utf16Length(message)) * durationPerCharacter;
    return DoTextExtension(text, message, duration, delay, isRichText, scramble).OnComplete(std::move(onComplete));
}

}  // namespace hexfief::ORVAExtension
