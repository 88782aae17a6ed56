/*
 * Places the combat camera on a sloped line so that the living units fit the view.
 * GetDynamicCamPos works the place out from the bounds in CombatManager's playInfo, Zoom cuts or
 * glides to a given place, and OnLateUpdate drifts towards the framing place during play. The
 * arrow keys move the same camera in OnUpdate, so the later drift pulls it back.
 */
#include "game/combat/CombatCameraController.h"

#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "game/combat/CombatManager.h"

namespace hexfief {
namespace {

/// The share of the gap that one frame may close.
constexpr float kFastestFollow = 0.5f;

float KeyAxis(Key less, Key more) { return float(Global<Input>().Held(more)) - float(Global<Input>().Held(less)); }

}  // namespace

HEXFIEF_COMPONENT(CombatCameraController);

void CombatCameraController::Describe(Schema<CombatCameraController>& schema) {
    using Self = CombatCameraController;
    schema.Field("goCamGroup", &Self::goCamGroup).Required();
    schema.Field("mainCam", &Self::mainCam).Required();
    schema.Field("vCam", &Self::vCam).Required();
    schema.Field("posChangeSpeed", &Self::posChangeSpeed);
    schema.Field("slope", &Self::slope).Required();
    schema.Field("zPosMultiplier", &Self::zPosMultiplier).Required();
    schema.Field("framedAspect", &Self::framedAspect);
    schema.Field("dynamicZDistMult", &Self::dynamicZDistMult);
    schema.Field("dynamicMaxDist", &Self::dynamicMaxDist).Required();
    schema.Field("dynamicMinDist", &Self::dynamicMinDist).Required();
    schema.Field("dynamicLerpSpeedMult", &Self::dynamicLerpSpeedMult);
}

Vec3 CombatCameraController::GetDynamicCamPos(float distSecondaryMult) const {
    const CombatPlayInfo& fight = CombatManager::Inst()->playInfo;
    const Rect bounds = fight.isPosAble ? Rect{{fight.minX, fight.minZ}, {fight.maxX, fight.maxZ}} : Rect{};
    // With framedAspect 1.6, a screen of 1200 by 1000 gives 1.33 and widens the span; a screen
    // wider than 1.6 stays at 1.
    const float narrowness = std::max(framedAspect * float(Screen::Size().y) / float(Screen::Size().x), 1.0f);
    const float span = std::max(bounds.Size().x * narrowness, bounds.Size().y * zPosMultiplier);
    // The distance at which the span just fills the view angle: a span of 20 at 90 degrees needs
    // 10, before the limits apply.
    const float distance =
        Clamp(span / (2 * std::tan(glm::radians(vCam->lens.fieldOfView) * 0.5f)), dynamicMinDist, dynamicMaxDist);
    const float z = bounds.Center().y * zPosMultiplier - distance * distSecondaryMult * dynamicZDistMult;
    return {bounds.Center().x, slope * z, z};
}

void CombatCameraController::Zoom(Vec3 zoomPos, bool isTween, Ease ease, float duration) {
    GameObject& view = vCam->Object();
    // An earlier zoom still running would go on moving the view away from the new place.
    KillTweens(view);
    if (!isTween) return view.SetPosition(zoomPos);
    TweenMove(view, zoomPos, duration).SetEase(ease);
}

void CombatCameraController::ApplySlopeToPos() const {
    const Vec3 position = vCam->Object().Position();
    vCam->Object().SetPosition({position.x, position.z * slope, position.z});
}

void CombatCameraController::SetActive_CamGroup() {
    goCamGroup->SetActive(true);
    CombatManager::Inst()->initCheckInfo.setCamGroupOn = true;
}

Sequence CombatCameraController::Shake(float duration, float amplitude, float frequency) {
    vCam->amplitudeGain = amplitude;
    vCam->frequencyGain = frequency;
    co_await Seconds(duration);
    vCam->amplitudeGain = vCam->frequencyGain = 0;
}

void CombatCameraController::OnUpdate() {
    if (!CombatManager::Inst()->IsPlaying()) return;
    const Vec3 position = vCam->Object().Position();
    const float rise = KeyAxis(Key::Down, Key::Up);
    // Moving z by rise * z / y keeps the ratio of y to z: from y 5 and z -10, one step up leads to
    // y 6 and z -12. At height 0 the division is impossible, and z stays.
    const Vec3 way(KeyAxis(Key::Left, Key::Right), rise, position.y == 0 ? 0 : rise * position.z / position.y);
    vCam->Object().SetPosition(position + way * posChangeSpeed * Time::Delta());
}

void CombatCameraController::OnLateUpdate() {
    const CombatManager& combat = *CombatManager::Inst();
    if (!combat.IsPlaying() || !combat.playInfo.isPosAble) return;
    // A frame of 0.02 s at speed 5 closes a tenth of the gap; the cap keeps a long frame from
    // jumping to the target or past it.
    const float share = std::min(Time::Delta() * dynamicLerpSpeedMult, kFastestFollow);
    vCam->Object().SetPosition(Lerp(vCam->Object().Position(), GetDynamicCamPos(1), share));
}

}  // namespace hexfief
