/*
 * Feeds rows of the game's tables to the map's panels and fails on a shown text that overflows or
 * lacks glyphs. The fixture keeps a copy of the shipped quests and empties the quest and tutorial
 * tables, so the tests decide which dialog is on the screen. Each test then changes the player's
 * record or a panel's arguments, opens the panel, lets some frames pass, surveys the texts and
 * closes the panel before the next row. The last test looks for given texts instead of measuring
 * them.
 */
#include "game/screens/map/MapToasts.h"
#include "game/tables/VrbDataUtil.h"
#include "game/ui/TypedSpeech.h"
#include "support/MapTest.h"

namespace hexfief {
namespace {

/// Each shipped row in the panel that shows it, in English and then in Korean.
class MapTextsTest : public MapTest, public testing::WithParamInterface<bool> {
protected:
    // The quests are copied by value before the tables are cleared, so the tests don't depend on
    // rows that are gone. The order matters: copying after ClearRows would leave the list empty
    // and the loops over it would pass without testing a thing.
    void PrepareContent() override {
        LocalDb::Init();
        shippedQuests.clear();
        for (const auto* quest : LocalDb::GetEnumerable<QuestDataRow>()) shippedQuests.push_back(*quest);
        ClearRows<QuestDataRow>();
        ClearRows<FTUEDataRow>();
    }
    void SetUp() override {
        quiet = false;
        MapTest::SetUp();
        VrbDataUtil::SetLanguage(GetParam());
    }

    void ExpectFit() {
        // The frames let a new text be laid out before it is measured. A failure doesn't stop the
        // test, so one run reports each bad text with its path.
        Step(3);
        for (const auto& text : UiSurvey::Take().texts) {
            EXPECT_TRUE(!text.overflows && text.missingGlyphs.empty()) << text.path << ": " << text.text;
        }
    }

    void ExpectFit(const std::string& panel, const Values& values) {
        // If the panel doesn't open, the assertion leaves just this helper, and the calling loop
        // goes on with its next row.
        ASSERT_TRUE(UIManager::Open(panel, values));
        ExpectFit();
        UIManager::Close(panel);
    }

