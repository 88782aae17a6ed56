#pragma once

#include "bake/tables/TableSet.h"
#include "engine/scene/Schema.h"
#include "game/tables/MapRows.h"

namespace hexfief {

/// What a letter of the land grid stands for. docs/stages.md describes this and the rest of the source form.
struct StageGround {
    static void Describe(Schema<StageGround>& schema);

    /// The TerrainTile row.
    std::string id;
    /// The path tag; `id` when empty.
    std::string tag;
    std::vector<std::string> models;
    /// The model under a building, a slot or an object.
    std::string bare;
    int height = 0;
    bool blocked = false;
    /// Water lies on it, so the land around it is coast.
    bool wet = false;
    /// Whether it needs foam added where it is coast.
    bool foam = true;
};

using StageLegend = OrderedMap<std::string, StageGround>;

/// What every stage is read against.
class StageSources {
    /// Takes the faults of the tables, which their own job reports.
    BakeJob unreported{FilePath()};

public:
    static constexpr std::string_view kLegendFile = "legend.yaml";

    /// Throws `ContentError` for a faulty legend.
    StageSources(const FilePath& content, Reader reader);

    TableSet tables{unreported};
    StageLegend legend;
};

/// What stands on a cell.
struct StageMark {
    static void Describe(Schema<StageMark>& schema);

    std::string building;
    std::optional<FactionType> faction;
    int enemyLevel = 1;
    /// Taking this building wins its field.
    bool main = false;
    /// The player's squads enter the field here.
    bool entry = false;
    std::string spawn;
    std::string object;
    std::string troop;
    /// The slot's tier, when the mark is a number.
    int slot = 0;
};

struct StageCell {
    Vec3i cell{0};
    StageGround ground;
    int field = 0;
    std::optional<StageMark> mark;
    /// The row of the mark's building, and who owns it.
    const BuildingDataRow* building = nullptr;
    FactionType faction = FactionType::Player;
    /// The file and line of its row.
    std::string where;

    bool IsPlayerCastle() const {
        return building && building->buildingType == BuildingTileType::MainCastle && faction == FactionType::Player;
    }
    [[noreturn]] void Fail(const std::string& reason) const;
};

/// A stage as its author drew it.
struct StagePlan {
    /// The field that is the player's before any is won.
    static constexpr int kHome = -1;

    /// Throws `ContentError`.
    static StagePlan Read(const Json& document, const StageSources& sources, Reader reader);
    /// Throws `ContentError` for the first thing that would keep the stage from being played.
    void Check(const TableSet& tables) const;
    /// The stage's map, as a template in source form.
    Json ToDocument() const;

    /// Null for sea.
    const StageCell* At(Vec3i cell) const;
    std::vector<const StageCell*> Where(const std::function<bool(const StageCell&)>& test) const;
    int LastField() const;
    /// The player's castle in the lowest field; null without one.
    const StageCell* Seat() const;

    std::string id;
    std::string where;
    /// Row by row from the south.
    OrderedMap<Vec3i, StageCell> cells;
};

}  // namespace hexfief
