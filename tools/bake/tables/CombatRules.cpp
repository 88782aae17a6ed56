/*
 * Checks the rows that combat depends on: units, troops, the starting squad, draws, cards and
 * combat maps. CheckCombatRows runs the groups one after another on the same TableSet. Each rule
 * goes through the set's Expect and Need methods with the row to blame, or null where the fault
 * belongs to no single row. Several rules look across tables, so the set must be fully read
 * before.
 */
#include "bake/tables/TableRules.h"
#include "engine/core/Format.h"
#include "game/tables/ConfigKeys.h"
#include "game/tables/Rows.h"

namespace hexfief {
namespace {

int CountUnits(TableSet& set, CombatUnitType type, int tier) {
    return std::ranges::count_if(set.Rows<CombatUnitDataRow>(),
                                 [&](const auto* unit) { return unit->combatUnitType == type && unit->tier == tier; });
}

void CheckUnits(TableSet& set) {
    for (const auto* unit : set.Rows<CombatUnitDataRow>()) {
        const bool monster = unit->combatUnitType == CombatUnitType::Monster;
        const bool elite = unit->combatUnitType == CombatUnitType::Elite;
        // Quests pick their gifts, and the map tells troops from units, by these words in the id.
        set.Expect(unit, elite || Contains(unit->id, "unit") != monster,
                   "ids of normal units contain \"unit\", and those of monsters do not");
        // Elites are exempt from the "unit" rule above but bound by this one, in both directions.
        set.Expect(unit, Contains(unit->id, "elite") == elite, "ids of elites, and only those, contain \"elite\"");
        // CheckTroop demands this word in a troop's id, so the two kinds of id can't be mixed up.
        set.Expect(unit, !Contains(unit->id, "army"), "only the id of a troop may contain \"army\"");
        set.Expect(unit, unit->power > 0 && unit->health > 0 && unit->weight > 0 && unit->attackSpeed > 0,
                   "power, health, weight and attackSpeed must be above 0");
        // With damage 10 and attackRange 10 a blow could drop to nothing.
        set.Expect(unit, unit->damage > unit->attackRange, "damage must exceed attackRange, by which a blow varies");
        // The ratio is taken off before the flat armour. Damage 20 against a ratio of 50 leaves
        // 10, which a flat armour of 10 swallows whole and one of 9 does not.
        const auto shrugsOff = [&](const CombatUnitDataRow* target) {
            return unit->damage * (100 - target->armorRatio) / 100 <= target->armorFlat;
        };
        // One such target among the units is enough to fail. Magic projectiles are exempt.
        set.Expect(unit,
                   unit->attackType == CombatAttackType::MagicProjectile || !set.Any<CombatUnitDataRow>(shrugsOff),
                   "cannot hurt the best-armoured unit, and a combat has no time limit");
        set.NeedTemplate(unit, unit->addressPrefab);
        set.NeedSprites(unit,
                        {unit->addressTypeIcon, unit->addressPortraitCg, unit->addressPortraitDot, unit->addressDot});
        set.NeedRow<LanguageDataRow>(unit, unit->id + "_name");

        // The yield depends on tier and elite, so an elite needs a row apart from the normal unit
        // of its tier. Monsters need none.
        const auto isItsYield = [&](const auto* row) { return row->unitTier == unit->tier && row->elite == elite; };
        set.Expect(unit, monster || set.Any<UnitDestroyGachaDataRow>(isItsYield), "has no UnitDestroyGacha row");
    }
    for (const char* sound :
         {"default_melee_attack", "default_physical_range_attack", "default_magical_range_attack"}) {
        set.Need(nullptr, "sound", sound);
    }
}

/// Whether `percent` of the troop's power buys one of the member, whichever unit a "random" member turns out to be.
bool BuysOne(TableSet& set, const EnemyTroopDataRow& troop, const std::string& member, float percent) {
    // Looks for a unit that costs more than the share. A troop of power 200 with 25 percent has 50
    // to spend, so a unit of power 60 fails it. For "random" each monster of the tier must be
    // affordable. An unknown id matches no unit and passes, as NeedRow reports it.
    return !set.Any<CombatUnitDataRow>([&](const CombatUnitDataRow* unit) {
        const bool inPool = unit->combatUnitType == CombatUnitType::Monster && unit->tier == troop.tier;
        return (member == "random" ? inPool : unit->id == member) && percent * troop.power * 0.01f < unit->power;
    });
}

void CheckTroop(TableSet& set, const EnemyTroopDataRow* troop) {
    set.Expect(troop, Contains(troop->id, "army"), "the id must contain \"army\"");
    // A ratio of 0 stands for 100, which leaves the other members nothing.
    const float first = troop->unit_1Ratio == 0 ? 100 : troop->unit_1Ratio;
    const float half = (100 - first) / 2;
    // The rest after the first share is split between the other two. A first ratio of 40 gives 40,
    // 30 and 30, or 40 and 60 when there is no third member.
    const std::pair<std::string, float> members[] = {{troop->unit_1Id, first},
                                                     {troop->unit_2Id, troop->unit_3Id == "none" ? 2 * half : half},
                                                     {troop->unit_3Id, half}};

    int randoms = 0;
    std::set<std::string> named;
    for (const auto& [id, percent] : members) {
        if (id == "none") continue;
        if (id == "random") {
            ++randoms;
        } else {
            set.NeedRow<CombatUnitDataRow>(troop, id);
            // Only named members must differ; "random" may stand several times and is counted
            // instead.
            set.Expect(troop, named.insert(id).second, Format("names {0} twice", id));
        }
        set.Expect(troop, BuysOne(set, *troop, id, percent), Format("its share of the power buys no {0}", id));
    }
    set.Expect(troop, troop->unit_1Id != "none", "needs a first member");
    // Two random members need at least two monsters in the troop's tier.
    set.Expect(troop, randoms <= CountUnits(set, CombatUnitType::Monster, troop->tier),
               "its tier has too few monsters for its random members");
}

void CheckStartingSquad(TableSet& set) {
    const auto* key = set.Find<ConfigDataRow>(TD::ID_default_squad);
    // A missing key or troop ends the check here, since there is nothing left to look at.
    const auto* troop = key ? set.NeedRow<EnemyTroopDataRow>(key, key->value) : nullptr;
    if (!troop) return;
    // Stricter than CheckTroop, which lets "random" and "none" through: here the first two members
    // must be found as rows.
    set.Expect(troop, set.Find<CombatUnitDataRow>(troop->unit_1Id) && set.Find<CombatUnitDataRow>(troop->unit_2Id),
               "the starting squad needs two real units");
}

void CheckDraws(TableSet& set) {
    for (const auto* row : set.Rows<GachaDataRow>()) {
        float sum = 0;
        // The order of the list gives the tier, so the chances must stay sorted from tier 1 to 7.
        for (int tier = 1; const float chance : {row->tier1Prob, row->tier2Prob, row->tier3Prob, row->tier4Prob,
                                                 row->tier5Prob, row->tier6Prob, row->tier7Prob}) {
            // A tier with a chance of 0 can't be drawn and so needs no unit.
            set.Expect(row, chance == 0 || CountUnits(set, CombatUnitType::Normal, tier) > 0,
                       Format("tier {0} has no normal unit", tier));
            sum += chance;
            ++tier;
        }
        // Float sums are seldom exact, hence the small tolerance.
        set.Expect(row, std::abs(sum - 100) < 0.001f, "the chances must add up to 100");
        // Each comparison works both ways: a Common draw must cost gold, and a draw of another
        // grade must not. A grade outside these three may cost none of them.
        set.Expect(row,
                   (row->goldUse > 0) == (row->gachaGrade == GachaGrade::Common) &&
                       (row->woodUse > 0) == (row->gachaGrade == GachaGrade::Rare) &&
                       (row->ironUse > 0) == (row->gachaGrade == GachaGrade::Epic),
                   "a Common draw costs only gold, a Rare one only wood, an Epic one only iron");
    }
    for (const GachaGrade grade : EnumValues<GachaGrade>()) {
        // Levels count from 1 up to and including the highest, and each needs a row for every
        // grade.
        for (int level = 1; level <= set.ConfigInt(TD::ID_max_lord_level); ++level) {
            const auto applies = [&](const auto* row) { return row->gachaGrade == grade && row->userLevel == level; };
            set.Expect(nullptr, set.Any<GachaDataRow>(applies),
                       Format("Gacha has no {0} row for level {1}", grade, level));
        }
    }
    for (const auto* row : set.Rows<UnitDestroyGachaDataRow>()) {
        const int widths = row->goldProb + row->woodProb + row->ironProb + row->spellProb;
        // Jewels get what the other widths leave. Widths of 40, 30, 20 and 10 add up to 100, so
        // gemGet must be 0; a sum of 98 still passes.
        set.Expect(row, widths < 99 || row->gemGet == 0, "the widths leave no roll for its jewels");
        const auto isOfGrade = [&](const auto* card) { return EnumName(card->grade) == row->spellGrade; };
        // The grade matters only where a card can be drawn at all.
        set.Expect(row, row->spellProb == 0 || set.Any<SpellcardDataRow>(isOfGrade), "no card has its spellGrade");
    }
}

// Relies on the order of SpellValueType: effects up to AbsHeal need no duration, those after it
// need more than 0 seconds. A new effect must be put on the right side.
bool Lasts(SpellValueType effect, float seconds) { return effect <= SpellValueType::AbsHeal || seconds > 0; }

void CheckCards(TableSet& set) {
    set.NeedRow<SpellcardDataRow>(nullptr, "spell_001");
    for (const auto* card : set.Rows<SpellcardDataRow>()) {
        const std::string grade = EnumName(card->grade);
        const bool area = card->target == SpellTargetType::EnemyArea || card->target == SpellTargetType::PlayerArea;
        set.Expect(card, Contains(card->id, "spell"), "the id must contain \"spell\"");
        set.Expect(card, !area || card->effectArea > 0, "an area card needs an effectArea");
        // For a timed effect the first value holds the seconds, and both effects of a card are
        // tested.
        set.Expect(card, Lasts(card->valueType_1, card->value_1_1) && Lasts(card->valueType_2, card->value_2_1),
                   "a timed effect needs its seconds");
        set.NeedSprites(card, {card->addressCg, "skill_frame_" + grade, "skill_frame_deco_" + grade,
                               "skill_frame_top_deco_" + grade});
        // A card of grade C needs the frame of grade B besides its own.
        if (card->grade == GradeType::C) set.NeedSprites(card, {"skill_frame_B"});
        set.NeedTemplate(card, card->addressEfx);
        set.Need(card, "sound", "spell_" + ToLower(EnumName(card->goal)));
        set.NeedNameAndDesc(card);
    }
}

}  // namespace

void CheckCombatRows(TableSet& set) {
    CheckUnits(set);
    for (const auto* troop : set.Rows<EnemyTroopDataRow>()) CheckTroop(set, troop);
    CheckStartingSquad(set);
    CheckDraws(set);
    CheckCards(set);
    // These two maps are needed by id, whatever else the table holds.
    for (const char* id : {"grassfield_day", "grassfield_night"}) set.NeedRow<CombatMapDataRow>(nullptr, id);
    for (const auto* row : set.Rows<CombatMapDataRow>()) set.NeedTemplate(row, row->address);
}

}  // namespace hexfief
