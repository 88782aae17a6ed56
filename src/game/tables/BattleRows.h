#pragma once

#include "game/tables/Enums.h"
#include "game/tables/Row.h"

namespace hexfief {

/// A kind of soldier of the field and the side-view battle.
struct UnitDataRow : IRow {
    HEXFIEF_ROW(UnitData);
    HEXFIEF_FIELD(std::string, nameEng);
    HEXFIEF_FIELD(std::string, nameKor);
    HEXFIEF_FIELD(int, grade);  ///< A tier from 1, not a GradeType.
    HEXFIEF_FIELD(UnitType, unitType);
    HEXFIEF_FIELD(std::string, addressTypeIcon);
    HEXFIEF_FIELD(std::string, addressPortraitPlayer);
    HEXFIEF_FIELD(std::string, addressPortraitEnemy);
    HEXFIEF_FIELD(std::string, addressPrefabPlayer);  ///< Name in the battle's registry of soldier templates.
    HEXFIEF_FIELD(std::string, addressPrefabEnemy);
    HEXFIEF_FIELD(std::string, nameSkeletionData);
    HEXFIEF_FIELD(std::string, nameMat);
    HEXFIEF_FIELD(std::string, nameSkin);
    HEXFIEF_FIELD(std::vector<std::string>, nameAnims);
    HEXFIEF_FIELD(std::string, descEng);
    HEXFIEF_FIELD(std::string, descKor);
    HEXFIEF_FIELD(float, requiredProduction);  ///< Work per soldier, divided by the producers' rate.
    HEXFIEF_FIELD(float, requiredGold);
    HEXFIEF_FIELD(float, requiredWood);
    HEXFIEF_FIELD(float, requiredIron);
    HEXFIEF_FIELD(float, requiredLevel);  ///< Of the producer building.
    HEXFIEF_FIELD(float, health);
    HEXFIEF_FIELD(float, armor);
    HEXFIEF_FIELD(float, damgeReduction);  ///< Percent, taken off before armour.
    HEXFIEF_FIELD(ArmorType, armorType);
    HEXFIEF_FIELD(int, stamina);
    HEXFIEF_FIELD(float, damage);
    HEXFIEF_FIELD(float, attackRate);  ///< Attacks per second.
    HEXFIEF_FIELD(float, attackRange);
    HEXFIEF_FIELD(AttackType, attackType);
    HEXFIEF_FIELD(float, weight);
    HEXFIEF_FIELD(float, knockbackChance);
    HEXFIEF_FIELD(float, knockbackForce);
    HEXFIEF_FIELD(float, moveSpeed);
    HEXFIEF_FIELD(float, chargeSpeed);
    HEXFIEF_FIELD(float, sightRange);
    HEXFIEF_FIELD(std::string, textMoveSpeed);     ///< Shown as it stands.
    HEXFIEF_FIELD(std::vector<int>, fieldSpeeds);  ///< Percent, by path tag.
};

/// The damage an attack class (`id`: its AttackType name in lower case) deals to each armour class.
struct AffinityDataRow : IRow {
    HEXFIEF_ROW(AffinityData);
    HEXFIEF_FIELD(std::vector<float>, valuePercents);  ///< By ArmorType, 100 being full damage.
};

/// A tactic of the side-view battle.
struct TacticDataRow : IRow {
    HEXFIEF_ROW(TacticData);
    HEXFIEF_FIELD(std::string, nameEng);
    HEXFIEF_FIELD(std::string, nameKor);
    HEXFIEF_FIELD(std::string, contextEng);
    HEXFIEF_FIELD(std::string, contextKor);
    HEXFIEF_FIELD(int, cost);
    HEXFIEF_FIELD(std::vector<float>, values);  ///< Speed factor, added damage reduction, damage factor, rate factor.
};

/// Row "1" is the team of the first field.
struct StartingUnitDataRow : IRow {
    HEXFIEF_ROW(StartingUnitData);
    HEXFIEF_FIELD(std::vector<std::string>, heroIds);  ///< The leader first.
    HEXFIEF_FIELD(std::string, unitId);
    HEXFIEF_FIELD(int, unitCount);
};

/// A squad that occupies a building tile.
struct MonsterDataRow : IRow {
    HEXFIEF_ROW(MonsterData);
    HEXFIEF_FIELD(int, domainCount);  ///< The largest domain in which it appears.
    HEXFIEF_FIELD(std::string, heroId);
    HEXFIEF_FIELD(int, heroLevel);
    HEXFIEF_FIELD(std::string, unitId);
    HEXFIEF_FIELD(int, unitCount);
    HEXFIEF_FIELD(std::string, addressPrefabMonster);  ///< Template shown on the tile.
    HEXFIEF_FIELD(int, victoryGold);
    HEXFIEF_FIELD(int, victoryWood);
    HEXFIEF_FIELD(int, victoryIron);
};

/// An enemy squad of field play. A five-character id starts with the enemy level that it counts towards.
struct SpawnDataRow : IRow {
    HEXFIEF_ROW(SpawnData);
    HEXFIEF_FIELD(std::string, unitId);
    HEXFIEF_FIELD(int, unitCount);
    HEXFIEF_FIELD(std::vector<std::string>, heroIds);  ///< The leader first.
    HEXFIEF_FIELD(std::vector<int>, heroLevels);
    HEXFIEF_FIELD(int, stateGroup);  ///< The enemy level whose popup lists it.
};

/// Loaded with the others; no rule reads it.
struct OutpostDataRow : IRow {
    HEXFIEF_ROW(OutpostData);
    HEXFIEF_FIELD(float, hp);
    HEXFIEF_FIELD(std::vector<float>, value);
};

/// Loaded with the others; no rule reads it.
struct QuestBattleUnitDataRow : IRow {
    HEXFIEF_ROW(QuestBattleUnitData);
    HEXFIEF_FIELD(std::string, fieldType);
    HEXFIEF_FIELD(std::string, hero_1Code);
    HEXFIEF_FIELD(int, hero_1Level);
    HEXFIEF_FIELD(std::string, hero_2Code);
    HEXFIEF_FIELD(int, hero_2Level);
    HEXFIEF_FIELD(std::string, hero_3Code);
    HEXFIEF_FIELD(int, hero_3Level);
    HEXFIEF_FIELD(std::string, unitCode);
    HEXFIEF_FIELD(int, unitNumber);
};

}  // namespace hexfief
