/*
 * Fills an answer's button and the badges of its results from a quest's row. The choice hands each
 * drawn result to a badge, which searches the name of the result's type for words to pick a
 * caption and an icon. A press changes nothing directly: it is broadcast as an event, and each
 * enabled choice that hears it, the pressed one included, locks itself.
 */
#include "game/screens/quest/ItemQuestChoice.h"

#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/framework/AddressableResource.h"
#include "game/framework/ORVAExtension.h"
#include "game/quest/QuestManager.h"
#include "game/tables/TD.h"
#include "game/tables/VrbDataUtil.h"
#include "game/ui/UIManager.h"

namespace hexfief {
namespace {

/// The picture of the unit, card or skill that the result names; empty when it names none.
std::string RowIcon(const std::string& kind, const std::string& id) {
    // A matching id is not enough: the kind must name the table too, or a plain amount that equals
    // some row's id would bring up its picture.
    if (const auto* unit = TD::CombatUnit(id); unit && Contains(kind, "Unit")) return unit->addressPortraitDot;
    if (const auto* card = TD::SpellCard(id); card && Contains(kind, "SpellCard")) return card->addressCg;
    if (const auto* skill = TD::PassiveSkill(id); skill && Contains(kind, "Passive")) return skill->passivePrefab_Small;
    return {};
}

// The first match wins, so the order counts: a kind with both "Own" and "Passive" in its name
// reads "Exists", not "Skill".
std::string Caption(const std::string& kind, const QuestResult& result) {
    const auto is = [&kind](std::string_view word) { return Contains(kind, word); };
    if (is("Own")) return "Exists";
    if (is("Passive")) return "Skill";
    if (is("SpellCard")) return "SpellCard";
    if (is("GetUnit") || is("GetRandomUnit")) return "x" + (result.figure_1.empty() ? "1" : result.figure_1);
    if (is("Appear") || is("Dispear")) return VrbDataUtil::Name(LocalDb::GetData<BuildingDataRow>(result.figure));

    const std::string prefix = is("Minus") ? "-" : is("Under") ? "< " : is("Over") ? "> " : "";
    // With an "Under" kind, "500" becomes "< 500". From 1000 up the number goes through
    // `ToStringK`, and a figure that is no number follows the prefix as it stands.
    const auto number = ParseInt(result.figure);
    if (!number) return prefix + result.figure;
    return prefix + (*number >= 1000 ? ORVAExtension::ToStringK(float(*number), true) : ToText(*number));
}

}  // namespace

HEXFIEF_COMPONENT(ItemQuestResult);
HEXFIEF_COMPONENT(ItemQuestChoice);

void ItemQuestResult::Describe(Schema<ItemQuestResult>& schema) {
    schema.Field("imgIcon", &ItemQuestResult::imgIcon).Required();
    schema.Field("imgRowIcon", &ItemQuestResult::imgRowIcon).Required();
    schema.Field("txtValue", &ItemQuestResult::txtValue).Required();
    schema.Field("btnInfo", &ItemQuestResult::btnInfo).Required();
    schema.Field("otherIcons", &ItemQuestResult::otherIcons);
    schema.Action("OnClickInfo", &ItemQuestResult::OnClickInfo);
}

void ItemQuestResult::SetData(const QuestResult& result) {
    if (result.type == QuestResultType::None || result.type == QuestResultType::GetHero) {
        return Object().SetActive(false);
    }
    const std::string kind = EnumName(result.type);
    specialValue = result.figure;
    txtValue->SetText(Caption(kind, result));

    const std::string rowIcon = RowIcon(kind, result.figure);
    // One of the two images shows at a time. The info button goes with the row's picture, since
    // its popup is opened with the figure as an id.
    const bool hasRow = !rowIcon.empty();
    imgIcon->Object().SetActive(!hasRow);
    imgRowIcon->Object().SetActive(hasRow);
    btnInfo->Object().SetActive(hasRow);
    hasRow ? ORVAExtension::LoadImageAsync(imgRowIcon, rowIcon) : ShowKindIcon(kind);
}

void ItemQuestResult::ShowKindIcon(const std::string& kind) {
    // The first entry whose word occurs in the kind wins; without one, the kind itself names the
    // icon.
    for (const auto& [word, sprite] : otherIcons) {
        if (Contains(kind, word)) return ORVAExtension::LoadImageAsync(imgIcon, sprite);
    }
    AddressableResource::LoadIconImage(imgIcon, kind);
}

void ItemQuestResult::OnClickInfo() { UIManager::Open("PopupSubInformation", {specialValue}); }

void ItemQuestChoice::Describe(Schema<ItemQuestChoice>& schema) {
    schema.Field("txtChoice", &ItemQuestChoice::txtChoice).Required();
    schema.Field("questResults", &ItemQuestChoice::questResults);
    schema.Action("OnClick", &ItemQuestChoice::OnClick);
}

// `answerIndex` counts from 1 to 3, and `questResults` needs a badge for each of `kResultCount`
// results: `at` throws beyond either.
void ItemQuestChoice::SetData(const QuestDataRow& quest, int answerIndex) {
    constexpr std::array kAnswers = {VrbDataUtil::QuestAnswer1, VrbDataUtil::QuestAnswer2, VrbDataUtil::QuestAnswer3};
    questId = quest.id;
    index = answerIndex;
    txtChoice->SetText(kAnswers.at(index - 1)(&quest));

    const Ref<QuestManager> quests = QuestManager::Inst();
    bool isAvailable = true;
    for (int result = 1; result <= QuestManager::kResultCount; ++result) {
        questResults.at(result - 1)->SetData(quests->DrawnResult(quest, index, result));
        // Once one result is unavailable the later conditions are not asked, but their badges are
        // still filled.
        isAvailable = isAvailable && quests->GetQuestResultCondition(questId, index, result);
    }
    Get<Button>()->interactable = isAvailable;
}

void ItemQuestChoice::OnEnable() { EventManager::AddEventListener(this, &ItemQuestChoice::OnGameEvent); }

void ItemQuestChoice::OnDisable() { EventManager::RemoveEventListener(this, &ItemQuestChoice::OnGameEvent); }

void ItemQuestChoice::OnGameEvent(GameEvent gameEvent, const Values&) {
    if (gameEvent == GameEvent::QuestChoiceClicked) Get<Button>()->interactable = false;
}

// `PopupQuest` reads the second value as the answer whose reaction it shows, so the order matters.
void ItemQuestChoice::OnClick() { EventManager::RequestEvent(GameEvent::QuestChoiceClicked, {questId, index}); }

}  // namespace hexfief
