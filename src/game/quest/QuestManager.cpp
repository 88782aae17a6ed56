/*
 * Drives quests from offer to reward. Game events lead to checks that pick the next guide quest,
 * offer a random one or announce that a quest can be cleared; starting a quest opens its popup,
 * and clearing it applies the results and looks for the next. The quest tables give the rows,
 * `QuestConditions` judges them and `QuestResults` carries out the rewards. The random quest's id
 * and its ongoing flag live in `PlayInfo` and are marked for saving, while the cool-down runs
 * against a deadline polled in `OnUpdate`. Rewards with a random figure must be drawn by
 * `RandomRewardValueInit` before they are shown or applied.
 */
#include "game/quest/QuestManager.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/framework/AnalyticsManager.h"
#include "game/framework/NDebug.h"
#include "game/map/MapPlayManager.h"
#include "game/map/QuestCalls.h"
#include "game/map/TilemapManager.h"
#include "game/player/GameManager.h"
#include "game/player/GamePlayManager.h"
#include "game/player/PlayInfo.h"
#include "game/quest/QuestConditions.h"
#include "game/quest/QuestResults.h"
#include "game/tables/TD.h"
#include "game/ui/PopupCommon.h"
#include "game/ui/UIManager.h"

namespace hexfief {
namespace {

using QuestConditions::IsCleared;

/// The random quests that bring monsters.
constexpr int kFirstMonsterQuest = 626;
// Both ends are included, so the range covers twelve ids.
constexpr int kLastMonsterQuest = 637;

const QuestDataRow* FindQuest(const std::string& id) {
    const auto* quest = LocalDb::GetData<QuestDataRow>(id);
    if (!quest) NDebug::LogErrorFormat("[QuestManager] There is no quest '{0}'", id);
    return quest;
}

const QuestDataRow* PickQuest(const std::function<bool(const QuestDataRow&)>& isEligible) {
    // This is a copy of the list, so striking out rows leaves the table's own list whole. If no
    // row is left the result is null, which callers must test.
    RowList<QuestDataRow> quests = QuestManager::QuestDataRows();
    std::erase_if(quests, [&](const QuestDataRow* quest) { return !isEligible(*quest); });
    return quests.empty() ? nullptr : Random::Pick(quests);
}

bool AreRandomQuestsUnlocked() { return IsCleared(TD::Config_String(TD::ID_UI_radom_quest_trigger)); }

// A point on the game's clock, not a duration: with the clock at 100 and a cool time of 60 it is
// 160.
float AfterCoolTime() { return float(Time::Now()) + TD::Config_Float(TD::ID_UI_radom_quest_cool); }

bool AwaitsMonsters(const QuestDataRow& quest) {
    // An id that is not a number becomes 0 and falls outside the range. Quest 630 is held back
    // until the configured quest has been cleared; quest 638 never is.
    const int number = ParseInt(quest.id).value_or(0);
    return number >= kFirstMonsterQuest && number <= kLastMonsterQuest &&
           !IsCleared(TD::Config_String(TD::ID_monster_create_quest));
}

void PointAt(Vec3i cell) {
    const Ref<TilemapManager> map = TilemapManager::Inst();
    if (!map) return;
    map->MoveCameraToTile(cell, [map, cell] {
        // This runs once the camera has moved, and the map may have gone by then, so the captured
        // reference is tested again. Without a tile in the cell no finger is shown.
        const auto tile = map ? map->GetTileInOrder(cell) : nullptr;
        if (tile) EventManager::RequestEvent(GameEvent::UI_ShowFinger, {&tile->Object(), true});
    });
}

bool IsAskedByOpenGuide(const std::string& troop) {
    return std::ranges::any_of(QuestManager::QuestDataRows(), [&troop](const QuestDataRow* quest) {
        return quest->questType == QuestType::Guide && !IsCleared(quest->id) &&
               quest->completionConditionType == QuestConditionType::BattleVictorySquad &&
               quest->completionConditionFigure == troop;
    });
}

/// Victories count anew after every quest, but for those that a guide quest has yet to ask for: the lord may walk up
/// to a boss at any time, and a beaten boss does not come back.
void ForgetWins(bool isRandom) {
    Lord& lord = *PlayInfo::Inst()->PlayerLord;
    // `std::not_fn` turns the test round, so the troops still wanted by an uncleared guide quest
    // are the ones that stay.
    std::erase_if(lord.WonEnemyTroopIds, std::not_fn(IsAskedByOpenGuide));
    (isRandom ? lord.WonEnemyCountForRandomQuest : lord.WonEnemyCountForMainQuest) = 0;
}

}  // namespace

HEXFIEF_COMPONENT(QuestManager);

const RowList<QuestDataRow>& QuestManager::QuestDataRows() { return LocalDb::GetEnumerable<QuestDataRow>(); }

void QuestManager::OnCreate() {
    PersistMonoSingleton::OnCreate();
    // An instance that the base class did not register stops here and doesn't install a second set
    // of calls and listeners.
    if (!IsRegistered()) return;
    Global<QuestCalls>() = {
        .canStart = [](const std::string& id) { return Inst()->CanStart(id); },
        .startQuest = [](std::string id, bool isRandom) { Inst()->StartQuest(std::move(id), isRandom); },
        .startBuildingQuest = [](BuildingTileType type,
                                 Ref<TileProperty> property) { return Inst()->StartBuildingQuest(type, property); },
    };
    EventManager::AddEventListener(this, &QuestManager::OnGameEvent);
    // The alert of the first pile is followed by the lesson on reporting a quest.
    PopupCommon::FirstButtonPressed().Connect(this, [this] {
        if (currentQuestId == "2" && CanQuestClear("2")) UIManager::ShowFTUE(2);
    });
}

const std::string& QuestManager::CurrentRandomQuestId() const {
    // The function returns a reference, so it needs a string that outlives the call for the time
    // when there is no `PlayInfo`.
    static const std::string none;
    return PlayInfo::Exists() ? PlayInfo::Inst()->CurrentRandomQuestId : none;
}

void QuestManager::SetCurrentRandomQuestId(std::string id) {
    PlayInfo::Inst()->CurrentRandomQuestId = std::move(id);
    // The flag belongs to the id, so a new or emptied id starts as not taken up.
    PlayInfo::Inst()->IsCurrentRandomQuestOngoing = false;
    PlayInfo::Inst()->SetDirty();
}

void QuestManager::OnUpdate() {
    if (!PlayInfo::Exists() || !CurrentRandomQuestId().empty() || float(Time::Now()) <= NextRandomQuestTime) return;
    if (!MapPlayManager::Exists() || !MapPlayManager::Inst()->IsReady()) return;
    if (AreRandomQuestsUnlocked()) SetAvailableRandomQuests();
    // Parks the timer after one attempt, even if nothing was offered, so the quests aren't
    // searched every frame. `CheckRandomQuest` or `ClearQuest` sets a new deadline.
    NextRandomQuestTime = std::numeric_limits<float>::max();
}

void QuestManager::OnGameEvent(GameEvent gameEvent, const Values& values) {
    using enum GameEvent;
    switch (gameEvent) {
        case ResourceChanged:
        case HeroChanged:
        case UnitChanged:
        case DomainChanged:
        case CheckQuestClear:
        case UpdateSquadUnits:
            // The braced list holds copies of both ids, so a listener that changes the current
            // quest doesn't disturb the loop. An empty id is turned down by `CanQuestClear`.
            for (const std::string& id : {currentQuestId, CurrentRandomQuestId()}) {
                if (CanQuestClear(id)) EventManager::RequestEvent(ShowQuestCanClear, {id});
            }
            break;
        case QuestReady:
            OnQuestReady(false);
            OnQuestReady(true);
            break;
        case QuestToastClicked:
            StartQuest(values[0].As<std::string>(), values[1].As<bool>());
            if (values[1].As<bool>()) TakeUpRandomQuest(values[0].As<std::string>());
            break;
        case QuestChoiceClicked: chosenAnswers[values[0].As<std::string>()] = values[1].As<int>(); break;
        case QuestEventEnd:
            if (const auto id = values[0].As<std::string>(); CanQuestClear(id)) {
                EventManager::RequestEvent(ShowQuestCanClear, {id});
                ClearQuest(id, false, ChosenAnswer(id));
            }
            break;
        default: break;
    }
}

std::string QuestManager::GetAvailableQuest() const {
    const bool isNewGame = PlayInfo::Inst()->ClearedQuests().empty();
    for (const QuestDataRow* quest : QuestDataRows()) {
        // In a new game the first row is returned without testing its start conditions. Otherwise
        // the order of the table decides between several quests that could start.
        if (isNewGame || (!IsCleared(quest->id) && CanStart(quest->id))) return quest->id;
    }
    return {};
}

void QuestManager::OnQuestReady(bool isRandom) {
    // The map's panel is about to be opened anew, and would hide a dialog opened now. It asks again by itself.
    if (isShowingEnding || (GameManager::Exists() && GameManager::Inst()->isStageChanged)) return;
    isRandom ? CheckRandomQuest() : CheckGuideQuest();
}

void QuestManager::CheckGuideQuest() {
    const std::string id = GetAvailableQuest();
    if (id.empty()) return;
    const QuestDataRow& quest = *FindQuest(id);
    // A forced quest opens by itself only until its first dialog has been seen; after that the
    // toast alone recalls it.
    if (quest.forcedStartQuest == QuestStartType::Forced && !SawFirstDialog.contains(id)) StartQuest(id, false);
    if (quest.questType != QuestType::Etc) EventManager::RequestEvent(GameEvent::ShowQuestToast, {id});
    currentQuestId = id;
}

void QuestManager::TakeUpRandomQuest(const std::string& id) {
    // Every quest taken up from a toast of the random kind is noted here, but only the current
    // random quest has its flag saved.
    OngoingQuests.insert(id);
    if (id != CurrentRandomQuestId()) return;
    PlayInfo::Inst()->IsCurrentRandomQuestOngoing = true;
    PlayInfo::Inst()->SetDirty();
}

void QuestManager::CheckRandomQuest() {
    if (!CurrentRandomQuestId().empty()) {
        // Taken up before the game was left.
        if (PlayInfo::Inst()->IsCurrentRandomQuestOngoing) OngoingQuests.insert(CurrentRandomQuestId());
        EventManager::RequestEvent(GameEvent::RandomShowQuestToast, {CurrentRandomQuestId()});
    } else if (AreRandomQuestsUnlocked()) {
        // Taking the minimum keeps repeated checks from putting the offer off. If the deadline is
        // 160 and a check at 130 would make it 190, it stays 160; a parked timer gets the new
        // value.
        NextRandomQuestTime = std::min(NextRandomQuestTime, AfterCoolTime());
    }
}

void QuestManager::SetAvailableRandomQuests() {
    if (!CurrentRandomQuestId().empty()) return;
    // A quest whose first start condition is the completion of another quest is left out of the
    // draw, even if that condition is met.
    const QuestDataRow* offer = PickQuest([this](const QuestDataRow& quest) {
        return quest.questType == QuestType::Random && !IsCleared(quest.id) &&
               quest.questStartCondition_1Type != QuestConditionType::CompleteQuest && !AwaitsMonsters(quest) &&
               CanStart(quest.id);
    });
    if (!offer) return;
    // Saved together: the victories count for this quest.
    PlayInfo::Inst()->PlayerLord->WonEnemyCountForRandomQuest = 0;
    SetCurrentRandomQuestId(offer->id);
    EventManager::RequestEvent(GameEvent::RandomShowQuestToast, {offer->id});
}

void QuestManager::StartQuest(std::string id, bool isRandom) {
    const QuestDataRow* quest = FindQuest(id);
    if (!quest) return;
    // The camera is sent to the quest's first cell only if the quest has one and its first dialog
    // has not been seen yet.
    if (!quest->cellPosX.empty() && !quest->cellPosY.empty() && !SawFirstDialog.contains(id)) {
        PointAt({quest->cellPosX[0], quest->cellPosY[0], 0});
    }
    Run(OpenPopupQuest(quest, isRandom));
}

Sequence QuestManager::OpenPopupQuest(const QuestDataRow* questData, bool isRandom) {
    // An earlier quest popup may still be open, so the new one waits for it to close and then for
    // one more frame.
    co_await UIManager::UntilClosed("PopupQuest");
    co_await NextFrame();
    UIManager::Open("PopupQuest", {questData, isRandom});
}

std::string QuestManager::StartBuildingQuest(BuildingTileType type, Ref<TileProperty> property) {
    if (!BuildingKind::IsQuest(type)) return {};
    const bool isPub = type == BuildingTileType::LinkQuestHero;
    const QuestType pool = isPub ? QuestType::Pub : QuestType::Village;
    const QuestDataRow* quest =
        PickQuest([&](const QuestDataRow& row) { return row.questType == pool && CanStart(row.id); });
    if (!quest) {
        UIManager::Open("PopupToastMessage", {TD::TextString(isPub ? "None_Quest_Pub" : "Villige_impossible")});
        return {};
    }
    // Noted so that `ClearQuest` can tell which building the quest came from and send that
    // building's property with the closing event.
    buildingQuestProperty = property;
    buildingQuestId = quest->id;
    StartQuest(quest->id, false);
    return quest->id;
}

bool QuestManager::CanQuestClear(const std::string& id) const {
    const QuestDataRow* quest = id.empty() ? nullptr : FindQuest(id);
    if (!quest) return false;
    // A guide quest can't be cleared twice, nor before its first dialog was seen, even if its
    // condition already holds. Other quests go straight to the condition.
    if (quest->questType == QuestType::Guide && (IsCleared(id) || !SawFirstDialog.contains(id))) return false;
    return GetQuestCondition(id, 0);
}

// The id is taken by value because the steps below overwrite `currentQuestId` and the saved random
// id, either of which a caller may have passed.
void QuestManager::ClearQuest(std::string id, bool isRandom, int choiceIndex) {
    const QuestDataRow* quest = FindQuest(id);
    if (!quest) return;
    const Ref<PlayInfo> info = PlayInfo::Inst();
    const bool isGuide = quest->questType == QuestType::Guide;
    // Recorded before `OnQuestReady` is called, so that `GetAvailableQuest` moves on to the next
    // quest, and before `ForgetWins`, so that this quest no longer holds on to its troop.
    if (isGuide && !IsCleared(id)) info->ClearedQuests().push_back(id);

    // Results are numbered from 1, as are the answers in `RandomRewardValues`.
    for (int result = 1; result <= kResultCount; ++result) GetQuestResult(id, choiceIndex, result);

    if (!isGuide) {
        // It may come again, and then starts from its opening.
        SawFirstDialog.erase(id);
        SawSecondDialog.erase(id);
        chosenAnswers.erase(id);
    }
    if (isRandom) {
        EventManager::RequestEvent(GameEvent::RandomHideQuestToast, {id});
        SetCurrentRandomQuestId({});
        // With the id emptied, `OnUpdate` looks at the deadline again, so the next offer comes
        // only after the cool time.
        NextRandomQuestTime = AfterCoolTime();
    } else if (isGuide) {
        OnQuestReady(false);
        OnQuestReady(true);
    }
    if (buildingQuestProperty && id == buildingQuestId) {
        // `std::exchange` empties the stored property while handing it over, so the building is
        // told once.
        EventManager::RequestEvent(GameEvent::BuildingQuestEnd, {std::exchange(buildingQuestProperty, {})});
    }
    AnalyticsManager::LogTutorialStart(Inflow::QuestGuidePrefix + id);
    ForgetWins(isRandom);
    info->SetDirty();
}

void QuestManager::ClearStage(const StageDataRow& next) {
    const Ref<PlayInfo> info = PlayInfo::Inst();
    isShowingEnding = next.number == kEndingStage;
    // The ending has no map of its own to return to, so the stage before it is the one kept in the
    // record.
    info->SetStage(isShowingEnding ? kEndingStage - 1 : next.number);
    UIManager::CloseAll();
    UIManager::Open("PopupStageClear", {next.number});
    // The ending leaves here, before the position and fields are reset, since the present map
    // stays in use.
    if (isShowingEnding) {
        Run(ReturnFromEnding());
        return;
    }
    // What belongs to the old map goes now, for the game may be quit before the new one stands.
    info->SetClearFieldIdx(next.defaultFieldIdx);
    info->PlayerLord->LastPos = Lord::kNoCell;
    // Set before the load begins, so that `OnQuestReady` opens no dialog on a map about to be
    // replaced.
    GameManager::Inst()->isStageChanged = true;
    GamePlayManager::Inst()->Run(GameManager::LoadStageWithDelay(next.number, kBannerSeconds));
}

Sequence QuestManager::ReturnFromEnding() {
    co_await Until([] { return !UIManager::TopPanel(); });
    // Cleared before the map panel is opened, because `OnQuestReady` ignores requests while the
    // flag is set.
    isShowingEnding = false;
    if (const auto map = MapPlayManager::Inst()) map->PanelMapPlay = UIManager::Open("PanelMapPlay");
}

bool QuestManager::GetQuestCondition(const std::string& id, int conditionIndex) const {
    // An index outside 0 to 2 names no condition and so stands in nobody's way.
    if (conditionIndex < 0 || conditionIndex > 2) return true;
    const QuestDataRow* quest = FindQuest(id);
    if (!quest) return false;
    const QuestCondition condition = quest->Condition(conditionIndex);
    // Condition 0 is the one that `CanQuestClear` asks for. If it is empty, the quest counts as
    // done once its first dialog has been seen, whereas `Holds` would say yes at once.
    if (conditionIndex == 0 && condition.type == QuestConditionType::None) return SawFirstDialog.contains(id);
    return QuestConditions::Holds(condition, quest->questType);
}

QuestResult QuestManager::DrawnResult(const QuestDataRow& quest, int answerIndex, int resultIndex) const {
    QuestResult result = quest.Result(answerIndex, resultIndex);
    // The text and the reward both go through here, so the player receives the same drawn figure
    // that was shown.
    if (QuestResults::IsRandomReward(result.type)) result.figure = GetRandomRewardValue(answerIndex, resultIndex);
    return result;
}

void QuestManager::GetQuestResult(const std::string& id, int answerIndex, int resultIndex) {
    if (const QuestDataRow* quest = FindQuest(id)) QuestResults::Apply(DrawnResult(*quest, answerIndex, resultIndex));
}

bool QuestManager::GetQuestResultCondition(const std::string& id, int answerIndex, int resultIndex) const {
    const QuestDataRow* quest = FindQuest(id);
    // A quest that can't be found is logged and does not block the answer.
    return !quest || QuestResults::IsAvailable(quest->Result(answerIndex, resultIndex));
}

std::string QuestManager::GetQuestResultText(const std::string& id, int answerIndex, int resultIndex) const {
    const QuestDataRow* quest = FindQuest(id);
    const std::string line = quest ? QuestResults::Describe(DrawnResult(*quest, answerIndex, resultIndex)) : "";
    // The line break is added only to a line with text, so results can be strung together without
    // leaving gaps.
    return line.empty() ? line : "\n" + line;
}

void QuestManager::RandomRewardValueInit(const QuestDataRow& quest) {
    for (int answer = 1; answer <= kAnswerCount; ++answer) {
        for (int slot = 1; slot <= kResultCount; ++slot) {
            const QuestResult result = quest.Result(answer, slot);
            // Answers and slots count from 1 and the array from 0: answer 2, slot 3 goes to
            // [1][2]. The one array serves all quests, so drawing for another quest replaces these
            // figures.
            RandomRewardValues[answer - 1][slot - 1] =
                QuestResults::GetRandomRewardValueFromType(result.type, result.figure);
        }
    }
}

std::string QuestManager::GetRandomRewardValue(int answerIndex, int resultIndex) const {
    // The quest is not checked, so the values are those of the last quest drawn; `at` refuses an
    // index outside the array.
    return RandomRewardValues.at(answerIndex - 1).at(resultIndex - 1);
}

void QuestManager::QuestRewardBurst(const std::string& id, int choiceIndex) {
    constexpr std::pair<QuestResultType, ResourceType> kBursts[] = {
        {QuestResultType::GoldPlus, ResourceType::Gold},
        {QuestResultType::WoodPlus, ResourceType::Wood},
        {QuestResultType::IronPlus, ResourceType::Iron},
        {QuestResultType::SentimentPlus, ResourceType::Sentiment},
    };
    const QuestDataRow* quest = FindQuest(id);
    // The pointer is part of the loop's condition, so an unknown quest ends it before the first
    // turn.
    for (int slot = 1; quest && slot <= kResultCount; ++slot) {
        const QuestResult result = quest->Result(choiceIndex, slot);
        // The figure is the one written in the table, not a drawn one; if it is not a number there
        // is no burst.
        const auto amount = ParseInt(result.figure);
        for (const auto& [type, resource] : kBursts) {
            if (type == result.type && amount) UIManager::CoinBurst(resource, *amount);
        }
    }
}

std::string QuestManager::GetQuestHeroId(const QuestDataRow& quest) {
    for (int answer = 1; answer <= kAnswerCount; ++answer) {
        for (int slot = 1; slot <= kResultCount; ++slot) {
            const QuestResult result = quest.Result(answer, slot);
            // The first hero found wins, going through all slots of answer 1 before answer 2. A
            // quest that gives no hero yields an empty id.
            if (result.type == QuestResultType::GetHero) return result.figure;
        }
    }
    return {};
}

}  // namespace hexfief
