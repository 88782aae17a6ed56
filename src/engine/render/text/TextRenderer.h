#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/text/TextBlock.h"

namespace hexfief {

/// A text in the world, in its object's x-y plane. As with sprites, 100 of its units make one of the world.
class TextRenderer final : public Renderer, public TextBlock {
public:
    static void Describe(Schema<TextRenderer>& schema);

    void Draw(Batch& batch) override;
    Bounds WorldBounds() const override;

    Color color = kWhite;
    /// The room for the text, centred on the object.
    Vec2 box{1000, 200};
};

}  // namespace hexfief
