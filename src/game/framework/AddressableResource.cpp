/*
 * Turns keywords and resource types into icon addresses, loads such icons into images and words
 * the log lines for assets that fail. Keywords go through an ordered table in `GetIconAddress`,
 * and `LoadIconImage` builds on that. Resource types have their own switch, which also knows the
 * jewel.
 */
#include "game/framework/AddressableResource.h"

#include "engine/ui/Image.h"
#include "game/framework/NDebug.h"
#include "game/framework/ORVAExtension.h"

namespace hexfief::AddressableResource {
namespace {

// The views do not own their text, so the table must be filled from literals, which live as long
// as the program.
struct IconRule {
    std::string_view word;
    std::string_view address;
    /// The keyword must also hold "Tier1" to "Tier3", and that number ends the address.
    bool byTier = false;
};

/// The first match wins.
constexpr IconRule kIconRules[] = {
    {"Gold", "icon_gold"},
    {"Wood", "icon_wood"},
    {"Iron", "icon_steel"},
    {"Sentiment", "icon_opinion"},
    {"Battle", "icon_quest_battle"},
    {"Hero", "icon_menu_hero_info"},
    {"Unit", "portrait_blue_warrior_sword_1"},
    {"Spear", "portrait_blue_warrior_spear_", true},
    {"Sword", "portrait_blue_warrior_sword_", true},
    {"Cavalry", "portrait_blue_warrior_cavalry_", true},
    {"Axe", "portrait_blue_warrior_axe_", true},
    {"Hammer", "portrait_blue_warrior_hammer_", true},
    {"OwnKnight", "icon_class_knight"},
    {"OwnPaladin", "icon_class_paladin"},
    {"OwnWarrior", "icon_class_warrior"},
    {"OwnRanger", "icon_class_ranger"},
    {"OwnTactician", "icon_class_tactician"},
    {"OwnWitch", "icon_class_witch"},
    {"OwnPriest", "icon_class_priest"},
    {"OwnMerchant", "icon_class_merchant"},
    {"GetPassive", "icon_passive_c_1"},
    {"SpellCard", "icon_skill"},
    {"Stamina", "icon_stamina"},
};

}  // namespace

// For an address that has no asset; `LogBroken` is for an operation that threw, and adds the
// error's own text.
void LogMissing(const std::string& address) { NDebug::LogErrorFormat("Not exist ASSET address Failed: {0}", address); }

void LogBroken(std::string_view operation, const std::string& address, const std::exception& error) {
    NDebug::LogErrorFormat("Failed {0} : address({1})\n{2}", operation, address, error.what());
}

std::string GetIconAddress(std::string_view strResult) {
    // Order decides when a keyword holds several words: one with both "Battle" and "Axe" gets the
    // battle icon, as that rule stands first. A new rule must go above any whose word its keywords
    // also contain.
    for (const IconRule& rule : kIconRules) {
        if (!Contains(strResult, rule.word)) continue;
        if (!rule.byTier) return std::string(rule.address);
        // "SwordTier2" gives "portrait_blue_warrior_sword_2". If no tier is found, the search goes
        // on with the later rules instead of ending here.
        for (const std::string tier : {"1", "2", "3"}) {
            if (Contains(strResult, "Tier" + tier)) return std::string(rule.address) + tier;
        }
    }
    // No rule matched, so the caller gets an empty address.
    return {};
}

std::string GetResourceIcon(ResourceType type) {
    switch (type) {
        case ResourceType::Sentiment: return "icon_opinion";
        case ResourceType::Gold: return "icon_gold";
        case ResourceType::Wood: return "icon_wood";
        case ResourceType::Iron: return "icon_steel";
        case ResourceType::Jewel: return "icon_jewel";
        // Types without an icon here give an empty address, as an unmatched keyword does.
        default: return {};
    }
}

void LoadIconImage(Ref<Image> imgIcon, std::string_view strResult) {
    ORVAExtension::LoadImageAsync(imgIcon, GetIconAddress(strResult));
    // Tests the keyword and not the address found. The scale is set outright, so loading twice
    // still leaves 3, and other keywords leave the image's scale as it is.
    if (Contains(strResult, "Tier") || Contains(strResult, "Unit")) imgIcon->Object().SetLocalScale(Vec3(3));
}

}  // namespace hexfief::AddressableResource
