#include "drive/ArmyDriving.h"

#include "drive/MapDriving.h"
#include "engine/core/Format.h"
#include "engine/ui/Slider.h"
#include "game/player/Formulas.h"
#include "game/player/PlayInfo.h"
#include "game/tables/TD.h"
#include "game/tables/VrbDataUtil.h"

namespace hexfief {
namespace {

/// Also waits for the panel to choose its first item.
void OpenBy(Driver& driver, const std::string& button, const std::string& panel) {
    driver.TapUi(button);
    driver.UntilPanel(panel, 2);
    driver.Step(2);
}

std::string OnCard(int position, std::string_view button) {
    return Format("PopupUnitFormation/ItemTeamSlot{0}/{1}", position, button);
}

/// Taps the slider near the count, and steps the rest of the way.
int ChooseCount(Driver& driver, int wanted) {
    const Ref<Slider> slider = Driver::Find("Stepper/Slider")->Get<Slider>();
    const auto count = float(std::min(wanted, int(slider->MaxValue())));
    const Rect rail = slider->Object().Find("Rail")->Rect().WorldRect();
    driver.Tap({Lerp(rail.min.x, rail.max.x, InverseLerp(0, slider->MaxValue(), count)), rail.Center().y});
    for (int off = int(count - slider->GetValue()); off != 0; off += off > 0 ? -1 : 1) {
        driver.TapUi(off > 0 ? "Stepper/Plus" : "Stepper/Minus");
    }
    return int(slider->GetValue());
}

const HeroDataRow* IdleHero() {
    const auto info = PlayInfo::Inst();
    for (const auto& [id, level] : info->Heroes()) {
        if (!info->IsHeroAssigned(id) && !info->IsHeroDispatched(id)) return TD::Hero(id);
    }
    return nullptr;
}

void AddHero(Driver& driver, int position, const HeroDataRow* hero) {
    OpenBy(driver, OnCard(position, "AddHero0"), "PopupSelectHero");
    driver.TapUi(VrbDataUtil::Name(hero));
    driver.TapUi("PopupSelectHero/Select");
}

void AddBestSoldiers(Driver& driver, int position, const UnitTeam& team) {
    const auto info = PlayInfo::Inst();
    const int lead = ORVAExtension::GetLeadCount(team);
    std::vector<int> powers;
    for (const auto& [id, owned] : info->Units()) {
        const int count = team.CanLead(TD::Unit(id)->unitType) ? std::min(info->GetFreeUnitCount(id), lead) : 0;
        powers.push_back(ORVAExtension::GetSoldiersPower({{id, count}}));
    }
    const auto best = std::ranges::max_element(powers);
    if (best == powers.end() || *best == 0) return;
    OpenBy(driver, OnCard(position, "AddSoldiers"), "PopupSelectUnit");
    driver.TapUi(Format("PopupSelectUnit/ItemUnit{0}", int(best - powers.begin())));
    driver.TapUi("PopupSelectUnit/Select");
}

}  // namespace

int OrderSoldiers(Driver& driver, int count, int offer) {
    OpenBy(driver, "PanelMapPlay/Train", "PopupMfgSoldiers");
    const auto item = Driver::Find(Format("ItemMfgUnitType{0}", offer));
    if (item) driver.TapUi(item);
    if (!item || !Driver::Find("PopupMfgSoldiers/Produce")->Get<Button>()->IsInteractable()) {
        driver.TapUi("PopupMfgSoldiers/Close");
        return 0;
    }
    const int ordered = ChooseCount(driver, count);
    driver.TapUi("PopupMfgSoldiers/Produce");
    return ordered;
}

void FormTeams(Driver& driver) {
    OpenBy(driver, "PanelMapPlay/Teams", "PopupUnitFormation");
    const auto& teams = PlayInfo::Inst()->UnitTeams();
    for (int position = 0; position < TD::Config_Int(TD::ID_max_squad_formation); ++position) {
        if (position == std::ssize(teams)) {
            if (!IdleHero()) break;
            driver.TapUi("ItemTeamSlotEmpty/AddTeam");
        }
        const UnitTeam& team = *teams.at(position);
        if (team.HeroIds.empty() && IdleHero()) AddHero(driver, position, IdleHero());
        if (team.UnitCount > 0) driver.TapUi(OnCard(position, "RemoveSoldiers"));
        AddBestSoldiers(driver, position, team);
    }
    driver.TapUi("PopupUnitFormation/Ok");
}

bool AttackCell(Driver& driver, Vec3i cell) {
    TapCell(driver, cell);
    OpenBy(driver, "Info/Attack", "PopupEnemyBuildingInfo");
    OpenBy(driver, "PopupEnemyBuildingInfo/Attack", "PopupUnitFormation");

    const auto info = PlayInfo::Inst();
    std::multimap<int, int, std::greater<>> positionsByPower;
    for (int position = 0; const auto& team : info->UnitTeams()) {
        if (team->UnitCount > 0) positionsByPower.emplace(ORVAExtension::GetTeamPower(*team), position);
        ++position;
    }
    for (const auto& [power, position] : positionsByPower) driver.TapUi(OnCard(position, "Select"));
    if (info->SelectedTeams().empty()) {
        driver.TapUi("PopupUnitFormation/Close");
        return false;
    }
    OpenBy(driver, "PopupUnitFormation/Ok", "PopupCommon");
    driver.TapUi("PopupCommon/Button1");
    return true;
}

}  // namespace hexfief
