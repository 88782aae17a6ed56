#pragma once

#include "engine/navigation/HexGrid.h"

namespace hexfief {

/// Makes the cell under its object a node of the `GridGraph` above it, at the object's height. Changes take effect at
/// the next scan.
class GraphUpdate final : public Component {
public:
    static void Describe(Schema<GraphUpdate>& schema);

    /// One of the graph's `tags`; empty for the first.
    std::string tag;
    /// Added to the cost of entering the cell. A step of one world unit costs 1000.
    int penaltyDelta = 0;
};

struct GraphNode {
    Vec3i cell{0};
    /// The cell's centre.
    Vec3 position{0};
    /// An index into the graph's `tags`.
    int tag = 0;
    int penalty = 0;
    bool walkable = true;
};

/// The result of a search. Without an error it has a node for every cell from the start to the goal, both included.
struct GridPath {
    float Length() const { return PolylineLength(points); }

    bool error = true;
    std::vector<GraphNode> nodes;
    /// The nodes' positions.
    std::vector<Vec3> points;
};

/// The walkable cells of the `HexGrid` on the same object, gathered from the `GraphUpdate`s beneath it.
class GridGraph final : public Component {
public:
    static void Describe(Schema<GridGraph>& schema);
    /// The one enabled last, while it is enabled.
    static Ref<GridGraph> Active();

    /// Reads every `GraphUpdate` again, hidden ones too. The first search scans by itself if nobody has.
    void Scan();
    /// The cheapest way between the walkable nodes nearest to the two points; an error when there is none.
    /// `tagPenalties`, by tag index, add to the cost of entering a node.
    GridPath FindPath(Vec3 from, Vec3 to, std::span<const int> tagPenalties = {});
    float NodeSize() const { return Get<HexGrid>()->pitch; }
    /// Throws for a name that is not in `tags`.
    int TagIndex(std::string_view name) const;

    std::vector<std::string> tags;
    /// Nobody walks on these.
    std::vector<std::string> blockedTags;
    /// Added to the height of every node.
    float heightOffset = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// -1 when no node is walkable.
    int NearestWalkable(Vec3 position) const;

    std::vector<GraphNode> nodes;
    std::unordered_map<Vec3i, int> nodeAt;
};

}  // namespace hexfief
