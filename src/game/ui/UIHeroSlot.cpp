/*
 * Shows a hero's portrait, tinted by health, and passes taps on the slot's button to the action
 * its owner has set.
 */
#include "game/ui/UIHeroSlot.h"

#include "game/framework/ORVAExtension.h"
#include "game/tables/TD.h"

namespace hexfief {

HEXFIEF_COMPONENT(UIHeroSlot);

void UIHeroSlot::Describe(Schema<UIHeroSlot>& schema) {
    schema.Field("hpBar", &UIHeroSlot::hpBar).Required();
    schema.Field("portrait", &UIHeroSlot::portrait).Required();
    schema.Field("selected", &UIHeroSlot::selected);
    schema.Field("btnSelect", &UIHeroSlot::btnSelect);
    schema.Field("idx", &UIHeroSlot::idx);
    schema.Field("isPlayer", &UIHeroSlot::isPlayer);
}

void UIHeroSlot::SetHero(std::string_view heroId, float hp) {
    // An id without a table row keeps the picture as it is; the tint is set either way.
    if (const HeroDataRow* hero = TD::Hero(heroId)) ORVAExtension::LoadImageAsync(portrait, hero->addressPortrait);
    portrait->color = hp > 0 ? kWhite : Color{0.5f, 0.5f, 0.5f};
}

void UIHeroSlot::OnStart() {
    if (!btnSelect) return;
    btnSelect->clicked.Connect(this, [this] {
        // Read at the tap, so the action may be set or replaced after `OnStart`; without one a tap
        // does nothing.
        if (onClick) onClick();
    });
}

}  // namespace hexfief
