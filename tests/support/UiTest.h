#pragma once

#include "game/tables/LocalDb.h"
#include "game/ui/UIManager.h"
#include "support/AppTest.h"

namespace hexfief {

/// An app with the tables, the event bus and the panel stack, but no game.
class UiTest : public AppTest {
protected:
    UiTest() {
        LocalDb::Init();
        Instantiate(LoadTemplate("Manager/EventManager"));
        Instantiate(LoadTemplate("Manager/UIManager"));
    }
};

}  // namespace hexfief
