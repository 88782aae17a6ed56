#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace hexfief {

class HeroUnit;

/// A hero's portrait and health on the battle panel.
class UIHeroSlot final : public Component {
public:
    static void Describe(Schema<UIHeroSlot>& schema);

    /// A hero without health is greyed. It does not show a hidden slot.
    void SetHero(std::string_view heroId, float hp);
    void SetHero_Empty() { Object().SetActive(false); }
    /// A maximum of 0 or less empties the bar.
    void SetHp_Field(float curHp, float maxHp) { FillHPBar(maxHp > 0 ? curHp / maxHp : 0); }
    void SetHp_Battle(const auto& unit) { SetHp_Field(unit.CurHealth, unit.MaxHealth); }
    void FillHPBar(float ratio) { hpBar->SetFillAmount(ratio); }
    void SetOnClickAction(Action action) { onClick = std::move(action); }
    void SetHeroUnit(Ref<HeroUnit> unit) { heroUnit = unit; }

    Ref<GameObject> selected;
    Ref<HeroUnit> heroUnit;
    int idx = 0;
    bool isPlayer = false;

private:
    void OnStart() override;

    Ref<Image> hpBar;
    Ref<Image> portrait;
    Ref<Button> btnSelect;
    Action onClick;
};

}  // namespace hexfief
