#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/core/Format.h"
#include "game/legacy/animation/ClipSampler.h"

namespace hexfief {

class Animator;

/// A parameter of an animator, by its name or by the hash of that.
struct AnimatorId {
    AnimatorId(int hash) : hash(hash) {}
    AnimatorId(const char* name) : hash(int(Hash(name))) {}
    AnimatorId(const std::string& name) : hash(int(Hash(name))) {}

    int hash;
};

struct AnimatorStateInfo {
    Ref<Animator> animator;
    std::string state;
    int layerIndex = 0;
};

/// A state machine for each layer, all steered by one set of parameters. Layers do not blend: the first always shows,
/// and a later one shows over it while its weight is above 0. The README has the format.
class Animator final : public Component {
public:
    HEXFIEF_NESTED_ENUM(ParameterType, Trigger, Bool, Int, Float);
    HEXFIEF_NESTED_ENUM(Test, If, IfNot, Greater, Less, Equals, NotEqual);

    struct Condition {
        static void Describe(Schema<Condition>& schema);

        std::string parameter;
        Test test = Test::If;
        float value = 0;
    };

    struct Transition {
        static void Describe(Schema<Transition>& schema);

        /// Empty for any state but `to`.
        std::string from;
        std::string to;
        std::vector<Condition> when;
        /// How much of the state must have played: 1 is all of it.
        float exitTime = 0;
    };

    struct State {
        static void Describe(Schema<State>& schema);

        /// Of the first `Skeleton` at or beneath the animator.
        std::string animation;
        Asset<Timeline> clip;
        bool loop = false;
    };

    struct Layer {
        static void Describe(Schema<Layer>& schema);

        float weight = 1;
        /// It begins in the first.
        OrderedMap<std::string, State> states;
        /// The first that is open is taken, and one a frame at most.
        std::vector<Transition> transitions;

        std::string current;
        std::string requested;
        float time = 0;
        ClipSampler sampler;
    };

    static void Describe(Schema<Animator>& schema);

    int LayerCount() const { return int(layers.size()); }
    float GetLayerWeight(int layerIndex) const { return layers.at(layerIndex).weight; }
    void SetLayerWeight(int layerIndex, float weight) { layers.at(layerIndex).weight = weight; }
    /// Empty before the first update.
    const std::string& CurrentState(int layerIndex = 0) const { return layers.at(layerIndex).current; }
    /// At the next update, the first layer that has the state starts it afresh.
    void Play(const std::string& state);

    // A parameter that is not declared, or has another type, reads as 0 and cannot be set.

    /// By the type of the value: none fires a trigger, and what is not an int, a float or a bool is ignored.
    void SetParameter(AnimatorId id, const Value& value);
    /// It stays set until a transition uses it.
    void SetTrigger(AnimatorId id) { Write(id, ParameterType::Trigger, 1); }
    void ResetTrigger(AnimatorId id) { Write(id, ParameterType::Trigger, 0); }
    void SetBool(AnimatorId id, bool value) { Write(id, ParameterType::Bool, value); }
    void SetInteger(AnimatorId id, int value) { Write(id, ParameterType::Int, value); }
    void SetFloat(AnimatorId id, float value) { Write(id, ParameterType::Float, value); }
    bool GetBool(AnimatorId id) const { return Read(id, ParameterType::Bool) != 0; }
    int GetInteger(AnimatorId id) const { return int(Read(id, ParameterType::Int)); }
    float GetFloat(AnimatorId id) const { return float(Read(id, ParameterType::Float)); }

    float speed = 1;

    Signal<const AnimatorStateInfo&> stateEntered;
    /// In every frame in which a layer stays in its state.
    Signal<const AnimatorStateInfo&> stateUpdated;
    Signal<const AnimatorStateInfo&> stateExited;

private:
    void OnUpdate() override;
    void StepLayer(int layerIndex, Ref<Skeleton> figure);
    /// The state that an open transition leads to, having used up its triggers; empty when none is open.
    std::string TakeTransition(const Layer& layer, float length);
    void Show(Ref<Skeleton> figure);
    bool Holds(const Condition& condition) const;
    bool IsDeclared(AnimatorId id, ParameterType type) const;
    double Read(AnimatorId id, ParameterType type) const;
    void Write(AnimatorId id, ParameterType type, double value);

    OrderedMap<std::string, ParameterType> parameters;
    std::vector<Layer> layers;
    std::unordered_map<int, double> values;
    /// The layer whose animation the figure is playing.
    const Layer* leading = nullptr;
};

}  // namespace hexfief