    std::vector<QuestDataRow> shippedQuests;
};

TEST_P(MapTextsTest, Fit) {
    const auto toast = Driver::Find("QuestToast")->Get<QuestToast>();
    toast->SlideIn();
    Wait(0.3f);
    for (const QuestDataRow& quest : shippedQuests) {
        if (quest.questType != QuestType::Guide && quest.questType != QuestType::Random) continue;
        toast->SetData(quest.id, VrbDataUtil::QuestTitle(&quest), VrbDataUtil::QuestText(&quest), false);
        ExpectFit();
    }

    const auto castle = Map().GetMainCastle();
    for (const auto* row : LocalDb::GetEnumerable<BuildingDataRow>()) {
        if (row->level != 1 && row->level != 9) continue;
        // The main castle's own property is given each building type in turn, which saves building
        // the tiles. It has to become a MainCastle again before the castle's own panels are opened
        // below.
        castle->Property()->SetData(row->buildingType, row->level, FactionType::Player);
        ExpectFit("PopupBuildingInfo", {castle->Property()});
    }
    castle->Property()->SetData(BuildingTileType::MainCastle, 9, FactionType::Player);
    castle->Property()->ArrangeHero("hero_1");
    ExpectFit("PopupCastleInfo", {castle});
    ExpectFit("PopupUpgrade", {castle->Property()});
    ExpectFit("PopupEmptyTileInfo", {castle});

    for (const auto* hero : TD::Heros()) {
        if (!hero->addressPrefabTactician.empty()) ExpectFit("PopupQuestHeroInfo", {hero->id});
    }
    const auto lord = Info().PlayerLord;
    lord->Level = 2;
    for (const auto* skill : TD::PassiveSkills()) {
        if (skill->passiveSkillLevel != 3) continue;
        // The list is replaced and not extended, so both panels show one skill at a time.
        lord->PassiveSkillIds = {skill->id};
        ExpectFit("PopupLevelUp", {lord, lord, skill->id});
        ExpectFit("PopupLordInfo", {});
    }
}

TEST_P(MapTextsTest, EveryQuestDialogFits) {
    for (const QuestDataRow& shipped : shippedQuests) {
        if (shipped.questStartNpcImage.empty()) continue;
        // The row goes back into the cleared table first, and the panel gets the address of that
        // row, not of the copy in the list.
        const QuestDataRow* quest = &(EditRow<QuestDataRow>(shipped.id) = shipped);
        const auto speech = UIManager::Open("PopupQuest", {quest, false})->Object().GetInChildren<TypedSpeech>();
        for (const auto line : {VrbDataUtil::QuestStartNpcText, VrbDataUtil::QuestAnswer1End,
                                VrbDataUtil::QuestAnswer2End, VrbDataUtil::QuestAnswer3End}) {
            // The dialog is opened once per quest and its text exchanged for the opening and the
            // three endings.
            speech->SetDialog(line(quest));
            speech->Press();
            ExpectFit();
        }
        UIManager::Close("PopupQuest");
        Step();
    }
}

TEST_P(MapTextsTest, EveryTutorialLineFits) {
    for (const auto* line : LocalDb::GetEnumerable<FTUETextRow>()) {
        // The panel receives the address of this local row, so it must be closed before the loop's
        // turn ends.
        const FTUEDataRow step{.isHighlightUI = true, .highlightObj = "PanelMapPlay", .dialogId = line->id};
        UIManager::Open("PopupFTUE", {&step})->Object().GetInChildren<TypedSpeech>()->Press();
        ExpectFit();
        UIManager::Close("PopupFTUE");
        Step();
    }
}

TEST_P(MapTextsTest, EveryCardFits) {
    for (const auto* row : LocalDb::GetEnumerable<MapObjectDataRow>()) {
        ExpectFit("PopupTooltip", {row->id, "", Map().GetMainCastle()->cellPos});
    }
    for (const auto* row : LocalDb::GetEnumerable<DomainObjectDataRow>()) {
        ExpectFit("PopupDomainBuildingInfo", {row->id, 0, false});
    }
    for (const auto* card : TD::SpellCards()) {
        // Assigning the whole collection leaves one card in the deck, so a failure belongs to that
        // card. The squad and unit loops below do the same.
        Info().Spellcards = {{card->id, 1}};
        ExpectFit("PopupDeckManagement", {});
    }
    for (const auto* unit : TD::CombatUnits()) {
        Info().SquadUnits = {{unit->id, 40}};
        ExpectFit("PopupOrganization", {});
    }
    for (const auto* unit : TD::Units()) {
        Info().Units() = {{unit->id, 999}};
        ExpectFit("PopupSelectUnit", {});
    }
}

TEST_P(MapTextsTest, TheSheetsOfSoldiersAndHeroesNameTheirStatsInTheLanguage) {
    const auto expectShown = [this](const std::string& panel, const Values& values, std::vector<std::string> ids) {
        ASSERT_TRUE(UIManager::Open(panel, values));
        Step(3);
        const auto texts = UiSurvey::Take().texts;
        for (const auto& id : ids) {
            const std::string& wanted = VrbDataUtil::Text(LocalDb::GetData<LanguageDataRow>(id));
            // The match is exact and runs over all texts surveyed, so the wanted name must stand
            // in a text of its own.
            EXPECT_TRUE(std::ranges::any_of(texts, [&](const auto& text) { return text.text == wanted; }))
                << panel << " lacks " << id << " (" << wanted << ")";
        }
        UIManager::Close(panel);
    };
    Info().Units() = {{TD::Units().front()->id, 5}};
    Info().Heroes()["hero_1"] = 1;
    expectShown("PopupSelectUnit", {}, {"army_stat_HP", "army_stat_Power", "army_stat_Speed"});
    expectShown("PopupSelectHero", {Value()}, {"hero_passive_skill", "hero_active_skill"});
}

// Bool() yields false and then true, which SetUp passes to SetLanguage, so each test runs once per
// language.
INSTANTIATE_TEST_SUITE_P(Languages, MapTextsTest, testing::Bool());

}  // namespace
}  // namespace hexfief
