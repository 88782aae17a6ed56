/*
 * Builds the battlefield and the two armies under their parent objects and reports each finished
 * part in the manager's `initCheckInfo`. The map is put up within the call, while each army comes
 * from a sequence of its own that begins a frame later. For every unit a free spot is drawn at
 * random in the column of its row and remembered in `spawnedPositions`, which keeps the next ones
 * at a distance. Both armies share that list, one after the other.
 */
#include "game/combat/CombatSpawners.h"

#include "engine/animation/Skeleton.h"
#include "engine/core/Random.h"
#include "game/combat/CombatManager.h"
#include "game/combat/CombatUnit.h"
#include "game/framework/AddressableResource.h"
#include "game/framework/ORVAMathUtil.h"
#include "game/tables/TD.h"

namespace hexfief {
namespace {

constexpr int kSpotAttempts = 100;
constexpr float kBorderMargin = 3;

// Gives null for an id without a row, which lets the caller try another id.
Ref<GameObject> LoadBattlefield(const std::string& id) {
    const CombatMapDataRow* row = TD::CombatMap(id);
    if (!row) Log::Error("[CombatMapSpawner] SpawnMap - data is null. id : " + id);
    return row ? AddressableResource::LoadAsset<GameObject>(row->address) : nullptr;
}

}  // namespace

HEXFIEF_COMPONENT(CombatMapSpawner);
HEXFIEF_COMPONENT(CombatUnitSpawner);

void CombatMapSpawner::Describe(Schema<CombatMapSpawner>& schema) {
    schema.Field("trMapParent", &CombatMapSpawner::trMapParent).Required();
}

void CombatMapSpawner::SpawnMap_Play(const std::string& id) {
    Guard([&] {
        Ref<GameObject> battlefield = LoadBattlefield(id);
        // Also reached when the row exists but its asset did not load. If the default fails too,
        // the combat has no battlefield.
        if (!battlefield) battlefield = LoadBattlefield(DefaultCombatMapId());
        if (battlefield) Instantiate(battlefield, trMapParent);
    });
    // Stands outside the `Guard`, so that a failed load does not hold the flag back.
    CombatManager::Inst()->initCheckInfo.spawnMap = true;
}

void CombatUnitSpawner::Describe(Schema<CombatUnitSpawner>& schema) {
    using Self = CombatUnitSpawner;
    schema.Field("trPlayer", &Self::trPlayer).Required();
    schema.Field("trEnemy", &Self::trEnemy).Required();
    schema.Field("spawnZCenter", &Self::spawnZCenter);
    schema.Field("spawnSizeX", &Self::spawnSizeX);
    schema.Field("spawnSizeZ", &Self::spawnSizeZ);
    schema.Field("playerFrontX", &Self::playerFrontX);
    schema.Field("playerMidX", &Self::playerMidX);
    schema.Field("playerBackX", &Self::playerBackX);
    schema.Field("enemyFrontX", &Self::enemyFrontX);
    schema.Field("enemyMidX", &Self::enemyMidX);
    schema.Field("enemyBackX", &Self::enemyBackX);
    schema.Field("radius", &Self::radius);
    schema.Field("colLeftPos", &Self::colLeftPos).Required();
    schema.Field("colRightPos", &Self::colRightPos).Required();
    schema.Field("colTopPos", &Self::colTopPos).Required();
    schema.Field("colBottomPos", &Self::colBottomPos).Required();
    schema.Field("enemyTint", &Self::enemyTint);
}

void CombatUnitSpawner::SpawnUnit_Play(const CombatUnitSpawnInfo& info) {
    Run(SpawnUnits_Play(true, *info.playerUnits));
    Run(SpawnUnits_Play(false, *info.enemyUnits));
}

// Takes the list by value because it is read a frame later, when the caller's may be gone.
Sequence CombatUnitSpawner::SpawnUnits_Play(bool isPlayer, IdCounts units) {
    // Lets the cover be drawn before the loads hold up a frame.
    co_await NextFrame();
    // From here to the end there is no `co_await`, so one side is placed in full before the other
    // clears this list. A wait inside the loop would mix the spots of both.
    spawnedPositions.clear();
    CombatUnits side;
    for (const auto& entry : units) {
        // Guarded entry by entry: a failure costs the rest of that entry, and the other units
        // still appear.
        Guard([&] {
            const auto& [id, count] = entry;
            const CombatUnitDataRow* row = TD::CombatUnit(id);
            if (!row) return Log::Error("[CombatUnitSpawner] there is no unit " + id);
            const auto unitTemplate = AddressableResource::LoadAsset<GameObject>(row->addressPrefab);
            for (int i = 0; unitTemplate && i < count; ++i) side.push_back(Place(*row, unitTemplate, isPlayer));
        });
    }
    // The side is handed over whole and its flag is set last, so whoever sees the flag finds the
    // full list.
    CombatManager& combat = *CombatManager::Inst();
    (isPlayer ? combat.playInfo.playerUnits : combat.playInfo.enemyUnits) = std::move(side);
    (isPlayer ? combat.initCheckInfo.spawnPlayer : combat.initCheckInfo.spawnEnemy) = true;
}

Ref<CombatUnit> CombatUnitSpawner::Place(const CombatUnitDataRow& row, Ref<GameObject> unitTemplate, bool isPlayer) {
    // The spot is recorded before the next unit is placed, so even units of the same entry keep
    // apart.
    const Vec3 spot = spawnedPositions.emplace_back(FindSpot(row.combatPosType, isPlayer));
    const auto unit = InstantiateAt(unitTemplate, spot, isPlayer ? trPlayer : trEnemy)->Get<CombatUnit>();
    unit->Initialize(row, isPlayer);
    unit->trModel->SetLocalScale(Vec3(row.combatModelScale));
    unit->Flip(isPlayer);
    if (!isPlayer) unit->skeletonRenderer->material.SetColor("_TintColor", enemyTint);
    return unit;
}

// Draws from a rectangle around the column. With the default fields, a front unit of the player
// gets an x from -22.5 to -17.5 and a z from -7.5 to 12.5.
Vec3 CombatUnitSpawner::FindSpot(CombatPosType column, bool isPlayer) const {
    const auto columns =
        isPlayer ? std::array{playerFrontX, playerMidX, playerBackX} : std::array{enemyFrontX, enemyMidX, enemyBackX};
    // A column that is not one of the three falls back to the middle.
    const float x = size_t(column) < columns.size() ? columns[size_t(column)] : columns[size_t(CombatPosType::Mid)];
    for (int attempt = 1;; ++attempt) {
        const Vec3 spot{x + Random::Range(-spawnSizeX / 2, spawnSizeX / 2), 0,
                        spawnZCenter + Random::Range(-spawnSizeZ / 2, spawnSizeZ / 2)};
        // The last attempt is taken even if it is too close to another unit. Otherwise a crowded
        // column would keep this loop running forever.
        if (attempt == kSpotAttempts || IsValidPosition(spot)) return spot;
    }
}

// Each unit is a circle of `radius`, so centres must be two radii apart. The squares are compared:
// for 1.5 that is 1.5 * 1.5 * 4 = 9, or 3 units, and exactly 3 is enough.
bool CombatUnitSpawner::IsValidPosition(Vec3 newPos) const {
    return std::ranges::none_of(
        spawnedPositions, [&](Vec3 taken) { return ORVAMathUtil::SqrDistanceXZ(taken, newPos) < radius * radius * 4; });
}

// With borders at -70 and 70, x ends up between -67 and 67. The height is left alone. The field
// has to be wider than two margins, or the lower limit would pass the upper one.
Vec3 CombatUnitSpawner::ClampToField(Vec3 position) const {
    return {Clamp(position.x, colLeftPos + kBorderMargin, colRightPos - kBorderMargin), position.y,
            Clamp(position.z, colBottomPos + kBorderMargin, colTopPos - kBorderMargin)};
}

// Leaves `spawnedPositions` as it is, since the next spawn clears it.
void CombatUnitSpawner::DespawnUnits() {
    trPlayer->DestroyChildren();
    trEnemy->DestroyChildren();
}

}  // namespace hexfief
