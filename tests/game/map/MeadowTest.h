#pragma once

#include "engine/render/SpriteRenderer.h"
#include "game/player/GamePlayManager.h"
#include "game/player/StaminaManager.h"
#include "support/MapTest.h"
#include "support/PlayerTest.h"

namespace hexfief {

/// The game on a first stage that is one row of level grass, from cell 0, where the lord starts, to cell 19. Cell 0 is
/// a forest, a pile of gold lies on cell 6, and a barracks stands on cell 18. Stamina does not recover.
class MeadowTest : public MapTest {
protected:
    static constexpr int kPile = 6;
    static Vec3i Cell(int x) { return {x, 0, 0}; }
    static StaminaManager& Stamina() { return *StaminaManager::Inst(); }

    void PrepareContent() override {
        SetConfig("stamina_recovery", "0");
        SetConfig("stamina_grass", "1");
        SetConfig("stamina_forest", "2");
        SetConfig("lord_sight_day", "4");
        SetConfig("lord_sight_night", "2");
        EditRow<MapObjectDataRow>("meadow_start").type = MapObjectType::StartingPoint;
        auto& pile = EditRow<MapObjectDataRow>("meadow_pile");
        pile.type = MapObjectType::ItemGold;
        pile.value = "10";
        pile.useCount = 1;

        const auto at = [](int x) { return fmt::format("position: [{}, 0, 0]", 1.75f * float(x)); };
        std::string ground;
        for (int x = 0; x < 20; ++x) {
            ground += fmt::format("{{include: Tiles/Ground, {}, with: {{id: {}, tag: grass, model: grass_0}}}}, ",
                                  at(x), x == 0 ? "forest" : "grass");
        }
        for (const char* stage : {"Stage1", "Stage2"}) {
            AddContent(fmt::format(R"(
                name: {}
                include: Tiles/Stage
                override:
                  Terrain: {{children: [{}]}}
                  Buildings: {{children: [{{include: {}, {}}}]}}
                  --MapObjects--:
                    children:
                      - {{include: Tiles/Object, with: {{id: meadow_start, troop: ""}}}}
                      - {{include: Tiles/Object, with: {{id: meadow_pile, troop: ""}}, {}}})",
                                   stage, ground, TD::Building(BuildingTileType::MfgSwordMan, 1)->prefab, at(18),
                                   at(kPile)));
        }
    }

    static void Announce(GameEvent gameEvent, Values values = {}) {
        EventManager::RequestEvent(gameEvent, std::move(values));
    }
};

}  // namespace hexfief
