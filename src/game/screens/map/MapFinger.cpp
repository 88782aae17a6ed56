/*
 * Points a bobbing finger at an object on the map and hides it after a while. ShowFinger starts
 * the bobbing and, on request, the sight in the fog; HideFinger then runs over several frames and
 * undoes both. Meanwhile OnLateUpdate keeps the pointer over the target on the screen.
 */
#include "game/screens/map/MapFinger.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/map/MapPlayManager.h"
#include "game/map/ORVAFogOfWarUnit.h"
#include "game/map/Player.h"
#include "game/ui/UIManager.h"

namespace hexfief {
namespace {

constexpr float kShowSeconds = 2.5f;
constexpr int kRevealTiles = 2;
/// The fog parts, stays open and closes again.
constexpr float kFogSeconds = 0.4f;
constexpr float kRevealSeconds = 1;

bool IsQuestOnTop() {
    const auto top = UIManager::TopPanel();
    return top && top->Object().Name() == "PopupQuest";
}

}  // namespace

HEXFIEF_COMPONENT(MapFinger);

void MapFinger::Describe(Schema<MapFinger>& schema) {
    schema.Field("goFinger", &MapFinger::goFinger).Required();
    schema.Field("offset", &MapFinger::offset);
}

void MapFinger::ShowFinger(Ref<GameObject> target, bool isMapShow) {
    if (!target) return;
    trFingerTarget = target;
    goFinger->SetActive(true);
    // The bobbing loops without end, so an earlier one has to be stopped before the finger returns
    // to its origin and starts anew.
    KillTweens(*goFinger);
    goFinger->SetLocalPosition(Vec3(0));
    TweenLocalMove(*goFinger, Axis::Y, 20, 0.3f).SetLoops(-1, LoopType::Yoyo);

    if (isMapShow) {
        auto sight = target->Get<ORVAFogOfWarUnit>();
        if (!sight) sight = target->Add<ORVAFogOfWarUnit>();
        sight->SetEnabled(true);
        sight->SetRange(0);
        sight->SetVisible(kRevealTiles, kFogSeconds);
    }
    Run(HideFinger(target, kShowSeconds), WhenHidden::Pause);
}

// The time starts to count once the quest popup is no longer on top. With a fog unit, 1 second of
// sight and 0.4 of closing come off the 2.5, so 1.1 remain. The sight is tested again after each
// wait because the target may go in between.
Sequence MapFinger::HideFinger(Ref<GameObject> target, float time) {
    co_await NextFrame();
    co_await Until([] { return !IsQuestOnTop(); });
    if (const auto sight = target ? target->Get<ORVAFogOfWarUnit>() : Ref<ORVAFogOfWarUnit>()) {
        co_await Seconds(kRevealSeconds);
        if (sight) sight->SetInvisible(kFogSeconds);
        co_await Seconds(kFogSeconds);
        if (sight) sight->SetEnabled(false);
        MapPlayManager::Inst()->player->StopMove();
        time -= kRevealSeconds + kFogSeconds;
    }
    if (time > 0) co_await Seconds(time);
    goFinger->SetActive(false);
}

void MapFinger::OnLateUpdate() {
    if (!goFinger->ActiveSelf()) return;
    const Camera* camera = Camera::Main();
    // A target that has gone, a chest taken or a building pulled down, takes the finger with it.
    if (!trFingerTarget || !camera) return goFinger->SetActive(false);
    const Vec2 point(camera->WorldToScreenPoint(trFingerTarget->Position()));
    // The offset is scaled to screen pixels: 40 units at a scale factor of 2 move the finger by
    // 80.
    Object().SetPosition(Vec3(point + offset * Canvas::ScaleFactor(), 0));
}

}  // namespace hexfief
