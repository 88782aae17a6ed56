/*
 * Binds the display's pieces to content by field name, and wires the figure's slot, whose button
 * passes a click on to the action it holds at that moment.
 */
#include "game/legacy/views/BattleViews.h"

namespace hexfief {

HEXFIEF_COMPONENT(UISkeletonSlot);
HEXFIEF_COMPONENT(UITeamPanel);
HEXFIEF_COMPONENT(UIBattleTeamPanel);
HEXFIEF_COMPONENT(UIFieldPanel);
HEXFIEF_COMPONENT(UIBattleView);
HEXFIEF_COMPONENT(UIStageView);

void UISkeletonSlot::Describe(Schema<UISkeletonSlot>& schema) {
    schema.Field("hpBar", &UISkeletonSlot::hpBar);
    schema.Field("skeleton", &UISkeletonSlot::skeleton).Required();
    schema.Field("selected", &UISkeletonSlot::selected);
    schema.Field("btnSelect", &UISkeletonSlot::btnSelect).Required();
}

void UISkeletonSlot::OnStart() {
    // The action is looked up at the click, so `SetSelect` may come before or after the start and
    // may replace an earlier one. With none set, a click does nothing.
    btnSelect->clicked.Connect(this, [this] {
        if (onClick) onClick();
    });
}

void UISkeletonSlot::SetSkeleton(Asset<SkeletonData> data, std::string initSkin) const {
    // The skin goes with the data: when there is no data, `initSkin` is ignored as well.
    if (data) skeleton->SetData(std::move(data), std::move(initSkin));
}

void UISkillPanel::Describe(Schema<UISkillPanel>& schema) {
    schema.Field("icon", &UISkillPanel::icon);
    schema.Field("skillName", &UISkillPanel::skillName);
    schema.Field("skillDesc", &UISkillPanel::skillDesc);
}

// The two selected indices are not bound, so they begin at 0 whatever the content holds.
void UITeamPanel::Describe(Schema<UITeamPanel>& schema) {
    schema.Field("presetSlots", &UITeamPanel::presetSlots);
    schema.Field("heroSlots", &UITeamPanel::heroSlots);
    schema.Field("teamName", &UITeamPanel::teamName);
    schema.Field("heroName", &UITeamPanel::heroName);
    schema.Field("skillPanels", &UITeamPanel::skillPanels);
    schema.Field("selectedHeroPortrait", &UITeamPanel::selectedHeroPortrait);
    schema.Field("unit", &UITeamPanel::unit);
    schema.Field("unitAttr", &UITeamPanel::unitAttr);
    schema.Field("unitLv", &UITeamPanel::unitLv);
    schema.Field("unitHp", &UITeamPanel::unitHp);
    schema.Field("unitCount", &UITeamPanel::unitCount);
    schema.Field("manaSlots", &UITeamPanel::manaSlots);
}

void UIBattleView::Describe(Schema<UIBattleView>& schema) {
    schema.Base<UIViewBase>();
    // The stage view inherits this, so content and not the class decides which type it reports.
    schema.Field("viewType", &UIBattleView::viewType).Required();
}

}  // namespace hexfief
