/*
 * Brings the whole game to a ready map and throws a `DriveError` when a stage on the way is not
 * reached in time. The virtual hooks run from the start function, not from the constructor, so a
 * subclass's versions are the ones called.
 */
#include "support/MapTest.h"

namespace hexfief {

MapTest::MapTest() {
    driver.start = [this] { Start(); };
}

void MapTest::Start() {
    if (quiet) {
        ClearRows<QuestDataRow>();
        ClearRows<FTUEDataRow>();
    }
    PrepareContent();
    StartGame();
    if (!StepUntil(&PlayInfo::Exists)) throw DriveError("the launcher did not reach the title");
    // The exchange makes this happen on the first start alone; a restart keeps the player's save.
    if (std::exchange(isNewPlayer, false)) {
        Info().SetClearFieldIdx(0);
        PreparePlayer(Info());
    }
    UntilMapReady();
}

void MapTest::UntilMapReady() {
    if (!StepUntil([] { return MapPlayManager::Exists() && Play().IsReady(); })) throw DriveError("no map came up");
    Step();
}

void MapTest::WalkTo(Vec3i cell) {
    TapCell(cell);
    TapCell(cell);
    if (!StepUntil([] { return !Avatar().IsWalking(); }, 120)) throw DriveError("the lord did not stop");
}

}  // namespace hexfief
