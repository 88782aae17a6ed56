#pragma once

#include "engine/scene/Component.h"
#include "game/combat/CombatInfo.h"

namespace hexfief {

struct CombatUnitDataRow;

/// Puts up the battlefield.
class CombatMapSpawner final : public Component {
public:
    static void Describe(Schema<CombatMapSpawner>& schema);

    /// The grassfield stands in for a battlefield that is missing. `spawnMap` is set whatever happens.
    void SpawnMap_Play(const std::string& id);
    void DespawnMap() { trMapParent->DestroyChildren(); }

private:
    Ref<GameObject> trMapParent;
};

/// Draws up both armies in three columns each, and knows the borders of the field.
class CombatUnitSpawner final : public Component {
public:
    static void Describe(Schema<CombatUnitSpawner>& schema);

    /// The units stand in the next frame. One without a row or a template is logged and left out.
    void SpawnUnit_Play(const CombatUnitSpawnInfo& info);
    void DespawnUnits();
    /// Whether a unit there would keep its distance from those of its side.
    bool IsValidPosition(Vec3 newPos) const;
    /// The nearest point that is well inside the borders.
    Vec3 ClampToField(Vec3 position) const;

private:
    Sequence SpawnUnits_Play(bool isPlayer, IdCounts units);
    Ref<CombatUnit> Place(const CombatUnitDataRow& row, Ref<GameObject> unitTemplate, bool isPlayer);
    Vec3 FindSpot(CombatPosType column, bool isPlayer) const;

    Ref<GameObject> trPlayer, trEnemy;
    float spawnZCenter = 2.5f, spawnSizeX = 5, spawnSizeZ = 20;
    float playerFrontX = -20, playerMidX = -40, playerBackX = -60;
    float enemyFrontX = 20, enemyMidX = 40, enemyBackX = 60;
    float radius = 1.5f;
    float colLeftPos = 0, colRightPos = 0, colTopPos = 0, colBottomPos = 0;
    Color enemyTint;
    std::vector<Vec3> spawnedPositions;
};

}  // namespace hexfief
