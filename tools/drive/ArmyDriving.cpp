/*
 * Works the army popups by touch: training soldiers, forming and dissolving teams, and sending
 * them to attack. Decisions are read from PlayInfo and the tables, but changes are made only by
 * taps, so the loops look at PlayInfo again after tapping. HeroesByPower ranks the heroes,
 * IdleHero takes the first one free, and AddHero taps that one into a team.
 */
#include "drive/ArmyDriving.h"

#include "drive/MapDriving.h"
#include "engine/core/Format.h"
#include "engine/ui/Slider.h"
#include "game/player/Formulas.h"
#include "game/player/PlayInfo.h"
#include "game/screens/heroes/ItemHero.h"
#include "game/tables/TD.h"
#include "game/tables/VrbDataUtil.h"

namespace hexfief {
namespace {

std::string OnCard(int position, std::string_view button) {
    return Format("PopupUnitFormation/ItemTeamSlot{0}/{1}", position, button);
}

/// Taps the slider near the count, and steps the rest of the way.
int ChooseCount(Driver& driver, int wanted) {
    // A wish above the slider's maximum is cut to it. With a maximum of 40 and 25 wanted, the tap
    // lands 0.625 along the rail; if the slider then shows 24, one tap on Plus follows. The
    // difference is taken once, so each tap must move the count by one.
    const Ref<Slider> slider = Driver::Find("Stepper/Slider")->Get<Slider>();
    const auto count = float(std::min(wanted, int(slider->MaxValue())));
    const Rect rail = slider->Object().Find("Rail")->Rect().WorldRect();
    driver.Tap({Lerp(rail.min.x, rail.max.x, InverseLerp(0, slider->MaxValue(), count)), rail.Center().y});
    for (int off = int(count - slider->GetValue()); off != 0; off += off > 0 ? -1 : 1) {
        driver.TapUi(off > 0 ? "Stepper/Plus" : "Stepper/Minus");
    }
    return int(slider->GetValue());
}

/// The strongest who is in no team; empty for none.
std::string IdleHero() {
    for (const std::string& id : HeroesByPower()) {
        if (!PlayInfo::Inst()->IsHeroAssigned(id)) return id;
    }
    return {};
}

// The button is numbered by the heroes already in the team, so the second hero goes to AddHero1.
// Callers make sure first that a hero is idle.
void AddHero(Driver& driver, int position, const UnitTeam& team) {
    driver.OpenBy(OnCard(position, Format("AddHero{0}", int(team.HeroIds.size()))), "PopupSelectHero");
    TapHero(driver, IdleHero());
    driver.TapUi("PopupSelectHero/Select");
}

void AddBestSoldiers(Driver& driver, int position, const UnitTeam& team) {
    const auto info = PlayInfo::Inst();
    const int lead = ORVAExtension::GetLeadCount(team);
    std::vector<int> powers;
    // Units that the team cannot lead still get an entry, with a count of 0, because the index of
    // the best is also the number of its item in the popup: powers of 0, 120 and 90 choose
    // ItemUnit1.
    for (const auto& [id, owned] : info->Units()) {
        const int count = team.CanLead(TD::Unit(id)->unitType) ? std::min(info->GetFreeUnitCount(id), lead) : 0;
        powers.push_back(ORVAExtension::GetSoldiersPower({{id, count}}));
    }
    const auto best = std::ranges::max_element(powers);
    if (best == powers.end() || *best == 0) return;
    driver.OpenBy(OnCard(position, "AddSoldiers"), "PopupSelectUnit");
    driver.TapUi(Format("PopupSelectUnit/ItemUnit{0}", int(best - powers.begin())));
    driver.TapUi("PopupSelectUnit/Select");
}

}  // namespace

std::vector<std::string> HeroesByPower() {
    std::vector<std::string> ids;
    for (const auto& [id, level] : PlayInfo::Inst()->Heroes()) ids.push_back(id);
    // Each hero is weighed as a team of one, and equals keep their order in Heroes().
    std::ranges::stable_sort(ids, std::greater(),
                             [](const std::string& id) { return ORVAExtension::GetTeamPower({.HeroIds = {id}}); });
    return ids;
}

void TapHero(Driver& driver, const std::string& heroId) {
    // The same name may be shown elsewhere on the screen, so only a label inside an ItemHero
    // counts.
    for (const Ref<GameObject>& name : FindShown(VrbDataUtil::Name(TD::Hero(heroId)))) {
        if (name->GetInParent<ItemHero>()) return driver.TapUi(name);
    }
    throw DriveError(heroId + " is not in the list");
}

int OrderSoldiers(Driver& driver, int count, int offer) {
    driver.OpenBy("PanelMapPlay/Train", "PopupMfgSoldiers");
    const auto item = Driver::Find(Format("ItemMfgUnitType{0}", offer));
    if (item) driver.TapUi(item);
    // Produce is looked at only after the class is tapped, so its state speaks for that class.
    if (!item || !Driver::Find("PopupMfgSoldiers/Produce")->Get<Button>()->IsInteractable()) {
        driver.TapUi("PopupMfgSoldiers/Close");
        return 0;
    }
    const int ordered = ChooseCount(driver, count);
    driver.TapUi("PopupMfgSoldiers/Produce");
    return ordered;
}

void FormTeams(Driver& driver, int heroesPerTeam) {
    driver.OpenBy("PanelMapPlay/Teams", "PopupUnitFormation");
    const auto& teams = PlayInfo::Inst()->UnitTeams();
    for (int position = 0; position < TD::Config_Int(TD::ID_max_squad_formation); ++position) {
        // Past the last team a new one is added, but only while a hero is idle to lead it; `teams`
        // must see the addition for the lookup below to succeed.
        if (position == std::ssize(teams)) {
            if (IdleHero().empty()) break;
            driver.TapUi("ItemTeamSlotEmpty/AddTeam");
        }
        const UnitTeam& team = *teams.at(position);
        while (std::ssize(team.HeroIds) < heroesPerTeam && !IdleHero().empty()) AddHero(driver, position, team);
        // Comes before the choice, so that the team's own soldiers can count as free again.
        if (team.UnitCount > 0) driver.TapUi(OnCard(position, "RemoveSoldiers"));
        AddBestSoldiers(driver, position, team);
    }
    driver.TapUi("PopupUnitFormation/Ok");
}

void DissolveTeams(Driver& driver) {
    driver.OpenBy("PanelMapPlay/Teams", "PopupUnitFormation");
    // Slot 0 is tapped each time, as the remaining teams move up.
    for (size_t left = PlayInfo::Inst()->UnitTeams().size(); left > 0; --left) driver.TapUi(OnCard(0, "RemoveTeam"));
    driver.TapUi("PopupUnitFormation/Ok");
}

bool AttackCell(Driver& driver, Vec3i cell) {
    SelectCell(driver, cell);
    driver.OpenBy("Info/Attack", "PopupEnemyBuildingInfo");
    driver.OpenBy("PopupEnemyBuildingInfo/Attack", "PopupUnitFormation");

    const auto info = PlayInfo::Inst();
    std::multimap<int, int, std::greater<>> positionsByPower;
    // Teams without soldiers are passed over but still counted, to keep positions equal to card
    // numbers: powers of 300, none and 500 tap card 2, then card 0.
    for (int position = 0; const auto& team : info->UnitTeams()) {
        if (team->UnitCount > 0) positionsByPower.emplace(ORVAExtension::GetTeamPower(*team), position);
        ++position;
    }
    for (const auto& [power, position] : positionsByPower) driver.TapUi(OnCard(position, "Select"));
    // What the game took as selected decides here, not the taps made.
    if (info->SelectedTeams().empty()) {
        driver.TapUi("PopupUnitFormation/Close");
        return false;
    }
    driver.OpenBy("PopupUnitFormation/Ok", "PopupCommon");
    driver.TapUi("PopupCommon/Button1");
    return true;
}

}  // namespace hexfief
