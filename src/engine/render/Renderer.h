#pragma once

#include "engine/core/Enum.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/scene/Component.h"

namespace hexfief {

class Batch;

/// Who draws a renderer, and when.
///  - World: the camera, after the meshes; by `sortingOrder`, then from far to near.
///  - Overlay: over the finished picture, in screen pixels (y up); by `sortingOrder`, then in order of enabling.
///  - Canvas: the canvas above it, which calls `Draw` at its place among the widgets.
HEXFIEF_ENUM(RenderPass, World, Overlay, Canvas)

/// Base of all that is drawn. It is drawn while it is enabled; a subclass that overrides the two hooks calls them.
class Renderer : public Component {
public:
    static void Describe(Schema<Renderer>& schema);
    ~Renderer() override;

    /// Adds this renderer's triangles to the batch. Must not change the game: most frames of a test are not drawn.
    virtual void Draw(Batch& batch) = 0;
    /// The box around what is drawn, in the world. The camera skips a renderer whose box it cannot see; an empty box
    /// is always drawn.
    virtual Bounds WorldBounds() const { return {}; }

    RenderPass pass = RenderPass::World;
    int sortingOrder = 0;
    /// False draws it over meshes that stand in front of it.
    bool depthTest = true;
    /// Draws it after the screen passes `BeforePostProcessing`, and so over all the rest of the world: above fog, say.
    bool aboveScreenPasses = false;
    /// Turns it to face the camera, whatever the object's rotation.
    bool billboard = false;
    /// Takes the colour of the scene's character light, so that it darkens at night.
    bool lit = false;
    /// This object's own values; each kind of renderer says which names it reads.
    Material material;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The object's local-to-world matrix, turned to the viewer for a billboard.
    Mat4 DrawMatrix(const Batch& batch) const;

private:
    friend class RenderScene;
    std::size_t slot = 0;
};

}  // namespace hexfief
