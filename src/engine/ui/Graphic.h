#pragma once

#include "engine/scene/Component.h"

namespace hexfief {

class Batch;

/// What an object of a canvas takes over from itself and its ancestors.
struct CanvasState {
    Color tint = kWhite;
    float grey = 0;
    /// Moves the picture alone: positions, layouts and presses know nothing of it.
    Mat4 nudge{1};
    /// In screen pixels.
    std::optional<Rect> clip;
    bool interactable = true;
    bool blocksPresses = true;

    /// What the object gets from itself and all its ancestors.
    static CanvasState Of(const GameObject& object);
    /// Lets the object's own modifiers act.
    void Enter(const GameObject& object);
    /// Adds a scaling of the picture about a point of the world.
    void NudgeScale(Vec3 center, float scale);
};

/// A component that changes how its object and everything under it is drawn or pressed.
class CanvasModifier {
public:
    virtual void Modify(CanvasState& state) const = 0;

protected:
    ~CanvasModifier() = default;
};

/// Base of what a canvas draws in an object's rectangle.
class Graphic : public Component {
public:
    static void Describe(Schema<Graphic>& schema);

    virtual void Draw(Batch& batch, const CanvasState& state) const = 0;

    void SetAlpha(float alpha) { color.a = alpha; }

    Color color = kWhite;
    /// Whether a press stops here, even where the picture is clear. True for an image, false for a label.
    bool blocksPresses = true;
};

}  // namespace hexfief
