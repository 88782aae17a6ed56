#pragma once

#include <array>

#include "engine/core/OrderedMap.h"
#include "game/framework/Singleton.h"
#include "game/tables/Enums.h"
#include "game/tables/QuestRows.h"

namespace hexfief {

class TileProperty;
struct StageDataRow;

/// Decides which guide quest is current, offers random quests by a clock, starts the quests of pubs and villages, and
/// completes them all. The player's cleared guide quests and the random quest on offer are saved with the player; what
/// is held here starts empty at each launch.
/// Answers and results are numbered from 1 to 3. An id without a row is logged, and starts or completes nothing.
class QuestManager final : public PersistMonoSingleton<QuestManager> {
public:
    static constexpr int kAnswerCount = 3;
    static constexpr int kResultCount = 3;
    /// Reaching this stage ends the game.
    static constexpr int kEndingStage = 4;
    /// How long a cleared stage is celebrated.
    static constexpr float kBannerSeconds = 7;

    static const RowList<QuestDataRow>& QuestDataRows();

    /// Keeps its last value when no further quest is available.
    const std::string& CurrentQuestId() const { return currentQuestId; }
    /// Empty while none is on offer.
    const std::string& CurrentRandomQuestId() const;
    void SetCurrentQuestId(std::string id) { currentQuestId = std::move(id); }
    void SetCurrentRandomQuestId(std::string id);

    // The flow.

    /// The first row, of any type, that is not cleared and may start; empty when there is none.
    std::string GetAvailableQuest() const;
    /// Announces the next guide quest, or the random quest on offer.
    void OnQuestReady(bool isRandom);
    /// Offers a random quest, unless one is on offer.
    void SetAvailableRandomQuests();
    /// Shows the quest's cell at first sight, and opens its dialog as soon as no other is open.
    void StartQuest(std::string id, bool isRandom);
    /// Starts one of the pub's or the village's quests and gives its id; without one it shows a toast.
    std::string StartBuildingQuest(BuildingTileType type, Ref<TileProperty> property);
    bool CanQuestClear(const std::string& id) const;
    void ClearQuest(std::string id, bool isRandom, int choiceIndex);
    /// Shows the banner and loads that stage; the last row has no map, and ends the game on the map that stands.
    void ClearStage(const StageDataRow& next);
    /// The answer last chosen for the quest; 1 when none was.
    int ChosenAnswer(const std::string& id) const { return ValueOr(chosenAnswers, id, 1); }

    // Conditions.

    /// Index 0 is the completion condition, 1 and 2 are the start conditions; any other holds.
    bool GetQuestCondition(const std::string& id, int conditionIndex) const;
    bool CanStart(const std::string& id) const { return GetQuestCondition(id, 1) && GetQuestCondition(id, 2); }

    // Results.

    /// Applies the result.
    void GetQuestResult(const std::string& id, int answerIndex, int resultIndex);
    /// Whether the result lets its answer be chosen now.
    bool GetQuestResultCondition(const std::string& id, int answerIndex, int resultIndex) const;
    /// A line break and the result's line, or nothing.
    std::string GetQuestResultText(const std::string& id, int answerIndex, int resultIndex) const;
    /// The result, with a random reward's draw in place of its figure.
    QuestResult DrawnResult(const QuestDataRow& quest, int answerIndex, int resultIndex) const;
    /// Draws the quest's random rewards, so that its dialog shows what its completion grants.
    void RandomRewardValueInit(const QuestDataRow& quest);
    std::string GetRandomRewardValue(int answerIndex, int resultIndex) const;
    /// Flies the answer's gold, wood, iron and goodwill to their counters.
    static void QuestRewardBurst(const std::string& id, int choiceIndex);
    static bool IsGetHeroQuest(const QuestDataRow& quest) { return !GetQuestHeroId(quest).empty(); }
    /// The first hero that any answer gives; empty for none.
    static std::string GetQuestHeroId(const QuestDataRow& quest);

    /// Random quests that were opened from their toast.
    OrderedSet<std::string> OngoingQuests;
    /// Quests whose opening the player has gone through, and those whose closing line was shown.
    OrderedSet<std::string> SawFirstDialog;
    OrderedSet<std::string> SawSecondDialog;
    /// In game time.
    float NextRandomQuestTime = 0;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnGameEvent(GameEvent gameEvent, const Values& values);

    void CheckGuideQuest();
    void CheckRandomQuest();
    /// Opened from its toast.
    void TakeUpRandomQuest(const std::string& id);
    Sequence OpenPopupQuest(const QuestDataRow* questData, bool isRandom);
    Sequence ReturnFromEnding();

    std::string currentQuestId;
    OrderedMap<std::string, int> chosenAnswers;
    /// The pub or village that rests once `buildingQuestId` is completed.
    Ref<TileProperty> buildingQuestProperty;
    std::string buildingQuestId;
    bool isShowingEnding = false;
    std::array<std::array<std::string, kResultCount>, kAnswerCount> RandomRewardValues;
};

}  // namespace hexfief
