/*
 * Ties a unit to its animator's state signals while it is enabled, and mirrors it through the sign
 * of its x scale. Creation records the scale found in content, then subscribes; enabling
 * subscribes again, while disabling and destruction unsubscribe and zero the motion values.
 */
#include "game/legacy/units/NUnit.h"

namespace hexfief {

void NObject::Describe(Schema<NObject>& schema) {
    schema.Field("objectName", &NObject::objectName);
    schema.Field("objectId", &NObject::objectId);
}

void NUnit::Describe(Schema<NUnit>& schema) {
    schema.Base<NObject>();
    schema.Field("skeletonController", &NUnit::skeletonController);
    schema.Field("flipTransform", &NUnit::flipTransform);
    schema.Field("motionSpeed", &NUnit::motionSpeed);
}

void NUnit::OnCreate() {
    if (flipTransform) originFlipScale = flipTransform->LocalScale();
    CachedSkins();
    Initialize();
}

void NUnit::Initialize() {
    if (!skeletonController) skeletonController = Get<NSkeletonAnimatorController>();
    if (!skeletonController) {
        throw std::runtime_error(
            Format("[NUnit] NSkeletonAnimatorController Component is not found in '{0}'", Object().Name()));
    }
    skeletonController->SetAnimatorSpeed(MotionSpeed());
    // Creation and enabling both lead here, so earlier connections are dropped first; otherwise a
    // state event could be delivered twice.
    Release();
    skeletonController->OnStateEnter.Connect(this, &NUnit::OnStateEnter);
    skeletonController->OnStateExit.Connect(this, &NUnit::OnStateExit);
    skeletonController->OnStateUpdate.Connect(this, &NUnit::OnStateUpdate);
}

void NUnit::Release() {
    speed = speedRate = 0;
    velocity = Vec3(0);
    if (!skeletonController) return;
    skeletonController->OnStateEnter.Disconnect(this);
    skeletonController->OnStateExit.Disconnect(this);
    skeletonController->OnStateUpdate.Disconnect(this);
}

void NUnit::SetMotionSpeed(float value) {
    motionSpeed = value;
    if (skeletonController) skeletonController->SetAnimatorSpeed(MotionSpeed());
}

NUnit::FlipState NUnit::GetFlipState() const {
    if (!flipTransform) return FlipState::Zero;
    return flipTransform->LocalScale().x < 0 ? FlipState::Negative : FlipState::Positive;
}

void NUnit::SetFlipState(FlipState state) {
    if (!flipTransform) return;
    const Vec3 scale = flipTransform->LocalScale();
    // x is rebuilt from the scale recorded at creation, so repeated flips do not add up: from a
    // recorded 2, `Negative` gives -2 and `Positive` gives 2 again. y and z keep whatever they are
    // now.
    flipTransform->SetLocalScale({originFlipScale.x * float(state), scale.y, scale.z});
}

}  // namespace hexfief
