/*
 * Freezes the clock while the menu is open, and turns a confirmed surrender into the same signal
 * as a loss.
 */
#include "game/combat/PopupCombatMenu.h"

#include "engine/core/Time.h"
#include "game/combat/CombatManager.h"
#include "game/tables/TD.h"
#include "game/ui/UIManager.h"

namespace hexfief {

HEXFIEF_COMPONENT(PopupCombatMenu);

void PopupCombatMenu::Describe(Schema<PopupCombatMenu>& schema) {
    schema.Base<NPanel>();
    schema.Action("OnClickGiveUp", &PopupCombatMenu::OnClickGiveUp);
}

void PopupCombatMenu::OnOpen(const Values& values) {
    // The scale has to be read before it is zeroed, or closing would bring back 0 and leave the
    // fight frozen.
    openTimeScale = Time::Scale();
    Time::SetScale(0);
    NPanel::OnOpen(values);
}

void PopupCombatMenu::OnClose() {
    Time::SetScale(openTimeScale);
    NPanel::OnClose();
}

void PopupCombatMenu::OnClickGiveUp() {
    const Action giveUp = [] {
        // The menu is closed before the loss is announced, since its OnClose is what restores the
        // time scale.
        UIManager::Close("PopupCombatMenu");
        CombatManager::Inst()->OnPlayerLose.Emit();
    };
    UIManager::Open("PopupCommon",
                    {TD::LanguageString("combat_menu_give_up"), TD::LanguageString("combat_menu_ask_give_up_again"),
                     TD::LanguageString("global_no"), nullptr, TD::LanguageString("global_yes"), giveUp});
}

}  // namespace hexfief
