/*
 * Builds the state an object is drawn and pressed with, applying modifiers from the root down to
 * the object itself.
 */
#include "engine/ui/Graphic.h"

namespace hexfief {

CanvasState CanvasState::Of(const GameObject& object) {
    CanvasState state = object.Parent() ? Of(*object.Parent()) : CanvasState();
    state.Enter(object);
    return state;
}

void CanvasState::Enter(const GameObject& object) {
    object.ForEach<CanvasModifier>([this](const CanvasModifier& modifier) { modifier.Modify(*this); });
}

void CanvasState::NudgeScale(Vec3 center, float scale) {
    // The new scaling acts on a point first and the earlier nudge after it, so `center` is given
    // without that nudge.
    nudge = glm::translate(glm::scale(glm::translate(nudge, center), Vec3(scale)), -center);
}

void Graphic::Describe(Schema<Graphic>& schema) {
    schema.Field("color", &Graphic::color);
    schema.Field("blocksPresses", &Graphic::blocksPresses);
}

}  // namespace hexfief
