/*
 * Answers the screen that the game shows, one move per call, until the map is free for the caller
 * to act on. AnswerFront looks first for a lesson, then for the front panel's name in kAnswers,
 * and closes a panel that has no entry there. A panel that is still busy is answered by a short
 * wait, so the caller has to keep calling AnswerScreen for as long as it returns true.
 */
#include "drive/CombatDriving.h"
#include "drive/FieldDriving.h"
#include "drive/TutorialDriving.h"
#include "drive/campaign/Play.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "game/quest/QuestManager.h"
#include "game/screens/domain/GachaEffectManager.h"
#include "game/screens/quest/ItemQuestChoice.h"
#include "game/screens/tutorial/PopupFTUE.h"
#include "game/ui/TypedSpeech.h"
#include "game/ui/UIManager.h"

namespace hexfief {
namespace {

/// After the map's panel has come up, a quest or a list of losses may yet open over it.
constexpr float kSecondsToSettle = 1;

// A panel without a TypedSpeech counts as done typing, so callers go straight on to act on it.
bool IsTyping(const GameObject& panel) {
    const auto speech = panel.GetInChildren<TypedSpeech>();
    return speech && speech->GetState() != TypedSpeech::State::WaitAction;
}

void Watch(Play& play) { play.driver.Wait(0.2f); }

// Null entries and locked buttons are dropped before the pick, so callers may pass the result of
// Driver::Find unchecked. With three buttons and the second locked, Pick(2) chooses between the
// first and the third.
void TapAny(Play& play, std::vector<Ref<GameObject>> buttons) {
    std::erase_if(buttons, [](auto button) { return !button || !button->template Get<Button>()->IsInteractable(); });
    if (buttons.empty()) throw DriveError("every choice is locked");
    play.driver.TapUi(buttons[play.Pick(buttons.size())]);
}

void FollowLesson(Play& play, const PopupFTUE& lesson) {
    if (IsTyping(lesson.Object())) return Watch(play);
    play.journal.Shoot(Format("lesson-{0}-{1}", lesson.ftueGroup(), lesson.ftueIndex()));
    FollowTutorialStep(play.driver);
}

void Converse(Play& play) {
    const GameObject& dialog = FrontPanel()->Object();
    if (IsTyping(dialog)) return Watch(play);
    play.journal.Shoot("quest-" + QuestManager::Inst()->CurrentQuestId());
    std::vector<Ref<GameObject>> answers;
    for (const auto& answer : dialog.GetAllInChildren<ItemQuestChoice>()) answers.emplace_back(answer->Object());
    // With no answers on offer, a tap on the speech itself moves the talk on.
    answers.empty() ? play.driver.TapUi("PopupQuest/Speech") : TapAny(play, answers);
    play.driver.Step(4);
}

void ChooseSkill(Play& play) {
    if (Driver::Find("PopupLevelUp/Okay")) return play.driver.TapUi("PopupLevelUp/Okay");
    play.driver.Wait(3);
    // A lesson may have opened during the wait. Nothing is picked then, and the next AnswerFront
    // sees to the lesson first.
    if (UIManager::IsOpened("PopupFTUE")) return;
    TapAny(play, {Driver::Find("PopupLevelUp/Skill0"), Driver::Find("PopupLevelUp/Skill1"),
                  Driver::Find("PopupLevelUp/Skill2")});
}

void PlayCombat(Play& play) {
    const std::string troop = Info().CurrentCombatData->EnemyTroopId;
    // Noted before the fight, so a defeat leaves behind the power that was not enough for this
    // cell. A win erases it below.
    const int power = play.powerTried[Info().CurrentCombatData->CombatPos] = Info().GetSquadPower();
    const int cards = TotalCount(Info().Spellcards);
    const bool won = FightCombat(play.driver, play.options.castsCards) == CombatWinType::Win;
    if (won) play.powerTried.erase(Info().CurrentCombatData->CombatPos);
    play.journal.Fought(Fight::Combat, won);
    play.driver.Wait(1);
    play.journal.Shoot(won ? "victory" : "defeat");
    LeaveCombat(play.driver);
    play.journal.Did("fight", Format("{0} with power {1}, left {2}", troop, power, Info().GetSquadPower()));
    // One entry for each card used up: 5 cards before and 3 after give two, and none are written
    // if the count has not fallen.
    for (int left = TotalCount(Info().Spellcards); left < cards; ++left) play.journal.Did("cast");
}

// With losesOpening set, fields are given up, and noted as lost, until a first quest has been
// cleared.
void PlayFieldOrRetire(Play& play) {
    if (play.options.losesOpening && Info().ClearedQuests().empty()) {
        UntilField(play.driver);
        RetireFromField(play.driver);
        play.driver.UntilPanel("PopupScreenFx");
        return play.journal.Fought(Fight::Field, false);
    }
    play.journal.Fought(Fight::Field, PlayField(play.driver));
}

void LeaveDomain(Play& play) {
    GachaEffectManager::Inst()->IsActive() ? Watch(play) : play.driver.TapUi("PopupDomain/Exit");
}

/// Any other panel is closed.
const std::map<std::string, void (*)(Play&)> kAnswers = {
    {"PanelTitle", Watch},
    {"PopupLoading", Watch},
    {"PopupScreenFx", Watch},
    {"PopupStageClear", Watch},
    {"PopupQuest", Converse},
    {"PopupLevelUp", ChooseSkill},
    {"PanelCombat", PlayCombat},
    {"PanelFieldPlay", PlayFieldOrRetire},
    {"PanelBattle", [](Play& play) { FinishBattle(play.driver); }},
    {"PopupTutorial", [](Play& play) { FollowTutorial(play.driver); }},
    {"PopupCommon", [](Play& play) { play.driver.TapUi("PopupCommon/Button1"); }},
    {"PopupDeath", [](Play& play) { play.driver.TapUi("PopupDeath/Confirm"); }},
    {"PopupGachaResults", [](Play& play) { play.driver.TapUi("PopupGachaResults/Confirm"); }},
};

// The order of the cases matters. FrontPanel skips PopupFTUE, so a lesson has to be found by its
// Spot before the panel beneath is answered. With no panel open the name falls back to PanelTitle,
// which only waits, so front is not null where the map's case reads it. False means that the map
// is in front and active, with a quest set and no PopupDomain.
bool AnswerFront(Play& play) {
    const Ref<NPanel> front = FrontPanel();
    const std::string name = front ? front->Object().Name() : "PanelTitle";
    if (Driver::Find("PopupFTUE/Spot")) {
        FollowLesson(play, *UIManager::GetExistPanel<PopupFTUE>());
    } else if (const auto answer = kAnswers.find(name); answer != kAnswers.end()) {
        answer->second(play);
    } else if (name != "PanelMapPlay") {
        play.driver.TapUi(name + "/Close");
    } else if (Driver::Find("PopupDomain")) {
        LeaveDomain(play);
    } else if (QuestManager::Inst()->CurrentQuestId().empty() || !front->Object().ActiveSelf()) {
        Watch(play);
    } else {
        return false;
    }
    return true;
}

}  // namespace

// Searches from the last opened panel back, passing over those that merely lie on top of the one
// to answer. Empty when no other panel is open.
Ref<NPanel> FrontPanel() {
    for (const Ref<NPanel>& panel : UIManager::OpenPanels() | std::views::reverse) {
        const std::string& name = panel->Object().Name();
        if (name != "PopupToastMessage" && name != "PopupTooltip" && name != "PopupFTUE") return panel;
    }
    return {};
}

bool AnswerScreen(Play& play) {
    if (!AnswerFront(play)) return false;
    // Having no front panel counts as covered too. Running out of time is no error, hence the
    // dropped result: the map has simply stayed in front.
    const auto isCovered = [] { return !FrontPanel() || FrontPanel()->Object().Name() != "PanelMapPlay"; };
    // A lesson comes a few frames after the panel that it explains.
    play.driver.Step(4);
    (void)play.driver.Until(isCovered, kSecondsToSettle);
    return true;
}

}  // namespace hexfief
