/*
 * Follows single buildings on TileTest's small stage through construction, production, upgrades,
 * heroes, monsters and saving. The tests set a building going by an event or a direct call, let
 * game time pass with Wait or Step, and then read its property, the parts it shows and the
 * player's gold. Where a restart is involved, what the building knows afterwards must have come
 * through the save. The farm's row is edited to small round numbers, so the expected times and
 * amounts can be worked out by hand.
 */
#include "game/framework/ORVAExtension.h"
#include "game/map/TileTest.h"
#include "game/map/TileUI.h"

namespace hexfief {
namespace {

using enum BuildingTileType;
using TilePropertyType::Constructing, TilePropertyType::Producing, TilePropertyType::Upgrading;

struct Building : TileTest {
    /// A farm that takes 4 s to build or upgrade, and makes 100 gold in 10 s.
    Building() {
        farm.upgradeTime = 4;
        farm.mfgTime = 10;
        farm.resource1Value = 100;
        farm.resource2Value = 0;
        farm.heroEffect1 = 10;
        farm.heroEffect2 = 5;
    }

    // Puts the farm up at once with no construction, so its first cycle starts right away;
    // Construct goes through the building time instead.
    static Ref<TileProperty> FinishedFarm() {
        Map().BuildTile("farm_1", kSlot, FactionType::Player);
        return At(kSlot);
    }
    // Gold gained since the fixture was set up; it falls again when gold is taken away.
    int Earned() const { return info->Gold() - goldAtFirst; }

