/*
 * Draws one team as a card and turns its clicks into changes of the player's data. The card keeps
 * only a team index and looks the team up anew through `Team`, so `Refresh` can switch to the
 * empty card when the lookup gives nothing. Soldiers are chosen in a popup, whose answer comes
 * back as an event that `OnGameEvent` takes only for its own index. Removals redraw nothing here;
 * they mark the data as changed and raise map events.
 */
#include "game/screens/army/ItemTeamSlot.h"

#include "engine/core/Format.h"
#include "game/framework/ORVAExtension.h"
#include "game/player/Formulas.h"
#include "game/player/PlayInfo.h"
#include "game/tables/TD.h"
#include "game/tables/VrbDataUtil.h"
#include "game/ui/UIManager.h"

namespace hexfief {

HEXFIEF_COMPONENT(ItemTeamSlot);

void ItemTeamSlot::Describe(Schema<ItemTeamSlot>& schema) {
    schema.Field("teamContent", &ItemTeamSlot::teamContent).Required();
    schema.Field("emptyContent", &ItemTeamSlot::emptyContent).Required();
    schema.Field("txtTeamName", &ItemTeamSlot::txtTeamName).Required();
    schema.Field("imgActiveTypes", &ItemTeamSlot::imgActiveTypes).Required();
    schema.Field("unitSlots", &ItemTeamSlot::unitSlots).Required();
    schema.Field("btnsAdd", &ItemTeamSlot::btnsAdd).Required();
    schema.Field("unitLevels", &ItemTeamSlot::unitLevels).Required();
    schema.Field("unitNames", &ItemTeamSlot::unitNames).Required();
    schema.Field("imgUnits", &ItemTeamSlot::imgUnits).Required();
    schema.Field("imgTypes", &ItemTeamSlot::imgTypes).Required();
    schema.Field("soldiers", &ItemTeamSlot::soldiers).Required();
    schema.Field("btnsRemove", &ItemTeamSlot::btnsRemove).Required();
    schema.Field("txtPower", &ItemTeamSlot::txtPower).Required();
    schema.Field("txtUnitCount", &ItemTeamSlot::txtUnitCount).Required();
    schema.Field("imgSelected", &ItemTeamSlot::imgSelected).Required();
    schema.Field("btnSelect", &ItemTeamSlot::btnSelect).Required();
    schema.Action("OnClickAddTeam", &ItemTeamSlot::OnClickAddTeam);
    schema.Action("OnClickAdd", &ItemTeamSlot::OnClickAdd);
    schema.Action("OnClickRemove", &ItemTeamSlot::OnClickRemove);
    schema.Action("OnClickSelect", &ItemTeamSlot::OnClickSelect);
    schema.Action("OnClickTeamRemove", &ItemTeamSlot::OnClickTeamRemove);
}

void ItemTeamSlot::OnEnable() {
    EventManager::AddEventListener(this, &ItemTeamSlot::OnGameEvent);
    // Events pass the card by while it is disabled, so it is redrawn whenever it is enabled.
    Refresh();
}

void ItemTeamSlot::OnDisable() { EventManager::RemoveEventListener(this, &ItemTeamSlot::OnGameEvent); }

void ItemTeamSlot::OnGameEvent(GameEvent gameEvent, const Values& values) {
    const bool isHero = gameEvent == GameEvent::TeamHeroSelected;
    // Both events carry the team's index first, so of the cards that listen only the one with that
    // index goes on. For soldiers the kind and the count follow.
    if ((!isHero && gameEvent != GameEvent::TeamUnitSelected) || values[0].As<int>() != teamIndex) return;
    if (isHero) {
        Team()->AddHero(values[1].As<std::string>());
    } else {
        Team()->AddUnit(values[1].As<std::string>(), values[2].As<int>());
    }
    // Each edit of a team is saved at once: a stop before the next change would otherwise undo it.
    PlayInfo::Inst()->SetDirty();
    Refresh();
}

void ItemTeamSlot::SetData(const UnitTeam& team, int maxCount) {
    teamIndex = team.TeamIndex;
    // Set before `Refresh`, because `ShowButtons` reads it there.
    selectLimit = maxCount;
    Refresh();
}

std::shared_ptr<UnitTeam> ItemTeamSlot::Team() const { return PlayInfo::Inst()->GetUnitTeam(teamIndex); }

bool ItemTeamSlot::IsSelected() const { return std::ranges::count(PlayInfo::Inst()->SelectedTeams(), teamIndex) > 0; }

void ItemTeamSlot::Refresh() {
    const auto team = Team();
    emptyContent->SetActive(!team);
    teamContent->SetActive(team != nullptr);
    if (!team) return;

    // The index counts from 0 and the title from 1, so index 0 reads "Team 1".
    txtTeamName->SetText(Format("Team {0}", teamIndex + 1));
    for (int slot = 0; slot < kSoldierSlot; ++slot) {
        // A team may have fewer heroes than the card has seats; the bounds check keeps the lookup
        // inside `HeroIds`.
        ShowHero(slot, slot < std::ssize(team->HeroIds) ? team->HeroIds[slot] : "");
    }
    for (int type = 0; type < std::ssize(imgActiveTypes); ++type) {
        imgActiveTypes[type]->SetEnabled(team->CanLead(UnitType(type)));
    }
    // Comes before the power, so that the power is taken from the team after any cut in its
    // soldiers.
    ShowSoldiers(*team);
    txtPower->SetText(ToText(ORVAExtension::GetTeamPower(*team)));
    // Comes last, because the add buttons depend on which slots the steps above have made active.
    ShowButtons();
}

void ItemTeamSlot::ShowHero(int slot, const std::string& heroId) {
    const auto info = PlayInfo::Inst();
    // A hero that the player does not have shows as a free seat, never as what the slot showed before.
    const HeroDataRow* hero = info->Heroes().contains(heroId) ? TD::Hero(heroId) : nullptr;
    unitSlots.at(slot)->SetActive(hero != nullptr);
    if (!hero) return;
    unitLevels.at(slot)->SetText(Format("Lv.{0}", info->GetHeroLevel(heroId)));
    unitNames.at(slot)->SetText(VrbDataUtil::Name(hero));
    ORVAExtension::LoadImageAsync(imgUnits.at(slot), hero->addressPortraitDot);
    ORVAExtension::LoadImageAsync(imgTypes.at(slot), hero->addressTypeIcon);
}

void ItemTeamSlot::ShowSoldiers(UnitTeam& team) {
    const int lead = ORVAExtension::GetLeadCount(team);
    // The heroes may lead fewer soldiers than the team holds. With 80 soldiers and a lead of 50
    // the team is cut to 50, the change is marked for saving and a toast tells the player. The
    // next redraw compares 50 with 50 and stays quiet.
    if (lead < team.UnitCount) {
        team.UnitCount = lead;
        PlayInfo::Inst()->SetDirty();
        UIManager::OpenToast("FormationHeroLeadDown");
    }
    txtUnitCount->Object().SetActive(!team.HeroIds.empty());
    txtUnitCount->SetText(Format("{0} / {1}", team.UnitCount, lead));
    // At a count of 0 the slot shows as free, even if the team still names a kind of soldier.
    const UnitDataRow* unit = team.UnitCount > 0 ? TD::Unit(team.UnitId) : nullptr;
    unitSlots.at(kSoldierSlot)->SetActive(unit != nullptr);
    if (unit) soldiers->Show(*unit);
}

void ItemTeamSlot::ShowButtons() {
    // A selected team cannot be edited, or it could be emptied and still sent to fight.
    const bool isSelected = IsSelected();
    btnSelect->SetActive(selectLimit > 0);
    imgSelected->SetActive(isSelected);
    for (const auto button : btnsRemove) button->SetActive(!isSelected);
    for (size_t slot = 0; slot < btnsAdd.size(); ++slot) {
        // An add button appears only where the slot is free. Both lists share their indices, so
        // `unitSlots` must be at least as long as `btnsAdd`.
        btnsAdd[slot]->SetActive(!isSelected && !unitSlots.at(slot)->ActiveSelf());
    }
}

void ItemTeamSlot::OnClickAddTeam() {
    const auto info = PlayInfo::Inst();
    // At the limit the click does nothing.
    if (std::ssize(info->UnitTeams()) >= TD::Config_Int(TD::ID_max_squad_formation)) return;
    info->SetDirty();
    info->AddUnitTeam();
}

void ItemTeamSlot::OnClickAdd(int index) {
    // Soldiers need a hero to lead them, so a team without heroes gets a toast instead of the
    // popup. The soldier popup is given the team itself, as it measures classes and numbers
    // against it.
    if (index != kSoldierSlot) {
        UIManager::Open("PopupSelectHero", {teamIndex});
    } else if (Team()->HeroIds.empty()) {
        UIManager::OpenToast("FormationUnitAddFailed");
    } else {
        UIManager::Open("PopupSelectUnit", {Team()});
    }
}

void ItemTeamSlot::OnClickRemove(int index) {
    const auto team = Team();
    if (index != kSoldierSlot) team->RemoveHero(index);
    // Looked up after the hero has gone: the soldiers stay only if the remaining heroes can still
    // lead their class. A click on the soldier slot removes the soldiers whatever the heroes can
    // lead.
    const UnitDataRow* unit = team->UnitId.empty() ? nullptr : TD::Unit(team->UnitId);
    if (index == kSoldierSlot || (unit && !team->CanLead(unit->unitType))) team->RemoveUnit();
    PlayInfo::Inst()->SetDirty();
    EventManager::RequestEvent(GameEvent::MAP_EditUnitTeam);
}

void ItemTeamSlot::OnClickSelect() {
    const auto info = PlayInfo::Inst();
    // Deselecting has no conditions. Selecting needs a place below the limit, and then a hero and
    // at least one soldier. With a limit of 3 and three teams chosen, a click on a fourth selects
    // nothing, though the event is still raised.
    if (IsSelected()) {
        info->DeselectTeam(teamIndex);
    } else if (std::ssize(info->SelectedTeams()) < selectLimit) {
        if (Team()->HeroIds.empty() || Team()->UnitCount == 0) return UIManager::OpenToast("FormationSelectFailed");
        info->SelectTeam(teamIndex);
    }
    ShowButtons();
    EventManager::RequestEvent(GameEvent::MAP_SelectUnitTeam);
}

void ItemTeamSlot::OnClickTeamRemove() {
    const auto info = PlayInfo::Inst();
    info->RemoveUnitTeam(teamIndex);
    // The selection is a list of indices beside the teams, so it is cleared of this one too. Both
    // lists are affected, hence the two events below.
    info->DeselectTeam(teamIndex);
    info->SetDirty();
    EventManager::RequestEvent(GameEvent::MAP_EditUnitTeam);
    EventManager::RequestEvent(GameEvent::MAP_SelectUnitTeam);
}

}  // namespace hexfief
