#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEvents.h"
#include "game/combat/CombatInfo.h"

namespace hexfief {

class CombatSpellCardHand;

/// A card of the hand. It announces its drag, with itself and the `PointerEvent`; the target area does the casting.
class CombatSpellCard final : public Component, public DragHandler {
public:
    static void Describe(Schema<CombatSpellCard>& schema);

    void Initialize(std::shared_ptr<CombatSpellCardInfo> cardInfo, Ref<CombatSpellCardHand> owner);
    /// Gives it a place in the hand, to which it goes unless it is held.
    void RestAt(const GameObject& slot, bool moveTween);
    void Hide();

    std::shared_ptr<CombatSpellCardInfo> info;

private:
    bool WantsDrag(const PointerEvent&) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    bool IsHeld() const;
    void UpdateImage();
    void TurnAndScale(Vec3 degrees, Vec3 scale);
    void Deselect();

    Ref<Image> imgCard, imgBg, imgFrame, imgGradeIcon;
    Ref<Label> txtName;
    Ref<GameObject> goSelect;
    Vec3 defaultScale{1}, selectScale{1.1f};
    float tweenDuration = 0.25f;

    Ref<CombatSpellCardHand> hand;
    /// Its place in the hand.
    Vec3 originPos{0}, originRot{0};
};

}  // namespace hexfief
