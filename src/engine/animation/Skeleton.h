#pragma once

#include "engine/animation/SkeletonData.h"
#include "engine/core/Signal.h"
#include "engine/render/Renderer.h"

namespace hexfief {

/// Shows a cut-out figure standing on its object and plays its animations, one at a time. In the world 100 of the
/// figure's units make one; with `pass: Canvas` they are UI units. A frame only moves its clock: bones are posed when
/// it is drawn.
///
/// Reads from `material`: "_TintColor", "_Grayscale", "_Tint" (a white flash, 0 to 1) and "_FXColor" (a coloured one).
class Skeleton final : public Renderer {
public:
    static void Describe(Schema<Skeleton>& schema);

    /// Starts afresh from `data`, `skin`, `animation` and `loop`: call it after changing them. Listeners stay.
    void Initialize();
    /// Shows another figure, in its first skin unless one is named.
    void SetData(Asset<SkeletonData> figure, std::string skinName = {});
    /// An unknown name is logged as an error and changes nothing, here and in `Play`.
    void SetSkin(std::string_view name);

    /// Plays from the start, mixing out of the present pose. One that does not loop holds its last pose.
    void Play(std::string_view name, bool looping);
    /// Loops the first animation whose name contains "idle", if there is one.
    void PlayIdle();
    /// Seconds into the animation, counting on through its loops.
    float AnimationTime() const { return current.time; }
    /// Jumps there without raising events; a crowd uses it to fall out of step.
    void SetAnimationTime(float seconds) { current.time = seconds; }
    /// True once an animation that does not loop has ended.
    bool IsComplete() const;
    /// At speed 1; 0 for an unknown name.
    float Duration(std::string_view name) const;
    /// From the ground to the top of the standing figure, in the object's units.
    float Height() const;

    /// Turns it white and lets that fade, as a hit does.
    void Flash(float seconds = 0.18f);

    void Draw(Batch& batch) override;
    Bounds WorldBounds() const override;

    Asset<SkeletonData> data;
    /// Empty for the first.
    std::string skin;
    /// The animation that it starts with, and afterwards the one last played.
    std::string animation;
    bool loop = true;
    float speed = 1;
    bool unscaledTime = false;
    float mixSeconds = 0.1f;

    /// Figures are drawn facing left. -1 turns one round, as a negative x scale of its object does.
    float scaleX = 1;
    /// Mirrors the art, for code that expects a figure to face right at a scale of 1.
    bool facesRight = false;
    /// Enlarges the figure, for an object whose scale is set by code.
    float size = 1;
    Color color;

    /// The name of an event of the animation, as its time passes: "attack" for a blow and "fire" for a shot.
    Signal<const std::string&> onEvent;
    /// The name of the animation, at its end and at the end of each loop.
    Signal<const std::string&> onComplete;

private:
    struct Track {
        const SkeletonData::Move* move = nullptr;
        float time = 0;
        bool loop = false;

        SkeletonData::Pose Sample() const;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void Announce(float since);
    void InitializeIfStale();
    const SkeletonData::Move* FindMove(std::string_view name) const;
    float UnitScale() const;

    /// Keeps alive what the pointers below point into, whatever is assigned to `data`.
    std::shared_ptr<const SkeletonData> shown;
    const SkeletonData::Skin* worn = nullptr;
    Track current;
    Track previous;
    float mixLeft = 0;
    float flash = 0;
    float flashSeconds = 1;
    /// Counts the animations started, so that an update can tell that a listener has started another.
    unsigned plays = 0;
};

}  // namespace hexfief
