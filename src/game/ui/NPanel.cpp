/*
 * Ties a panel to the event bus from open to close, and finds the part of the screen that the open
 * panels leave clear.
 */
#include "game/ui/NPanel.h"

#include "engine/platform/Screen.h"
#include "game/ui/UIManager.h"

namespace hexfief {

HEXFIEF_COMPONENT(UiData);
HEXFIEF_COMPONENT(ClearView);
HEXFIEF_COMPONENT(HiddenWhenCovered);

void NPanel::OnOpen(const Values&) {
    EventManager::AddEventListener(this, &NPanel::OnGameEvent);
    EventManager::RequestEvent(GameEvent::MAP_StopPlayer);
}

void NPanel::OnClose() { EventManager::RemoveEventListener(this, &NPanel::OnGameEvent); }

void NPanel::OnClickClose() { UIManager::Close(this); }

void HiddenWhenCovered::Modify(CanvasState& state) const {
    if (!covered) return;
    // Changes only the state passed in; the object itself stays active.
    state.tint.a = 0;
    state.interactable = state.blocksPresses = false;
}

Rect ClearView::Area() {
    const auto panels = UIManager::OpenPanels();
    // Goes from the newest panel down. A shown panel without a ClearView is passed over, so one
    // beneath it can still decide.
    for (auto panel = panels.rbegin(); panel != panels.rend(); ++panel) {
        if (!(*panel)->Object().ActiveInHierarchy()) continue;
        if (const auto clear = (*panel)->Object().GetInChildren<ClearView>()) return clear->Object().Rect().WorldRect();
    }
    return {Vec2(0), Vec2(Screen::Size())};
}

}  // namespace hexfief
