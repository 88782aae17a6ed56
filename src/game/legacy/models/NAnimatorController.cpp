/*
 * Wraps an animator, and in the derived class a skeleton too, each looked up on demand and then
 * remembered. State events travel from the animator's signals through handlers connected under
 * this component to its own signals of the same meaning. Creation connects them without searching
 * for an animator, whereas the derived class does insist on a skeleton at that point.
 */
#include "game/legacy/models/NAnimatorController.h"

namespace hexfief {

HEXFIEF_COMPONENT(NAnimatorController);
HEXFIEF_COMPONENT(NSkeletonAnimatorController);

void NAnimatorController::Describe(Schema<NAnimatorController>& schema) {
    schema.Field("animator", &NAnimatorController::animator);
}

Animator& NAnimatorController::GetAnimator() {
    // The result is kept, so the search through the children is repeated only while the reference
    // is empty.
    if (!animator) animator = Object().GetInChildren<Animator>();
    if (animator) return *animator;
    throw std::runtime_error(Format("[NAnimatorController] Animator Animator is not found in '{0}'", Object().Name()));
}

void NAnimatorController::ResetLayerWeight() {
    for (int i = 0; i < GetAnimator().LayerCount(); ++i) SetLayerWeight(i, 0);
}

void NAnimatorController::SetAnimatorParameter(const std::string& paramName, const Value& value) {
    GetAnimator().SetParameter(paramName, value);
}

void NAnimatorController::ResetOnStateEventTrigger() {
    if (!animator) return;
    // Dropping the earlier connections first lets this be called repeatedly; otherwise each state
    // event would be passed on once per call.
    DisposeStateMechineEventTrigger();
    animator->stateEntered.Connect(this, [this](const AnimatorStateInfo& info) { OnStateEnter.Emit(info); });
    animator->stateUpdated.Connect(this, [this](const AnimatorStateInfo& info) { OnStateUpdate.Emit(info); });
    animator->stateExited.Connect(this, [this](const AnimatorStateInfo& info) { OnStateExit.Emit(info); });
}

void NAnimatorController::DisposeStateMechineEventTrigger() {
    if (!animator) return;
    for (auto* event : {&animator->stateEntered, &animator->stateUpdated, &animator->stateExited}) {
        event->Disconnect(this);
    }
}

void NSkeletonAnimatorController::Describe(Schema<NSkeletonAnimatorController>& schema) {
    schema.Base<NAnimatorController>();
    schema.Field("skeleton", &NSkeletonAnimatorController::skeleton);
}

void NSkeletonAnimatorController::OnCreate() {
    // The base connects the animator's events, so leaving this call out would silence the three
    // state signals. GetSkeleton follows for its side effect: it fills the reference that
    // GetSkeletonData, SetSkin and SetLobby read without searching.
    NAnimatorController::OnCreate();
    GetSkeleton();
}

Skeleton& NSkeletonAnimatorController::GetSkeleton() {
    if (!skeleton) skeleton = Object().GetInChildren<Skeleton>();
    if (skeleton) return *skeleton;
    throw std::runtime_error(
        Format("[NSkeletonAnimatorController] '{0}' is not found Skeleton Component. ", Object().Name()));
}

std::span<const SkeletonData::Skin> NSkeletonAnimatorController::Skins() const {
    if (const SkeletonData* data = GetSkeletonData()) return data->skins;
    return {};
}

void NSkeletonAnimatorController::SetSkin(const SkeletonData::Skin* skin) {
    // The skin is applied by name. A null skin, or a call before the skeleton is known, changes
    // nothing.
    if (skin && skeleton) skeleton->SetSkin(skin->name);
}

void NSkeletonAnimatorController::SetLobby() {
    constexpr float kLobbyPass = 3;
    // Data can come only from a known skeleton, so passing this check also makes the dereferences
    // below valid.
    if (!GetSkeletonData()) return;
    skeleton->lit = false;
    skeleton->material.SetFloat("_Pass", kLobbyPass);
}

}  // namespace hexfief
