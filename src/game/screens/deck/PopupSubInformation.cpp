/*
 * Shows one of three info panels for an id given at opening. The id's prefix decides which table
 * is searched, the row found decides which panel is visible, and that panel is then filled from
 * the row.
 */
#include "game/framework/NDebug.h"
#include "game/screens/deck/ItemSpellCard.h"
#include "game/screens/heroes/LordWidgets.h"
#include "game/screens/units/UnitCard.h"
#include "game/tables/TD.h"
#include "game/ui/NPanel.h"

namespace hexfief {

/// Tells of one combat unit, spell card or passive skill; the beginning of its id says which.
class PopupSubInformation final : public NPanel {
public:
    static void Describe(Schema<PopupSubInformation>& schema) {
        using Self = PopupSubInformation;
        schema.Base<NPanel>();
        schema.Field("unitInfo", &Self::unitInfo).Required();
        schema.Field("spellCardInfo", &Self::spellCardInfo).Required();
        schema.Field("skillInfo", &Self::skillInfo).Required();
    }

    void OnOpen(const Values& values) override {
        NPanel::OnOpen(values);
        // Without a value there is nothing to tell, so the popup closes itself at once.
        if (values.empty()) return OnClickClose();
        // A value of another type becomes an empty id, which matches no prefix and hides all three
        // panels.
        const std::string id = values[0].Is<std::string>() ? values[0].As<std::string>() : "";
        // The prefixes exclude one another, so at most one of these three pointers is set, and a
        // table is asked just for ids of its own kind.
        const auto* unit = id.starts_with("unit") ? TD::CombatUnit(id) : nullptr;
        const auto* card = id.starts_with("spell") ? TD::SpellCard(id) : nullptr;
        const auto* skill = id.starts_with("skill") ? TD::PassiveSkill(id) : nullptr;
        unitInfo->Object().SetActive(unit);
        spellCardInfo->Object().SetActive(card);
        skillInfo->Object().SetActive(skill);
        const bool isNamed = id.starts_with("unit") || id.starts_with("spell") || id.starts_with("skill");
        // An id with a known prefix but no row is logged, while an id with none of the prefixes
        // passes silently.
        if (isNamed && !unit && !card && !skill) NDebug::LogErrorFormat("[PopupSubInformation] No row for '{0}'", id);
        if (unit) unitInfo->Show(*unit);
        if (card) spellCardInfo->Show(*card);
        if (skill) skillInfo->SetOffered(*skill);
    }

private:
    Ref<UnitCard> unitInfo;
    Ref<SpellCardInfo> spellCardInfo;
    Ref<ItemPassiveSkill> skillInfo;
};
HEXFIEF_COMPONENT(PopupSubInformation);

}  // namespace hexfief
