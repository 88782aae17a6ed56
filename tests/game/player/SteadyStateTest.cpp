#include <fstream>

#include "drive/CombatDriving.h"
#include "game/player/GameManager.h"
#include "game/player/GamePlayManager.h"
#include "support/MapTest.h"

namespace hexfief {
namespace {

size_t ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * size_t(sysconf(_SC_PAGESIZE)) >> 20;
}

int CountObjects(const GameObject& object) {
    int count = 1;
    for (const auto& child : object.Children()) count += CountObjects(*child);
    return count;
}

/// The combat scene stays loaded between combats.
int CombatSceneObjects() {
    int count = 0;
    for (const auto& root : Scenes::Roots("CombatScene")) count += CountObjects(*root);
    return count;
}

/// Runs for minutes, so only with `ctest -C long`.
class LongPlayTest : public MapTest {
protected:
    /// A stage reload and five fights, their openings drawn so that the renderer's resources count too.
    void Round() {
        const auto load = GamePlayManager::Inst()->Run(GameManager::LoadStage(1));
        ASSERT_TRUE(StepUntil([&] { return !load; }));
        UntilMapReady();
        for (int fight = 0; fight < 5; ++fight) {
            EnterCombat("army_goblins", {{"unit_militia", 12}, {"unit_hunter", 8}}, {{"monster_goblin", 10}});
            driver.drawsFrames = true;
            UntilCombatBegins(driver);
            driver.drawsFrames = false;
            FightCombat(driver);
            LeaveCombat(driver);
            // Blows and spells leave effects and numbers that go by themselves after a while.
            Wait(3);
            combatScene.push_back(CombatSceneObjects());
        }
        app->Screenshot();
        objects.push_back(Referable::LiveCount());
        memory.push_back(ResidentMiB());
    }

    std::vector<int> combatScene;
    std::vector<size_t> objects, memory;
};

TEST_F(LongPlayTest, TenStageReloadsAndFiftyFightsLeaveMemoryAndObjectsFlat) {
    for (int round = 0; round < 10; ++round) Round();
    // The battlefield depends on the time of day, a blow's number or effect may still be fading when a fight is
    // counted, and the map's random objects come and go with each load, so one fight may leave several more objects or
    // fewer than another; but an object left behind by each fight would add forty by the last ten.
    EXPECT_LE(std::ranges::max(std::span(combatScene).last(10)),
              std::ranges::max(std::span(combatScene).first(10)) + 10);
    EXPECT_LE(std::ranges::max(std::span(objects).last(3)), std::ranges::max(std::span(objects).first(3)) * 102 / 100);
    EXPECT_LE(std::ranges::max(std::span(memory).last(3)), std::ranges::max(std::span(memory).first(3)) + 16);
    std::cout << fmt::format("combat scene objects {}\nlive objects {}\nresident MiB {}\n", fmt::join(combatScene, " "),
                             fmt::join(objects, " "), fmt::join(memory, " "));
}

}  // namespace
}  // namespace hexfief
