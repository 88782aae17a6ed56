#include "engine/navigation/HexGrid.h"

namespace hexfief {
namespace {

/// From one row to the next, in pitches.
constexpr float kRowSpacing = 0.8660254f;

int Shift(int row) { return row & 1; }

/// The column along the grid's slanted axis, in which steps are the same on every row.
int SlantedColumn(Vec3i cell) { return cell.x - (cell.y - Shift(cell.y)) / 2; }

}  // namespace

HEXFIEF_COMPONENT(HexGrid);

void HexGrid::Describe(Schema<HexGrid>& schema) { schema.Field("pitch", &HexGrid::pitch); }

std::array<Vec3i, 6> HexGrid::Neighbours(Vec3i cell) {
    const int x = cell.x, y = cell.y, right = x + Shift(y), left = right - 1;
    return {{{x + 1, y, 0}, {right, y + 1, 0}, {left, y + 1, 0}, {x - 1, y, 0}, {left, y - 1, 0}, {right, y - 1, 0}}};
}

int HexGrid::Distance(Vec3i from, Vec3i to) {
    const int columns = SlantedColumn(to) - SlantedColumn(from), rows = to.y - from.y;
    return (std::abs(columns) + std::abs(rows) + std::abs(columns + rows)) / 2;
}

Vec3 HexGrid::CellToLocal(Vec3i cell, float pitch) {
    return Vec3(float(cell.x) + 0.5f * float(Shift(cell.y)), 0, float(cell.y) * kRowSpacing) * pitch;
}

Vec3 HexGrid::CellToWorld(Vec3i cell) const { return Object().TransformPoint(CellToLocal(cell, pitch)); }

Vec3i HexGrid::WorldToCell(Vec3 position) const {
    // A point belongs to the nearest centre, which lies in one of the two rows that it is between.
    const Vec3 point = Object().InverseTransformPoint(position) * Vec3(1, 0, 1) / pitch;
    const auto nearestIn = [&](int row) {
        return Vec3i(FloorToInt(point.x - 0.5f * float(Shift(row)) + 0.5f), row, 0);
    };
    const float rows = point.z / kRowSpacing;
    const Vec3i below = nearestIn(FloorToInt(rows)), above = nearestIn(CeilToInt(rows));
    return glm::distance(point, CellToLocal(below, 1)) <= glm::distance(point, CellToLocal(above, 1)) ? below : above;
}

}  // namespace hexfief