    // Members are initialized after the base class and before the constructor's body. The map is
    // therefore already placed when the row is edited, and the body can write through this
    // reference.
    BuildingDataRow& farm = EditRow<BuildingDataRow>("farm_1");
    const int goldAtFirst = info->Gold();
};

TEST_F(Building, IsBuiltThenYieldsToATapThenUpgrades) {
    const auto tile = Construct(MfgResourceGold);
    Wait(1.5f);
    EXPECT_TRUE(Shows(kSlot, "Construction") && !Shows(kSlot, "Finished"));
    // 1.5 of 4 s have passed, and the remaining 2.5 s show as 2, not 3.
    EXPECT_EQ(tile->Object().FindDeep("Bar/Text")->Get<TextRenderer>()->Text(), "00:00:02");
    // A building still under construction ignores the request to upgrade.
    tile->OnStartUpgrade(0);
    EXPECT_FALSE(tile->HasProperty(Upgrading) || tile->HasInfo());

    Wait(3);
    EXPECT_TRUE(Shows(kSlot, "Finished") && !Shows(kSlot, "Bar") && !tile->IsArrangedHero());
    EXPECT_TRUE(UIManager::IsOpened("PopupToastMessage"));
    tile->UI()->OnClick();
    // The first cycle has run for about half a second of its 10 s, so the tap finds nothing to
    // collect.
    EXPECT_EQ(Earned(), 0);

    // Time enough for three cycles, yet a batch that waits holds back the next one.
    Wait(30);
    EXPECT_EQ(tile->Object().FindDeep("Amount/Text")->Get<TextRenderer>()->Text(), "100");
    tile->UI()->OnClick();
    EXPECT_EQ(Earned(), 100) << "one batch waits, however long";

    EventManager::RequestEvent(GameEvent::MAP_UpgradeStart, {tile});
    // Covers both the 4 s upgrade and the 10 s cycle that began at level 1 with the last tap.
    Wait(10.1f);
    EXPECT_EQ(tile->Level(), 2);
    // The event reaches every listener, but only the tile it names may upgrade.
    EXPECT_EQ(At(kCastle)->Level(), 1);
    tile->UI()->OnClick();
    EXPECT_EQ(Earned(), 200) << "the running cycle keeps the old level's amount";
    EXPECT_EQ(tile->ProducingResources().at(ResourceType::Gold), TD::Building(MfgResourceGold, 2)->resource1Value);
}

TEST_F(Building, AHeroCollectsWithTheBonusAndHalvesGoToEven) {
    // The effects are percentages that add up: 100 with 10 and 5 gives 115. Halves go to the even
    // neighbour: 15 at 10% is 16.5 and pays 16, 5 at 50% is 7.5 and pays 8, 3 at 50% is 4.5 and
    // pays 4.
    const struct {
        int batch;
        float effect1, effect2;
        int gained;
    } cases[] = {{100, 10, 5, 115}, {15, 10, 0, 16}, {5, 50, 0, 8}, {3, 50, 0, 4}};
    // With no time to wait, a cycle still takes its frame.
    farm.mfgTime = 0;
    for (const auto& [batch, effect1, effect2, gained] : cases) {
        farm.resource1Value = batch;
        farm.heroEffect1 = effect1;
        farm.heroEffect2 = effect2;
        const int before = Earned();
        FinishedFarm()->ArrangeHero("hero_1");
        Step(3);
        // Each of the three frames completes and collects a batch, and each batch is rounded on
        // its own: 3 batches of 15 pay 48, not 49.
        EXPECT_EQ(Earned() - before, 3 * gained);
        Map().RemoveTile(kSlot);
        Step();
        // The amount is negative: after the first case it is -345, which brings the gold back to
        // where the case began.
        info->AddResource(ResourceType::Gold, before - Earned());
    }
}

TEST_F(Building, AMineWorksOnlyUnderAHeroAndASiteIsGatheredOnce) {
    Wait(40);
    EXPECT_FALSE(At(kMine)->HasProperty(Producing));
    At(kMine)->ArrangeHero("hero_2");
    EXPECT_TRUE(At(kMine)->HasProperty(Producing));

    const BuildingDataRow* site = At(kSite)->TileBuildingData();
    At(kSite)->ArrangeHero("hero_1");
    // An empty id takes the hero off again; the gathering goes on without him and still pays.
    At(kSite)->ArrangeHero("");
    Wait(site->mfgTime + 0.1f);
    EXPECT_EQ(Earned(), site->maxResource);
    // Once gathered, the site is removed from the map, so it cannot pay twice.
    EXPECT_FALSE(Map().buildingTiles.contains(kSite));
}

TEST_F(Building, TimersPauseWhileHiddenAndDuringAField) {
    const auto tile = Construct(MfgResourceGold);
    const auto hasRun = [&](float seconds) {
        EXPECT_NEAR(tile->Record().gaugeElapsedTime, seconds, 0.05f);
        EXPECT_NEAR(tile->Record().indicatorElapsedTime, seconds, 0.05f);
    };
    // Five hidden seconds, which must not count, then one visible second, which counts unless a
    // field is on.
    const auto hideForAWhile = [&] {
        Map().Object().SetActive(false);
        Wait(5);
        Map().Object().SetActive(true);
        Wait(1);
    };
    hideForAWhile();
    hasRun(1);

    EventManager::RequestEvent(GameEvent::MAP_EnterField);
    hideForAWhile();
    // During a field even the visible second does not count, so the timers stay at 1.
    hasRun(1);
    // Resumed twice, they still run at their own speed.
    for (int i = 0; i < 2; ++i) EventManager::RequestEvent(GameEvent::MAP_ExitField);
    Wait(1);
    // 1 s from before the field and 1 s after it; timers started twice would show 3.
    hasRun(2);
}

TEST_F(Building, NothingIsMadeUnderAMonster) {
    const auto tile = Construct(MfgResourceGold);
    tile->ArrangeMonster("wolf_pack");
    EXPECT_EQ(Map().GetMonsterArrangedTileCount(), 1);
    // Longer than the 4 s of construction, which the monster has broken off.
    Wait(5);
    EXPECT_FALSE(tile->HasProperty(Constructing) || tile->HasProperty(Producing) || tile->IsArrangedHero());
    EXPECT_TRUE(tile->ProducingResources().empty());
    // One figure, not two: the monster takes the place of the hero who was building.
    EXPECT_EQ(tile->Object().Find("FigureAnchor")->ChildCount(), 1);

    tile->ArrangeMonster("");
    tile->Init();
    // The farm goes straight to production; the broken-off construction is not taken up again.
    EXPECT_TRUE(tile->HasProperty(Producing));
    EXPECT_EQ(tile->Object().Find("FigureAnchor")->ChildCount(), 0);
}

TEST_F(Building, EveryChangeIsSavedWithoutAQuit) {
    const auto tile = FinishedFarm();
    farm.mfgTime = 1;
    const std::function<void()> changes[] = {
        [&] { tile->OnStartUpgrade(0); },
        [&] { At(kPub)->StartQuestCoolTime(0); },
        [&] { tile->ArrangeHero("hero_1"); },
        [&] { tile->ArrangeMonster("wolf_pack"); },
    };
    for (const auto& change : changes) {
        // Lets a save still pending from the previous round be written first. Coming after the
        // wipe, it would make the check pass without the change having saved anything.
        Step(2);
        ORVAExtension::Save("BuildTiles", nullptr);
        change();
        Step(2);
        // The wiped save is null, so an object here can only be a new one. The pointer difference
        // prints the index of the change that failed.
        EXPECT_TRUE(ORVAExtension::LoadJson("BuildTiles").is_object()) << &change - changes;
    }

    At(kSite)->ArrangeHero("hero_1");
    Wait(40);
    EXPECT_EQ(PlayData::FromJson(ORVAExtension::LoadJson(PlayData::kSaveKey)).gold, info->Gold());
    At(kCastle)->UI()->OnClick();
    Step(2);
    EXPECT_EQ(PlayData::FromJson(ORVAExtension::LoadJson(PlayData::kSaveKey)).gold, info->Gold());
}

TEST_F(Building, ABatchThatWaitsWaitsOnThroughAQuitOrAKillAndIsPaidOnce) {
    FinishedFarm();
    Wait(11);
    for (const bool isKilled : {false, true}) {
        Restart(isKilled);
        EXPECT_EQ(At(kSlot)->ProducingResources(), (TileProperty::Batch{{ResourceType::Gold, 100}})) << isKilled;
        // A waiting batch blocks production, after a restart as before it.
        EXPECT_FALSE(At(kSlot)->HasProperty(Producing));
        EXPECT_EQ(At(kSlot)->Object().FindDeep("Amount/Text")->Get<TextRenderer>()->Text(), "100");
    }
    const int gold = info->Gold();
    At(kSlot)->UI()->OnClick();
    EXPECT_EQ(info->Gold(), gold + 100);
    // One frame lies between payment and kill, so by then the save must hold both the gold and the
    // emptied batch. With only one of them it would pay twice or not at all.
    Step();
    Restart(true);
    EXPECT_EQ(info->Gold(), gold + 100);
    EXPECT_TRUE(At(kSlot)->HasProperty(Producing)) << "the next cycle, and no batch to pay again";
    At(kSlot)->UI()->OnClick();
    EXPECT_EQ(info->Gold(), gold + 100);

    // A building saved before batches were has none, and its cycle goes on.
    Json saved = ORVAExtension::LoadJson("BuildTiles");
    for (auto& [cell, record] : saved.items()) record.erase("producingResources");
    ORVAExtension::Save("BuildTiles", saved);
    Step();
    Restart(true);
    EXPECT_TRUE(At(kSlot)->HasProperty(Producing));
    // The restored cycle must fill in its batch again, or it would end with nothing to pay.
    EXPECT_EQ(At(kSlot)->ProducingResources().size(), 1u);
}

TEST_F(Building, UpgradeConditionsHoldUpToWhatThePlayerHas) {
    using enum UpgradeConditionType;
    FinishedFarm();
    const std::pair<UpgradeConditionType, int> held[] = {{UseGold, info->Gold()}, {UseWood, info->Wood()},
                                                         {UseIron, info->Iron()}, {Sentiment, info->Sentiment()},
                                                         {MainCastleLv, 1},       {OwnDomain, 2}};
    for (const auto& [type, most] : held) {
        EXPECT_TRUE(TileProperty::CheckUpgradeCondition(type, float(most))) << EnumName(type);
        // The requirement is a float and is met when equal: a castle of level 1 satisfies 1 but
        // not 1.5.
        EXPECT_FALSE(TileProperty::CheckUpgradeCondition(type, float(most) + 0.5f)) << EnumName(type);
    }
    EXPECT_FALSE(TileProperty::CheckUpgradeCondition(NoMoreUpgrade, 0));

    EXPECT_FALSE(At(kSlot)->IsUpgradable());
    for (const auto type : {ResourceType::Gold, ResourceType::Wood}) info->AddResource(type, 1000);
    EXPECT_TRUE(At(kSlot)->IsUpgradable());
    At(kSlot)->OnStartUpgrade(0);
    // The slot's farm is already upgrading; the mine and the camp cannot be upgraded even by a
    // player who could afford the farm.
    for (const Vec3i cell : {kSlot, kMine, kCamp}) EXPECT_FALSE(At(cell)->IsUpgradable()) << ToText(cell);
}

TEST_F(Building, APubIsReadyOnceUnlockedAndRested) {
    EXPECT_FALSE(Shows(kPub, "Indicator"));
    info->ClearedQuests().push_back(TD::Config_String(TD::ID_pub_quest_condition));
    // Clearing the quest in the list raises nothing by itself; this event makes the pub look at
    // its condition again.
    EventManager::RequestEvent(GameEvent::DomainChanged);
    EXPECT_TRUE(Shows(kPub, "Indicator"));

    EventManager::RequestEvent(GameEvent::BuildingQuestEnd, {At(kPub)});
    Step();
    EXPECT_TRUE(Shows(kPub, "Clock") && !Shows(kPub, "Indicator"));
    At(kPub)->OpenInfo();
    Wait(0.5f);
    EXPECT_TRUE(Driver::Shows(TD::TextString("None_Quest_Pub")));
    // With the half second already waited, this goes just past the end of the rest.
    Wait(At(kPub)->TileBuildingData()->cooltime);
    EXPECT_TRUE(Shows(kPub, "Indicator") && !Shows(kPub, "Clock"));
}

TEST_F(Building, OnlyTheNextFieldCanBeAttackedAndAWonCampTurnsBlue) {
    // In TileTest's drawing this camp lies in field 0 and the far one in field 2, so only this one
    // is next.
    EXPECT_TRUE(At(kCamp)->HasInfo());
    EXPECT_FALSE(At(kFarCamp)->HasInfo());
    const auto roof = [] {
        return At(kCamp)->Object().FindDeep("Finished")->Get<Renderer>()->material.GetColor("_MaskedColor");
    };
    EXPECT_GT(roof().r, roof().b);
    At(kCamp)->SetFaction(FactionType::Player);
    EXPECT_LT(roof().r, roof().b);
    EXPECT_FALSE(At(kCamp)->HasInfo());
}

}  // namespace
}  // namespace hexfief
