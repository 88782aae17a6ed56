/*
 * Answers typed lookups by forwarding to LocalDb: a row by id, a whole table, or the first row
 * that fits a condition. Lookups through Expect log a missing row, while the plain ones return
 * null silently. The text functions find their row here and leave the choice of text to
 * VrbDataUtil, handing it the pointer even when it is null.
 */
#include "game/tables/TD.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/tables/VrbDataUtil.h"

namespace hexfief::TD {
namespace {

/// For ids that the code names: a missing row is a fault in the data.
template <class Row>
const Row* Expect(std::string_view id) {
    const Row* row = LocalDb::GetData<Row>(id);
    if (!row) Log::Error(Format("[TD] {0} has no row \"{1}\"", Row::kFile, id));
    return row;
}

// Scans from the start of the table, so among several matches the earliest row in the file wins.
// The condition may read each row unchecked because a RowList holds no null.
template <class Row>
const Row* First(const auto& matches) {
    const RowList<Row>& rows = LocalDb::GetEnumerable<Row>();
    const auto found = std::ranges::find_if(rows, matches);
    return found == rows.end() ? nullptr : *found;
}

}  // namespace

// One and All become the names of the two functions, which must match the declarations in the
// header. They are full definitions, so the uses below take no semicolon.
#define HEXFIEF_LOOKUPS(Row, One, All)                                        \
    const Row* One(std::string_view id) { return LocalDb::GetData<Row>(id); } \
    const RowList<Row>& All() { return LocalDb::GetEnumerable<Row>(); }

HEXFIEF_LOOKUPS(UnitDataRow, Unit, Units)
HEXFIEF_LOOKUPS(HeroDataRow, Hero, Heros)
HEXFIEF_LOOKUPS(PassiveSkillDataRow, PassiveSkill, PassiveSkills)
HEXFIEF_LOOKUPS(ActiveSkillDataRow, ActiveSkill, ActiveSkills)
HEXFIEF_LOOKUPS(TacticDataRow, Tactic, Tactics)
HEXFIEF_LOOKUPS(AffinityDataRow, Affinity, Affinities)
HEXFIEF_LOOKUPS(OutpostDataRow, Outpost, Outposts)
HEXFIEF_LOOKUPS(SpawnDataRow, Spawn, Spawns)
HEXFIEF_LOOKUPS(TerrainTileDataRow, TerrainTile, TerrainTiles)
HEXFIEF_LOOKUPS(StartingUnitDataRow, StartingUnit, StartingUnits)
HEXFIEF_LOOKUPS(StageDataRow, Stage, Stages)
HEXFIEF_LOOKUPS(FTUEDataRow, FTUE, FTUEs)
HEXFIEF_LOOKUPS(MonsterDataRow, Monster, Monsters)
HEXFIEF_LOOKUPS(PopupTextRow, PopupText, PopupTexts)
HEXFIEF_LOOKUPS(CombatUnitDataRow, CombatUnit, CombatUnits)
HEXFIEF_LOOKUPS(CombatMapDataRow, CombatMap, CombatMaps)
HEXFIEF_LOOKUPS(SpellcardDataRow, SpellCard, SpellCards)
HEXFIEF_LOOKUPS(MapObjectDataRow, MapObject, MapObjects)
HEXFIEF_LOOKUPS(LanguageDataRow, Language, Languages)

const ConfigDataRow* Config(std::string_view id) { return LocalDb::GetData<ConfigDataRow>(id); }

const std::string& Config_String(std::string_view id) {
    const ConfigDataRow* row = Expect<ConfigDataRow>(id);
    // Both branches are lvalues that outlive the call, which makes returning a reference sound.
    return row ? row->value : kNoText;
}

// "1,250.5" is read as 1250.5. A comma is dropped, not taken as a decimal point, so "1,5" gives
// 15.
float Config_Float(std::string_view id) {
    const std::string& text = Config_String(id);
    // Unlike a whole number, a decimal one may group its digits.
    return (Contains(text, ",") ? ParseFloat(Replace(text, ",", "")) : ParseFloat(text)).value_or(0.0f);
}

int Config_Int(std::string_view id) { return ParseInt(Config_String(id)).value_or(0); }

const UnitDataRow* Unit(int grade, UnitType unitType) {
    return First<UnitDataRow>([&](const UnitDataRow* row) { return row->grade == grade && row->unitType == unitType; });
}

const BuildingDataRow* Building(BuildingTileType type, int level) {
    return First<BuildingDataRow>(
        [&](const BuildingDataRow* row) { return row->buildingType == type && row->level == level; });
}

// With the suffix Name, the id "farm" looks up "farm_name"; with None the id is used unchanged.
// The lookup goes through Language and not Expect, so a missing row is not logged.
const std::string& LanguageString(std::string_view id, LanguageSuffixType suffixType) {
    std::string key(id);
    if (suffixType == LanguageSuffixType::Name) key += "_name";
    if (suffixType == LanguageSuffixType::Desc) key += "_desc";
    return VrbDataUtil::Text(Language(key));
}

const std::string& TextString(std::string_view id) { return VrbDataUtil::Text(Expect<TextDataRow>(id)); }

const std::string& PopupString(std::string_view id) { return VrbDataUtil::PopupText(Expect<PopupTextRow>(id)); }

}  // namespace hexfief::TD
