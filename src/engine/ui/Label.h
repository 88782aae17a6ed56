#pragma once

#include "engine/render/text/TextBlock.h"
#include "engine/ui/Graphic.h"

namespace hexfief {

/// A rich text that wraps in its rectangle and shrinks to fit it: `SetText`, `Text` and the rest are `TextBlock`'s.
class Label final : public Graphic, public TextBlock {
public:
    static void Describe(Schema<Label>& schema);
    Label() { blocksPresses = false; }

    void Draw(Batch& batch, const CanvasState& state) const override;

    const TextLayout& Layout() const { return LayoutIn(Object().Rect().Size()); }
    /// The text does not fit even at its smallest size.
    bool Overflows() const { return Layout().overflows; }
    /// In the label's own units.
    float SmallestLetterSize() const { return SmallestLetterSizeIn(Object().Rect().Size()); }
};

}  // namespace hexfief
