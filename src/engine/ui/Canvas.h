#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace hexfief {

/// Draws the graphics under it, a later sibling on top; renderers with `pass: Canvas` take their turn among them.
/// Disabling it hides them all.
///
/// By default it lies over the picture, where world positions are screen pixels. A topmost one covers the screen,
/// scaled so that the reference size just fits: 1920 x 1440 units at 4:3, and 2400 x 1080 at 20:9. With `pass: World`
/// it stands in the world at its object's own size and scale. A canvas inside another is drawn by its own
/// `sortingOrder`.
class Canvas final : public Renderer {
public:
    static constexpr Vec2 kReferenceSize{1920, 1080};
    static void Describe(Schema<Canvas>& schema);
    Canvas() { pass = RenderPass::Overlay; }

    /// Pixels to a unit of an overlay canvas.
    static float ScaleFactor();
    /// The part of the screen, in pixels, that is clear of a phone's notch and rounded corners.
    static Rect SafeArea();

    void Draw(Batch& batch) override;
    Bounds WorldBounds() const override;

    /// Calls `visit` for each active object that this canvas draws, in drawing order. It must not change the tree.
    void Walk(const std::function<void(GameObject&, const CanvasState&)>& visit) const;
    bool IsOverlay() const { return pass != RenderPass::World; }
    /// Where a point of an object under this canvas is seen.
    Vec2 WorldToScreen(Vec3 point) const;
    /// The point of the canvas's plane that is seen there.
    std::optional<Vec3> ScreenToWorld(Vec2 point) const;
    /// Follows the screen's size.
    void Fit();

    /// False lets every press through.
    bool takesPresses = true;

private:
    void OnCreate() override { Fit(); }
    void OnEnable() override;
    void OnDisable() override;

    /// Turns a billboard's contents to the viewer.
    Mat4 Facing() const;
};

/// Fades everything under it, and lets it take presses or not.
class CanvasGroup final : public Component, public CanvasModifier {
public:
    static void Describe(Schema<CanvasGroup>& schema);
    void Modify(CanvasState& state) const override;

    float alpha = 1;
    /// False: buttons and sliders under it do not react, but still stop presses.
    bool interactable = true;
    /// False: presses pass through. Being invisible does not do that by itself.
    bool blocksPresses = true;
};

/// Cuts off what sticks out of its rectangle, for drawing and for presses. For overlay canvases.
class Mask final : public Component, public CanvasModifier {
public:
    void Modify(CanvasState& state) const override;
};

/// Fades and swells into view whenever it is enabled, in unscaled time. Only the picture moves, so whatever measures or
/// presses the object meanwhile finds it at rest.
class Appear final : public Component, public CanvasModifier {
public:
    static void Describe(Schema<Appear>& schema);
    void Modify(CanvasState& state) const override;

private:
    void OnEnable() override;

    float seconds = 0.22f;
    float fromScale = 1;
    /// Where it slides in from.
    Vec2 fromOffset{0};
    double began = 0;
};

}  // namespace hexfief
