#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace hexfief {

/// A piece of ground that nobody may walk on: a box, or a disc of radius `halfSize.x`.
struct NavHole {
    Vec2 center{0.0f};
    Vec2 halfSize{0.0f};
    bool round = false;

    bool operator==(const NavHole&) const = default;
};

/// The navigation mesh of a flat rectangle with holes in it. It is tiled, so a changed hole costs only the tiles it
/// touches.
class CarvedMesh {
public:
    CarvedMesh(Vec3 center, Vec2 size, float cellSize);
    ~CarvedMesh();

    void SetHoles(std::vector<NavHole> next);

    /// The walkable point nearest to `position`, if there is one within `maxDistance`.
    std::optional<Vec3> Nearest(Vec3 position, float maxDistance) const;
    /// The corners of the way between two points, both ends included; it ends as near as it can get to an enclosed
    /// goal. Empty when an end is far from the mesh.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

    /// Detour's name for the polygon of `Nearest`, to which it moves `position`; 0 when there is none.
    unsigned SnapToPolygon(Vec3& position, float maxDistance) const;
    dtNavMesh& Detour() const { return *mesh; }

private:
    void MarkTiles(const NavHole& hole, std::vector<bool>& stale) const;
    void BuildTile(int x, int z);

    Vec3 origin;
    float cellSize;
    Vec2i cells;
    Vec2i tiles;
    std::vector<NavHole> holes;
    std::unique_ptr<dtNavMesh> mesh;
    std::unique_ptr<dtNavMeshQuery> query;
};

}  // namespace hexfief
