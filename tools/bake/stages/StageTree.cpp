/*
 * Builds the template document of a stage from its plan. Document walks the cells and hangs nodes
 * on named layers: each cell gives a terrain node, and its mark may add a building, an entry, a
 * spawn spot or an object. Placed makes a node with a template and a position, Tile adds the field
 * and height to it, and Terrain and Building add what is theirs. Each field also gets a cover of
 * clouds and its place in the lists of entries and main outposts.
 */
#include "bake/stages/StagePlan.h"
#include "engine/core/Format.h"
#include "engine/navigation/HexGrid.h"
#include "game/map/TilemapManager.h"

namespace hexfief {
namespace {

/// How far from the castle quests put their sites.
constexpr int kSiteReach = 5;

/// Turns a plan into a tree of the templates in content/templates/Tiles.yaml.
class StageTree {
public:
    explicit StageTree(const StagePlan& plan) : plan(plan) {}

    Json Document() const {
        Json layers = Json::object();
        // The first node creates its layer and the "children" list, so a layer without nodes is
        // absent from the override.
        const auto add = [&](const char* layer, Json node) { layers[layer]["children"].push_back(std::move(node)); };
        // The first castle is the one that the rules take for the player's seat.
        add("Buildings", Building(*plan.Seat()));
        for (const auto& [position, cell] : plan.cells) {
            add("Terrain", Terrain(cell));
            if (!cell.mark) continue;
            const StageMark& mark = *cell.mark;
            // The seat was added before the loop and must not appear twice. Comparing addresses
            // works because both are cells of the same plan.
            if (cell.building && &cell != plan.Seat()) add("Buildings", Building(cell));
            if (mark.entry) add("Battle", Tile(cell, "Tiles/Entry", Json::object()));
            if (!mark.spawn.empty()) add("StartPositions", Tile(cell, "Tiles/SpawnSpot", {{"id", mark.spawn}}));
            if (mark.object.empty()) continue;
            add("--MapObjects--", Placed(cell, "Tiles/Object", {{"id", mark.object}, {"troop", mark.troop}}));
        }

        // The index in these lists is the field's number, so each gets one item per field, even
        // where a field has no entry or main outpost.
        Json covers, entries, mains;
        for (int field = 0; field <= plan.LastField(); ++field) {
            add("Covers", Cover(field));
            covers.push_back(CoverName(field));
            entries.push_back(CellOf(field, &StageMark::entry));
            mains.push_back(CellOf(field, &StageMark::main));
        }
        return {{"name", plan.id},
                {"include", "Tiles/Stage"},
                {"with", {{"covers", covers}, {"entries", entries}, {"mains", mains}}},
                {"override", layers}};
    }

private:
    static std::string CoverName(int field) { return Format("Cover{0}", field); }
    /// The same for a cell in every bake, so that a change elsewhere leaves its looks alone.
    static size_t Pick(const StageCell& cell, size_t count) { return (Hash(ToText(cell.cell)) >> 24) % count; }

    // `role` picks which flag of the mark to look for. Without such a cell the result is (0, 0,
    // 0), as for the fields held at first, from which Check asks neither entry nor main outpost.
    Json CellOf(int field, bool StageMark::* role) const {
        const auto found =
            plan.Where([&](const StageCell& cell) { return cell.field == field && cell.mark && *cell.mark.*role; });
        const Vec3i cell = found.empty() ? Vec3i(0) : found[0]->cell;
        return {cell.x, cell.y, cell.z};
    }

    /// `test` gets null for the sea.
    bool AnyAround(const StageCell& cell, const std::function<bool(const StageCell*)>& test) const {
        return std::ranges::any_of(HexGrid::Neighbours(cell.cell), [&](Vec3i other) { return test(plan.At(other)); });
    }

    Json Placed(const StageCell& cell, const std::string& address, Json arguments) const {
        // The grid gives x and z; the height comes from the ground's level, so everything on a
        // cell stands at its ground's height.
        const Vec3 centre = HexGrid::CellToLocal(cell.cell, pitch);
        return {{"include", address},
                {"with", std::move(arguments)},
                {"position", {centre.x, elevationUnit * float(cell.ground.height), centre.z}}};
    }

