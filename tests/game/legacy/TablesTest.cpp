/*
 * Checks the lookups of the legacy data tables, each loaded from a few lines of text. Load writes
 * those lines as an asset and returns the table, and the tests then ask it by id. Hero and unit
 * rows take their status from the TD tables, while affinities, skills and presets answer from
 * their own rows.
 */
#include "game/legacy/tables/BattleTables.h"
#include "game/legacy/tables/UnitTables.h"
#include "game/tables/TD.h"
#include "support/PlayerTest.h"

namespace hexfief {
namespace {

class LegacyTablesTest : public PlayerTest {
protected:
    template <class Table>
    const Table& Load(const std::string& fields) {
        // The doubled braces come out as single ones around the asset's text. The address is the
        // same for each table, so the type is what tells two tables in one test apart.
        AddContent(Format("{{type: {0}, address: Fixture, {1}}}", TypeName(typeid(Table)), fields));
        return *Assets::Load<Table>("Fixture");
    }
};

TEST_F(LegacyTablesTest, TheFirstMatchingAffinityCountsAndNoneIsNeutral) {
    const auto& table = Load<AffinityTable>(R"(AffinityDatas: [{attackType: Axe, armorTypeDamageModifier: [
        {armorType: SpearArmor, damageModifier: 1.5}, {armorType: SpearArmor, damageModifier: 9}]}])");
    EXPECT_EQ(table.GetAffinityDamageModifier(AttackType::Axe, ArmorType::SpearArmor), 1.5f);
    // A missing armor type and a missing attack type both give the neutral factor 1, and of two
    // equal entries the first, 1.5, counts.
    EXPECT_EQ(table.GetAffinityDamageModifier(AttackType::Axe, ArmorType::HeroArmor), 1);
    EXPECT_EQ(table.GetAffinityDamageModifier(AttackType::Hero, ArmorType::SpearArmor), 1);
}

TEST_F(LegacyTablesTest, ALookupFillsTheStatusFromTheRows) {
    const auto& heroes =
        Load<HeroTable>("heroDatas: [{heroID: Hero001, id: hero_1}, {heroID: Hero002}, {heroID: Hero003}]");
    const HeroData* hero = heroes.GetHeroData(HeroID::Hero001);
    ASSERT_TRUE(hero);
    EXPECT_GE(hero->status.health, TD::Hero("hero_1")->health);
    // The lookup returns the table's own row, not a copy. The mark of -1 survives a second lookup
    // by HeroID, whereas the lookup by text id returns the same row with its status filled anew.
    hero->status.health = -1;
    EXPECT_EQ(heroes.GetHeroData(HeroID::Hero001)->status.health, -1);
    EXPECT_EQ(heroes.GetHeroData("hero_1"), hero);
    EXPECT_GT(hero->status.health, 0);
    EXPECT_FALSE(heroes.GetHeroData("") || heroes.GetHeroData(HeroID::Hero008));

    const auto& units = Load<UnitTable>("unitDatas: [{unitID: 7, id: sword_1}, {unitID: 8}]");
    EXPECT_EQ(units.GetUnitData(7)->status.damage, TD::Unit("sword_1")->damage);
    EXPECT_EQ(units.GetUnitData("")->unitID, 8);
}

TEST_F(LegacyTablesTest, AKeyGivenTwiceFailsTheLookup) {
    const auto& skills = Load<SkillTable>(R"(skillDatas: [
        {skillID: 1, modifierDatas: [{type: ArmorInc, value: 3}]},
        {skillID: 2, modifierDatas: [{type: ArmorInc}, {type: ArmorInc}]}])");
    EXPECT_EQ(skills.GetSkillData(1)->GetModifier(StatModType::ArmorInc), 3);
    EXPECT_EQ(skills.GetSkillData(1)->GetModifier(StatModType::HealthInc), 0);
    // The question is about HealthInc, but ArmorInc is the one given twice: a duplicate spoils the
    // whole list, not just its own key. Skill 1 in the same table is unaffected.
    EXPECT_ANY_THROW(skills.GetSkillData(2)->GetModifier(StatModType::HealthInc));
    // Field 2 does not exist, yet the duplicate 1 makes the lookup throw instead of finding
    // nothing.
    EXPECT_ANY_THROW(Load<FieldTable>("FieldDatas: [{fieldID: 1}, {fieldID: 1}]").GetFieldData(2));
}

TEST_F(LegacyTablesTest, SettingsAndPresetsLoadOverTheirDefaults) {
    const auto& settings = Load<SettingTable>("battleTime: 45");
    // 45 comes from the text and 150 is the default of a field the text leaves out.
    EXPECT_EQ(Vec2(settings.battleTime, settings.battleEngage_startDistance), Vec2(45, 150));
    const auto& presets = Load<BattlePresetTable>("playerPresetDatas: [{heroes: [Hero001_v01]}], stageDatas: [{}]");
    EXPECT_EQ(int(presets.playerPresetDatas.at(0).heroes.at(0)), 101);
}

}  // namespace
}  // namespace hexfief
