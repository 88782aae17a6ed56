/*
 * Draws a single textured quad whose texture coordinates are cut from the sheet by
 * mainTextureOffset; without a sheet nothing is drawn.
 */
#include "game/legacy/models/SheetRenderer.h"

#include "engine/render/Batch.h"

namespace hexfief {

HEXFIEF_COMPONENT(SheetRenderer);

void SheetRenderer::Describe(Schema<SheetRenderer>& schema) {
    schema.Base<Renderer>();
    schema.Field("sheet", &SheetRenderer::sheet);
    schema.Field("size", &SheetRenderer::size);
}

void SheetRenderer::Draw(Batch& batch) {
    if (!sheet) return;
    constexpr float kCell = 1.0f / kCells;
    // Steps down one cell to reach the cell's lower corner, since y points up. An offset of (0, 0)
    // gives (0, -0.125), which fract wraps to (0, 0.875), the top row.
    const Vec2 origin = glm::fract(mainTextureOffset - Vec2(0, kCell));
    const Mat4 world = DrawMatrix(batch);
    const auto corner = [&](Vec2 which) {
        return BatchVertex{Vec3(world * Vec4((which - 0.5f) * size, 0, 1)), sheet->Uv(origin + which * kCell)};
    };
    batch.AddQuads(sheet->texture.get(), std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

}  // namespace hexfief
