#pragma once

#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace hexfief {

/// A soft-edged ribbon through points, turned to face the camera.
class LineRenderer final : public Renderer {
public:
    static void Describe(Schema<LineRenderer>& schema);

    void Draw(Batch& batch) override;

    std::vector<Vec3> points;
    /// False takes the points in the object's own space.
    bool worldSpace = true;
    float width = 0.1f;
    /// From the first point to the last, by length.
    Gradient gradient;
    /// A rim on either side, beyond `width`.
    float outlineWidth = 0;
    Color outlineColor;
};

}  // namespace hexfief
