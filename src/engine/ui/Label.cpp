/*
 * Passes the text block its matrix, rectangle and colours, with the canvas nudge applied to the
 * matrix alone.
 */
#include "engine/ui/Label.h"

namespace hexfief {

HEXFIEF_COMPONENT(Label);

void Label::Describe(Schema<Label>& schema) {
    schema.Base<Graphic>();
    DescribeText(schema);
}

void Label::Draw(Batch& batch, const CanvasState& state) const {
    DrawText(batch, state.nudge * Object().WorldMatrix(), Object().Rect().LocalRect(), color, state.tint, state.grey);
}

}  // namespace hexfief
