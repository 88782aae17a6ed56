/*
 * Declares a component that tallies frames and seconds, writes the rate to a label and can show or
 * hide that label.
 */
#pragma once

#include "engine/ui/Label.h"

namespace hexfief {

/// Counts frames; its read-out starts hidden.
class FpsCounter final : public Component {
public:
    static void Describe(Schema<FpsCounter>& schema) { schema.Field("readout", &FpsCounter::readout).Required(); }

    void ToggleReadout() { readout->Object().SetActive(!readout->Object().ActiveSelf()); }

private:
    void OnUpdate() override;

    Ref<Label> readout;
    // Both tallies cover the same window and must be reset together.
    int frames = 0;
    float seconds = 0;
};

}  // namespace hexfief
