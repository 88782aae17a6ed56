#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace hexfief {

/// The way a filled image grows. The two radial ones start at the top.
HEXFIEF_ENUM(Fill, None, Right, Left, Up, Down, Clockwise, CounterClockwise);

/// A sprite with a border is nine-sliced over the rectangle; any other keeps its shape and is centred in it, unless
/// `stretch` is set. Without a sprite it is plain colour, or nothing while the colour is white: an image that waits for
/// its sprite does not flash.
class Image final : public Graphic {
public:
    static constexpr std::string_view kStyles = "image";
    static void Describe(Schema<Image>& schema);

    void Draw(Batch& batch, const CanvasState& state) const override;

    float FillAmount() const { return fillAmount; }
    /// Held within 0 to 1.
    void SetFillAmount(float amount) { fillAmount = amount > 0 ? Clamp01(amount) : 0; }
    /// Gives the rectangle the sprite's natural size.
    void SetNativeSize();

    /// Assign an address, or a loaded sprite.
    Asset<Sprite> sprite;
    Fill fill = Fill::None;
    bool stretch = false;
    /// Scales the rims of a nine-sliced sprite.
    float borderScale = 1;
    /// 0 keeps the colours, 1 leaves grey.
    float grey = 0;
    bool additive = false;

private:
    float fillAmount = 1;
};

}  // namespace hexfief
