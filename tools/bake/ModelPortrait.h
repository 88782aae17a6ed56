#pragma once

#include "engine/render/Model.h"

namespace hexfief {

struct PortraitStyle {
    int size = 256;
    Vec3 faction1{1};
    Vec3 faction2{1};
    Vec3 outline{0};
};

/// A square picture that the model fills: sunlit, with cast shadows and an outline, on a clear background.
Bitmap DrawPortrait(const Model& model, const PortraitStyle& style);

}  // namespace hexfief
