#pragma once

#include "engine/core/Value.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

namespace hexfief {

/// The one spot that a tutorial step leaves open. A press ends the step and goes on to the button or the tile badge
/// beneath it.
class FTUEButton final : public Control {
public:
    /// Run in order, after what lies beneath has had its click.
    std::vector<Action> OnClick;

private:
    void OnPointerDown(const PointerEvent& event) override;
};

}  // namespace hexfief
