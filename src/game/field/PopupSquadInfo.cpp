/*
 * Fills a popup with one squad's heroes and soldiers. `OnOpen` takes the squad from the opening
 * values and passes its `SquadInfo` to two setters: one deals the heroes out to the row
 * components, the other fills the soldier widgets and the labels for unit and leadership. The rows
 * and widgets only read the info during that call and keep no link to the squad.
 */
#include "game/field/Squad.h"
#include "game/field/SquadCards.h"
#include "game/framework/ORVAExtension.h"
#include "game/tables/RowOf.h"
#include "game/tables/VrbDataUtil.h"
#include "game/ui/NPanel.h"

namespace hexfief {

/// A hero's row in the squad popup.
class UI_ItemHeroInSquadInfo final : public Component {
public:
    static void Describe(Schema<UI_ItemHeroInSquadInfo>& schema) {
        schema.Field("imgPortrait", &UI_ItemHeroInSquadInfo::imgPortrait).Required();
        schema.Field("imgTypeIcon", &UI_ItemHeroInSquadInfo::imgTypeIcon).Required();
        schema.Field("imgHpFill", &UI_ItemHeroInSquadInfo::imgHpFill).Required();
        schema.Field("txtLineup", &UI_ItemHeroInSquadInfo::txtLineup).Required();
        schema.Field("txtName", &UI_ItemHeroInSquadInfo::txtName).Required();
        schema.Field("txtLevel", &UI_ItemHeroInSquadInfo::txtLevel).Required();
    }

    // The table row gives the images and the name, while `heroInfo` gives the role, level and
    // health of this hero in this squad. The bar takes a ratio and not points: 450 health of 600
    // fills 0.75 of it.
    void Set(const SquadHeroInfo& heroInfo) {
        const auto& hero = RowOf<HeroDataRow>(heroInfo.id);
        ORVAExtension::LoadImageAsync(imgPortrait, hero.addressPortrait);
        ORVAExtension::LoadImageAsync(imgTypeIcon, hero.addressTypeIcon);
        txtLineup->SetText(heroInfo.isLeader ? "Main" : "Sub");
        txtName->SetText(VrbDataUtil::Name(&hero));
        txtLevel->SetText(Format("Lv.{0}", heroInfo.level));
        imgHpFill->SetFillAmount(heroInfo.HpRatio());
    }

private:
    Ref<Image> imgPortrait, imgTypeIcon, imgHpFill;
    Ref<Label> txtLineup, txtName, txtLevel;
};

HEXFIEF_COMPONENT(UI_ItemHeroInSquadInfo);

/// A field squad's heroes and soldiers, as they are when it opens. Opened with [the squad].
class PopupSquadInfo final : public NPanel {
public:
    static void Describe(Schema<PopupSquadInfo>& schema) {
        schema.Base<NPanel>();
        schema.Field("itemHeros", &PopupSquadInfo::itemHeros).Required();
        schema.Field("soldiers", &PopupSquadInfo::soldiers).Required();
        schema.Field("txtUnitName", &PopupSquadInfo::txtUnitName).Required();
        schema.Field("txtUnitSpeed", &PopupSquadInfo::txtUnitSpeed).Required();
        schema.Field("txtSquadLeadership", &PopupSquadInfo::txtSquadLeadership).Required();
    }

    void OnOpen(const Values& values) override {
        NPanel::OnOpen(values);
        // The first value must hold a `Ref<Squad>`. `info` refers to the squad's own data and is
        // no copy.
        const SquadInfo& info = *values[0].As<Ref<Squad>>()->info;
        SetHeroInfo(info);
        SetUnitInfo(info);
    }

private:
    void SetHeroInfo(const SquadInfo& info) {
        // Goes through the rows, not the heroes, so that spare rows are hidden: with four rows and
        // two heroes, rows 0 and 1 are filled and rows 2 and 3 switched off. Heroes beyond the
        // last row are not shown.
        for (size_t i = 0; i < itemHeros.size(); ++i) {
            itemHeros[i]->Object().SetActive(i < info.heroInfos.size());
            if (i < info.heroInfos.size()) itemHeros[i]->Set(info.heroInfos[i]);
        }
    }

    void SetUnitInfo(const SquadInfo& info) {
        soldiers.Set(info);
        // For an empty `unitId`, `soldiers.Set` logs and returns normally, so this part still
        // runs. The row is therefore fetched as a pointer, and the speed text falls back to empty
        // when it is null.
        const auto* unit = LocalDb::GetData<UnitDataRow>(info.unitId);
        txtUnitName->SetText(VrbDataUtil::Name(unit));
        txtUnitSpeed->SetText(unit ? unit->textMoveSpeed : "");
        txtSquadLeadership->SetText(Format("{0:N0}", info.GetSquadLeadership()));
    }

    std::vector<Ref<UI_ItemHeroInSquadInfo>> itemHeros;
    SoldierWidgets soldiers;
    Ref<Label> txtUnitName, txtUnitSpeed, txtSquadLeadership;
};

HEXFIEF_COMPONENT(PopupSquadInfo);

}  // namespace hexfief
