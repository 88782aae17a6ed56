#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace hexfief {

/// Runs the field faster for as long as it is held.
class UI_Field_SpeedMultiplier final : public Component, public PressHandler {
public:
    static void Describe(Schema<UI_Field_SpeedMultiplier>& schema);
    /// Whatever is about to freeze the game calls this first, so that the lift of the finger changes nothing later.
    static void EndAnyHold();

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDisable() override;

    /// Outside field play it also ends any speed-up.
    bool CheckIsField();
    void EndHold(float timeScale);

    Ref<GameObject> imgOnPress;
    float _speedMultiplier = 2.5f;
    /// From before the press.
    float _timeScale = 1;
    std::optional<int> holdingPointer;
};

}  // namespace hexfief
