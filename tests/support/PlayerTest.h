#pragma once

#include "engine/core/Format.h"
#include "game/framework/EventManager.h"
#include "game/player/PlayInfo.h"
#include "support/TableRows.h"
#include "support/UiTest.h"

namespace hexfief {

/// Keeps what the event bus announces.
class EventLog final : public Referable {
public:
    EventLog() { EventManager::AddEventListener(this, &EventLog::Hear); }

    /// The events since the last call.
    std::vector<GameEvent> Take() { return std::exchange(events, {}); }

    Values lastValues;

private:
    void Hear(GameEvent gameEvent, const Values& values) {
        events.push_back(gameEvent);
        lastValues = values;
    }

    std::vector<GameEvent> events;
};

/// The panel stack and a new player, but no map.
class PlayerTest : public UiTest {
protected:
    PlayerTest() { LoadPlayer(); }

    void LoadPlayer() { info = GameObject::Create("PlayInfo")->Add<PlayInfo>(); }

    Ref<PlayInfo> info;
};

}  // namespace hexfief
