#pragma once

#include "game/player/StartGame.h"
#include "support/AppTest.h"

namespace hexfief {

/// The whole game, from its launcher on, for a test to play through `driver`. `driver.Restart()` quits it and starts it
/// again on the same save.
class GameTest : public AppTest {
protected:
    GameTest() { driver.start = StartGame; }

    /// After the constructors, so that a subclass's can prepare the options, the rows or the save.
    void SetUp() override { driver.start(); }
};

}  // namespace hexfief
