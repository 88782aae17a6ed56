#include "game/ui/NPanel.h"

#include "game/ui/UIManager.h"

namespace hexfief {

HEXFIEF_COMPONENT(UiData);

void NPanel::OnOpen(const Values&) {
    EventManager::AddEventListener(this, &NPanel::OnGameEvent);
    EventManager::RequestEvent(GameEvent::MAP_StopPlayer);
}

void NPanel::OnClose() { EventManager::RemoveEventListener(this, &NPanel::OnGameEvent); }

void NPanel::OnClickClose() { UIManager::Close(this); }

}  // namespace hexfief
