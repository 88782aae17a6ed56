#pragma once

#include "drive/ArmyDriving.h"
#include "engine/core/Format.h"
#include "game/framework/ORVAExtension.h"
#include "game/map/TileProperty.h"
#include "support/MapTest.h"

namespace hexfief {

/// The map, with the means to set up an army.
class ArmyTest : public MapTest {
protected:
    static constexpr Vec3i kPlots[] = {{4, 7, 0}, {8, 7, 0}, {4, 5, 0}, {8, 4, 0}, {6, 4, 0}};

    Ref<TileProperty> Build(BuildingTileType type, int level = 1) {
        const Vec3i cell = kPlots[built++];
        Map().BuildTile(TD::Building(type, level)->id, cell, FactionType::Player);
        Step();
        return Map().GetTileInOrder(cell)->Get<TileProperty>();
    }

    static void SetStores(int gold, int wood, int iron) {
        Info().AddResource(ResourceType::Gold, gold - Info().Gold());
        Info().AddResource(ResourceType::Wood, wood - Info().Wood());
        Info().AddResource(ResourceType::Iron, iron - Info().Iron());
    }

    /// Its heroes and soldiers become the player's.
    static UnitTeam& AddTeam(const std::vector<std::string>& heroIds, const std::string& unitId = {}, int count = 0) {
        Info().AddUnitTeam();
        UnitTeam& team = *Info().UnitTeams().back();
        for (const std::string& id : heroIds) Info().AddHero(id, 1);
        team.HeroIds = heroIds;
        team.AddUnit(unitId, count);
        if (count > 0) Info().AddUnit(unitId, count);
        return team;
    }

    /// The main stronghold of the next field.
    static Ref<TileProperty> Stronghold() {
        return Map().GetTileInOrder(Map().enemy_main_cellPos.at(Info().ClearFieldIdx() + 1))->Get<TileProperty>();
    }

    void Open(const std::string& panel, const Values& values = {}) {
        UIManager::Open(panel, values);
        Step(2);
    }

    /// The record as a killed game would find it.
    Json Saved() {
        Step(2);
        return ORVAExtension::LoadJson(PlayData::kSaveKey);
    }

private:
    int built = 0;
};

}  // namespace hexfief
