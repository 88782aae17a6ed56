/*
 * Carries out the drawing that passes ask of their context, and lists the enabled passes in a
 * roster, which `Sight` reads for their covers.
 */
#include "engine/render/ScreenPass.h"

#include "engine/core/Log.h"
#include "engine/core/Roster.h"
#include "engine/render/Gpu.h"

namespace hexfief {

void ScreenContext::Blit(const RenderTarget& source, RenderTarget& target, const Shader& shader, Material material,
                         int pass) const {
    // `material` is a copy, so the caller's keeps its own `_MainTex`. `source` and `target` must
    // differ, as GL cannot sample the picture it draws into.
    material.SetTexture("_MainTex", source.Picture());
    target.Bind();
    Global<Gpu>().DrawScreen(shader, material, pass);
}

void ScreenContext::Copy(const RenderTarget& source, RenderTarget& target, Texture::Filter filter) const {
    // Must come before `BindForReading`: binding GL_FRAMEBUFFER sets the read side as well as the
    // draw side.
    target.Bind();
    Global<Gpu>().BindForReading(*source.Picture());
    glBlitFramebuffer(0, 0, source.Size().x, source.Size().y, 0, 0, target.Size().x, target.Size().y,
                      GL_COLOR_BUFFER_BIT, filter == Texture::Filter::Point ? GL_NEAREST : GL_LINEAR);
}

void ScreenContext::Blend(const Shader& shader, const Material& material, int pass) const {
    color.Bind();
    glEnable(GL_BLEND);
    Guard([&] { Global<Gpu>().DrawScreen(shader, material, pass); });
    glDisable(GL_BLEND);
}

void ScreenPass::Describe(Schema<ScreenPass>& schema) {
    schema.Field("renderPassEvent", &ScreenPass::renderPassEvent);
    schema.Field("order", &ScreenPass::order);
}

void ScreenPass::OnEnable() { Roster<ScreenPass>::Add(this); }

void ScreenPass::OnDisable() { Roster<ScreenPass>::Remove(this); }

}  // namespace hexfief
