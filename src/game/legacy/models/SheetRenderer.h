#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace hexfief {

/// Draws one cell of a picture of 8 x 8 cells, centred on its object.
class SheetRenderer final : public Renderer {
public:
    static constexpr int kCells = 8;

    static void Describe(Schema<SheetRenderer>& schema);

    void Draw(Batch& batch) override;

    Asset<Sprite> sheet;
    Vec2 size{1};
    /// From the top-left cell, in fractions of the sheet and y up. It wraps round.
    Vec2 mainTextureOffset{0};
};

}  // namespace hexfief
