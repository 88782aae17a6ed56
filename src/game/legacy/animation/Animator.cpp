/*
 * Runs the state machine of each layer and shows the outcome on a skeleton and on sampled clips.
 * An update first steps the layers that have states, then calls `Show`, so a state entered in a
 * frame is shown in that frame from time 0. Parameter values lie in one map under the hash of the
 * name: setters pass through `Write`, which checks the declared type, while conditions read the
 * map directly. `leading` remembers whose animation the skeleton plays, so that it is not
 * restarted every frame.
 */
#include "game/legacy/animation/Animator.h"

#include "engine/core/Time.h"

namespace hexfief {

HEXFIEF_COMPONENT(Animator);

void Animator::Condition::Describe(Schema<Condition>& schema) {
    schema.Field("parameter", &Condition::parameter).Required();
    schema.Field("test", &Condition::test);
    schema.Field("value", &Condition::value);
}

void Animator::Transition::Describe(Schema<Transition>& schema) {
    schema.Field("from", &Transition::from);
    schema.Field("to", &Transition::to).Required();
    schema.Field("when", &Transition::when);
    schema.Field("exitTime", &Transition::exitTime);
}

void Animator::State::Describe(Schema<State>& schema) {
    schema.Field("animation", &State::animation).Names("animation");
    schema.Field("clip", &State::clip);
    schema.Field("loop", &State::loop);
}

void Animator::Layer::Describe(Schema<Layer>& schema) {
    schema.Field("weight", &Layer::weight);
    schema.Field("states", &Layer::states).Required();
    schema.Field("transitions", &Layer::transitions);
}

void Animator::Describe(Schema<Animator>& schema) {
    schema.Field("parameters", &Animator::parameters);
    schema.Field("layers", &Animator::layers);
    schema.Field("speed", &Animator::speed);
}

// A name that no layer has is ignored. A second request for the same layer before the update
// replaces the first.
void Animator::Play(const std::string& state) {
    const auto layer = std::ranges::find_if(layers, [&](const Layer& each) { return each.states.contains(state); });
    if (layer != layers.end()) layer->requested = state;
}

void Animator::OnUpdate() {
    const auto figure = Object().GetInChildren<Skeleton>();
    for (int i = 0; i < LayerCount(); ++i) {
        if (!layers[i].states.empty()) StepLayer(i, figure);
    }
    Show(figure);
}

void Animator::StepLayer(int layerIndex, Ref<Skeleton> figure) {
    Layer& layer = layers[layerIndex];
    layer.time += Time::Delta() * speed;
    // Taken out before any signal is sent, so a `Play` called by a listener is kept for the next
    // update.
    std::string next = std::exchange(layer.requested, {});
    if (layer.current.empty()) {
        if (next.empty()) next = layer.states.front().first;
    } else {
        const State& state = layer.states.at(layer.current);
        // A clip's duration goes before that of the skeleton's animation. With neither, the length
        // is 0 and an exit time holds nothing back.
        const float length = state.clip ? state.clip->duration : figure ? figure->Duration(state.animation) : 0;
        // A request wins over the transitions, which are then not tried and keep their triggers.
        if (next.empty()) next = TakeTransition(layer, length);
        (next.empty() ? stateUpdated : stateExited).Emit({this, layer.current, layerIndex});
    }
    if (next.empty()) return;
    layer.current = next;
    layer.time = 0;
    // A fresh sampler, or the playhead of the old clip would carry over into the new one.
    layer.sampler = {};
    // Makes `Show` start the animation even if this layer was already the leading one.
    if (leading == &layer) leading = nullptr;
    stateEntered.Emit({this, next, layerIndex});
}

std::string Animator::TakeTransition(const Layer& layer, float length) {
    for (const Transition& way : layer.transitions) {
        const bool startsHere = way.from.empty() ? way.to != layer.current : way.from == layer.current;
        // An `exitTime` of 0.75 in a state of 2 seconds opens at 1.5. The time of a looping state
        // runs on past its length, so the way then stays open.
        if (!startsHere || layer.time < way.exitTime * length) continue;
        if (!std::ranges::all_of(way.when, [this](const Condition& condition) { return Holds(condition); })) continue;
        if (!layer.states.contains(way.to)) throw ContentError(Object().Path(), "no state is named " + way.to);
        // `Write` drops a type that does not match, so bools and numbers among the conditions keep
        // their values.
        for (const Condition& condition : way.when) ResetTrigger(condition.parameter);
        return way.to;
    }
    return {};
}

void Animator::Show(Ref<Skeleton> figure) {
    const Layer* top = nullptr;
    for (Layer& layer : layers) {
        if (layer.current.empty() || (layer.weight <= 0 && &layer != &layers.front())) continue;
        const State& state = layer.states.at(layer.current);
        if (!state.animation.empty()) top = &layer;
        if (!state.clip) continue;
        // A loop of 2 seconds at 4.5 shows 0.5.
        const float time = state.loop ? std::fmod(layer.time, state.clip->duration) : layer.time;
        layer.sampler.Sample(*state.clip, Object(), time);
    }
    if (!figure || !top) return;
    figure->speed = speed;
    if (std::exchange(leading, top) == top) return;
    const State& state = top->states.at(top->current);
    figure->Play(state.animation, state.loop);
    // A layer that shows again, after one above it lost its weight, joins at the time its state
    // has reached.
    figure->SetAnimationTime(top->time);
}

bool Animator::Holds(const Condition& condition) const {
    // Ints are compared as floats too, so 16777217 equals 16777216.
    const auto value = float(ValueOr(values, AnimatorId(condition.parameter).hash));
    switch (condition.test) {
        case Test::If: return value != 0;
        case Test::IfNot: return value == 0;
        case Test::Greater: return value > condition.value;
        case Test::Less: return value < condition.value;
        case Test::Equals: return value == condition.value;
        case Test::NotEqual: return value != condition.value;
    }
    return false;
}

bool Animator::IsDeclared(AnimatorId id, ParameterType type) const {
    // By hash, since an id may have been made from a hash without a name.
    return std::ranges::any_of(parameters, [&](const auto& parameter) {
        return parameter.second == type && AnimatorId(parameter.first).hash == id.hash;
    });
}

double Animator::Read(AnimatorId id, ParameterType type) const {
    return IsDeclared(id, type) ? ValueOr(values, id.hash) : 0;
}

void Animator::Write(AnimatorId id, ParameterType type, double value) {
    if (IsDeclared(id, type)) values[id.hash] = value;
}

void Animator::SetParameter(AnimatorId id, const Value& value) {
    if (value.IsNull()) SetTrigger(id);
    if (value.Is<int>()) SetInteger(id, value.As<int>());
    if (value.Is<float>()) SetFloat(id, value.As<float>());
    if (value.Is<bool>()) SetBool(id, value.As<bool>());
}

}  // namespace hexfief
