#pragma once

#include "engine/animation/Timeline.h"
#include "engine/core/Signal.h"

namespace hexfief {

/// Plays a timeline on the objects around it. What the tracks last showed stays when it stops.
class Director final : public Component {
public:
    static void Describe(Schema<Director>& schema);

    /// From the beginning, at speed 1 and with every marker armed; the first moment shows at once. A play under way is
    /// replaced without a notice. Does nothing while the director is hidden or disabled.
    void Play();
    /// Raises `stopped`, unless it had stopped already. Hiding the director does the same; destroying it is silent.
    void Stop();
    void Pause();
    void Resume();
    bool IsPlaying() const { return state == State::Playing; }

    float Duration() const { return timeline ? timeline->duration : 0; }
    /// 0 once it has stopped.
    float CurrentTime() const { return playhead.time; }
    /// Jumps within the play under way. Of the markers left behind only the retroactive ones fire.
    void SetTime(float seconds);
    /// For the play under way.
    void SetSpeed(float value) { speed = value; }

    /// Has the tracks written for `target` drive that object instead. A name that the timeline lacks is ignored.
    void Bind(std::string_view target, Ref<GameObject> object);

    /// For the app: advances every playing director.
    static void StepAll();

    Asset<Timeline> timeline;
    bool playOnEnable = false;
    bool loop = false;
    bool unscaledTime = false;

    /// At the end of a timeline that does not loop, and from within `Stop`.
    Signal<> stopped;
    Signal<> paused;

private:
    enum class State { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnDisable() override;
    void FindTargets();
    void MakeRoomForTargets();
    void Halt();
    void Advance(float seconds);
    /// False when a track or a receiver has stopped, paused or restarted the play.
    bool MoveTo(float time);
    void ShowTracks();
    void Notify(const Marker& marker) const;

    State state = State::Stopped;
    Playhead playhead;
    float speed = 1;
    /// Where the last jump landed.
    float jumpedTo = 0;
    size_t nextMarker = 0;
    int plays = 0;
    /// One for each group of `targetsOf`.
    std::vector<Ref<GameObject>> targets;
    std::shared_ptr<const Timeline> targetsOf;
};

}  // namespace hexfief
