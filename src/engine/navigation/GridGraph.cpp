/*
 * Builds a graph of hexagonal cells from the `GraphUpdate`s below its object and finds the
 * cheapest way through it with A*. `Scan` fills `nodes` and the index `nodeAt` together, and a
 * search relies on the two matching. `FindPath` scans if there are no nodes, picks the walkable
 * node nearest to each end, and spreads from the start over walkable neighbours until the goal is
 * settled. Costs are whole numbers.
 */
#include "engine/navigation/GridGraph.h"

#include <queue>

#include "engine/core/Roster.h"

namespace hexfief {
namespace {

constexpr float kCostPerUnit = 1000;

}  // namespace

HEXFIEF_COMPONENT(GraphUpdate);
HEXFIEF_COMPONENT(GridGraph);

void GraphUpdate::Describe(Schema<GraphUpdate>& schema) {
    schema.Field("tag", &GraphUpdate::tag);
    schema.Field("penaltyDelta", &GraphUpdate::penaltyDelta);
}

void GridGraph::Describe(Schema<GridGraph>& schema) {
    schema.Field("tags", &GridGraph::tags);
    schema.Field("blockedTags", &GridGraph::blockedTags);
    schema.Field("heightOffset", &GridGraph::heightOffset);
}

Ref<GridGraph> GridGraph::Active() { return Roster<GridGraph>::Newest(); }

void GridGraph::OnEnable() { Roster<GridGraph>::Add(this); }
void GridGraph::OnDisable() { Roster<GridGraph>::Remove(this); }

int GridGraph::TagIndex(std::string_view name) const {
    if (name.empty()) return 0;
    const auto found = std::ranges::find(tags, name);
    if (found == tags.end()) throw std::logic_error("the path graph has no tag '" + std::string(name) + "'");
    return int(found - tags.begin());
}

void GridGraph::Scan() {
    const HexGrid& grid = *Get<HexGrid>();
    nodes.clear();
    nodeAt.clear();
    for (const auto& update : Object().GetAllInChildren<GraphUpdate>(Search::All)) {
        const Vec3 place = update->Object().Position();
        const Vec3i cell = grid.WorldToCell(place);
        // Looked up before the cell is entered, so that an unknown tag throws while `nodes` and
        // `nodeAt` still match.
        const int tag = TagIndex(update->tag);
        // Updates in the same cell share a node: the first sets its height, the last its tag, and
        // penalties add up, so 200 and 300 make 500.
        const auto [entry, isNew] = nodeAt.emplace(cell, int(nodes.size()));
        if (isNew) {
            const Vec3 center = grid.CellToWorld(cell);
            nodes.push_back({cell, {center.x, place.y + heightOffset, center.z}});
        }
        GraphNode& node = nodes[entry->second];
        node.tag = tag;
        node.penalty += update->penaltyDelta;
        // The check for empty `tags` comes first because `TagIndex` gives 0 for an empty name even
        // then, and `tags[0]` would not exist.
        node.walkable = tags.empty() || std::ranges::find(blockedTags, tags[tag]) == blockedTags.end();
    }
}

int GridGraph::NearestWalkable(Vec3 position) const {
    int nearest = -1;
    float best = std::numeric_limits<float>::infinity();
    for (int i = 0; i < int(nodes.size()); ++i) {
        // Height is ignored, and on a tie the node scanned earlier wins.
        const float distance = glm::length((nodes[i].position - position) * Vec3(1, 0, 1));
        if (!nodes[i].walkable || distance >= best) continue;
        nearest = i;
        best = distance;
    }
    return nearest;
}

GridPath GridGraph::FindPath(Vec3 from, Vec3 to, std::span<const int> tagPenalties) {
    if (nodes.empty()) Scan();
    const int start = NearestWalkable(from), goal = NearestWalkable(to);
    if (start < 0 || goal < 0) return {};

    struct Visit {
        int64_t cost = std::numeric_limits<int64_t>::max();
        int previous = -1;
        bool closed = false;
    };
    using Candidate = std::pair<int64_t, int>;
    const int64_t stepCost = RoundToInt(NodeSize() * kCostPerUnit);
    std::vector<Visit> visits(nodes.size());
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open;
    visits[start].cost = 0;
    open.emplace(0, start);
    while (!open.empty() && !visits[goal].closed) {
        const int current = open.top().second;
        open.pop();
        // A node is queued again whenever a cheaper way to it turns up. The cheapest entry comes
        // out first, and later ones are skipped here.
        if (std::exchange(visits[current].closed, true)) continue;
        for (const Vec3i cell : HexGrid::Neighbours(nodes[current].cell)) {
            const auto next = nodeAt.find(cell);
            if (next == nodeAt.end() || !nodes[next->second].walkable) continue;
            const GraphNode& node = nodes[next->second];
            const int64_t tagPenalty = size_t(node.tag) < tagPenalties.size() ? tagPenalties[node.tag] : 0;
            // A negative sum counts as 0: penalties of 500 and -800 still leave the full step
            // cost. No step is therefore cheaper than the estimate below assumes, which keeps the
            // result the cheapest way.
            const int64_t cost = visits[current].cost + stepCost + std::max<int64_t>(node.penalty + tagPenalty, 0);
            if (cost >= visits[next->second].cost) continue;
            visits[next->second] = {cost, current};
            open.emplace(cost + stepCost * HexGrid::Distance(cell, nodes[goal].cell), next->second);
        }
    }
    if (!visits[goal].closed) return {};

    GridPath path;
    path.error = false;
    // Walks back from the goal; the start's `previous` is -1, which ends the loop.
    for (int index = goal; index >= 0; index = visits[index].previous) path.nodes.push_back(nodes[index]);
    std::ranges::reverse(path.nodes);
    for (const GraphNode& node : path.nodes) path.points.push_back(node.position);
    return path;
}

}  // namespace hexfief
