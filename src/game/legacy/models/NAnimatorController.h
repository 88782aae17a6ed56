#pragma once

#include "game/legacy/animation/Animator.h"

namespace hexfief {

/// A unit's handle on its animator, whose state events it passes on. Without an animator, whatever needs one throws.
class NAnimatorController : public Component {
public:
    static void Describe(Schema<NAnimatorController>& schema);

    /// The one assigned, else the first at or beneath this object.
    Animator& GetAnimator();

    float GetLayerWeight(int layerIndex) { return GetAnimator().GetLayerWeight(layerIndex); }
    void SetLayerWeight(int layerIndex, float weight) { GetAnimator().SetLayerWeight(layerIndex, weight); }
    /// Every layer's, the first too.
    void ResetLayerWeight();
    /// No value fires a trigger; one that is not an int, a float or a bool is ignored.
    void SetAnimatorParameter(const std::string& paramName, const Value& value = {});
    int GetAnimatorIntParameter(const std::string& paramName) { return GetAnimator().GetInteger(paramName); }
    float GetAnimatorFloatParameter(const std::string& paramName) { return GetAnimator().GetFloat(paramName); }
    bool GetAnimatorBoolParameter(const std::string& paramName) { return GetAnimator().GetBool(paramName); }
    void SetAnimatorSpeed(float speed) { GetAnimator().speed = speed; }

    /// Starts passing the events on. It does not search for an animator, so one that is found after this component's
    /// creation stays silent until this is called again.
    void ResetOnStateEventTrigger();
    void DisposeStateMechineEventTrigger();

    Signal<const AnimatorStateInfo&> OnStateEnter;
    Signal<const AnimatorStateInfo&> OnStateUpdate;
    Signal<const AnimatorStateInfo&> OnStateExit;

protected:
    void OnCreate() override { ResetOnStateEventTrigger(); }

private:
    Ref<Animator> animator;
};

/// The same for an animator that drives a figure.
class NSkeletonAnimatorController final : public NAnimatorController {
public:
    static void Describe(Schema<NSkeletonAnimatorController>& schema);

    /// The one assigned, else the first at or beneath this object; throws when there is none.
    Skeleton& GetSkeleton();
    /// Null while no figure is known.
    const SkeletonData* GetSkeletonData() const { return skeleton ? skeleton->data.Get() : nullptr; }
    std::span<const SkeletonData::Skin> Skins() const;

    void SetSkin(const SkeletonData::Skin* skin);
    /// The lobby's plain look, which the scene's light does not touch. No other unit's figure changes.
    void SetLobby();
    void SetGhost() {}
    void SetPlayer() {}

private:
    void OnCreate() override;

    Ref<Skeleton> skeleton;
};

}  // namespace hexfief
