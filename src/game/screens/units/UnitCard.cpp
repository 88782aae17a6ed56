/*
 * Fills a card with one combat unit's name, tier, pictures and stats, and works out the power
 * figure shown with them. PopupOrganization sums the same figure over the squad, so card and total
 * agree.
 */
#include "game/screens/units/UnitCard.h"

#include "engine/core/Format.h"
#include "game/framework/ORVAExtension.h"
#include "game/tables/TD.h"

namespace hexfief {

HEXFIEF_COMPONENT(UnitCard);

float DisplayPower(const CombatUnitDataRow& unit) {
    // Health 100, damage 10 at 1.5 attacks a second and armour 5 give 100 + 30 + 10 = 140.
    return unit.health + 2 * unit.damage * unit.attackSpeed + 2 * unit.armorFlat;
}

void UnitCard::Describe(Schema<UnitCard>& schema) {
    schema.Field("txtUnitName", &UnitCard::txtUnitName).Required();
    schema.Field("txtUnitTier", &UnitCard::txtUnitTier).Required();
    schema.Field("imgUnitType", &UnitCard::imgUnitType).Required();
    schema.Field("imgUnit", &UnitCard::imgUnit).Required();
    schema.Field("txtUnitPower", &UnitCard::txtUnitPower).Required();
    schema.Field("txtUnitHp", &UnitCard::txtUnitHp).Required();
    schema.Field("txtUnitAttack", &UnitCard::txtUnitAttack).Required();
    schema.Field("txtUnitDefence", &UnitCard::txtUnitDefence).Required();
}

void UnitCard::Show(const CombatUnitDataRow& unit, const std::string& picture) {
    txtUnitName->SetText(TD::LanguageString(unit.id, LanguageSuffixType::Name));
    txtUnitTier->SetText(ORVAExtension::TierToString(unit.tier));
    ORVAExtension::LoadImageAsync(imgUnitType, unit.addressTypeIcon);
    ORVAExtension::LoadImageAsync(imgUnit, picture.empty() ? unit.addressPortraitDot : picture);
    txtUnitPower->SetText(ToText(DisplayPower(unit)));
    txtUnitHp->SetText(ToText(unit.health));
    // This is the damage of a single hit; attack speed counts in the power figure alone.
    txtUnitAttack->SetText(ToText(unit.damage));
    txtUnitDefence->SetText(ToText(unit.armorFlat));
}

}  // namespace hexfief
