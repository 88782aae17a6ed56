#pragma once

#include "game/tables/ConfigKeys.h"
#include "game/tables/LocalDb.h"
#include "game/tables/Rows.h"

/// Typed access to the tables. A lookup gives null when no row has the id; a list is in file order.
/// Tables without an entry here are read through LocalDb.
namespace hexfief::TD {

const UnitDataRow* Unit(std::string_view id);
const RowList<UnitDataRow>& Units();
const HeroDataRow* Hero(std::string_view id);
const RowList<HeroDataRow>& Heros();
const PassiveSkillDataRow* PassiveSkill(std::string_view id);
const RowList<PassiveSkillDataRow>& PassiveSkills();
const ActiveSkillDataRow* ActiveSkill(std::string_view id);
const RowList<ActiveSkillDataRow>& ActiveSkills();
const TacticDataRow* Tactic(std::string_view id);
const RowList<TacticDataRow>& Tactics();
const AffinityDataRow* Affinity(std::string_view id);
const RowList<AffinityDataRow>& Affinities();
const OutpostDataRow* Outpost(std::string_view id);
const RowList<OutpostDataRow>& Outposts();
const SpawnDataRow* Spawn(std::string_view id);
const RowList<SpawnDataRow>& Spawns();
const TerrainTileDataRow* TerrainTile(std::string_view id);
const RowList<TerrainTileDataRow>& TerrainTiles();
const StartingUnitDataRow* StartingUnit(std::string_view id);
const RowList<StartingUnitDataRow>& StartingUnits();
const StageDataRow* Stage(std::string_view id);
const RowList<StageDataRow>& Stages();
const FTUEDataRow* FTUE(std::string_view id);
const RowList<FTUEDataRow>& FTUEs();
const MonsterDataRow* Monster(std::string_view id);
const RowList<MonsterDataRow>& Monsters();
const PopupTextRow* PopupText(std::string_view id);
const RowList<PopupTextRow>& PopupTexts();
const CombatUnitDataRow* CombatUnit(std::string_view id);
const RowList<CombatUnitDataRow>& CombatUnits();
const CombatMapDataRow* CombatMap(std::string_view id);
const RowList<CombatMapDataRow>& CombatMaps();
const SpellcardDataRow* SpellCard(std::string_view id);
const RowList<SpellcardDataRow>& SpellCards();
const MapObjectDataRow* MapObject(std::string_view id);
const RowList<MapObjectDataRow>& MapObjects();
const LanguageDataRow* Language(std::string_view id);
const RowList<LanguageDataRow>& Languages();

const ConfigDataRow* Config(std::string_view id);
/// 0 when the value does not parse; a missing key is also logged as an error.
float Config_Float(std::string_view id);
/// Like Config_Float, but only a whole number parses: "1.5" reads as 0.
int Config_Int(std::string_view id);
/// The value as it stands, for the keys that name a row; empty and logged when the key is missing.
const std::string& Config_String(std::string_view id);

/// The first soldier row of that tier and class, or null.
const UnitDataRow* Unit(int grade, UnitType unitType);
/// The first row of that type and level, or null.
const BuildingDataRow* Building(BuildingTileType type, int level);

/// The Language row `id` + suffix in the current language; empty when there is no such row.
const std::string& LanguageString(std::string_view id, LanguageSuffixType suffixType = LanguageSuffixType::None);
/// The Text row in the current language; empty and logged as an error when there is no such row.
const std::string& TextString(std::string_view id);
/// The PopupText row in the current language; empty and logged as an error when there is no such row.
const std::string& PopupString(std::string_view id);

}  // namespace hexfief::TD
