/*
 * Cuts a flat rectangle into square tiles and builds a Detour mesh from them, one tile at a time.
 * The constructor builds all tiles without holes; `SetHoles` compares its list with the last one
 * and sends only the affected tiles back through `BuildTile`. That method marks each cell as
 * walkable or blocked and runs Detour's region, contour and polygon steps on the result. Lookups
 * first put their points on the mesh through `NearestPolygon`, and `FindPath` tries a straight
 * line before it searches.
 */
#include "engine/navigation/CarvedMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCacheBuilder.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace hexfief {
namespace {

constexpr int kTileCells = 24;
constexpr int kMaxPolygonsPerTile = 256;
constexpr int kMaxPathPolygons = 256;
constexpr int kMaxCorners = 64;
constexpr int kSearchNodes = 2048;
/// How far, in cells, a polygon's edge may stray from the outline of a hole.
constexpr float kOutlineError = 1.0f;
/// How far from the mesh the ends of a path may lie.
constexpr float kPathSnap = 5.0f;
/// Detour's order of a cell's four sides.
constexpr std::array<Vec2i, 4> kSides{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};

bool Covers(const NavHole& hole, Vec2 point) {
    const Vec2 offset = glm::abs(point - hole.center);
    return hole.round ? glm::dot(offset, offset) <= hole.halfSize.x * hole.halfSize.x
                      : offset.x <= hole.halfSize.x && offset.y <= hole.halfSize.y;
}

void Check(dtStatus status) {
    if (dtStatusFailed(status)) throw std::runtime_error("the navigation mesh could not be built");
}

dtPolyRef NearestPolygon(const dtNavMeshQuery& query, Vec3 position, float reach, Vec3& nearest) {
    const dtQueryFilter filter;
    // Most points are on the mesh already, and a small box finds their polygon much faster than a wide one.
    for (const float extent : {0.01f, reach}) {
        const Vec3 extents(extent, reach, extent);
        dtPolyRef polygon = 0;
        query.findNearestPoly(&position.x, &extents.x, &filter, &polygon, &nearest.x);
        // Detour picks candidates by their bounding boxes, so the nearest point of the one it
        // returns can still lie beyond `extent`. Only the horizontal distance counts here.
        if (polygon != 0 && glm::length(Vec2(nearest.x - position.x, nearest.z - position.z)) <= extent) return polygon;
    }
    return 0;
}

/// One tile's cells in the form Detour's builder reads. The ground is flat, so nothing has to be voxelised.
struct TileCells {
    using Grid = std::array<unsigned char, kTileCells * kTileCells>;

    /// The low four bits join a cell to its walkable neighbours; the high four mark a side that leads into the next
    /// tile.
    void Connect() {
        for (int index = 0; index < kTileCells * kTileCells; ++index) {
            if (areas[index] == DT_TILECACHE_NULL_AREA) continue;
            for (int side = 0; side < 4; ++side) {
                const Vec2i next = Vec2i(index % kTileCells, index / kTileCells) + kSides[side];
                // The neighbouring tile is not consulted, so a border side is marked whether or
                // not the ground beyond is walkable. On side 2, which is +x, a cell in the last
                // column gets 0x40, while one further in with a walkable neighbour gets 4.
                if (next.x < 0 || next.y < 0 || next.x >= kTileCells || next.y >= kTileCells) {
                    connections[index] |= 0x10 << side;
                } else if (areas[next.x + next.y * kTileCells] != DT_TILECACHE_NULL_AREA) {
                    connections[index] |= 1 << side;
                }
            }
        }
    }

    Grid heights{}, areas{}, connections{}, regions{};
};

}  // namespace

// `origin` is the corner with the lowest x and z. Both divisions round up, so the tiles can reach
// past the ground: 50 units with cells of 0.5 make 100 cells and (100 + 23) / 24 = 5 tiles, which
// have room for 120.
CarvedMesh::CarvedMesh(Vec3 center, Vec2 size, float cellSize)
    : origin(center - Vec3(size.x, 0.0f, size.y) * 0.5f),
      cellSize(cellSize),
      cells(glm::ceil(size / cellSize)),
      tiles((cells + kTileCells - 1) / kTileCells),
      mesh(std::make_unique<dtNavMesh>()),
      query(std::make_unique<dtNavMeshQuery>()) {
    const float tileSize = cellSize * kTileCells;
    const dtNavMeshParams params{
        {origin.x, origin.y, origin.z}, tileSize, tileSize, tiles.x * tiles.y, kMaxPolygonsPerTile};
    Check(mesh->init(&params));
    Check(query->init(mesh.get(), kSearchNodes));
    for (int index = 0; index < tiles.x * tiles.y; ++index) BuildTile(index % tiles.x, index / tiles.x);
}

