#pragma once

#include "engine/scene/Component.h"

namespace hexfief {

/// Lays pointy-top hexagons over its object's x-z plane. Cell (0, 0) is centred on the object, a cell's y counts rows
/// along z, and odd rows are shifted half a cell towards +x. A cell's z is always 0.
class HexGrid final : public Component {
public:
    static void Describe(Schema<HexGrid>& schema);

    /// The six cells that share an edge with it.
    static std::array<Vec3i, 6> Neighbours(Vec3i cell);
    /// The fewest steps between two cells.
    static int Distance(Vec3i from, Vec3i to);
    /// A cell's centre in the space of a grid of that pitch.
    static Vec3 CellToLocal(Vec3i cell, float pitch);

    Vec3 CellToWorld(Vec3i cell) const;
    /// Whatever the height.
    Vec3i WorldToCell(Vec3 position) const;

    /// From one centre to the next.
    float pitch = 1.75f;
};

}  // namespace hexfief
