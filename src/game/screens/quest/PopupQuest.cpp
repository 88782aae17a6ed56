#include "game/screens/quest/PopupQuest.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/framework/NDebug.h"
#include "game/framework/ORVAExtension.h"
#include "game/quest/QuestManager.h"
#include "game/screens/quest/ItemQuestChoice.h"
#include "game/tables/VrbDataUtil.h"
#include "game/ui/Dialogs.h"
#include "game/ui/TypedSpeech.h"

namespace hexfief {
namespace {

enum class Moment { TextStarts, FirstClose, LaterPress, Reaction };
enum class Progress { Open, Clearable, Any };

/// A tutorial group that a moment of any dialog starts while that guide quest is current.
struct Lesson {
    Moment moment;
    std::string_view questId;
    Progress progress;
    int group;
    int step = -1;
};

constexpr Lesson kLessons[] = {
    {Moment::FirstClose, "2", Progress::Open, 1},        {Moment::TextStarts, "2", Progress::Clearable, 3},
    {Moment::FirstClose, "3", Progress::Open, 4},        {Moment::TextStarts, "4", Progress::Open, 5},
    {Moment::LaterPress, "5", Progress::Open, 6, 1},     {Moment::FirstClose, "6", Progress::Open, 7},
    {Moment::FirstClose, "7", Progress::Any, 8},         {Moment::FirstClose, "8", Progress::Open, 9},
    {Moment::FirstClose, "10", Progress::Clearable, 10}, {Moment::FirstClose, "11", Progress::Clearable, 11},
    {Moment::Reaction, "11", Progress::Open, 11},
};

QuestManager& Quests() { return *QuestManager::Inst(); }

void StartLessons(Moment moment) {
    const std::string& current = Quests().CurrentQuestId();
    for (const Lesson& lesson : kLessons) {
        if (lesson.moment != moment || lesson.questId != current) continue;
        const Progress progress = Quests().CanQuestClear(current) ? Progress::Clearable : Progress::Open;
        if (lesson.progress == Progress::Any || lesson.progress == progress) {
            UIManager::ShowFTUE(lesson.group, lesson.step);
        }
    }
}

}  // namespace

HEXFIEF_COMPONENT(PopupQuest);

void PopupQuest::Describe(Schema<PopupQuest>& schema) {
    schema.Base<NPanel>();
    schema.Field("itemQuestChoice", &PopupQuest::itemQuestChoice).Required();
    schema.Field("trQuestChoices", &PopupQuest::trQuestChoices).Required();
    schema.Field("imgCharacter", &PopupQuest::imgCharacter).Required();
    schema.Field("txtCharacterName", &PopupQuest::txtCharacterName).Required();
    schema.Field("speech", &PopupQuest::speech).Required();
    schema.Field("btnHeroInfo", &PopupQuest::btnHeroInfo).Required();
    schema.Field("goNext", &PopupQuest::goNext).Required();
    schema.Action("OnClick", &PopupQuest::OnClick);
    schema.Action("OnClickHeroInfo", &PopupQuest::OnClickHeroInfo);
}

void PopupQuest::OnOpen(const Values& values) {
    NPanel::OnOpen(values);
    questData = values[0].As<const QuestDataRow*>();
    // Without a quest there is nothing to say, and nothing to press on but a dialog that never ends.
    if (!questData) {
        NDebug::LogError("[PopupQuest] Opened without a quest");
        return OnClickClose();
    }
    isRandom = values[1].As<bool>();
    Quests().RandomRewardValueInit(*questData);

    ORVAExtension::LoadImageAsync(imgCharacter, questData->questStartNpcImage);
    txtCharacterName->SetText(VrbDataUtil::QuestNpcName(questData));
    btnHeroInfo->Object().SetActive(QuestManager::IsGetHeroQuest(*questData));

    const std::string& id = questData->id;
    const bool isCurrent = id == (isRandom ? Quests().CurrentRandomQuestId() : Quests().CurrentQuestId());
    if (isCurrent && Quests().CanQuestClear(id)) {
        // The report tells of the answer that the quest engine will pay, which is the one chosen.
        SetReaction(Quests().ChosenAnswer(id));
    } else {
        SetQuest();
    }
}

void PopupQuest::OnGameEvent(GameEvent gameEvent, const Values& values) {
    if (gameEvent != GameEvent::QuestChoiceClicked) return;
    Quests().SawFirstDialog.insert(questData->id);
    SetReaction(values[1].As<int>());
}

void PopupQuest::SetQuest() {
    for (int index = 1; index <= std::min(questData->questAnswerFigure, QuestManager::kAnswerCount); ++index) {
        Instantiate<ItemQuestChoice>(itemQuestChoice, trQuestChoices)->SetData(*questData, index);
    }
    SetDialog(VrbDataUtil::QuestStartNpcText(questData));
}

void PopupQuest::SetReaction(int index) {
    constexpr std::array kEndTexts = {VrbDataUtil::QuestAnswer1End, VrbDataUtil::QuestAnswer2End,
                                      VrbDataUtil::QuestAnswer3End};
    trQuestChoices->DestroyChildren();
    SetDialog(kEndTexts.at(index - 1)(questData));
    Quests().SawSecondDialog.insert(questData->id);
}

void PopupQuest::SetDialog(const std::string& text) {
    speech->SetDialog(text);
    goNext->SetActive(trQuestChoices->ChildCount() == 0);
    lessons.Stop();
    lessons = Run(CheckFTUE());
}

Sequence PopupQuest::CheckFTUE() {
    co_await NextFrame();
    // One speaks at a time: the lesson waits until the character has had their say, for a lesson opened over the
    // dialog would hide its line half said.
    co_await Until([this] { return speech->GetState() == TypedSpeech::State::WaitAction; });
    StartLessons(Moment::TextStarts);
}

void PopupQuest::OnClickHeroInfo() {
    UIManager::Open("PopupQuestHeroInfo", {QuestManager::GetQuestHeroId(*questData)});
}

void PopupQuest::OnClick() {
    if (!speech->Press()) return;
    if (trQuestChoices->ChildCount() > 0) {
        Quests().SawFirstDialog.insert(questData->id);
    } else if (isRandom || questData->questType == QuestType::Random) {
        FinishRandomQuest();
    } else {
        AdvanceQuest();
    }
}

void PopupQuest::FinishRandomQuest() {
    const std::string& id = questData->id;
    if (!Quests().OngoingQuests.contains(id) || !Quests().CanQuestClear(id)) return OnClickClose();
    // Remembered by the quest engine, so that a report given in a later dialog still pays the answer chosen.
    const int choiceIndex = Quests().ChosenAnswer(id);
    ShowRewards(choiceIndex, [id, choiceIndex] {
        Quests().ClearQuest(id, true, choiceIndex);
        Quests().OngoingQuests.clear();
    });
}

void PopupQuest::AdvanceQuest() {
    const std::string& id = questData->id;
    const bool isUnconditional = questData->completionConditionType == QuestConditionType::None;
    const bool sawReaction = Quests().SawSecondDialog.contains(id);

    if (questData->questType == QuestType::Guide) {
        if (Quests().SawFirstDialog.insert(id).second) {
            if (isUnconditional) EventManager::RequestEvent(GameEvent::ShowQuestCanClear, {id});
            OnClickClose();
            return StartLessons(Moment::FirstClose);
        }
        if (!sawReaction) StartLessons(Moment::LaterPress);
    }
    if (isUnconditional && !sawReaction) {
        SetReaction(1);
        return StartLessons(Moment::Reaction);
    }
    // A quest that waits for its task and has no answers to press would hold the dialog open for good.
    if (!sawReaction) return OnClickClose();

    // Both are read first: clearing the quest changes them.
    const bool clears = Quests().CanQuestClear(id);
    const int choiceIndex = Quests().ChosenAnswer(id);
    EventManager::RequestEvent(GameEvent::QuestEventEnd, {id});
    // A quest whose task is not done is not cleared and pays nothing, so no rewards are listed or flown.
    clears ? ShowRewards(choiceIndex, [] {}) : OnClickClose();
}

/// Lists the answer's results in an alert, when there is anything to list; then closes the dialog and goes on.
void PopupQuest::ShowRewards(int choiceIndex, const Action& then) {
    std::string lines;
    if (questData->Result(1, 1).type != QuestResultType::None) {
        for (int result = 1; result <= QuestManager::kResultCount; ++result) {
            lines += Quests().GetQuestResultText(questData->id, choiceIndex, result);
        }
    }
    // A stage clear has closed the dialog by now, so this must do without it.
    const Action finish = [self = Ref<NPanel>(this), id = questData->id, choiceIndex, then, listed = !lines.empty()] {
        if (listed) QuestManager::QuestRewardBurst(id, choiceIndex);
        UIManager::Close(self);
        then();
    };
    if (lines.empty() || !Dialogs::Alert(lines, finish)) finish();
}

}  // namespace hexfief