CarvedMesh::~CarvedMesh() = default;

void CarvedMesh::SetHoles(std::vector<NavHole> next) {
    // Holes are snapped to the cells, so that one that creeps or grows slowly rebuilds its tiles only now and then.
    for (NavHole& hole : next) {
        // With cells of 0.5, a centre at 3.1 or 3.2 becomes 3.0, and one at 3.3 becomes 3.5.
        hole.center = glm::round(hole.center / cellSize) * cellSize;
        if (!hole.round) hole.halfSize = glm::round(hole.halfSize / cellSize) * cellSize;
    }
    // The comparison heeds order. A list that was merely reshuffled gets past it, but then marks
    // no tile below.
    if (next == holes) return;

    std::vector<bool> stale(tiles.x * tiles.y);
    // A moved hole counts as one that went and one that came, so the tiles under both its old and
    // its new place are rebuilt.
    for (const NavHole& hole : holes) {
        if (std::ranges::find(next, hole) == next.end()) MarkTiles(hole, stale);
    }
    for (const NavHole& hole : next) {
        if (std::ranges::find(holes, hole) == holes.end()) MarkTiles(hole, stale);
    }
    // Must come before the rebuilding, because `BuildTile` reads `holes`.
    holes = std::move(next);
    for (int index = 0; index < tiles.x * tiles.y; ++index) {
        if (stale[index]) BuildTile(index % tiles.x, index / tiles.x);
    }
}

void CarvedMesh::MarkTiles(const NavHole& hole, std::vector<bool>& stale) const {
    // Rounds down rather than towards zero, so a point just before the origin falls in tile -1
    // instead of tile 0. After the clamping below, a hole wholly outside the ground leaves `first`
    // beyond `last` and marks nothing.
    const auto tileAt = [&](Vec2 point) {
        return Vec2i(glm::floor((point - Vec2(origin.x, origin.z)) / (cellSize * kTileCells)));
    };
    const Vec2i first = glm::max(tileAt(hole.center - hole.halfSize), Vec2i(0));
    const Vec2i last = glm::min(tileAt(hole.center + hole.halfSize), tiles - 1);
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) stale[x + z * tiles.x] = true;
    }
}

