#pragma once

#include "game/legacy/models/NAnimatorController.h"

namespace hexfief {

/// Something in the world with a name and a number.
class NObject : public Component {
public:
    static void Describe(Schema<NObject>& schema);

    const std::string& ObjectName() const { return objectName; }
    int ObjectId() const { return objectId; }

private:
    std::string objectName;
    int objectId = 0;
};

/// An animated object. While it is enabled it hears the state events of its `NSkeletonAnimatorController`.
class NUnit : public NObject {
public:
    enum class FlipState { Negative = -1, Zero, Positive };

    static void Describe(Schema<NUnit>& schema);

    /// The pace of its animations, from 0 to 1.
    float MotionSpeed() const { return Clamp01(motionSpeed); }
    void SetMotionSpeed(float value);

protected:
    void OnCreate() override;
    void OnStart() override { UpdateAnimator(); }
    void OnEnable() override { Initialize(); }
    void OnDisable() override { Release(); }
    void OnDestroy() override { Release(); }
    void OnFixedUpdate() override { Move(); }
    void OnUpdate() override { UpdateAnimator(); }

    virtual void CachedSkins() = 0;
    virtual void OnStateEnter(const AnimatorStateInfo& stateInfo) = 0;
    virtual void OnStateExit(const AnimatorStateInfo& stateInfo) = 0;
    virtual void OnStateUpdate(const AnimatorStateInfo& stateInfo) = 0;
    virtual void Move() = 0;
    virtual void UpdateAnimator() = 0;

    /// `Zero` for a unit that has nothing to flip.
    FlipState GetFlipState() const;
    void SetFlipState(FlipState state);

    Ref<NSkeletonAnimatorController> skeletonController;
    float speed = 0;
    Vec3 velocity{0};
    float speedRate = 0;

private:
    void Initialize();
    void Release();

    Ref<GameObject> flipTransform;
    float motionSpeed = 1;
    Vec3 originFlipScale{1};
};

}  // namespace hexfief