    Json Tile(const StageCell& cell, const std::string& address, Json arguments) const {
        Json node = Placed(cell, address, std::move(arguments));
        // The same height as in the position, here as a level, so both must come from this cell.
        node["components"]["TileObject"] = {{"fieldIdx", cell.field}, {"elevationLevel", cell.ground.height}};
        return node;
    }

    Json Terrain(const StageCell& cell) const {
        const StageGround& ground = cell.ground;
        const bool isSlot = cell.mark && cell.mark->slot > 0;
        // Any mark asks for the bare model, an entry too; ground without one keeps a picked model.
        const bool isBare = cell.mark && !ground.bare.empty();
        // Sea has no cell, hence the null test; wet ground makes its neighbours coast just as sea
        // does.
        const bool isCoast = AnyAround(cell, [](const StageCell* other) { return !other || other->ground.wet; });
        // "blocked" replaces the ground's own tag. Foam goes to the dry side of a coast only. The
        // depth is the cell's height turned negative, which leads from its top back down to level
        // 0.
        Json node = Tile(cell, isSlot ? "Tiles/Slot" : "Tiles/Ground",
                         {{"id", ground.id},
                          {"tag", ground.blocked       ? "blocked"
                                  : ground.tag.empty() ? ground.id
                                                       : ground.tag},
                          {"model", isBare ? ground.bare : ground.models.at(Pick(cell, ground.models.size()))},
                          {"foam", isCoast && ground.foam && !ground.wet},
                          {"depth", -elevationUnit * float(ground.height)}});
        if (ground.blocked) node["layer"] = "HEXTILE_OBSTACLE";

        // A square in grid coordinates, not a distance in steps: with the castle at (8, 8) it
        // spans 3 to 13 both ways.
        const Vec3i offset = glm::abs(cell.cell - plan.Seat()->cell);
        if (isSlot) {
            // A slot gets its tier at any distance. Unmarked cells near the castle get level 0,
            // and the rest get no TileProperty.
            node["components"]["TileProperty"] = {{"level", cell.mark->slot}};
        } else if (!cell.mark && std::max(offset.x, offset.y) <= kSiteReach) {
            node["components"]["TileProperty"] = {{"level", 0}};
        }
        return node;
    }

    // Needs a cell with a building; ReadMark sets that together with the mark, so both can be
    // dereferenced.
    Json Building(const StageCell& cell) const {
        const BuildingDataRow& row = *cell.building;
        // An enemy stronghold is wrapped in the outpost template, which gets the prefab as an
        // argument. For other buildings the prefab is itself the template.
        const bool isOutpost = cell.faction == FactionType::Enemy && BuildingKind::IsStronghold(row.buildingType);
        Json node = isOutpost ? Tile(cell, "Tiles/Outpost", {{"building", row.prefab}, {"id", row.id}})
                              : Tile(cell, row.prefab, Json::object());
        node["components"]["TileProperty"] = {{"level", row.level},
                                              {"faction", EnumName(cell.faction)},
                                              {"enemyLevel", cell.mark->enemyLevel},
                                              {"partOfDomain", cell.faction == FactionType::Player}};
        return node;
    }

    /// While that field is the next to be won, a bank of cloud lies along the edge of those beyond it.
    Json Cover(int field) const {
        Json clouds = Json::array();
        for (const auto& [position, cell] : plan.cells) {
            // For field 1, a cell of field 2 that touches field 1 is an edge, but one with only
            // fields 2 and 3 around it is not. Sea does not count as a neighbour.
            const bool isEdge = cell.field > field &&
                                AnyAround(cell, [&](const StageCell* other) { return other && other->field <= field; });
            // Marked cells stay free of clouds. The variant runs from 1 to 3.
            if (isEdge && !cell.mark) clouds.push_back(Placed(cell, "Tiles/Cloud", {{"variant", Pick(cell, 3) + 1}}));
        }
        return {{"name", CoverName(field)}, {"active", false}, {"children", clouds}};
    }

    const StagePlan& plan;
    // Taken from default-built objects, so the baked positions follow the defaults of the game's
    // own classes.
    const float pitch = HexGrid().pitch;
    const float elevationUnit = TilemapManager().elevationUnit;
};

}  // namespace

Json StagePlan::ToDocument() const { return StageTree(*this).Document(); }

}  // namespace hexfief
