/*
 * Runs the table checks through CheckTables and holds those for texts, config values, heroes, the
 * lord, soldiers and squads. The checks share one TableSet, look rows up in it and report to it,
 * so none passes a result to the next. Fixed id lists cover rows that are asked for by name and
 * not through another row. Some checks still lean on each other's rules: a skill's description is
 * tested in English alone, because the language check ties the Korean text to it.
 */
#include "bake/tables/TableRules.h"

#include "engine/animation/SkeletonData.h"
#include "engine/core/Format.h"
#include "game/tables/ConfigKeys.h"
#include "game/tables/Rows.h"

namespace hexfief {
namespace {

// The list serves twice: as the spellings accepted in a hero's job, and as the endings of text ids
// such as HeroJob_Knight. A new job therefore needs its text row too, even before any hero has it.
constexpr std::string_view kJobs[] = {"Knight",    "Paladin", "Warrior", "Ranger",
                                      "Tactician", "Witch",   "Priest",  "Merchant"};

constexpr std::string_view kTextIds[] = {"Building_Construction_Complete",
                                         "Building_Upgrade_Complete",
                                         "DefeatConditions",
                                         "FormationHeroAssigned",
                                         "FormationHeroDispatched",
                                         "FormationHeroLeadDown",
                                         "FormationSelectFailed",
                                         "FormationUnitAddFailed",
                                         "FormationUnitUnavailable",
                                         "None_Quest_Pub",
                                         "Soldier_Produce_Success",
                                         "VictoryConditions",
                                         "Villige_impossible",
                                         "disappear_Neut"};

constexpr std::string_view kLanguageIds[] = {"combat_menu_ask_give_up_again",
                                             "combat_menu_give_up",
                                             "global_no",
                                             "global_yes",
                                             "title_load_combat_scene",
                                             "title_load_fake_summon_lord",
                                             "title_load_map_scene",
                                             "title_load_tilemap",
                                             "title_tap_to_start"};

// clang-format off
constexpr std::string_view kPopupTextIds[] = {
    "AppearMfgNeutGold", "AppearMfgNeutIron", "AppearMfgNeutWood", "AttackStart", "AttackStartWeak", "AttackUp",
    "BattleExit", "BuildingConstructImpossible", "BuildingDemolished", "BuildingDestroy", "BuildingImpossibleAsHero",
    "BuildingUpgradeImpossible", "CommandUp", "DefenceUp", "DispearNeutGold", "DispearNeutIron", "DispearNeutWood",
    "ExpPlus", "GetSoldier", "GoldMinus", "GoldPlus", "HeroLevelUp", "IronMinus", "IronPlus", "JewelMinus", "JewelPlus",
    "LuckUp", "MonsterDefeat", "MonsterVictory", "NoSelectedSquad", "NotEnough", "PortalMove", "QuestAppearNeutGold",
    "QuestAppearNeutIron", "QuestAppearNeutWood", "QuestUnitMinus", "Quest_GetHero", "ReserveMax", "SentimentMinus",
    "SentimentPlus", "SkillAcquisition", "SoldierProduceFail", "SpellCardDisappear", "SpellCardPlus", "SquadMax",
    "StaminaMinus", "StaminaPlus", "UnitPlus", "WoodMinus", "WoodPlus"};
// clang-format on

/// The name of the Korean column beside an English one; empty for any other field.
std::string KoreanTwin(std::string_view field) {
    // The pairs follow three namings: en beside kr, name or desc beside nameKo or descKo, and an
    // ending Eng beside Kor, as in titleEng and titleKor. A column for which no twin is found is
    // skipped by the caller.
    if (field == "en") return "kr";
    if (field == "name" || field == "desc") return std::string(field) + "Ko";
    return field.ends_with("Eng") ? std::string(field.substr(0, field.size() - 3)) + "Kor" : "";
}

// Only the presence of an argument is compared, not its place or how often it occurs, so the word
// order may differ between the languages. The marks leave out the closing brace so that "{0}" and
// a form such as "{0:N0}" count as the same argument.
bool SameArguments(std::string_view english, std::string_view korean) {
    return std::ranges::all_of(std::array{"{0", "{1", "{2", "{3"},
                               [&](const char* mark) { return Contains(english, mark) == Contains(korean, mark); });
}

/// No text falls back to the other language, so every pair of columns is filled alike.
void CheckBothLanguages(TableSet& set, const RowSchema& schema) {
    for (const Column& field : schema.fields) {
        const Column* twin = schema.FindField(KoreanTwin(field.name));
        if (!twin) continue;
        // The loop ends at the first index without a row. Two empty texts pass both tests, while
        // an empty text beside a filled one fails the first.
        for (int i = 0; const IRow* row = set.TableOf(schema).GetFromIndex(i); ++i) {
            const auto english = std::get<std::string>(field.get(*row));
            const auto korean = std::get<std::string>(twin->get(*row));
            set.Expect(row, english.empty() == korean.empty(),
                       Format("needs both {0} and {1}", field.name, twin->name));
            set.Expect(row, SameArguments(english, korean),
                       Format("{0} and {1} take different arguments", field.name, twin->name));
        }
    }
}

void CheckConfig(TableSet& set) {
    // A key without a row skips the parse, as there is no value to read. The parser is passed in,
    // so one lambda serves decimal and whole numbers, and the form only words the message.
    const auto checkNumber = [&](std::string_view key, auto parse, std::string_view form) {
        set.NeedRow<ConfigDataRow>(nullptr, key);
        const auto* row = set.Find<ConfigDataRow>(key);
        if (row) set.Expect(row, parse(row->value).has_value(), Format("must be a {0} number", form));
    };
// Each macro is applied to the keys of a list. #key turns the key's name into the row id, so the
// two must be the same text. The semicolon belongs to the macro, because the lists below are used
// without one.
#define HEXFIEF_CHECK_FLOAT(key) checkNumber(#key, ParseFloat, "decimal");
#define HEXFIEF_CHECK_INT(key) checkNumber(#key, ParseInt, "whole");
#define HEXFIEF_CHECK_PRESENT(key) set.NeedRow<ConfigDataRow>(nullptr, #key);
    HEXFIEF_FLOAT_KEYS(HEXFIEF_CHECK_FLOAT)
    HEXFIEF_INT_KEYS(HEXFIEF_CHECK_INT)
    HEXFIEF_ID_KEYS(HEXFIEF_CHECK_PRESENT)

    if (const auto* row = set.Find<ConfigDataRow>(TD::ID_battle_z_multiplier)) {
        // An empty optional differs from 0, so this test catches a parsed zero and not text that
        // is no number.
        set.Expect(row, ParseFloat(row->value) != 0.0f, "must not be 0: depths are divided by it");
    }
    // The value of each of these keys is itself a quest id, which is looked up and then tested for
    // its type. The finding is tied to the config row, since that is where the id is written.
    for (const char* key : {TD::ID_gacha_notice_quest, TD::ID_monster_create_quest, TD::ID_pub_quest_condition,
                            TD::ID_UI_radom_quest_trigger, TD::ID_village_quest_condition}) {
        const auto* row = set.Find<ConfigDataRow>(key);
        if (!row) continue;
        const auto* quest = set.NeedRow<QuestDataRow>(row, row->value);
        set.Expect(row, !quest || quest->questType == QuestType::Guide, "only a Guide quest is recorded as cleared");
    }
}

void CheckHeroes(TableSet& set) {
    for (const auto* hero : set.Rows<HeroDataRow>()) {
        set.Expect(hero, std::ranges::count(kJobs, hero->job) == 1, Format("unknown job \"{0}\"", hero->job));
        set.Expect(hero, hero->nameAnims.size() == 5, "needs five nameAnims: idle, run, walk, attack, die");
        set.Expect(hero, hero->domainSkillValues.size() == 5, "needs five domainSkillValues");
        set.Expect(hero, hero->attackRate > 0 && hero->weight > 0, "attackRate and weight must be above 0");
        set.Need(hero, SkeletonData::kKind, hero->nameSkeletionData);
        set.Need(hero, "skin", hero->nameSkin);
        for (const std::string& animation : hero->nameAnims) set.Need(hero, "animation", animation);
        set.NeedSprites(hero, {hero->addressPortrait, hero->addressPortraitDot, hero->addressTypeIcon});
        // The folder is added here for addressPrefab, whereas addressPrefabTactician is used as it
        // stands and may be empty.
        set.NeedTemplate(hero, "BattleUnits/" + hero->addressPrefab);
        if (!hero->addressPrefabTactician.empty()) set.NeedTemplate(hero, hero->addressPrefabTactician);
    }
    for (const std::string_view job : kJobs) set.NeedRow<TextDataRow>(nullptr, Format("HeroJob_{0}", job));
    // The tutorial's field points at the squad this hero leads.
    set.NeedHero(nullptr, "hero_1007", true);
    for (int level = 1; const auto* row : set.Rows<HeroLevelUpDataRow>()) {
        set.Expect(row, row->id == ToText(level++), "levels must count up from 1");
    }
}

void CheckLord(TableSet& set) {
    for (int level = 1; const auto* row : set.Rows<LordLevelDataRow>()) {
        set.Expect(row, row->id == Format("lv_{0}", level++), "levels must count up from lv_1");
        set.Expect(row, row->reqExp > 0, "reqExp must be above 0");
    }
    // The loop above wants the ids to count up without a gap, so finding the highest level is
    // enough to cover the lower ones: a maximum of 30 asks for lv_30, and lv_1 to lv_29 must come
    // before it.
    set.NeedRow<LordLevelDataRow>(nullptr, Format("lv_{0}", set.ConfigInt(TD::ID_max_lord_level)));

    for (const char* id : {"skill2_1", "skill15_1", "skill18_1"}) set.NeedRow<PassiveSkillDataRow>(nullptr, id);
    for (const auto* skill : set.Rows<PassiveSkillDataRow>()) {
        // Level 1 is exempt, and each higher level asks for the one directly below, so a level 3
        // row calls for level 2 and through it for level 1.
        const auto isLevelBelow = [&](const PassiveSkillDataRow* other) {
            return other->passiveSkillType == skill->passiveSkillType &&
                   other->passiveSkillLevel == skill->passiveSkillLevel - 1;
        };
        set.Expect(skill, skill->passiveSkillLevel == 1 || set.Any<PassiveSkillDataRow>(isLevelBelow),
                   "is never offered without the level below it");
        // A kind and level name one row: the lord may hold either of two such rows, and the rules read the first.
        const auto isTwin = [&](const PassiveSkillDataRow* other) {
            // Comparing addresses keeps a row from matching itself. Of two rows with the same kind
            // and level, both are reported.
            return other != skill && other->passiveSkillType == skill->passiveSkillType &&
                   other->passiveSkillLevel == skill->passiveSkillLevel;
        };
        set.Expect(skill, !set.Any<PassiveSkillDataRow>(isTwin), "shares its kind and level with another row");
        // The skill lists show level 3 as the last.
        set.Expect(skill, skill->passiveSkillLevel >= 1 && skill->passiveSkillLevel <= 3,
                   "passiveSkillLevel must be 1 to 3");
        set.NeedSprites(skill, {skill->passivePrefab_Big, skill->passivePrefab_Small});
        set.NeedNameAndDesc(skill);
        // Only the English text is read, since KoreanTwin pairs en with kr and CheckBothLanguages
        // wants the same arguments in both. A missing description is passed over at this point.
        if (const auto* desc = set.Find<LanguageDataRow>(skill->id + "_desc")) {
            set.Expect(desc, Contains(desc->en, "{0}"), "a skill's description shows its figure as {0}");
        }
    }
}

void CheckSoldiers(TableSet& set) {
    const auto& units = set.Rows<UnitDataRow>();
    for (const auto* unit : units) {
        set.Expect(unit, unit->attackRate > 0 && unit->weight > 0, "attackRate and weight must be above 0");
        set.Expect(unit, unit->requiredGold > 0 && unit->requiredWood > 0 && unit->requiredIron > 0,
                   "every cost must be above 0");
        // The first row's number of speeds is the measure for all others, and units[0] exists
        // whenever the loop runs. The test for an empty list must stay ahead of std::ranges::min,
        // which has no defined result for an empty range.
        set.Expect(unit,
                   !unit->fieldSpeeds.empty() && unit->fieldSpeeds.size() == units[0]->fieldSpeeds.size() &&
                       std::ranges::min(unit->fieldSpeeds) > 0,
                   "needs a field speed above 0 for every path tag");
        set.NeedSprites(unit, {unit->addressTypeIcon, unit->addressPortraitPlayer, unit->addressPortraitEnemy});
        for (const std::string& name : {unit->addressPrefabPlayer, unit->addressPrefabEnemy}) {
            set.NeedTemplate(unit, "BattleUnits/" + name);
        }
    }
    for (const UnitType type : EnumValues<UnitType>()) {
        if (type == UnitType::Monster) continue;
        int tier = 0;
        float level = 0;
        for (const auto* unit : units) {
            if (unit->unitType != type) continue;
            // Rows are taken in table order: the grades must read 1, 2, 3, and requiredLevel must
            // rise strictly, starting above 0. The increment stands left of && so that it happens
            // for every row of the class; on the right, one bad level would skip it and shift the
            // grades expected afterwards.
            set.Expect(unit, unit->grade == ++tier && unit->requiredLevel > level,
                       "a class's rows must rise in grade and requiredLevel");
            level = unit->requiredLevel;
        }
        set.Expect(nullptr, tier >= 3, Format("Unit needs three tiers of {0}", type));
    }

    for (const AttackType type : EnumValues<AttackType>())
        set.NeedRow<AffinityDataRow>(nullptr, ToLower(EnumName(type)));
    for (const auto* row : set.Rows<AffinityDataRow>()) {
        // The length follows the enum, so adding an ArmorType makes every affinity row fail until
        // it gets another value.
        set.Expect(row, row->valuePercents.size() == EnumValues<ArmorType>().size(),
                   "needs a value for each ArmorType");
    }
    for (const char* id : {"tactic_2", "tactic_3"}) set.NeedRow<TacticDataRow>(nullptr, id);
    for (const auto* row : set.Rows<TacticDataRow>()) set.Expect(row, row->values.size() == 4, "needs four values");
}

/// The training screen shows a class by these names, whatever its rows say.
void CheckTrainingFigures(TableSet& set) {
    // Five weapons in three tiers give fifteen skins, from blue_sword0 to blue_mountknight2.
    for (const char* weapon : {"sword", "blunt", "spear", "hammer", "mountknight"}) {
        for (int tier = 0; tier < 3; ++tier) set.Need(nullptr, "skin", Format("blue_{0}{1}", weapon, tier));
    }
    // The attack names differ in their separators and in the trailing 0, so they are listed whole
    // and not built from the weapon names.
    for (const char* name :
         {"attack-sword", "attack-blunt0", "attack-spear0", "attack-hammer0", "attack_mountknight"}) {
        set.Need(nullptr, "animation", name);
    }
}

void CheckSquad(TableSet& set, const IRow* row, const std::vector<std::string>& heroIds, const std::string& unitId,
                bool enemy) {
    // A set drops repeats, so its size falls below the list's when a hero occurs twice: three ids
    // naming two heroes fail, although two heroes would be allowed. An empty list gives 0 and
    // fails as well.
    const size_t distinct = std::set(heroIds.begin(), heroIds.end()).size();
    set.Expect(row, distinct == heroIds.size() && distinct >= 1 && distinct <= 3, "needs one to three distinct heroes");
    for (const std::string& id : heroIds) set.NeedHero(row, id, enemy);
    set.NeedRow<UnitDataRow>(row, unitId);
}

void CheckSquads(TableSet& set) {
    set.NeedRow<StartingUnitDataRow>(nullptr, "1");
    for (const auto* row : set.Rows<StartingUnitDataRow>()) CheckSquad(set, row, row->heroIds, row->unitId, false);
    for (const auto* row : set.Rows<SpawnDataRow>()) {
        CheckSquad(set, row, row->heroIds, row->unitId, true);
        // The length is tested first, so the first character exists when it is read. An id such as
        // 20017 belongs to stateGroup 2, because '2' - '0' is 2.
        set.Expect(
            row,
            row->id.size() == 5 && row->stateGroup >= 1 && row->stateGroup <= 3 && row->id[0] - '0' == row->stateGroup,
            "the id must have five characters and start with the stateGroup, 1 to 3");
    }
    for (const auto* row : set.Rows<MonsterDataRow>()) {
        CheckSquad(set, row, {row->heroId}, row->unitId, true);
        set.NeedTemplate(row, row->addressPrefabMonster);
    }
    // A single row that reaches 50 is enough, wherever it stands in the table.
    const bool lasts = set.Any<MonsterDataRow>([](const auto* row) { return row->domainCount >= 50; });
    set.Expect(nullptr, lasts, "one Monster needs a domainCount of 50 or more, or monsters stop as the domain grows");
}

}  // namespace

void CheckTables(TableSet& set) {
    for (const RowSchema& schema : RowSchemas()) CheckBothLanguages(set, schema);
    for (const std::string_view id : kTextIds) set.NeedRow<TextDataRow>(nullptr, id);
    for (const std::string_view id : kLanguageIds) set.NeedRow<LanguageDataRow>(nullptr, id);
    for (const std::string_view id : kPopupTextIds) set.NeedRow<PopupTextRow>(nullptr, id);
    CheckConfig(set);
    CheckHeroes(set);
    CheckLord(set);
    CheckSoldiers(set);
    CheckTrainingFigures(set);
    CheckSquads(set);
    CheckCombatRows(set);
    CheckMapRows(set);
    CheckQuestRows(set);
}

}  // namespace hexfief
