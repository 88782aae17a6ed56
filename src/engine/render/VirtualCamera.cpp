/*
 * Moves each enabled brain's object to the virtual camera that leads. UpdateAll runs Drive, which
 * asks Leader for the winner, lets Track move and turn that camera's object, and reads its
 * position, shaken rotation and lens into shown. After a change of leader, shown is blended from
 * the picture before it. Cameras are found through a roster that they enter and leave as they are
 * enabled and disabled.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/core/Curve.h"
#include "engine/core/Roster.h"
#include "engine/core/Time.h"

namespace hexfief {

HEXFIEF_COMPONENT(VirtualCamera);
HEXFIEF_COMPONENT(CameraBrain);

void VirtualCamera::Describe(Schema<VirtualCamera>& schema) {
    schema.Field("priority", &VirtualCamera::priority);
    schema.Field("lens", &VirtualCamera::lens);
    schema.Field("follow", &VirtualCamera::follow);
    schema.Field("followOffset", &VirtualCamera::followOffset);
    schema.Field("followAxes", &VirtualCamera::followAxes);
    schema.Field("followDamping", &VirtualCamera::followDamping);
    schema.Field("lookAt", &VirtualCamera::lookAt);
    schema.Field("amplitudeGain", &VirtualCamera::amplitudeGain);
    schema.Field("frequencyGain", &VirtualCamera::frequencyGain);
    schema.Field("noiseDegrees", &VirtualCamera::noiseDegrees);
}

void VirtualCamera::OnEnable() { Roster<VirtualCamera>::Add(this); }

void VirtualCamera::OnDisable() { Roster<VirtualCamera>::Remove(this); }

void VirtualCamera::Track(bool isLive) {
    if (follow) {
        // Within `followDamping` seconds all but a hundredth of the gap is closed.
        const float closed =
            isLive && followDamping > 0 ? 1 - std::pow(0.01f, Time::UnscaledDelta() / followDamping) : 1;
        // With a damping of 1 second, a step of 0.5 seconds closes 1 - 0.01^0.5 = 0.9 of the gap,
        // and a second one leaves a hundredth, as a single step of 1 second would: the frame rate
        // does not change the pace.
        Object().SetPosition(Lerp(Object().Position(), follow->Position() * followAxes + followOffset, closed));
    }
    if (lookAt) Object().SetRotation(LookRotation(lookAt->Position() - Object().Position()));
    noiseTime = amplitudeGain == 0 ? 0 : noiseTime + Time::Delta() * frequencyGain;
}

Quat VirtualCamera::ShakenRotation() const {
    // Two waves an axis, at rates that never fall into step.
    const Vec3 phase = 2 * kPi * noiseTime * Vec3(10.3f, 8.1f, 6.7f);
    // The weights add up to 1, so the sway on an axis stays within noiseDegrees times
    // amplitudeGain.
    const Vec3 sway = glm::sin(phase) * 0.7f + glm::sin(phase * 1.73f) * 0.3f;
    return Object().Rotation() * FromEuler(sway * noiseDegrees * amplitudeGain);
}

void CameraBrain::Describe(Schema<CameraBrain>& schema) { schema.Field("blendSeconds", &CameraBrain::blendSeconds); }

void CameraBrain::OnEnable() { Roster<CameraBrain>::Add(this); }

void CameraBrain::OnDisable() {
    Roster<CameraBrain>::Remove(this);
    // Forgotten, so that the brain, once enabled again, cuts to its leader instead of blending.
    live = nullptr;
    blendLeft = 0;
}

void CameraBrain::UpdateAll() {
    for (CameraBrain* brain : Roster<CameraBrain>::All()) brain->Drive();
}

VirtualCamera* CameraBrain::Leader() const {
    const Ref<Camera> camera = Get<Camera>();
    VirtualCamera* leader = nullptr;
    for (VirtualCamera* candidate : Roster<VirtualCamera>::By(&VirtualCamera::priority)) {
        if (!camera || camera->SharesWorldWith(*candidate)) leader = candidate;
    }
    return leader;
}

bool CameraBrain::IsBlending() const {
    const VirtualCamera* leader = Leader();
    // A leader that Drive has not taken up yet counts already, if the change to it will be
    // blended.
    return leader && live && (live == leader ? blendLeft > 0 : blendSeconds > 0);
}

void CameraBrain::Drive() {
    VirtualCamera* leader = Leader();
    if (!leader) return;
    const bool wasLive = live == leader;
    if (!wasLive) {
        // The blend starts from the last picture shown, even in the middle of another blend, so
        // that nothing jumps. The first leader is cut to.
        blendStart = shown;
        blendLeft = live ? blendSeconds : 0;
        live = leader;
    }
    leader->Track(wasLive);
    shown = {leader->Object().Position(), leader->ShakenRotation(), leader->lens};

    // Not counted down in the frame of the change, so that t starts at 0. With blendSeconds at 0.5
    // and 0.125 left, the easing gets 1 - 0.25 = 0.75.
    if (wasLive) blendLeft = std::max(0.0f, blendLeft - Time::UnscaledDelta());
    if (blendLeft > 0) {
        const float t = Evaluate(Ease::InOutSine, 1 - blendLeft / blendSeconds);
        shown = {Lerp(blendStart.position, shown.position, t),
                 glm::slerp(blendStart.rotation, shown.rotation, t),
                 {Lerp(blendStart.lens.fieldOfView, shown.lens.fieldOfView, t),
                  Lerp(blendStart.lens.orthographicSize, shown.lens.orthographicSize, t)}};
    }
    Object().SetPosition(shown.position);
    Object().SetRotation(shown.rotation);
    if (const auto camera = Get<Camera>()) camera->lens = shown.lens;
}

}  // namespace hexfief
