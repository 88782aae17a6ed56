#pragma once

#include "engine/render/VirtualCamera.h"
#include "game/legacy/animation/Animator.h"

namespace hexfief {

/// Of the virtual cameras beneath it, enables the one that belongs to its animator's state.
class StateDrivenCamera final : public Component {
public:
    static void Describe(Schema<StateDrivenCamera>& schema);

    Ref<Animator> animatedTarget;

private:
    void OnLateUpdate() override;

    /// By state. In any other state the last camera stays.
    OrderedMap<std::string, Ref<VirtualCamera>> instructions;
};

/// Keeps its object at an offset from another.
class PositionConstraint final : public Component {
public:
    static void Describe(Schema<PositionConstraint>& schema);

    Ref<GameObject> source;
    /// 0 leaves the object where it began.
    float weight = 1;

private:
    void OnCreate() override { restPosition = Object().Position(); }
    void OnLateUpdate() override;

    Vec3 offset{0};
    Vec3 restPosition{0};
};

}  // namespace hexfief
