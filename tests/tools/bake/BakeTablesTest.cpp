/*
 * Bakes the shipped tables once with many faulty rows added and checks that every fault is
 * reported at its own file and line. Each fault sits in a file named by its index, so an error can
 * be matched to it without doubt. Because they share one bake, this also shows that a fault does
 * not keep the others from being found.
 */
#include "bake/Baker.h"
#include "engine/core/Format.h"
#include "support/AppTest.h"

namespace hexfief {
namespace {

// `line` counts from 1 within `rows`, and `reason` is a part of the message, not the whole of it.
struct Fault {
    const char* table;
    const char* rows;
    int line;
    const char* reason;
};

const Fault kFaults[] = {
    {"Hero", "a:\n  like: hero_1\n  helth: 5", 3, "Hero has no field 'helth'"},
    {"Hero", "b:\n  armorType: Paper", 2, "Paper"},
    {"Hero", "c: {domainSkillTypes: [Juggle]}", 1, "Juggle"},
    {"Hero", "d: {levelAppearance: 1.5}", 1, "expected a whole number"},
    {"Hero", "\nhero_1: {}", 2, "the id 'hero_1' is taken at"},
    {"Hero", "e: {like: later}", 1, "no earlier row"},
    {"Hero", "f: {like: hero_1, job: Baker}", 1, "unknown job"},
    {"Hero", "g: {like: hero_1, nameAnims: [idle]}", 1, "five nameAnims"},
    {"Hero", "h: {like: hero_1, addressPortrait: nowhere}", 1, "there is no sprite 'nowhere'"},
    {"Spawn", "19999: {like: 10001, unitId: nobody}", 1, "there is no Unit row 'nobody'"},
    {"Spawn", "29999: {like: 10001}", 1, "start with the stateGroup"},
    {"Spawn", "19998: {like: 10001, heroIds: [hero_2]}", 1, "hero_2 must be numbered from 1000"},
    {"PassiveSkill", "skill1_4: {like: skill1_3, passiveSkillLevel: 4}", 1, "passiveSkillLevel must be 1 to 3"},
    {"PassiveSkill", "skill1_again: {like: skill1_2}", 1, "shares its kind and level"},
    {"Text", "mute: {en: Hello}", 1, "needs both"},
    {"PopupText", "odd: {en: 'Gain {0}', kr: 획득}", 1, "different arguments"},
    {"Gacha", "odd: {like: common_1, tier1Prob: 1}", 1, "add up to 100"},
    {"Gacha", "dear: {like: common_1, woodUse: 1}", 1, "costs only gold"},
    {"CombatUnit", "unit_rat: {like: monster_slime}", 1, "those of monsters do not"},
    {"EnemyTroop", "army_none: {like: army_start, power: 5}", 1, "buys no unit_militia"},
    {"Spellcard", "spell_brief: {like: spell_013, value_1_1: 0}", 1, "needs its seconds"},
    {"HeroLevelUp", "99: {}", 1, "count up"},
    {"MapObject", "odd: {tier: 5~3, battleBackground: none}", 1, "tier must be"},
    {"Quest", "odd: {questType: Etc, completionConditionType: OwnHero, completionConditionFigure: ghost}", 1,
     "there is no Hero row 'ghost'"},
    {"Quest", "stuck: {questAnswerFigure: 1, questAnswer_1Result_1Type: GoldMinus, questAnswer_1Result_1Figure: 5}", 1,
     "always available"},
    {"FTUE", "gap: {group: 500, index: 1, fingerDirection: 1}", 1, "count up from 0"},
    {"FTUE", "lost: {group: 501, isHighlightUI: true, highlightObj: PopupGone/Ok}", 1, "there is no widget"},
};

// One bake of the shipped tables with every fault added, each in a file of its own.
TEST(BakeTables, ReportsEachFaultAtItsFileAndLine) {
    const TempFolder folder;
    const FilePath content = folder.Path() / "content";
    std::filesystem::create_directories(content);
    // The tables and the settings are copied, and no other content, so the bake has little to do
    // besides them.
    for (const char* source : {"settings.yaml", "tables"}) {
        std::filesystem::copy(SourceFolder() / "content" / source, content / source,
                              std::filesystem::copy_options::recursive);
    }
    // The index comes from the fault's address, so this must be given an element of `kFaults`
    // itself and not a copy. The first one becomes `Hero/zz0.yaml`.
    const auto fileOf = [](const Fault& fault) { return Format("{0}/zz{1}.yaml", fault.table, &fault - kFaults); };
    for (const Fault& fault : kFaults) WriteFile(content / "tables" / fileOf(fault), fault.rows);
    // The name of this file matches no table, which is a fault even when it is empty.
    WriteFile(content / "tables/Heroes.yaml", "");

    const auto errors = Baker({.content = content, .build = folder.Path() / "build"}).Run();
    // This test has no app whose fixture would clear what the bake left in the globals.
    ResetGlobals();

    const auto reported = [&](const std::string& place, const char* reason) {
        // Place and reason must stand in the same line; found in two different errors, they prove
        // nothing.
        return std::ranges::any_of(errors,
                                   [&](const auto& line) { return Contains(line, place) && Contains(line, reason); });
    };
    for (const Fault& fault : kFaults) {
        EXPECT_TRUE(reported(Format("{0}:{1}: ", fileOf(fault), fault.line), fault.reason)) << fault.rows;
    }
    EXPECT_TRUE(reported("Heroes.yaml", "there is no table 'Heroes'"));
}

}  // namespace
}  // namespace hexfief
