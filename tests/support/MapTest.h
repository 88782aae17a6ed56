#pragma once

#include "drive/MapDriving.h"
#include "game/map/MapPlayManager.h"
#include "game/map/Player.h"
#include "game/map/TilemapManager.h"
#include "game/player/PlayInfo.h"
#include "game/ui/UIManager.h"
#include "support/GameTest.h"
#include "support/TableRows.h"

namespace hexfief {

/// The whole game, standing on its ready map with the opening field won. No quest or tutorial gets in the way unless
/// the test's constructor clears `quiet`. `driver.Restart()` also ends on the ready map.
class MapTest : public GameTest {
protected:
    MapTest();

    /// Before every start of the game: the place for `EditRow` and `AddContent`, which a restart forgets.
    virtual void PrepareContent() {}
    /// Once, on the new player, before the map loads.
    virtual void PreparePlayer(PlayInfo&) {}

    static PlayInfo& Info() { return *PlayInfo::Inst(); }
    static TilemapManager& Map() { return *TilemapManager::Inst(); }
    static MapPlayManager& Play() { return *MapPlayManager::Inst(); }
    static Player& Avatar() { return *Play().player; }

    /// As `driver.Restart()`, but killed: nothing is saved on the way out.
    void RestartKilled() {
        const AppOptions launched = App::Options();
        KillApp();
        driver.Launch(launched);
    }
    /// Steps until a map has come up; throws when none does.
    void UntilMapReady();
    void TapCell(Vec3i cell) { hexfief::TapCell(driver, cell); }
    /// Taps the cell twice, and steps until the lord stops, there or on the way.
    void WalkTo(Vec3i cell);

    bool quiet = true;

private:
    void Start();

    bool isNewPlayer = true;
};

}  // namespace hexfief
