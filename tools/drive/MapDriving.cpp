#include "drive/MapDriving.h"

#include "engine/core/Format.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "game/map/TileClickHandler.h"
#include "game/map/TileUI.h"
#include "game/map/TilemapManager.h"

namespace hexfief {
namespace {

/// A point of the cell that no badge or building covers, or else its middle.
Vec2 AimAt(const TilemapManager& map, Vec3i cell) {
    constexpr Vec3 kOffsets[] = {{0, 0, 0}, {0, 0, 0.7f}, {0, 0, -0.7f}, {0.7f, 0, 0}, {-0.7f, 0, 0}};
    const auto pointAt = [&](Vec3 offset) {
        return Vec2(Camera::Main()->WorldToScreenPoint(map.CellToGround(cell) + offset));
    };
    const auto clear = std::ranges::find_if(kOffsets, [&](Vec3 offset) {
        const auto hit = TileClickHandler::Pick(pointAt(offset));
        return hit && map.WorldToCell(hit->point) == cell && !hit->collider->Object().GetInParent<TileUI>();
    });
    return pointAt(clear != std::end(kOffsets) ? *clear : kOffsets[0]);
}

}  // namespace

Vec2 PointOfCell(Driver& driver, Vec3i cell, bool centred) {
    constexpr int kMostDrags = 40;
    const Vec2 screen(Screen::Size());
    const Vec2 middle = screen * 0.5f;
    const auto isFree = [](Vec2 point) { return !Global<Ui>().IsOverUi(point); };
    for (int drags = 0; drags < kMostDrags; ++drags) {
        const auto map = TilemapManager::Inst();
        if (!map || !map->IsActiveAndEnabled() || !Camera::Main()) throw DriveError("no map is shown");
        const Vec2 point = AimAt(*map, cell);
        // The camera stops at the edge of the map.
        const float margin = centred && drags < kMostDrags / 4 ? 0.33f : 0.1f;
        if (Rect{screen * margin, screen * (1 - margin)}.Contains(point) && isFree(point)) return point;

        // The press that begins a drag also drops the selection, whose button may be what is in the way.
        const Vec2 from = isFree(middle) ? middle : middle + Vec2(0, screen.y * 0.2f);
        if (!isFree(from)) break;
        Vec2 pull = glm::clamp((middle - point) * 0.7f, screen * -0.25f, screen * 0.25f);
        if (glm::length(pull) < screen.y * 0.05f) pull = {screen.x * 0.05f, 0};
        driver.Drag(from, from + pull);
    }
    throw DriveError(Format("cell {0} cannot be brought into view", cell));
}

void TapCell(Driver& driver, Vec3i cell) { driver.Tap(PointOfCell(driver, cell)); }

void SelectCell(Driver& driver, Vec3i cell) { driver.Tap(PointOfCell(driver, cell, true)); }

}  // namespace hexfief
