#pragma once

#include "../quest/QuestTest.h"
#include "game/framework/ORVAExtension.h"
#include "game/map/TileProperty.h"

namespace hexfief {

/// The game at a small home: a castle, a farm, a barracks, a gold pile and a free plot. The player has 100 of gold,
/// wood and iron, and two heroes of level 1: hero_1 farms and leads swords, hero_2 gathers and leads axes.
class HomeTest : public QuestTest {
protected:
    static constexpr Vec3i kHome{0, 1, 0}, kFarm{1, 1, 0}, kBarracks{2, 1, 0}, kSite{3, 1, 0}, kPlot{4, 1, 0};
    static constexpr Vec3i kMeadow{4, 0, 0};

    HomeTest() {
        plan = R"(
marks:
  {C: {building: castle_1, faction: Player}, F: {building: farm_1, faction: Player}, s: {building: gold_site_1},
   B: {building: barracks_sword_1, faction: Player}, S: {object: start}}
land: |2
    gC  gF  gB  gs  g1  g
  g   g   gS  g   g   g
fields: |2
   h h h h h h
  h h h h h h
)";
    }

    void PreparePlayer(PlayInfo& info) override {
        for (const auto type : {ResourceType::Gold, ResourceType::Wood, ResourceType::Iron}) SetResource(type, 100);
        info.Heroes() = {{"hero_1", 1}, {"hero_2", 1}};
    }

    static void SetResource(ResourceType type, int amount) {
        Info().AddResource(type, amount - Info().GetResource(type));
    }
    static std::array<int, 3> Purse() { return {Info().Gold(), Info().Wood(), Info().Iron()}; }
    static Ref<TileProperty> At(Vec3i cell) { return Map().GetTileInOrder(cell)->Property(); }
    static std::string TextOf(std::string_view query) { return Driver::TextOf(query); }
    static bool IsShown(std::string_view query) { return bool(Driver::Find(query)); }
    static void Announce(GameEvent gameEvent, Values values = {}) { EventManager::RequestEvent(gameEvent, values); }
    /// The player's record as it was last written.
    static PlayData Saved() { return PlayData::FromJson(ORVAExtension::LoadJson(PlayData::kSaveKey)); }

    /// Taps each in turn, and lets what opens settle.
    void Tap(std::initializer_list<std::string_view> queries) {
        for (const auto query : queries) {
            driver.TapUi(query);
            Step(3);
        }
    }

    void OpenInfo(Vec3i cell) {
        TapCell(cell);
        Wait(1.2f);
        Tap({At(cell)->HasBuilding() ? "Info/Details" : "Info/Build"});
    }

    void ExpectAlert(std::string_view popupTextId) {
        EXPECT_EQ(TextOf("PopupCommon/Content"), TD::PopupString(popupTextId));
        Tap({"PopupCommon/Button1"});
    }
};

}  // namespace hexfief
