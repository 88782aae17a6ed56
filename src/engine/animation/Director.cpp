/*
 * Runs a timeline: `StepAll` hands the frame's time to `Advance`, which cuts it at the end of each
 * round, and `MoveTo` shows the tracks and then fires the markers reached. Tracks and receivers
 * may call back into the director, so the loops compare `plays` and `state` after such calls and
 * give up once their play is over. `targets` runs parallel to the groups of `targetsOf`, which
 * stays the timeline in use until the next `Play` or `Bind`, even if `timeline` is assigned.
 */
#include "engine/animation/Director.h"

#include "engine/core/Roster.h"
#include "engine/core/Time.h"

namespace hexfief {

HEXFIEF_COMPONENT(Director);

void Director::Describe(Schema<Director>& schema) {
    schema.Field("timeline", &Director::timeline);
    schema.Field("playOnEnable", &Director::playOnEnable);
    schema.Field("loop", &Director::loop);
    schema.Field("unscaledTime", &Director::unscaledTime);
    schema.Action("Play", &Director::Play);
    schema.Action("Stop", &Director::Stop);
}

void Director::OnEnable() {
    if (playOnEnable) Play();
}

// Both tests belong to the condition: `stopped` is raised only when the director is really
// inactive and its object is not being destroyed.
void Director::OnDisable() { IsActiveAndEnabled() || Object().IsDoomed() ? Halt() : Stop(); }

void Director::Play() {
    if (!IsActiveAndEnabled() || !timeline) return;
    FindTargets();
    // A paused director is still in the roster, so only a start from Stopped adds it.
    if (std::exchange(state, State::Playing) == State::Stopped) Roster<Director>::Add(this);
    ++plays;
    playhead = {};
    speed = 1;
    jumpedTo = 0;
    nextMarker = 0;
    ShowTracks();
}

void Director::Halt() {
    if (std::exchange(state, State::Stopped) != State::Stopped) Roster<Director>::Remove(this);
    playhead = {};
}

void Director::Stop() {
    if (state == State::Stopped) return;
    Halt();
    stopped.Emit();
}

void Director::Pause() {
    if (state != State::Playing) return;
    state = State::Paused;
    paused.Emit();
}

void Director::Resume() {
    if (state == State::Paused) state = State::Playing;
}

void Director::SetTime(float seconds) {
    if (state == State::Stopped) return;
    // Jumping back from 5 to 2 arms the markers after 2 again. Jumping ahead leaves `nextMarker`
    // alone: the next `MoveTo` walks over the skipped markers and uses `jumpedTo` to tell which
    // were missed.
    playhead.time = jumpedTo = Clamp(seconds, 0.0f, Duration());
    while (nextMarker > 0 && targetsOf->markers[nextMarker - 1]->time > jumpedTo) --nextMarker;
    ShowTracks();
}

void Director::Bind(std::string_view target, Ref<GameObject> object) {
    if (!timeline) return;
    MakeRoomForTargets();
    for (size_t i = 0; i < targets.size(); ++i) {
        if (targetsOf->groups[i].target == target) targets[i] = object;
    }
}

void Director::MakeRoomForTargets() {
    if (targetsOf == timeline.Shared()) return;
    // A play under way indexes `targets` by the old timeline's groups, so it must end before both
    // are replaced. Earlier bindings go with them.
    Halt();
    targetsOf = timeline.Shared();
    targets.assign(targetsOf->groups.size(), {});
}

void Director::FindTargets() {
    MakeRoomForTargets();
    for (size_t i = 0; i < targets.size(); ++i) {
        // Objects already bound or found are kept, and are not checked again.
        if (targets[i]) continue;
        Guard([&] {
            Reader reader(Object().Path());
            reader.SetOwner(Object());
            targets[i] = reader.FindObject(targetsOf->groups[i].target);
            for (const auto& track : targetsOf->groups[i].tracks) track->Check(*targets[i], reader);
        });
    }
}

void Director::StepAll() {
    for (Director* director : Roster<Director>::All()) {
        const float seconds = (director->unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * director->speed;
        // A director earlier in the pass may have stopped or paused this one. A standing clock, or
        // a speed of 0 or below, moves nothing.
        if (director->IsPlaying() && seconds > 0) Guard([&] { director->Advance(seconds); });
    }
}

void Director::Advance(float seconds) {
    const float duration = targetsOf->duration;
    float time = playhead.time + seconds;
    // An endless speed ends the round; it must not loop for ever.
    if (!std::isfinite(time)) time = duration;
    // Each round is played to its very end, so that its last markers fire. With a duration of 4, a
    // loop at 3.5 that gets 9 seconds ends three rounds and lands at 0.5.
    for (; time >= duration; time -= duration) {
        if (!MoveTo(duration)) return;
        if (!loop) return Stop();
        playhead = {.round = playhead.round + 1};
        jumpedTo = 0;
        nextMarker = 0;
    }
    MoveTo(time);
}

bool Director::MoveTo(float time) {
    const auto playing = targetsOf;
    const auto goesOn = [this, play = plays] { return plays == play && IsPlaying(); };
    playhead.time = time;
    ShowTracks();
    while (goesOn() && nextMarker < playing->markers.size() && playing->markers[nextMarker]->time <= time) {
        // Counted before the receivers run, so a marker whose receiver pauses the play does not
        // fire again on resuming.
        const Marker& marker = *playing->markers[nextMarker++];
        const bool missed = marker.time < jumpedTo && !marker.Retroactive();
        if (!missed && !(marker.EmitOnce() && playhead.round > 0)) Notify(marker);
    }
    return goesOn();
}

void Director::ShowTracks() {
    const auto playing = targetsOf;
    const int play = plays;
    const Playhead shown = playhead;
    // Moved on before a track runs, so that a `SetTime` from within a hook counts from here; the
    // tracks get the copy with the old value.
    playhead.previous = playhead.time;
    for (size_t i = 0; i < playing->groups.size(); ++i) {
        for (const auto& track : playing->groups[i].tracks) {
            // Showing or hiding an object runs its hooks, and those may do anything.
            if (plays != play || state == State::Stopped) return;
            if (targets[i]) track->Show(*targets[i], shown);
        }
    }
}

void Director::Notify(const Marker& marker) const {
    bool heard = false;
    // Climbs towards the root and stops at the first object with a receiver. All receivers on that
    // object hear the marker, those further up do not.
    for (Ref<GameObject> object = Object(); object && !heard; object = object->Parent()) {
        object->ForEach<MarkerReceiver>([&](MarkerReceiver& receiver) {
            heard = true;
            Guard([&] { receiver.OnNotify(marker); });
        });
    }
}

}  // namespace hexfief
