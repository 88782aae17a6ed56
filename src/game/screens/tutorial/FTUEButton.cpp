#include "game/screens/tutorial/FTUEButton.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "game/map/TileUI.h"
#include "game/ui/UIManager.h"

namespace hexfief {
namespace {

void ClickButtonAt(Vec2 point) {
    for (const auto hit : Global<Ui>().HitTestAll(point)) {
        if (const auto button = hit->Get<Button>()) return button->Click();
    }
}

void ClickBadgeAt(Vec2 point) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(point), ~LayerMask::Of({"InteractionObject"}));
    if (const auto badge = hit ? hit->collider->Object().GetInParent<TileUI>() : nullptr) badge->OnClick();
}

}  // namespace

HEXFIEF_COMPONENT(FTUEButton);

void FTUEButton::OnPointerDown(const PointerEvent& event) {
    // A closed panel takes no presses, which uncovers what it lay over.
    UIManager::Close("PopupFTUE");
    // A press on the rim of a small spot counts as one on its edge.
    const Rect spot = Object().Rect().WorldRect();
    ClickButtonAt(glm::clamp(event.position, spot.min, spot.max));
    ClickBadgeAt(Object().Position());
    for (const Action& action : OnClick) action();
}

}  // namespace hexfief
