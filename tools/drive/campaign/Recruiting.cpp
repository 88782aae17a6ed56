#include "drive/campaign/Play.h"
#include "engine/core/Format.h"
#include "game/quest/QuestManager.h"
#include "game/screens/domain/Draws.h"
#include "game/screens/units/UnitSlots.h"
#include "game/tables/TD.h"
#include "game/ui/UIManager.h"

namespace hexfief {
namespace {

constexpr GachaGrade kGrades[] = {GachaGrade::Epic, GachaGrade::Rare, GachaGrade::Common};
constexpr int kReserveRoomKept = 10;
/// Less than this share of the squad's power is not worth opening the screen for.
constexpr float kLeastGain = 0.04f;

int ReserveRoom() { return Info().GetReserveCapacity() - TotalCount(Info().ReserveUnits); }

/// The power of each unit that the best squad would hold, falling.
std::vector<int> BestSquad() {
    std::vector<int> powers;
    for (const IdCounts* units : {&Info().SquadUnits, &Info().ReserveUnits}) {
        for (const auto& [id, count] : *units) powers.insert(powers.end(), count, TD::CombatUnit(id)->power);
    }
    std::ranges::sort(powers, std::greater());
    powers.resize(std::min(powers.size(), size_t(Info().PlayerLord->Command())));
    return powers;
}

/// Whether a draw of that grade usually brings a unit better than the weakest of the best squad, or the squad has room.
bool IsWorthDrawing(GachaGrade grade) {
    std::vector<int> tiers;
    for (const IdCounts* units : {&Info().SquadUnits, &Info().ReserveUnits}) {
        for (const auto& [id, count] : *units) tiers.insert(tiers.end(), count, TD::CombatUnit(id)->tier);
    }
    if (std::ssize(tiers) < Info().PlayerLord->Command()) return true;
    std::ranges::nth_element(tiers, tiers.begin() + Info().PlayerLord->Command() - 1, std::greater());
    constexpr float kMedian = 50;
    return Draws::TierOf(*Draws::Row(grade), kMedian) > tiers[Info().PlayerLord->Command() - 1];
}

void EnterDomain(Driver& driver) { driver.TapUi("PanelMapPlay/Menu/Domain"); }

/// Draws of that grade, one after the other, for as long as `wantsMore` holds.
bool Draw(Play& play, GachaGrade grade, const std::function<bool()>& wantsMore) {
    const auto goesOn = [&] { return ReserveRoom() > 0 && wantsMore(); };
    if (!goesOn()) return false;
    EnterDomain(play.driver);
    play.driver.TapUi(Format("PopupDomain/Draw{0}", grade));
    if (UIManager::IsOpened("PopupCommon")) play.driver.TapUi("PopupCommon/Button2");
    for (;;) {
        play.driver.UntilPanel("PopupGachaResults");
        play.journal.Did("draw", EnumName(grade));
        // The first recruit comes with a lesson.
        play.driver.Step(6);
        if (!goesOn() || UIManager::IsOpened("PopupFTUE")) return true;
        play.driver.TapUi("PopupGachaResults/TryMore");
    }
}

}  // namespace

bool DrawFree(Play& play) {
    const bool hasPile =
        Info().GetFreeGachaCount(GachaGrade::Common) >= Info().GetFreeGachaCapacity(GachaGrade::Common);
    return std::ranges::any_of(kGrades, [&](GachaGrade grade) {
        if (grade == GachaGrade::Common && !hasPile && !play.isOnQuest) return false;
        return Draw(play, grade, [grade] { return Info().GetFreeGachaCount(grade) > 0; });
    });
}

bool DrawPaid(Play& play) {
    constexpr int kMostAtOnce = 4;
    return std::ranges::any_of(kGrades, [&](GachaGrade grade) {
        Price price;
        price.amounts.at(size_t(grade)) = float(Draws::ShownPrice(*Draws::Row(grade)).amount);
        // Only the common draw is saved up for, and none is paid for that the squad has no place for.
        if (grade != GachaGrade::Common && !price.IsAffordable()) return false;
        if (!play.isOnQuest && !IsWorthDrawing(grade)) return false;
        // A few at a time, and the squad is arranged once after them; but never one more than the quest needs.
        int left = play.options.isCareless ? 1 : kMostAtOnce;
        const std::string quest = QuestManager::Inst()->CurrentQuestId();
        const auto isMet = [&] { return play.isOnQuest && QuestManager::Inst()->CanQuestClear(quest); };
        return Draw(play, grade, [&] { return left-- > 0 && play.Affords(price) && !isMet(); });
    });
}

bool Organise(Play& play) {
    const std::vector<int> best = BestSquad();
    const int gain = std::reduce(best.begin(), best.end()) - Info().GetSquadPower();
    if (float(gain) <= (play.isOnQuest ? 0 : float(Info().GetSquadPower()) * kLeastGain)) return false;
    const bool isFull = std::ssize(best) == Info().PlayerLord->Command();
    if (isFull && ReserveRoom() <= 0) return Disband(play);

    play.driver.OpenBy("PanelMapPlay/Hud/Squad", "PopupOrganization");
    // From the last slot, so that those before it keep their places.
    const IdCounts& squad = Info().SquadUnits;
    for (int slot = int(squad.size()) - 1, room = ReserveRoom(); isFull && slot >= 0 && room > 0; --slot) {
        const auto& [id, count] = *squad.nth(slot);
        if (TD::CombatUnit(id)->power > best.back()) continue;
        play.driver.TapUi(UIManager::GetExistPanel("PopupOrganization")
                              ->Object()
                              .GetAllInChildren<ItemUnitSlot>()
                              .at(slot)
                              ->Object());
        play.driver.OpenBy("PopupOrganization/ToReserve", "PopupUnitControl");
        play.driver.TapUi("PopupUnitControl/Confirm");
        room -= count;
    }
    play.driver.TapUi("PopupOrganization/Auto");
    play.driver.TapUi("PopupOrganization/Confirm");
    play.journal.Did("organise", ToText(Info().GetSquadPower()));
    return true;
}

bool Disband(Play& play) {
    if (ReserveRoom() > kReserveRoomKept) return false;
    EnterDomain(play.driver);
    play.driver.OpenBy("PopupDomain/Disband", "PopupUnitDelete");
    play.driver.TapUi("PopupUnitDelete/SelectAll");
    play.driver.OpenBy("PopupUnitDelete/Delete", "PopupCommon");
    play.driver.TapUi("PopupCommon/Button1");
    play.journal.Did("disband");
    return true;
}

bool BuyDomainObject(Play& play) {
    const auto& rows = LocalDb::GetEnumerable<DomainObjectDataRow>();
    // The one that the list selects as it opens.
    const auto next = std::ranges::find_if(
        rows, [](const DomainObjectDataRow* row) { return row->domainGemUse > 0 && !Info().HasDomainObject(row->id); });
    if (next == rows.end()) return false;
    const DomainObjectDataRow& row = **next;
    if (Info().PlayerLord->Level < row.reqLordLevel || Info().Jewel() < row.domainGemUse) return false;
    if (!play.Affords({{float(row.domainGoldUse), float(row.domainWoodUse), float(row.domainIronUse)}})) return false;

    int plot = 0;
    while (Info().DomainObjects.contains(plot)) ++plot;
    EnterDomain(play.driver);
    play.driver.OpenBy(Format("PopupDomain/Plot{0}", plot), "PopupDomainBuildingList");
    play.driver.TapUi("PopupDomainBuildingList/Build");
    play.journal.Did("buy", row.id);
    return true;
}

}  // namespace hexfief
