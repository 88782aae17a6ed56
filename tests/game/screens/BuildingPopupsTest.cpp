/*
 * Drives the popups of building tiles through the UI of the small home map: building on a free
 * plot, posting a hero, upgrading, demolishing, gathering a site and reading the castle's plot
 * list. The fixture pins the farm's table figures, so expected texts and purses follow from them
 * by plain arithmetic. A test opens a tile's popup, taps widgets by name, then checks both the
 * labels and the tile or purse behind them. Taps act on the panels that earlier taps left open, so
 * their order matters.
 */
#include "HomeTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/screens/map/ItemTileMenu.h"

namespace hexfief {
namespace {

using testing::ElementsAre;

class BuildingPopupsTest : public HomeTest {
protected:
    void PrepareContent() override {
        HomeTest::PrepareContent();
        // Row farm_0 holds the price of putting up a farm: 100 gold, 30 wood and 5 iron, which
        // takes the starting purse of 100 each to 0, 70 and 95.
        auto& offer = EditRow<BuildingDataRow>("farm_0");
        offer.upgradeCond1Value = 100;
        offer.upgradeCond2Value = 30;
        offer.upgradeCond3Value = 5;
        auto& farm = EditRow<BuildingDataRow>("farm_1");
        farm.resource1Value = 20;
        farm.heroEffect2 = 25;
        farm.mfgTime = 30;
        farm.upgradeCond1Value = 100;
        farm.upgradeCond2Value = 10;
        // With no third condition the upgrade popup hides its third need, and iron stays untouched
        // by the upgrade.
        farm.upgradeCond3 = UpgradeConditionType::None;
        EditRow<BuildingDataRow>("farm_2").resource1Value = 28;
        EditRow<BuildingDataRow>("farm_2").mfgTime = 25;
    }
};

TEST_F(BuildingPopupsTest, BuildingNeedsThePriceAndASkilledHero) {
    OpenInfo(kPlot);
    EXPECT_EQ(TextOf("Card/Level"), "Lv.0");
    // One gold short of the price of 100, so the cost turns red and building is refused before the
    // missing hero is mentioned.
    SetResource(ResourceType::Gold, 99);
    Tap({"farm_0"});
    EXPECT_EQ(FindShown("PopupEmptyTileInfo/Selected").size(), 1);
    // The label is kept across the next selection: the later check for white relies on the popup
    // refreshing this same label.
    const auto goldCost = Driver::Find("Figures/Gold/Amount")->Get<Label>();
    EXPECT_EQ(goldCost->color, (Color{1, 0, 0, 1}));
    Tap({"Footer/Build"});
    ExpectAlert("BuildingConstructImpossible");

    SetResource(ResourceType::Gold, 100);
    Tap({"farm_0", "Footer/Build"});
    EXPECT_EQ(goldCost->color, kWhite);
    ExpectAlert("BuildingImpossibleAsHero");

    // A hero chosen for one building stays for another, which he cannot build.
    Tap({"sawmill_0", "Card/Hero", "ItemHero1", "Select", "farm_0", "Footer/Build"});
    EXPECT_EQ(UIManager::TopPanel()->Object().Name(), "PopupEmptyTileInfo");
    EXPECT_THAT(Purse(), ElementsAre(100, 100, 100));

    // The slot still holds hero_2, so the first tap empties it and the second opens the list,
    // where hero_1 is the preselected choice.
    Tap({"Card/Hero", "Card/Hero", "Select", "Footer/Build"});
    EXPECT_FALSE(UIManager::IsOpened("PopupEmptyTileInfo"));
    EXPECT_THAT(Purse(), ElementsAre(0, 70, 95));
    EXPECT_EQ(Saved().wood, 70);
    EXPECT_EQ(At(kPlot)->BuildingType(), BuildingTileType::MfgResourceGold);
    EXPECT_TRUE(At(kPlot)->HasProperty(TilePropertyType::Constructing));
    EXPECT_EQ(At(kPlot)->ArrangedHeroId(), "hero_1");
}

TEST_F(BuildingPopupsTest, AHeroIsPostedAndTakenOff) {
    OpenInfo(kFarm);
    EXPECT_EQ(TextOf("Figures/Time"), "30s");
    Tap({"Card/Hero", "Select"});
    EXPECT_EQ(At(kFarm)->ArrangedHeroId(), "hero_1");
    // The hero adds heroEffect2 as a percentage of the yield: 25% of 20 is 5. Without him the text
    // keeps its trailing space.
    EXPECT_EQ(TextOf("Figures/Yield"), "20  +5");
    Tap({"Card/Hero"});
    EXPECT_FALSE(At(kFarm)->IsArrangedHero());
    EXPECT_EQ(TextOf("Figures/Yield"), "20 ");
}

TEST_F(BuildingPopupsTest, AnUpgradeShowsItsTermsAndChargesThem) {
    SetResource(ResourceType::Gold, 99);
    OpenInfo(kFarm);
    Tap({"Footer/Upgrade"});
    // Differences are taken from row farm_1 to farm_2: time 25 - 30 = -5 and yield 28 - 20 = +8.
    EXPECT_EQ(TextOf("Effect1/Diff"), "-5");
    EXPECT_EQ(TextOf("Effect2/Diff"), "+8");
    EXPECT_FALSE(IsShown("Need3"));
    EXPECT_EQ(Driver::Find("Need1/Mark")->Get<Image>()->sprite.Address(), "ui_cross");
    EXPECT_EQ(Driver::Find("Need2/Mark")->Get<Image>()->sprite.Address(), "ui_check");
    Tap({"Ok"});
    ExpectAlert("BuildingUpgradeImpossible");
    Tap({"PopupUpgrade/Close"});

    SetResource(ResourceType::Gold, 100);
    // Opened anew after the gold changes, with the tile passed directly, so the needs are judged
    // against 100 gold.
    UIManager::Open("PopupUpgrade", {At(kFarm)});
    Tap({"Ok"});
    EXPECT_THAT(Purse(), ElementsAre(0, 90, 100));
    EXPECT_TRUE(StepUntil([] { return At(kFarm)->Level() == 2; }));
}

TEST_F(BuildingPopupsTest, TheLastLevelHasNoUpgrade) {
    // Level 10 is the farm's last, so the button is disabled and opening the upgrade popup
    // directly fails as well.
    At(kFarm)->SetData(BuildingTileType::MfgResourceGold, 10, FactionType::Player);
    OpenInfo(kFarm);
    EXPECT_FALSE(Driver::Find("Footer/Upgrade")->Get<Button>()->interactable);
    EXPECT_FALSE(UIManager::Open("PopupUpgrade", {At(kFarm)}));
}

TEST_F(BuildingPopupsTest, DemolishingAsksFirstAndRefundsNothing) {
    OpenInfo(kFarm);
    // Button2 declines the question, so the tile must still stand. ExpectAlert presses Button1
    // instead, which confirms.
    Tap({"Remove", "PopupCommon/Button2"});
    EXPECT_TRUE(Map().buildingTiles.contains(kFarm));
    Tap({"Remove"});
    ExpectAlert("BuildingDestroy");
    ExpectAlert("BuildingDemolished");
    EXPECT_FALSE(Map().buildingTiles.contains(kFarm));
    EXPECT_FALSE(UIManager::IsOpened("PopupBuildingInfo"));
    EXPECT_THAT(Purse(), ElementsAre(100, 100, 100));
}

TEST_F(BuildingPopupsTest, ASitesPopupClosesOnceItIsGathered) {
    OpenInfo(kSite);
    EXPECT_FALSE(IsShown("Footer/Remove") || IsShown("Footer/Upgrade"));
    EXPECT_TRUE(IsShown("Footer/Okay"));
    Tap({"Card/Hero", "Select"});
    EXPECT_TRUE(StepUntil([] { return !UIManager::IsOpened("PopupBuildingInfo"); }, 90));
    EXPECT_FALSE(Map().buildingTiles.contains(kSite));
}

TEST_F(BuildingPopupsTest, TheCastleListsItsPlots) {
    // A locked plot names the level whose row opens it.
    std::vector<std::string> expected{"Farm", "Sword Academy"};
    for (int level = 1; const auto* row = TD::Building(BuildingTileType::MainCastle, level); ++level) {
        // Growing the list fills the new places with the level that opens them. If level 1 allows
        // 3 plots and level 2 allows 4, the list becomes Farm, Sword Academy, Free plot, Lv.2. The
        // loop ends at the first level without a row.
        expected.resize(row->maxBuildingCount, level == 1 ? "Free plot" : "Lv." + std::to_string(level));
    }
    OpenInfo(kHome);
    std::vector<std::string> plots;
    for (const auto& item : FindShown("ItemBuildingType")) plots.push_back(item->GetInChildren<Label>()->Text());
    EXPECT_THAT(plots, testing::ElementsAreArray(expected));

    Tap({"Card/Hero", "Select"});
    EXPECT_EQ(At(kHome)->ArrangedHeroId(), "hero_1");
    Tap({"Footer/Upgrade"});
    EXPECT_TRUE(UIManager::IsOpened("PopupUpgrade"));
}

TEST_F(BuildingPopupsTest, AMenuEntryRunsItsAction) {
    int taps = 0;
    // Spawned under the UI canvas so that a tap can reach it, with the menu's name field wired to
    // the button's own label.
    Spawn("{name: Thing, include: widgets/Button, components: {ItemTileMenu: {txtMenuName: Label}}}",
          UIManager::UICanvas())
        ->Get<ItemTileMenu>()
        ->SetData("Harvest", [&taps] { ++taps; });
    Tap({"Harvest"});
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace hexfief
