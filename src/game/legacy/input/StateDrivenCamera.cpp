/*
 * Two independent components that act in the late update. One maps an animator's state to the
 * child camera to enable, and the other blends its object between its starting place and a
 * followed one.
 */
#include "game/legacy/input/StateDrivenCamera.h"

namespace hexfief {

HEXFIEF_COMPONENT(StateDrivenCamera);
HEXFIEF_COMPONENT(PositionConstraint);

void StateDrivenCamera::Describe(Schema<StateDrivenCamera>& schema) {
    schema.Field("animatedTarget", &StateDrivenCamera::animatedTarget).Required();
    schema.Field("instructions", &StateDrivenCamera::instructions);
}

void StateDrivenCamera::OnLateUpdate() {
    const auto chosen = instructions.find(animatedTarget->CurrentState());
    if (chosen == instructions.end()) return;
    // Every camera beneath is set each time, so enabling one also turns off its siblings.
    for (const auto& camera : Object().GetAllInChildren<VirtualCamera>()) camera->SetEnabled(camera == chosen->second);
}

void PositionConstraint::Describe(Schema<PositionConstraint>& schema) {
    schema.Field("source", &PositionConstraint::source);
    schema.Field("weight", &PositionConstraint::weight);
    schema.Field("offset", &PositionConstraint::offset);
}

void PositionConstraint::OnLateUpdate() {
    if (!source) return;
    // The blend starts from the fixed restPosition, not from the present position, so it does not
    // build up over frames: rest 0, source 10, offset 2 and weight 0.5 give 6 each time.
    Object().SetPosition(Lerp(restPosition, source->Position() + offset, weight));
    // A brain is about to move the object to its virtual camera, so that must come along.
    const Ref<CameraBrain> brain = Get<CameraBrain>();
    if (brain && brain->ActiveVirtualCamera()) brain->ActiveVirtualCamera()->Object().SetPosition(Object().Position());
}

}  // namespace hexfief