void CarvedMesh::BuildTile(int x, int z) {
    // The status goes unchecked because there is no tile to remove on the first build or after one
    // that yielded no polygons. An old tile left in place would make `addTile` fail.
    mesh->removeTile(mesh->getTileRefAt(x, z, 0), nullptr, nullptr);

    const float tileSize = cellSize * kTileCells;
    const Vec2 corner = Vec2(origin.x, origin.z) + Vec2(x, z) * tileSize;
    std::vector<NavHole> touching;
    std::ranges::copy_if(holes, std::back_inserter(touching), [&](const NavHole& hole) {
        // A box grown by half a tile covers the tile's centre exactly when the original box
        // touches the tile. For a tile from 0 to 12, a hole at 14 with half size 3 passes, as 14 -
        // 6 = 8 is within 3 + 6 = 9. Discs are tested as boxes too, which may let in a few that
        // miss; the test per cell sorts those out.
        return Covers({hole.center, hole.halfSize + tileSize * 0.5f}, corner + tileSize * 0.5f);
    });

    TileCells grid;
    for (int index = 0; index < kTileCells * kTileCells; ++index) {
        const Vec2i cell(index % kTileCells, index / kTileCells);
        // A cell is judged by its centre alone, so a hole that covers no centre blocks nothing.
        const Vec2 point = corner + (Vec2(cell) + 0.5f) * cellSize;
        // False for cells of the last tiles that lie past the edge of the ground; they stay
        // unwalkable.
        const bool inside = x * kTileCells + cell.x < cells.x && z * kTileCells + cell.y < cells.y;
        if (inside && std::ranges::none_of(touching, [&](const NavHole& hole) { return Covers(hole, point); })) {
            grid.areas[index] = DT_TILECACHE_WALKABLE_AREA;
        }
    }
    // Needs every area of the tile filled in, since it looks at neighbours on all sides.
    grid.Connect();

    // Declared before `contours` and `polygons`, whose deleters refer to it, so that it is
    // destroyed after them.
    dtTileCacheAlloc allocator;
    dtTileCacheLayerHeader header{};
    header.width = header.height = kTileCells;
    dtTileCacheLayer layer{
        &header, 0, grid.heights.data(), grid.areas.data(), grid.connections.data(), grid.regions.data()};
    const auto freeContours = [&](dtTileCacheContourSet* set) { dtFreeTileCacheContourSet(&allocator, set); };
    const auto freePolygons = [&](dtTileCachePolyMesh* set) { dtFreeTileCachePolyMesh(&allocator, set); };
    const std::unique_ptr<dtTileCacheContourSet, decltype(freeContours)> contours(
        dtAllocTileCacheContourSet(&allocator), freeContours);
    const std::unique_ptr<dtTileCachePolyMesh, decltype(freePolygons)> polygons(dtAllocTileCachePolyMesh(&allocator),
                                                                                freePolygons);
    Check(dtBuildTileCacheRegions(&allocator, layer, 1));
    Check(dtBuildTileCacheContours(&allocator, layer, 1, kOutlineError, *contours));
    Check(dtBuildTileCachePolyMesh(&allocator, *contours, *polygons));
    // A wholly blocked tile is left out of the mesh. `dtCreateNavMeshData` refuses a tile without
    // vertices, and `Check` would then throw.
    if (polygons->npolys == 0) return;
    // A default `dtQueryFilter`, as used by the lookups, skips polygons that have no flag set.
    std::fill_n(polygons->flags, polygons->npolys, 1);

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = DT_VERTS_PER_POLYGON;
    params.walkableHeight = params.walkableClimb = 1.0f;
    params.tileX = x;
    params.tileY = z;
    params.cs = params.ch = cellSize;
    std::ranges::copy(std::array{corner.x, origin.y, corner.y}, params.bmin);
    std::ranges::copy(std::array{corner.x + tileSize, origin.y + 1.0f, corner.y + tileSize}, params.bmax);
    unsigned char* data = nullptr;
    int dataSize = 0;
    // `DT_TILE_FREE_DATA` hands the buffer to the mesh, which frees it when the tile is removed.
    Check(dtCreateNavMeshData(&params, &data, &dataSize) ? mesh->addTile(data, dataSize, DT_TILE_FREE_DATA, 0, nullptr)
                                                         : DT_FAILURE);
}

std::optional<Vec3> CarvedMesh::Nearest(Vec3 position, float maxDistance) const {
    Vec3 nearest;
    if (NearestPolygon(*query, position, maxDistance, nearest) == 0) return std::nullopt;
    return nearest;
}

unsigned CarvedMesh::SnapToPolygon(Vec3& position, float maxDistance) const {
    return NearestPolygon(*query, position, maxDistance, position);
}

// Although const, this writes to the search nodes inside `query`, so one mesh must not serve two
// threads at once.
std::vector<Vec3> CarvedMesh::FindPath(Vec3 from, Vec3 to) const {
    Vec3 start, goal;
    const dtPolyRef first = NearestPolygon(*query, from, kPathSnap, start);
    const dtPolyRef last = NearestPolygon(*query, to, kPathSnap, goal);
    if (first == 0 || last == 0) return {};

    const dtQueryFilter filter;
    std::array<dtPolyRef, kMaxPathPolygons> corridor;
    int length = 0;
    // Over open ground a straight look is both cheaper and straighter than a search from polygon to polygon.
    float blockedAt = 0.0f;
    Vec3 normal;
    query->raycast(first, &start.x, &goal.x, &filter, &blockedAt, &normal.x, corridor.data(), &length,
                   kMaxPathPolygons);
    // Detour reports a huge number when the ray meets no wall, and otherwise the share of the way
    // covered: a wall 4 units along a way of 10 gives 0.4 and leads on to the search.
    if (blockedAt >= 0.999f) return {start, goal};

    query->findPath(first, last, &start.x, &goal.x, &filter, corridor.data(), &length, kMaxPathPolygons);
    if (length == 0) return {};
    std::vector<Vec3> corners(kMaxCorners);
    int count = 0;
    // Pulls the corridor of polygons taut into corners. Once `kMaxCorners` are filled, the rest of
    // the way is cut off.
    query->findStraightPath(&start.x, &goal.x, corridor.data(), length, &corners[0].x, nullptr, nullptr, &count,
                            kMaxCorners);
    corners.resize(count);
    return corners;
}

}  // namespace hexfief
