#pragma once

#include "game/framework/Singleton.h"
#include "game/player/PlayData.h"

namespace hexfief {

class NPanel;
struct SpellcardDataRow;

/// The live state of the player. It is written at the end of a frame in which `SetDirty` was called or the UTC date
/// changed, and at pause and quit. Only `AddHero` marks it by itself: whoever makes a change that must not be lost
/// calls `SetDirty`.
class PlayInfo final : public PersistMonoSingleton<PlayInfo>, private PlayData {
public:
    static constexpr size_t kCardsInCombat = 5;

    // Resources.
    int Sentiment() const { return sentiment; }
    int Gold() const { return gold; }
    int Wood() const { return wood; }
    int Iron() const { return iron; }
    int Jewel() const { return jewel; }
    /// One of those five; 0 for any other type.
    int GetResource(ResourceType type) const;
    /// Only sentiment can fall below 0. Announces `ResourceChanged` for any type.
    void AddResource(ResourceType type, int value);

    // Progress.
    int Stage() const { return stage; }
    void SetStage(int value) { stage = value; }
    /// -1 while no field has been won.
    int ClearFieldIdx() const { return clearFieldIdx; }
    void SetClearFieldIdx(int index) { clearFieldIdx = index; }
    std::vector<std::string>& ClearedQuests() { return clearedQuests; }
    bool Get_TutoDone(const std::string& key) { return tutoDic[key]; }
    void Set_TutoDone(const std::string& key, bool value) { tutoDic[key] = value; }
    using PlayData::ForcedNextQuestId;
    using PlayData::SawFTUEs;

    // Heroes.
    IdCounts& Heroes() { return heroes; }
    /// A hero that is not owned, as those of the opening team, counts as level 1.
    int GetHeroLevel(const std::string& heroId) const { return ValueOr(heroes, heroId, 1); }
    /// An owned hero keeps its level. An id without a row is logged and ignored.
    void AddHero(const std::string& heroId, int level);
    void LevelUpHero(const std::string& heroId);
    /// Whether the hero works at a building of the player's or at a neutral site.
    bool IsHeroDispatched(const std::string& heroId) const;
    /// Whether the hero is in a team.
    bool IsHeroAssigned(const std::string& heroId) const;

    // Manufactured soldiers.
    IdCounts& Units() { return units; }
    void AddUnit(const std::string& unitId, int value);
    int GetUnitCount(const std::string& unitId) const { return ValueOr(units, unitId); }
    /// How many of them are in teams.
    int GetArrangedUnitCount(const std::string& unitId) const;
    /// The others; none when losses have left fewer than the teams hold.
    int GetFreeUnitCount(const std::string& unitId) const;
    void RemoveRandomUnits(int count);

    // Combat units.
    using PlayData::ReserveUnits;
    using PlayData::SquadUnits;
    /// How many units the reserve holds at most, with what the domain adds.
    int GetReserveCapacity() const;
    /// Adds as many as there is room for.
    void AddReserveUnit(const std::string& unitId, int value);
    int GetReserveUnitCount(const std::string& unitId) const { return ValueOr(ReserveUnits, unitId); }
    int GetTotalUnitCount(const std::string& unitId) const;
    int GetSquadPower() const;

    // Teams.
    std::vector<std::shared_ptr<UnitTeam>>& UnitTeams() { return unitTeams; }
    std::vector<int>& SelectedTeams() { return selectedTeams; }
    /// An empty team, with the smallest index that is free.
    void AddUnitTeam();
    /// Leaves the selection alone.
    void RemoveUnitTeam(int teamIndex);
    std::shared_ptr<UnitTeam> GetUnitTeam(int teamIndex) const;
    void SelectTeam(int teamIndex);
    void DeselectTeam(int teamIndex) { std::erase(selectedTeams, teamIndex); }
    /// Replaces all teams with the opening one, whose heroes and soldiers are only lent, and selects it.
    void SetStartingTeam_Tutorial();
    void RemoveStartingTeam_Tutorial();

    // Spell cards.
    using PlayData::Spellcards;
    /// Refused, also for a card already held, once as many different cards are held as the lord's stock allows.
    bool AddSpellcard(const SpellcardDataRow* card);
    void RemoveSpellcard(const std::string& spellcardId);

    // The domain.
    using PlayData::DomainObjects;
    using PlayData::DomainTents;
    using PlayData::FreeCommonGachaCount;
    using PlayData::FreeEpicGachaCount;
    using PlayData::FreeRareGachaCount;
    int GetFreeGachaCount(GachaGrade grade) const;
    /// How many tickets of that grade can be held.
    int GetFreeGachaCapacity(GachaGrade grade) const;
    void AddFreeGachaCount(GachaGrade grade, int count);
    bool HasDomainObject(std::string_view domainId) const;
    /// The object's figure when it is built, and otherwise 0.
    int GetDomainObjectEffect(std::string_view domainId) const;
    /// Soldier orders under way; the map counts them down.
    using PlayData::ProdSoldiersCount;
    using PlayData::ProdSoldiersTimeLeft;

    /// Kept by the quests, and saved with the victories that it counts.
    using PlayData::CurrentRandomQuestId;
    using PlayData::IsCurrentRandomQuestOngoing;

    // The lord.
    using PlayData::PlayerLord;
    /// The experience of all levels before that one.
    static int GetPrevTotalExp(int level);
    /// The experience gathered within the lord's level, and how much that level needs.
    int GetCurrentExp() const;
    int GetNextLevelExp() const;
    /// Empty when there is none.
    static std::string GetPassiveSkill(PassiveSkillType type, int level);
    /// Drawn among the next level of every type.
    std::vector<std::string> GetRandomPassiveSkills(int count) const;

    // The combat being entered or just fought; not saved.
    void SetCombatEnterData(const std::string& enemyTroopId, Vec3i combatPos, const std::string& mapObjectId);
    std::shared_ptr<CombatEnterData> CurrentCombatData;
    IdCounts SquadUnitsBefore;
    IdCounts EnemyUnitsBefore;

    // Saving.
    const PlayData& Record() const { return *this; }
    void SetDirty() { isDirty = true; }
    void SetBuildingsDirty() { isBuildingsDirty = true; }
    void Save();
    /// Starts over, as at a first start.
    void ResetInfoData() { LoadInfoData(New()); }

    /// The tile map stands above the record and answers for what stands on it. It sets these when it is created;
    /// until then there is no map. Reached as `Global<PlayInfo::TileMap>()`.
    struct TileMap {
        /// Writes the buildings; false while no map is there.
        std::function<bool()> saveBuildings;
        /// Whether the hero works at a building of the player's or at a neutral site.
        std::function<bool(const std::string& heroId)> holdsHero;
        /// The soldiers of the army on the cell, when the troop is an army and one stands there.
        std::function<std::shared_ptr<IdCounts>(const std::string& troopId, Vec3i cell)> armyAt;
    };

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    static PlayData LoadRecord(bool& failed);
    void LoadInfoData(PlayData record);
    /// False while no map is there to save them.
    bool SaveBuildings();
    void TellWhetherSavingWorks();

    bool isDirty = false;
    bool isBuildingsDirty = false;
    /// What the player has read about saving, and the dialog that tells it, while it is open.
    bool toldSavingFails = false;
    Ref<NPanel> savingNews;
};

}  // namespace hexfief
