/*
 * Decides whether a stage can be played, and throws at the first rule that is broken. Check looks
 * at the Stage row and the player's castle, then at each mark by itself, then at each field that
 * has to be won, and last at whether the lord can reach the objects. The walks are flood fills by
 * Spread, which differ in the steps that their callers offer.
 */
#include <unordered_set>

#include "bake/stages/StagePlan.h"
#include "engine/core/Format.h"
#include "engine/navigation/HexGrid.h"
#include "game/map/TileRecord.h"

namespace hexfief {
namespace {

using Cells = std::unordered_set<Vec3i>;

MapObjectType ObjectTypeAt(const StageCell& cell, const TableSet& tables) {
    // A cell without a mark, a mark without an object and an unknown row end up as None alike.
    const auto* row = cell.mark ? tables.Find<MapObjectDataRow>(cell.mark->object) : nullptr;
    return row ? row->type : MapObjectType::None;
}

/// The cell that a portal's row names as "x,y". One that leads back to the start opens no new way.
Vec3i PortalTarget(const StageCell& portal, const TableSet& tables) {
    // Find is not tested for null, so call this only where ObjectTypeAt has said Portal.
    const std::string& value = tables.Find<MapObjectDataRow>(portal.mark->object)->value;
    // The portal's own cell is walkable and already reached, so a portal without a target passes
    // CheckMark and adds nothing to a walk.
    if (value.empty()) return portal.cell;
    const auto pieces = Split(value, ',');
    // A missing or unreadable number becomes -1. "4" gives (4, -1), which no plan holds as cells
    // count from 0, so CheckMark refuses it.
    const auto number = [&](size_t i) { return i < pieces.size() ? ParseInt(pieces[i]).value_or(-1) : -1; };
    return {number(0), number(1), 0};
}

/// Every cell that can be walked to from there, by the steps that `next` offers.
Cells Spread(const StagePlan& plan, Vec3i from, const std::function<std::vector<Vec3i>(const StageCell&)>& next) {
    // The start must be a cell of the plan, since At is dereferenced for it.
    Cells reached{from};
    for (std::vector open{from}; !open.empty();) {
        const StageCell& cell = *plan.At(open.back());
        open.pop_back();
        for (const Vec3i step : next(cell)) {
            const StageCell* to = plan.At(step);
            // Sea and blocked ground are dropped here, so `next` may offer any position. A cell is
            // pushed only when first reached, which ends the walk even where steps form a circle.
            if (to && !to->ground.blocked && reached.insert(step).second) open.push_back(step);
        }
    }
    return reached;
}

std::vector<Vec3i> Around(const StageCell& cell) {
    const auto around = HexGrid::Neighbours(cell.cell);
    return {around.begin(), around.end()};
}

// Finds the single marked cell that passes the test. With none the error gets the stage's place,
// with several that of the second cell.
const StageCell& TheOne(const StagePlan& plan, const std::string& what,
                        const std::function<bool(const StageCell&)>& test) {
    // The mark is tested first, so that `test` may dereference it.
    const auto found = plan.Where([&](const StageCell& cell) { return cell.mark && test(cell); });
    if (found.empty()) throw ContentError(plan.where, Format("the stage needs {0}", what));
    if (found.size() > 1) found[1]->Fail(Format("the stage already has {0}", what));
    return *found[0];
}

void CheckMark(const StagePlan& plan, const StageCell& cell, const TableSet& tables) {
    const StageMark& mark = *cell.mark;
    if (cell.ground.blocked) cell.Fail("nothing can stand on " + cell.ground.id);
    // Each flag counts as 0 or 1: a building with an entry adds up to 2 and fails.
    if (!mark.building.empty() + !mark.object.empty() + mark.entry > 1) {
        cell.Fail("a building, an object and an entry each need a cell of their own");
    }
    if (!mark.troop.empty() && mark.object.empty()) cell.Fail("a troop needs an object to guard");
    // Any owner's castle will do, as the faction is not asked for.
    const auto isItsCastle = [&](const StageCell& other) {
        return other.field == cell.field && other.building &&
               other.building->buildingType == BuildingTileType::MainCastle;
    };
    if (mark.slot > 0 && plan.Where(isItsCastle).empty()) cell.Fail("a slot needs a castle in its own field");
    if (ObjectTypeAt(cell, tables) == MapObjectType::Portal) {
        const StageCell* target = plan.At(PortalTarget(cell, tables));
        if (!target || target->ground.blocked) cell.Fail("the portal leads to no ground that can be walked on");
    }
}

// For a field that the player has to win: one entry, one main outpost, and a way between them.
void CheckField(const StagePlan& plan, int field) {
    const StageCell& entry = TheOne(plan, Format("an entry in field {0}", field),
                                    [&](const StageCell& cell) { return cell.field == field && cell.mark->entry; });
    const StageCell& main = TheOne(plan, Format("a main outpost in field {0}", field),
                                   [&](const StageCell& cell) { return cell.field == field && cell.mark->main; });
    // `main` can be set on a mark without a building, so the null test must come first.
    if (!main.building || main.faction != FactionType::Enemy ||
        !BuildingKind::IsStronghold(main.building->buildingType)) {
        main.Fail("a main outpost is a castle, fortress, camp or post of the enemy");
    }
    if (main.mark->spawn.empty()) main.Fail("a main outpost needs a spawn, as it only falls in a battle");
    // Squads gather by offsets that are the true neighbours only on such a row.
    if (entry.cell.y % 2 == 0) entry.Fail("an entry must lie on an indented row");
    for (const Vec3i neighbour : Around(entry)) {
        const StageCell* other = plan.At(neighbour);
        // Sea beside the entry is allowed; only land of another field is refused.
        if (other && other->field != field) entry.Fail("the cells around an entry must lie in its field");
    }
    // A cell of another field may be reached but offers no steps, so the walk never passes through
    // it. The way to the main outpost thus lies wholly in this field.
    const auto withinField = [&](const StageCell& cell) {
        return cell.field == field ? Around(cell) : std::vector<Vec3i>();
    };
    if (!Spread(plan, entry.cell, withinField).contains(main.cell))
        main.Fail("no way within the field leads here from its entry");
}

}  // namespace

void StagePlan::Check(const TableSet& tables) const {
    const auto* row = tables.Find<StageDataRow>(id);
    if (!row) throw ContentError(where, Format("there is no Stage row '{0}'", id));
    // Fields up to defaultFieldIdx belong to the player from the start. Home is -1 and so passes
    // with a default of 0.
    if (Seat()->field > row->defaultFieldIdx)
        Seat()->Fail("the player's castle must lie in a field that is his at first");

    const auto marked = Where([](const StageCell& cell) { return cell.mark.has_value(); });
    for (const StageCell* cell : marked) CheckMark(*this, *cell, tables);
    // With a default of 0 and a last field of 3, fields 1, 2 and 3 are checked. A number left out
    // in the drawing fails here for want of an entry.
    for (int field = row->defaultFieldIdx + 1; field <= LastField(); ++field) CheckField(*this, field);

    const StageCell& start = TheOne(*this, "a starting point", [&](const StageCell& cell) {
        return ObjectTypeAt(cell, tables) == MapObjectType::StartingPoint;
    });
    // Borders between fields don't stop this walk. A portal adds a step from its own cell to its
    // target, but none back.
    const Cells reached = Spread(*this, start.cell, [&](const StageCell& cell) {
        std::vector<Vec3i> steps = Around(cell);
        if (ObjectTypeAt(cell, tables) == MapObjectType::Portal) steps.push_back(PortalTarget(cell, tables));
        return steps;
    });
    for (const StageCell* cell : marked) {
        if (!cell->mark->object.empty() && !reached.contains(cell->cell)) cell->Fail("the lord cannot get here");
    }
}

}  // namespace hexfief
