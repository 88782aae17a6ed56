/*
 * Checks the loaded game tables through the lookups the game uses: loading and reloading, config
 * numbers, texts in two languages, searches and skill assets. Some cases load the shipped files
 * with LocalDb::Init, while others edit or clear rows by hand so that the expected answer is known
 * exactly. Lookups that find nothing are expected to give null, zero or empty text, and some of
 * them also log an error that the test has to take.
 */
#include "engine/core/Format.h"
#include "game/tables/PassiveSkillData.h"
#include "game/tables/TD.h"
#include "game/tables/TableFormatter.h"
#include "game/tables/VrbDataUtil.h"
#include "support/AppTest.h"
#include "support/TableRows.h"

namespace hexfief {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using Tables = AppTest;

TEST_F(Tables, EveryShippedTableIsWrittenBackAsItWasRead) {
    LocalDb::Init();
    const auto key = Assets::Setting(TableFormatter::kKeySetting).get<std::string>();
    for (const RowSchema& schema : RowSchemas()) {
        const std::string plain = TableFormatter::Write(schema, *LocalDb::TryGetTableByName(schema.file));
        const auto stored = Assets::ReadBytes(TableFormatter::kKind, schema.file);
        // The first comparison rules out a file stored unscrambled; the second demands identical
        // bytes, so field order, offsets and key must all be reproduced.
        EXPECT_TRUE(stored != plain && stored == TableFormatter::Scramble(plain, key)) << schema.file;
    }

    const HeroDataRow* hero = TD::Hero("hero_1");
    ASSERT_NE(hero, nullptr);
    // Initialising again must not rebuild the tables, since row pointers handed out earlier have
    // to stay valid.
    LocalDb::Init();
    EXPECT_EQ(LocalDb::GetData<HeroDataRow>(0), hero);
}

TEST_F(Tables, AFailedLoadOffersNoTableAndCanBeTriedAgain) {
    // Damaging the last table means the others have been read by the time loading fails, yet none
    // of them may be visible afterwards.
    const std::string_view last = RowSchemas().back().file;
    // Taken as a copy, because the asset itself is replaced on the next line and restored later.
    const std::string intact = *Assets::ReadBytes(TableFormatter::kKind, last);
    Assets::Put(TableFormatter::kKind, last, intact.substr(0, intact.size() - 1));
    EXPECT_THAT(LocalDb::Init, ThrowsMessage<TableError>(HasSubstr("TableBinary/UnitDestroyGachaData")));
    EXPECT_FALSE(LocalDb::IsInitialized());
    EXPECT_TRUE(TD::Heros().empty());

    Assets::Put(TableFormatter::kKind, last, intact);
    LocalDb::Init();
    EXPECT_TRUE(LocalDb::IsInitialized());
    EXPECT_FALSE(TD::Heros().empty());
}

TEST_F(Tables, ConfigValuesThatDoNotParseReadAsZero) {
    // The whole text must parse as the requested type. "1.5" is no integer and reads as 0 rather
    // than 1, "1,000" is accepted only as a decimal, and "3000000000" exceeds a 32-bit int but
    // fits a float.
    const std::tuple<const char*, int, float> cases[] = {{" 12 ", 12, 12}, {"-3", -3, -3},     {"1.5", 0, 1.5f},
                                                         {"5.0", 0, 5},    {"1,000", 0, 1000}, {"1e2", 0, 100},
                                                         {"abc", 0, 0},    {"", 0, 0},         {"3000000000", 0, 3e9f}};
    for (const auto& [text, whole, decimal] : cases) {
        SetConfig("key", text);
        EXPECT_EQ(TD::Config_Int("key"), whole) << text;
        EXPECT_EQ(TD::Config_Float("key"), decimal) << text;
    }
    // Keys are case-sensitive, so the row "key" does not answer for "Key".
    EXPECT_EQ(TD::Config_Int("Key"), 0);
    EXPECT_TRUE(TakeError("no row \"Key\""));
}

TEST_F(Tables, TextsFollowTheLanguageAndNeverFallBack) {
    EditRow<LanguageDataRow>("thing_name").kr = "물건";
    EditRow<LanguageDataRow>("thing_desc").en = "A thing.";
    // Only the Korean text exists for this name, and English must give nothing instead of
    // borrowing it.
    EXPECT_EQ(TD::LanguageString("thing", LanguageSuffixType::Name), "");
    EXPECT_EQ(TD::LanguageString("thing", LanguageSuffixType::Desc), "A thing.");
    EXPECT_EQ(TD::PopupString("GoldPlus"), "Gold +{0}");
    EXPECT_EQ(VrbDataUtil::Job(TD::Hero("hero_1")), "Knight");

    VrbDataUtil::SetLanguage(true);
    EXPECT_EQ(TD::LanguageString("thing", LanguageSuffixType::Name), "물건");
    EXPECT_EQ(TD::LanguageString("thing"), "");
    EXPECT_EQ(TD::PopupString("GoldPlus"), "골드 +{0}");
    EXPECT_EQ(VrbDataUtil::Job(TD::Hero("hero_1")), "기사");
}

TEST_F(Tables, ACardsTextGivesTheAmountAndTheSecondsThatItsRowGives) {
    LocalDb::Init();
    ASSERT_FALSE(TD::SpellCards().empty());
    for (const bool isKor : {false, true}) {
        VrbDataUtil::SetLanguage(isKor);
        for (const SpellcardDataRow* card : TD::SpellCards()) {
            const std::string text = TD::LanguageString(card->id, LanguageSuffixType::Desc);
            const auto says = [&](float number) {
                // The pattern refuses neighbouring digits, so an amount of 30 is not found inside
                // "300" or "130".
                EXPECT_THAT(text, testing::ContainsRegex(Format("(^|[^0-9]){0}([^0-9]|$)", ToInt(number)))) << card->id;
            };
            for (const auto [type, value, seconds] : {std::tuple(card->valueType_1, card->value_1, card->value_1_1),
                                                      std::tuple(card->valueType_2, card->value_2, card->value_2_1)}) {
                // Amounts are required only for absolute damage and healing, but a positive
                // duration must be mentioned whatever the value type is.
                if (type == SpellValueType::AbsSpellDamage || type == SpellValueType::AbsHeal) says(value);
                if (seconds > 0) says(seconds);
            }
        }
    }
}

TEST_F(Tables, SearchesGiveTheFirstMatchInFileOrder) {
    ClearRows<UnitDataRow>();
    for (const char* id : {"z", "a"}) EditRow<UnitDataRow>(id).grade = 2;
    // Both rows match; "z" wins because it was added first, which shows that results are not
    // sorted by id.
    EXPECT_EQ(TD::Unit(2, UnitType{}), TD::Unit("z"));
    EXPECT_TRUE(LocalDb::GetTable<UnitDataRow>().Remove("z"));
    EXPECT_FALSE(LocalDb::GetTable<UnitDataRow>().Remove("z"));
    EXPECT_EQ(TD::Unit(2, UnitType{})->id, "a");
    EXPECT_EQ(TD::Unit(1, UnitType{}), nullptr);
}

TEST_F(Tables, ASkillAssetGivesItsModifiersAndZeroForTheRest) {
    AddContent("{type: PassiveSkillData, address: Hardy, skillName: Hardy, modifiers: {HealthMult: 1.5}}");
    const auto skill = PassiveSkillData::Load("Hardy");
    ASSERT_TRUE(skill);
    EXPECT_EQ(skill->GetModifier(StatModType::HealthMult), 1.5f);
    // Zero means the asset does not list the modifier, for multipliers too, so a caller cannot
    // take it as a neutral factor.
    EXPECT_EQ(skill->GetModifier(StatModType::HealthInc), 0);
}

TEST_F(Tables, WhatIsAbsentGivesNothing) {
    const HeroDataRow& blank = EditRow<HeroDataRow>("blank");
    EXPECT_EQ(blank.Anim(4), "");
    EXPECT_EQ(blank.DomainSkillLevel(EnumValues<DomainSkillType>().back()), 0);
    // The blank hero has no job text, so the lookup logs an error that is taken on the next line.
    EXPECT_EQ(VrbDataUtil::Job(&blank), "");
    EXPECT_TRUE(TakeError("HeroJob_"));
    // The result of an unknown hero lookup goes straight in, so Name has to cope with a missing
    // row.
    EXPECT_EQ(VrbDataUtil::Name(TD::Hero("nobody")), "");
    EXPECT_EQ(TD::Building(BuildingTileType::MainCastle, 99), nullptr);
    EXPECT_EQ(LocalDb::GetData<HeroDataRow>(-1), nullptr);
}

}  // namespace
}  // namespace hexfief
