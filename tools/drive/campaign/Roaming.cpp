#include "drive/MapDriving.h"
#include "drive/campaign/Play.h"
#include "engine/core/Format.h"
#include "engine/navigation/GridGraph.h"
#include "engine/navigation/HexGrid.h"
#include "game/map/MapObject.h"
#include "game/map/MapPlayManager.h"
#include "game/map/Player.h"
#include "game/player/StaminaManager.h"
#include "game/tables/TD.h"
#include "game/ui/UIManager.h"

namespace hexfief {
namespace {

/// The squad's power over an army's: for one that may be left alone, and for one that a quest names.
constexpr float kSafeOdds = 1.6f;
constexpr float kBoldOdds = 1.1f;
constexpr float kGrowthAfterDefeat = 1.1f;
/// A squad that has not grown by this share in so many seconds has stopped growing, and goes at these odds.
constexpr float kGoodGrowth = 1.05f;
constexpr float kSecondsToGrow = 5 * 60;
constexpr float kStalledOdds = 0.9f;
/// With less, a long walk is not begun.
constexpr float kStaminaToSetOut = 25;

using Route = std::vector<Vec3i>;
using Objects = std::unordered_map<Vec3i, Ref<MapObject>>;

Player& Avatar() { return *MapPlayManager::Inst()->player; }
float Stamina() { return StaminaManager::Inst()->Stamina(); }

/// Those at which a walk stops.
Objects UnusedObjects() {
    Objects objects;
    for (const auto& object : Map().trsMapObjects->GetAllInChildren<MapObject>()) {
        if (!object->IsUsed()) objects[object->Pos()] = object;
    }
    return objects;
}

int GuardPower(const MapObject& object) {
    int power = 0;
    for (const auto& [id, count] : *object.Monsters()) power += TD::CombatUnit(id)->power * count;
    return object.StrMonsterId().empty() ? 0 : power;
}

bool Dares(const Play& play, const MapObject& object, float odds) {
    const float least =
        std::max(float(GuardPower(object)) * odds, float(ValueOr(play.powerTried, object.Pos())) * kGrowthAfterDefeat);
    return object.StrMonsterId().empty() || float(Info().GetSquadPower()) >= least;
}

bool IsPortal(const MapObject& object) { return object.Data().type == MapObjectType::Portal; }

Vec3i ExitOf(const MapObject& portal) {
    const auto numbers = Split(portal.Data().value, ',');
    if (numbers.size() != 2) return Map().GetStartPointPos();
    return {ParseInt(numbers[0]).value(), ParseInt(numbers[1]).value(), 0};
}

/// Nothing for a cell that cannot be entered.
std::optional<float> StepCost(Vec3i cell) {
    const Ref<TileObject> ground = Map().GetTerrainTile(cell);
    if (!ground || !ground->gus || std::ranges::count(GridGraph::Active()->blockedTags, ground->gus->tag) > 0)
        return {};
    return std::max(float(ground->gus->penaltyDelta) / 1000, 1.0f);
}

/// The cells from the lord's to the nearest wanted object, and their cost. After a portal comes its exit.
std::pair<Route, float> FindRoute(const Objects& objects, const std::function<bool(const MapObject&)>& isWanted,
                                  const std::function<bool(const MapObject&)>& isPassable) {
    const Vec3i start = Avatar().Pos();
    std::unordered_map<Vec3i, Vec3i> cameFrom;
    // A cell and the one before it, by cost.
    std::multimap<float, std::pair<Vec3i, Vec3i>> open{{0.0f, {start, start}}};
    while (!open.empty()) {
        const auto [cost, step] = *open.begin();
        const auto [cell, previous] = step;
        open.erase(open.begin());
        if (!cameFrom.try_emplace(cell, previous).second) continue;
        const Ref<MapObject> object = cell == start ? nullptr : ValueOr(objects, cell);
        if (object && isWanted(*object)) {
            Route route{cell};
            while (route.front() != start) route.insert(route.begin(), cameFrom.at(route.front()));
            return {route, cost};
        }
        if (object && !isPassable(*object)) continue;
        if (object && IsPortal(*object)) {
            open.insert({cost, {ExitOf(*object), cell}});
            continue;
        }
        for (const Vec3i next : HexGrid::Neighbours(cell)) {
            if (const auto more = StepCost(next)) open.insert({cost + *more, {next, cell}});
        }
    }
    return {};
}

/// The farthest cell of the route, up to its first object, to which the game's own path passes no object.
Vec3i NextStop(const Route& route, const Objects& objects) {
    const auto isObject = [&](Vec3i cell) { return objects.contains(cell); };
    auto stop = std::find_if(route.begin() + 1, route.end() - 1, isObject);
    for (; stop > route.begin() + 1; --stop) {
        const auto nodes = GridGraph::Active()->FindPath(Map().CellToGround(route[0]), Map().CellToGround(*stop)).nodes;
        if (nodes.size() > 1 && std::ranges::none_of(nodes.begin() + 1, nodes.end() - 1, isObject, &GraphNode::cell))
            break;
    }
    return *stop;
}

void Walk(Play& play, Vec3i cell) {
    Driver& driver = play.driver;
    TapCell(driver, cell);
    driver.Wait(driver.secondsToThink);
    if (!Avatar().IsWalking()) TapCell(driver, cell);
    if (!Avatar().IsWalking() && Avatar().Pos() != cell)
        throw DriveError(Format("the lord does not set out for {0}", cell));
    if (!driver.Until([] { return !Avatar().IsWalking(); }, 120)) throw DriveError("the lord never arrives");
    // The camera comes after him.
    driver.Wait(0.5f);
}

/// `wantedOdds` are those for the wanted object itself, and the others' are `odds`.
bool Approach(Play& play, const std::function<bool(const MapObject&)>& isWanted, float odds, float mostStamina,
              bool passesPortals = true, std::optional<float> wantedOdds = {}) {
    const Objects objects = UnusedObjects();
    const auto isPassable = [&](const MapObject& object) {
        return Dares(play, object, odds) && (passesPortals || !IsPortal(object));
    };
    const auto isGoal = [&](const MapObject& object) {
        return isWanted(object) && Dares(play, object, wantedOdds.value_or(odds));
    };
    const auto [route, cost] = FindRoute(objects, isGoal, isPassable);
    if (route.empty() || cost > mostStamina || Stamina() < std::min(cost + 1, kStaminaToSetOut)) return false;
    const Vec3i stop = NextStop(route, objects);
    const std::string goal = objects.at(route.back())->ObjectId();
    Walk(play, stop);
    play.journal.Did("walk", Format("{0} for {1}", stop, goal));
    return true;
}

bool HasStoppedGrowing(Play& play, const std::string& troopId) {
    const int power = Info().GetSquadPower();
    if (play.growth.troopId != troopId || float(power) >= float(play.growth.power) * kGoodGrowth)
        play.growth = {troopId, power, play.journal.Seconds()};
    return play.journal.Seconds() > play.growth.seconds + kSecondsToGrow;
}

}  // namespace

bool WalkToObject(Play& play, const std::function<bool(const MapObject&)>& isWanted, float mostStamina,
                  bool passesPortals) {
    return Approach(play, isWanted, kSafeOdds, mostStamina, passesPortals);
}

bool Roam(Play& play, float mostStamina, bool passesPortals) {
    const auto isWorthIt = [](const MapObject& object) {
        const MapObjectDataRow& row = object.Data();
        if (Map().GetTerrainTile(object.Pos())->fieldIdx > Info().ClearFieldIdx() + 1) return false;
        if (row.type == MapObjectType::SetStamina) return Stamina() < StaminaManager::Inst()->MaxStamina() / 2;
        return row.type != MapObjectType::Portal && row.type != MapObjectType::StartingPoint;
    };
    return WalkToObject(play, isWorthIt, mostStamina, passesPortals);
}

bool GatherShortfall(Play& play) {
    if (!play.savings) return false;
    constexpr MapObjectType kPiles[] = {MapObjectType::ItemGold, MapObjectType::ItemWood, MapObjectType::ItemIron};
    const std::array have{Info().Gold(), Info().Wood(), Info().Iron()};
    const auto lack = [&](size_t i) { return play.savings->amounts.at(i) - float(have.at(i)); };
    const size_t most = std::ranges::max(std::views::iota(size_t(0), have.size()), {}, lack);
    if (lack(most) <= 0) return false;
    return WalkToObject(
        play, [&](const MapObject& object) { return object.Data().type == kPiles[most]; }, kAnyDistance, false);
}

bool Hunt(Play& play, const std::string& troopId) {
    const auto isPrey = [&](const MapObject& object) { return object.StrMonsterId() == troopId; };
    // A careless player goes for it whatever the odds, but round the others where there is a way.
    if (play.options.isCareless) {
        if (Approach(play, isPrey, kSafeOdds, kAnyDistance, true, 0) || Approach(play, isPrey, 0, kAnyDistance))
            return true;
    } else {
        // Waiting does not make a squad that has stopped growing more of a match: the player then goes at nearly
        // even odds, whatever the last try gave, and again each time that a while has passed since he last lost.
        const bool hasStopped = HasStoppedGrowing(play, troopId);
        if (hasStopped && play.journal.Seconds() > play.journal.LastLost(Fight::Combat) + kSecondsToGrow) {
            if (play.IsDue("stopped growing for " + troopId, kSecondsToGrow))
                play.journal.Note(Format("the squad stopped growing at power {0}", play.growth.power));
            const Objects objects = UnusedObjects();
            std::erase_if(play.powerTried, [&](const auto& tried) {
                const Ref<MapObject> object = ValueOr(objects, tried.first);
                return object && isPrey(*object);
            });
        }
        if (Approach(play, isPrey, kBoldOdds, kAnyDistance, true, hasStopped ? kStalledOdds : kBoldOdds)) return true;
    }
    const bool isTired = Stamina() < kStaminaToSetOut;
    return !isTired && (Organise(play) || DrawFree(play) || DrawPaid(play));
}

bool Charge(Play& play) {
    const auto isArmy = [](const MapObject& object) { return !object.StrMonsterId().empty(); };
    return Approach(play, isArmy, kSafeOdds, kAnyDistance, true, 0);
}

}  // namespace hexfief
