/*
 * Checks the rows for buildings, map objects, domain objects, stages and terrain, and hands the
 * findings to the shared TableSet along with the row they concern. CheckMapRows is the entry and
 * runs four passes that do not depend on one another. The map object pass goes deepest: it parses
 * a row's tier once, checks the guard with that range, and then checks the value by object type. A
 * null row marks a finding about a table as a whole, such as a building type without a first
 * level.
 */
#include "bake/tables/TableRules.h"
#include "engine/core/Format.h"
#include "game/tables/Rows.h"

namespace hexfief {
namespace {

struct Range {
    int first;
    int last;
};

/// "4" or "3~5"; nothing for any other text.
std::optional<Range> ParseRange(std::string_view text) {
    // A text without '~' gives one piece, so front and back are the same number and "4" becomes 4
    // to 4. "5~3" and "1~2~3" are refused, which lets callers count upwards from first to last.
    const auto ends = Split(text, '~');
    const auto first = ParseInt(ends.front());
    const auto last = ParseInt(ends.back());
    if (ends.size() > 2 || !first || !last || *last < *first) return std::nullopt;
    return Range{*first, *last};
}

void CheckBuildings(TableSet& set) {
    const auto exists = [&](BuildingTileType type, int level) {
        return set.Any<BuildingDataRow>(
            [&](const auto* row) { return row->buildingType == type && row->level == level; });
    };
    for (const auto* row : set.Rows<BuildingDataRow>()) {
        set.Expect(
            row, row->upgradeCond1 == UpgradeConditionType::NoMoreUpgrade || exists(row->buildingType, row->level + 1),
            "needs a next level, or NoMoreUpgrade as its first condition");
        set.Expect(row, row->mfgTime > 0, "mfgTime must be above 0");
        set.NeedSprites(row, {row->addressPortraitAlly, row->addressPortraitEnemy});
        set.NeedTemplate(row, row->prefab);
    }
    // Together with the next-level rule above, a level 1 row for each type means that its levels
    // climb without a gap until a row with NoMoreUpgrade.
    for (const BuildingTileType type : EnumValues<BuildingTileType>()) {
        set.Expect(nullptr, type == BuildingTileType::None || exists(type, 1), Format("Building has no {0}", type));
    }
    set.Expect(nullptr, exists(BuildingTileType::MainCastle, 10), "Building has no MainCastle of level 10");
}

void CheckQuestPoint(TableSet& set, const MapObjectDataRow* row) {
    const auto needQuest = [&](const std::string& id) {
        const auto* quest = set.NeedRow<QuestDataRow>(row, id);
        set.Expect(row, !quest || quest->questType != QuestType::Random, "a Random quest would close unpaid here");
    };
    if (!Contains(row->value, "~")) return needQuest(row->value);
    for (const std::string& piece : Split(row->value, ',')) {
        // ParseRange alone would accept a single number, so the '~' is asked for first: in "1~3,7"
        // the piece "7" is refused after quests 1, 2 and 3 have been checked. Without any '~' in
        // the value, the whole text is one quest id, commas included.
        const auto range = Contains(piece, "~") ? ParseRange(piece) : std::nullopt;
        if (!range) return set.Expect(row, false, "value must be a quest id, or ranges a~b separated by commas");
        for (int id = range->first; id <= range->last; ++id) needQuest(ToText(id));
    }
}

void CheckValue(TableSet& set, const MapObjectDataRow* row) {
    using enum MapObjectType;
    switch (row->type) {
        case ItemGold:
        case ItemWood:
        case ItemIron:
        case ItemJewel:
        // An empty optional compares below every number, so text that does not parse fails this
        // test just as 0 does.
        case SetStamina: return set.Expect(row, ParseInt(row->value) > 0, "value must be a whole number above 0");
        case SetView: return set.Expect(row, ParseFloat(row->value) > 0.0f, "value must be a sight range");
        case Portal: {
            const auto cell = Split(row->value, ',');
            const bool isCell = cell.size() == 2 && ParseInt(cell[0]) && ParseInt(cell[1]);
            return set.Expect(row, isCell || row->value.empty(), "value must be a cell x,y or empty");
        }
        case LinkQuest:
        case RandomQuestPoint: return CheckQuestPoint(set, row);
        default: return;
    }
}

// The order of the tests decides how monsterId is read: empty or "-1" means no guard, text
// containing "army" names a troop, "0" draws a random troop by tier, and the rest names a combat
// unit. For "0", the tier "3~5" checks 3 and 4, while "4" still checks 4, because the loop's bound
// is raised to at least one past the first tier.
void CheckGuard(TableSet& set, const MapObjectDataRow* row, Range tiers) {
    if (row->monsterId.empty() || row->monsterId == "-1") {
        set.Expect(row, row->type != MapObjectType::MonsterRegenPoint, "would lose its troop: use monsterId 0");
    } else if (Contains(row->monsterId, "army")) {
        set.NeedRow<EnemyTroopDataRow>(row, row->monsterId);
    } else if (row->monsterId != "0") {
        set.NeedRow<CombatUnitDataRow>(row, row->monsterId);
    } else {
        // A range of tiers excludes its end.
        for (int tier = tiers.first; tier < std::max(tiers.last, tiers.first + 1); ++tier) {
            const auto isDrawable = [&](const auto* troop) { return troop->tier == tier && troop->randomSquad == 1; };
            set.Expect(row, set.Any<EnemyTroopDataRow>(isDrawable), Format("tier {0} has no random troop", tier));
        }
    }
}

void CheckMapObjects(TableSet& set) {
    for (const auto* row : set.Rows<MapObjectDataRow>()) {
        const auto tiers = ParseRange(row->tier);
        set.Expect(row, tiers.has_value(), "tier must be a whole number or a range a~b");
        // Without a parsed tier there is no range to draw from, so the guard check is skipped
        // while the value and the scenery are still checked.
        if (tiers) CheckGuard(set, row, *tiers);
        CheckValue(set, row);
        if (row->battleBackground != "none") {
            set.NeedRow<CombatMapDataRow>(row, row->battleBackground + "_day");
            set.NeedRow<CombatMapDataRow>(row, row->battleBackground + "_night");
        }
        if (!row->model.empty()) set.NeedTemplate(row, row->model);
    }
}

void CheckDomainObjects(TableSet& set) {
    for (const int number : {1, 7, 8, 9, 10, 11, 12, 13, 14}) {
        set.NeedRow<DomainObjectDataRow>(nullptr, Format("domain_{0}", number));
    }
    for (const auto* row : set.Rows<DomainObjectDataRow>()) {
        set.NeedSprites(row, {row->domainPrefab, row->domainPortrait});
        set.NeedNameAndDesc(row);
    }
}

void CheckStages(TableSet& set) {
    const auto& stages = set.Rows<StageDataRow>();
    for (int number = 1; const auto* stage : stages) {
        // The counter moves on by one with each row and does not jump to the number found, so rows
        // behind a gap fail too: with 1, 2, 4, 5 both 4 and 5 are reported.
        set.Expect(stage, stage->number == number++, "numbers must count up from 1");
        set.Expect(stage, stage->number == 1 || stage->defaultFieldIdx >= 0,
                   "below 0, defaultFieldIdx makes every field replace the player's teams");
        // The last row only marks the end of the game.
        if (stage != stages.back()) set.NeedTemplate(stage, stage->id);
    }
    for (const auto* row : set.Rows<TerrainTileDataRow>()) {
        set.NeedRow<CombatMapDataRow>(row, row->combatMapAddressDay);
        set.NeedRow<CombatMapDataRow>(row, row->combatMapAddressNight);
    }
}

}  // namespace

void CheckMapRows(TableSet& set) {
    CheckBuildings(set);
    CheckMapObjects(set);
    CheckDomainObjects(set);
    CheckStages(set);
}

}  // namespace hexfief
