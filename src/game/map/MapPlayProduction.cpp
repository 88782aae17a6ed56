// The countdowns of MapPlayManager: soldier orders and free draws. Each moves in steps of one second.

#include "engine/core/Format.h"
#include "game/framework/EventManager.h"
#include "game/map/MapPlayManager.h"
#include "game/map/TilemapManager.h"
#include "game/player/PlayInfo.h"
#include "game/tables/TD.h"

namespace hexfief {
namespace {

constexpr std::string_view kRareDrawObject = "domain_11";
constexpr std::string_view kEpicDrawObject = "domain_12";

// The count is raised before the event goes out, so listeners read the new number.
void GrantTicket(GachaGrade grade) {
    PlayInfo::Inst()->AddFreeGachaCount(grade, 1);
    PlayInfo::Inst()->SetDirty();
    EventManager::RequestEvent(GameEvent::FreeGachaUpdate);
}

}  // namespace

void MapPlayManager::StartCountdowns() {
    const auto info = PlayInfo::Inst();
    // Orders under way when the last map closed go on where they stood.
    const OrderedMap<std::string, float> orders = info->ProdSoldiersTimeLeft;
    // Loops over a copy, because ProduceSoldiers changes and erases entries of the saved map.
    for (const auto& [unitId, time] : orders) {
        // An order that already has a countdown keeps it. This runs with every AllTilesLoaded, and
        // a second countdown would shorten the same order twice as fast.
        if (!soldierSteps[unitId]) soldierSteps[unitId] = Run(ProduceSoldiers(unitId, time), WhenHidden::Pause);
    }
    // Tents start their period over here, whatever was left of it. The rare and epic draws below
    // start only when no ticket of their grade is waiting.
    for (const auto& [slot, tent] : info->DomainTents) StartProdFreeCommonGacha(slot);
    if (info->FreeRareGachaCount == 0) StartProdFreeRareGacha();
    if (info->FreeEpicGachaCount == 0) StartProdFreeEpicGacha();
}

void MapPlayManager::StartProdSoldier(const std::string& unitId, int count, float time) {
    const auto info = PlayInfo::Inst();
    // Replaces an order of the same unit instead of adding to it: 5 followed by 3 leaves 3, with
    // the new time.
    info->ProdSoldiersCount[unitId] = count;
    info->ProdSoldiersTimeLeft[unitId] = time;
    // Saved with its cost.
    info->SetDirty();
    // The old countdown has to end first, or it would go on writing its own time and deliver the
    // new order early.
    soldierSteps[unitId].Stop();
    soldierSteps[unitId] = Run(ProduceSoldiers(unitId, time), WhenHidden::Pause);
    EventManager::RequestEvent(GameEvent::UI_ProducingUnits);
}

// Takes the id by value, since the sequence outlives the caller's string. A time of 2.5 goes to
// 1.5, 0.5 and -0.5, so it takes three seconds; a time of 0 still takes one.
Sequence MapPlayManager::ProduceSoldiers(std::string unitId, float time) {
    const auto info = PlayInfo::Inst();
    do {
        co_await Seconds(1);
        // Saved with the next save of the player, at the latest when the game is left.
        info->ProdSoldiersTimeLeft[unitId] = --time;
        EventManager::RequestEvent(GameEvent::UI_SetTimeLeft);
    } while (time > 0);

    // The count is read before it is erased below. Units and erasure then share one SetDirty, so
    // no save requested here holds an order both delivered and pending.
    if (const int count = ValueOr(info->ProdSoldiersCount, unitId)) {
        info->AddUnit(unitId, count + GetHeroBonus(unitId, count));
    }
    info->ProdSoldiersCount.erase(unitId);
    info->ProdSoldiersTimeLeft.erase(unitId);
    info->SetDirty();
    if (info->ProdSoldiersTimeLeft.empty()) EventManager::RequestEvent(GameEvent::UI_ProducingEnd);
}

// Adds up heroEffect2 as percent over the player's matching barracks that have a hero: 10 and 15
// give 0.25, so an order of 22 yields 5.5 before ToInt. ProduceSoldiers asks at delivery, so the
// heroes posted at that moment count.
int MapPlayManager::GetHeroBonus(const std::string& unitId, int count) {
    const auto* unit = TD::Unit(unitId);
    const BuildingTileType type = unit ? BuildingKind::BarracksOf(unit->unitType) : BuildingTileType::None;
    if (type == BuildingTileType::None) return 0;
    float bonus = 0;
    for (const auto& tile : TilemapManager::Inst()->GetAllBuildingOfType(type, FactionType::Player)) {
        const auto* row = tile->Property()->TileBuildingData();
        if (row && tile->Property()->IsArrangedHero()) bonus += row->heroEffect2 * 0.01f;
    }
    return ToInt(bonus * float(count));
}

float MapPlayManager::TentPeriod(int tentIndex) {
    // Slots count from 0 but the config keys from 1: slot 0 reads free_gacha_production_time_1.
    return TD::Config_Float(Format("free_gacha_production_time_{0}", tentIndex + 1));
}

void MapPlayManager::StartProdFreeCommonGacha(int tentIndex) {
    // The slot comes in with an event and indexes fixed arrays, so one out of range is ignored.
    if (tentIndex < 0 || tentIndex >= kTentCount) return;
    corFreeCommonGacha[tentIndex].Stop();
    corFreeCommonGacha[tentIndex] = Run(ProduceCommonTickets(tentIndex), WhenHidden::Pause);
}

Sequence MapPlayManager::ProduceCommonTickets(int tentIndex) {
    for (;;) {
        float time = TentPeriod(tentIndex);
        do {
            co_await Seconds(1);
            FreeCommonGachaTimeLeft[tentIndex] = --time;
            // Granted before the event, so a listener told that the time is up finds the ticket
            // counted. The period is then read anew, and a fraction overshot is not carried over.
            if (time <= 0) GrantTicket(GachaGrade::Common);
            EventManager::RequestEvent(GameEvent::ProducingGacha, {tentIndex, time});
        } while (time > 0);
    }
}

void MapPlayManager::StartProdFreeRareGacha() {
    StartTicket(GachaGrade::Rare, kRareDrawObject, corFreeRareGacha, FreeRareGachaTimeLeft);
}

void MapPlayManager::StartProdFreeEpicGacha() {
    StartTicket(GachaGrade::Epic, kEpicDrawObject, corFreeEpicGacha, FreeEpicGachaTimeLeft);
}

void MapPlayManager::StartTicket(GachaGrade grade, std::string_view domainId, SequenceHandle& running,
                                 float& timeLeft) {
    const auto info = PlayInfo::Inst();
    // Without the domain object nothing happens, and a countdown already running is left as it is.
    if (!info->HasDomainObject(domainId)) return;
    running.Stop();
    running = Run(ProduceTicket(grade, float(info->GetDomainObjectEffect(domainId)), &timeLeft), WhenHidden::Pause);
}

// Grants a single ticket and ends, unlike the tents' endless loop. timeLeft points at a field of
// the manager, which has to outlive the sequence.
Sequence MapPlayManager::ProduceTicket(GachaGrade grade, float time, float* timeLeft) {
    do {
        co_await Seconds(1);
        *timeLeft = --time;
    } while (time > 0);
    GrantTicket(grade);
}

}  // namespace hexfief
