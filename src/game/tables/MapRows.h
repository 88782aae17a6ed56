#pragma once

#include "game/tables/Enums.h"
#include "game/tables/Row.h"

namespace hexfief {

/// One level of a building type. Level 0 is the offer on an empty slot, and its conditions are the building costs.
struct BuildingDataRow : IRow {
    HEXFIEF_ROW(BuildingData);
    HEXFIEF_FIELD(std::string, name);
    HEXFIEF_FIELD(std::string, nameKo);
    HEXFIEF_FIELD(std::string, desc);
    HEXFIEF_FIELD(std::string, descKo);
    HEXFIEF_FIELD(std::string, addressPortraitAlly);
    HEXFIEF_FIELD(std::string, addressPortraitEnemy);
    HEXFIEF_FIELD(std::string, prefab);
    HEXFIEF_FIELD(BuildingTileType, buildingType);
    HEXFIEF_FIELD(int, level);
    HEXFIEF_FIELD(float, mfgTime);    ///< Seconds of a production cycle, or of gathering a site.
    HEXFIEF_FIELD(int, maxResource);  ///< The stock of a neutral site.
    HEXFIEF_FIELD(ResourceType, resource1);
    HEXFIEF_FIELD(int, resource1Value);  ///< Per cycle, or a soldier producer's rate.
    HEXFIEF_FIELD(ResourceType, resource2);
    HEXFIEF_FIELD(int, resource2Value);
    HEXFIEF_FIELD(HeroSkillType, requiredHeroSkill);
    HEXFIEF_FIELD(float, heroEffect1);  ///< Percent added by a hero.
    HEXFIEF_FIELD(float, heroEffect2);
    HEXFIEF_FIELD(UpgradeConditionType, upgradeCond1);
    HEXFIEF_FIELD(float, upgradeCond1Value);
    HEXFIEF_FIELD(UpgradeConditionType, upgradeCond2);
    HEXFIEF_FIELD(float, upgradeCond2Value);
    HEXFIEF_FIELD(UpgradeConditionType, upgradeCond3);
    HEXFIEF_FIELD(float, upgradeCond3Value);
    HEXFIEF_FIELD(UpgradeConditionType, upgradeCond4);
    HEXFIEF_FIELD(float, upgradeCond4Value);
    HEXFIEF_FIELD(float, upgradeTime);  ///< Seconds to the next level, and at level 1 also of construction.
    HEXFIEF_FIELD(ResourceType, scrapResource1);
    HEXFIEF_FIELD(int, scrapResource1Value);
    HEXFIEF_FIELD(ResourceType, scrapResource2);
    HEXFIEF_FIELD(int, scrapResource2Value);
    HEXFIEF_FIELD(ResourceType, scrapResource3);
    HEXFIEF_FIELD(int, scrapResource3Value);
    HEXFIEF_FIELD(int, maxBuildingCount);  ///< The slots that a castle opens.
    HEXFIEF_FIELD(int, startQuestNum);
    HEXFIEF_FIELD(int, endQuestNum);
    HEXFIEF_FIELD(float, cooltime);  ///< Seconds a quest building rests.

    struct Condition {
        UpgradeConditionType type;
        float value;
    };
    /// The four upgrade conditions, in order.
    std::array<Condition, 4> Conditions() const;
};

/// Something that stands on a map cell.
struct MapObjectDataRow : IRow {
    HEXFIEF_ROW(MapObjectData);
    HEXFIEF_FIELD(MapObjectType, type);
    HEXFIEF_FIELD(MapObjectCategory, category);
    HEXFIEF_FIELD(std::string, battleBackground);  ///< A CombatMap id without its time of day, or "none".
    HEXFIEF_FIELD(std::string, value);             ///< The type's parameter: an amount, quest ids, a cell.
    HEXFIEF_FIELD(int, useCount);                  ///< After acting: 0 grey for good, 1 removed, -1 cools down.
    HEXFIEF_FIELD(float, coolTime);
    HEXFIEF_FIELD(std::string, model);
    HEXFIEF_FIELD(std::string, modelPortrait);
    HEXFIEF_FIELD(std::string, tier);       ///< A number, or "a~b" for a to b - 1.
    HEXFIEF_FIELD(std::string, monsterId);  ///< Empty or "-1" none, "0" a random troop, else a troop or unit.
    HEXFIEF_FIELD(float, staminaCost);      ///< Above 0, replaces the terrain's cost.
    HEXFIEF_FIELD(int, objectHex);
    HEXFIEF_FIELD(int, emphasisEffect);
};

/// An object of the domain screen; its id fixes its effect. Its texts are the Language rows id + "_name" and "_desc".
struct DomainObjectDataRow : IRow {
    HEXFIEF_ROW(DomainObjectData);
    HEXFIEF_FIELD(std::string, domainType);
    HEXFIEF_FIELD(std::string, domainPrefab);  ///< Sprite address.
    HEXFIEF_FIELD(std::string, domainPortrait);
    HEXFIEF_FIELD(int, domainFigure);
    HEXFIEF_FIELD(int, reqLordLevel);
    HEXFIEF_FIELD(int, domainGoldUse);  ///< Paid when it is bought, like wood, iron and jewels.
    HEXFIEF_FIELD(int, domainWoodUse);
    HEXFIEF_FIELD(int, domainIronUse);
    HEXFIEF_FIELD(int, domainGemUse);  ///< Jewels; 0 if not for sale.
};

/// A stage; `id` is also the address of its map.
struct StageDataRow : IRow {
    HEXFIEF_ROW(StageData);
    HEXFIEF_FIELD(int, number);
    HEXFIEF_FIELD(int, defaultFieldIdx);  ///< The cleared field index on entering.
    HEXFIEF_FIELD(int, finalFieldIdx);    ///< Winning this field ends the stage.
};

/// A kind of ground.
struct TerrainTileDataRow : IRow {
    HEXFIEF_ROW(TerrainTileData);
    HEXFIEF_FIELD(std::string, combatMapAddressDay);  ///< A CombatMap id.
    HEXFIEF_FIELD(std::string, combatMapAddressNight);
    HEXFIEF_FIELD(std::string, questHex);
};

}  // namespace hexfief
