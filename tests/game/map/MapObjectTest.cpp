/*
 * Checks what objects on the map do when the lord walks to them or uses them, and how the armies
 * that guard them are made up. Each test writes table rows with Row or SetTroop, spawns the object
 * with Place and then triggers it, so the fields of a row must be set before Place. All objects
 * share the id "thing" and one cell, and Place clears the last one away first. Rows with bad
 * values must leave an error for TakeError and an object that has still finished its set-up or
 * been used up.
 */
#include "drive/CombatDriving.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/MeshRenderer.h"
#include "game/map/Army.h"
#include "game/map/MapObject.h"
#include "game/quest/QuestTest.h"

namespace hexfief {
namespace {

using enum MapObjectType;

class MapObjectTest : public QuestTest {
protected:
    static constexpr Vec3i kCell{4, 4, 0};

    // Returns the row itself, so a test can go on to set useCount, coolTime, tier or monsterId.
    // Those fields are not reset here.
    static MapObjectDataRow& Row(MapObjectType type, std::string value = {}, const std::string& id = "thing") {
        MapObjectDataRow& row = EditRow<MapObjectDataRow>(id);
        row.type = type;
        row.value = std::move(value);
        row.category = MapObjectCategory::StartingPoint;
        row.model = "MapObjects/gold";
        return row;
    }

    /// In place of the one before, and a little off the cell's centre.
    Ref<MapObject> Place() {
        // The old object and any open alert go first, with a step in between, so that the new
        // object does not meet them on the same cell.
        Destroy(placed);
        UIManager::Close("PopupCommon");
        Step();
        placed =
            Spawn("{name: Thing, include: MapObject, components: {MapObject: {objectId: thing}}}", Map().trsMapObjects);
        placed->SetPosition(Map().CellToWorld(kCell) + Vec3(0.2f, 0, 0.1f));
        Step(2);
        return placed->Get<MapObject>();
    }

    static void SetTroop(std::string first, std::string second, std::string third, float ratio) {
        // Each unit's power is the number in its name, which lets the expected armies be worked
        // out by hand from the troop's 1000.
        for (const int power : {0, 10, 20, 40}) EditRow<CombatUnitDataRow>(Format("p{0}", power)).power = power;
        EnemyTroopDataRow& troop = EditRow<EnemyTroopDataRow>("army_test");
        troop.tier = 99;
        troop.power = 1000;
        troop.unit_1Ratio = ratio;
        std::tie(troop.unit_1Id, troop.unit_2Id, troop.unit_3Id) = std::tie(first, second, third);
    }

