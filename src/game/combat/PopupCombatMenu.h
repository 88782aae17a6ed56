#pragma once

#include "game/ui/NPanel.h"

namespace hexfief {

/// Stops the fight while it is open, and lets the player give up.
class PopupCombatMenu final : public NPanel {
public:
    static void Describe(Schema<PopupCombatMenu>& schema);

    void OnOpen(const Values& values) override;
    void OnClose() override;

    /// The time scale that closing brings back.
    float openTimeScale = 1;

private:
    void OnClickGiveUp();
};

}  // namespace hexfief