    Ref<GameObject> placed;
};

TEST_F(MapObjectTest, APileIsPickedUpByWalkingThere) {
    Row(ItemGold, "100").useCount = 1;
    // The figure is a percentage on top: a pile of 100 with 50 gives 150, both in the text shown
    // and in the gold held.
    EditRow<PassiveSkillDataRow>(PlayInfo::GetPassiveSkill(PassiveSkillType::OccupyResource, 1)).passiveFigure = 50;
    TheLord().AddSkill(PlayInfo::GetPassiveSkill(PassiveSkillType::OccupyResource, 1));
    const auto pile = Place();
    // Place put it 0.2 and 0.1 off the centre; loading must have moved it onto the cell's own
    // ground point.
    EXPECT_EQ(placed->Position(), Map().CellToGround(kCell));
    WalkTo(kCell);
    Wait(0.5f);
    EXPECT_TRUE(driver.Shows("Gold +150"));
    EXPECT_EQ(Info().Gold(), 150);
    // With a use count of 1 the object itself is destroyed, so the reference turns false.
    EXPECT_FALSE(pile);
}

TEST_F(MapObjectTest, TheUseCountDecidesWhatRemains) {
    // A count of 0 leaves the object grey and used, -1 turns it grey until the cool time is over,
    // and 2 leaves it used without the grey.
    for (const auto& [useCount, isGrey, returns] : {std::tuple(0, true, false), {-1, true, true}, {2, false, false}}) {
        MapObjectDataRow& row = Row(ItemIron, "1");
        row.useCount = useCount;
        row.coolTime = 2;
        const auto object = Place();
        const Material& material = placed->GetInChildren<MeshRenderer>()->material;
        const int before = Info().Iron();
        object->Interact();
        Wait(1.9f);
        // The second use comes at 1.9, inside the cool time of 2, and must pay nothing. The 0.2
        // that follows brings the total to 2.1, just past it.
        object->Interact();
        EXPECT_EQ(Info().Iron(), before + 1);
        EXPECT_EQ(material.GetFloat("_Grayscale") == 1, isGrey);
        Wait(0.2f);
        EXPECT_EQ(object->IsUsed(), !returns);
        EXPECT_EQ(material.GetFloat("_Grayscale") == 1, isGrey && !returns);
    }
}

TEST_F(MapObjectTest, PortalsSpringsLookoutsAndQuestPointsAct) {
    Row(Portal, "1,2");
    Place()->Interact();
    EXPECT_EQ(Avatar().Pos(), Vec3i(1, 2, 0));
    Row(Portal);
    // The first portal left the lord at (1, 2), so a portal without a destination has to move him
    // for the next check to hold.
    Place()->Interact();
    EXPECT_EQ(Avatar().Pos(), kStart);

    Row(SetStamina, "25");
    const auto spring = Place();
    Stamina().SetStamina(10);
    spring->Interact();
    EXPECT_EQ(Stamina().Stamina(), 35);

    Row(SetView, "7.5");
    const auto lookout = Place();
    // The log starts after the object is placed, so what it holds comes from the use and not from
    // the spawning.
    EventLog log;
    lookout->Interact();
    EXPECT_EQ(log.lastValues[0].As<float>(), 7.5f);

    for (const char* id : {"9", "10", "11", "12", "20", "21"}) AddQuest(id, QuestType::Etc);
    EditRow<QuestDataRow>("11").questStartCondition_2Type = QuestConditionType::OwnKnight;
    // Both ends count here: 10~12 takes in 10, 11 and 12, and 20~20 just 20. Quests 9 and 21 lie
    // right outside, and 11 drops out because its start condition is not met.
    Row(RandomQuestPoint, "10~12,20~20");
    std::set<std::string> told;
    // Each visit draws at random. If the three quests are equally likely, 25 visits miss one of
    // them about once in 8000 runs.
    for (int visit = 0; visit < 25; ++visit) {
        Place()->Interact();
        Wait(1);
        told.insert(driver.TextOf("Speech"));
        UIManager::Close("PopupQuest");
    }
    EXPECT_THAT(told, testing::ElementsAre("Opening 10", "Opening 12", "Opening 20"));
}

TEST_F(MapObjectTest, AMalformedValueOnlyUsesTheObjectUp) {
    for (const auto& [type, value] :
         {std::pair(ItemGold, "much"), {Portal, "4"}, {SetView, "far"}, {SetStamina, ""}, {LinkQuest, "1,2"}}) {
        Row(type, value);
        const auto object = Place();
        object->Interact();
        EXPECT_TRUE(TakeError("cannot read")) << EnumName(type);
        EXPECT_TRUE(object->IsUsed());
        EXPECT_FALSE(UIManager::IsOpened("PopupCommon"));
    }
}

TEST_F(MapObjectTest, ARangeOfTiersExcludesItsEnd) {
    for (const std::string tier : {"2", "3", "4", "5"}) Row(ItemWood, "1", "tier" + tier).tier = tier;
    // Unlike the quest ranges, 3~5 means tiers 3 and 4. Tiers 2 and 5 are there to catch a range
    // that is one too wide at either end.
    Row(ItemRandom).tier = "3~5";
    std::set<std::string> drawn;
    for (int load = 0; load < 25; ++load) drawn.insert(Place()->ObjectId());
    EXPECT_THAT(drawn, testing::ElementsAre("thing", "tier3", "tier4"));
}

TEST_F(MapObjectTest, AnArmySharesItsPower) {
    // The first unit gets the ratio's share of 1000 and the others split the rest evenly. At 60,
    // p10 gets 600, which makes 60 units; p20 and p40 get 200 each, which makes 10 and 5. Without
    // a third unit p20 takes all 400, so 20. A ratio of 0 gives the first unit everything, a unit
    // named twice is added up (60 + 40), and a unit without power is left out along with its
    // share.
    const std::tuple<std::string, std::string, std::string, float, IdCounts> cases[] = {
        {"p10", "p20", "p40", 60, {{"p10", 60}, {"p20", 10}, {"p40", 5}}},
        {"p10", "p20", "none", 60, {{"p10", 60}, {"p20", 20}}},
        {"p10", "p20", "p40", 0, {{"p10", 100}, {"p20", 0}, {"p40", 0}}},
        {"p10", "p10", "none", 60, {{"p10", 100}}},
        {"p0", "p20", "random", 60, {{"p20", 20}}},
    };
    for (const auto& [first, second, third, ratio, army] : cases) {
        SetTroop(first, second, third, ratio);
        EXPECT_EQ(ComposeArmy("army_test"), army) << first << second << third;
    }
    Row(MonsterRegenPoint).monsterId = "army_test";
    SetTroop("random", "none", "none", 100);
    EXPECT_EQ(Place()->StrMonsterId(), "");
    Row(MonsterRegenPoint).monsterId = "army_unknown";
    EXPECT_EQ(Place()->StrMonsterId(), "");
    EXPECT_TRUE(TakeError("no troop 'army_unknown'"));
    // A drawn troop that is no army must name a unit.
    EnemyTroopDataRow& plain = EditRow<EnemyTroopDataRow>("troop_plain");
    plain.tier = 98;
    plain.randomSquad = 1;
    MapObjectDataRow& regen = Row(MonsterRegenPoint);
    // A monsterId of "0" asks for a troop drawn from the row's tier. Tier 98 is set on this one
    // troop so that the draw finds it.
    regen.monsterId = "0";
    regen.tier = "98";
    const auto unguarded = Place();
    EXPECT_EQ(unguarded->StrMonsterId(), "");
    // A failed draw leaves the object without a guard, but its set-up must still come to an end.
    EXPECT_TRUE(unguarded->IsInit());
    EXPECT_TRUE(TakeError("'troop_plain', which names no unit"));

    // A guard without a figure guards all the same, and holds up no load.
    Row(ItemGold, "1").monsterId = "p10";
    const auto unseen = Place();
    EXPECT_TRUE(unseen->IsInit());
    EXPECT_EQ(unseen->StrMonsterId(), "p10");
}

TEST_F(MapObjectTest, AGuardMustBeBeatenFirst) {
    MapObjectDataRow& row = Row(ItemGold, "30");
    row.monsterId = "0";
    row.tier = "2";
    row.battleBackground = "none";
    Info().SquadUnits = {{"unit_champion", 8}};
    const auto chest = Place();
    // A copy, so that it can be compared with the guard's army after the fight that is given up.
    const IdCounts army = *chest->Monsters();
    EXPECT_EQ(LocalDb::GetData<EnemyTroopDataRow>(chest->StrMonsterId())->tier, 2);
    EXPECT_TRUE(placed->GetInChildren<Skeleton>());
    TapCell(kCell);
    Step(2);
    EXPECT_TRUE(placed->Find("CombatIcon")->ActiveSelf());

    Stamina().SetStamina(50);
    chest->Interact();
    EXPECT_EQ(Stamina().Stamina(), 50 - TD::Config_Float(TD::ID_stamina_battle));
    EXPECT_EQ(Info().EnemyUnitsBefore, army);
    GiveUpCombat(driver);
    LeaveCombat(driver);
    Wait(1);
    // Giving up costs stamina but changes nothing on the map: the chest is unused and its guard is
    // back at full strength for the next try.
    EXPECT_FALSE(chest->IsUsed());
    EXPECT_EQ(*chest->Monsters(), army);

    chest->Interact();
    FightCombat(driver);
    LeaveCombat(driver);
    Wait(1);
    EXPECT_EQ(Info().Gold(), 30);
    EXPECT_TRUE(chest->IsUsed());
    // The skeleton belongs to the guard's figure, which goes once the guard is beaten.
    EXPECT_FALSE(placed->GetInChildren<Skeleton>());
}

}  // namespace
}  // namespace hexfief
