/*
 * Holds a tile's authored data and height, and lets a building change the path tag of the ground
 * beneath it. AStarTagOverrider finds the terrain tile of its own cell, and asks the map for a
 * rescan after imposing or restoring a tag.
 */
#include "game/map/TileObject.h"

#include "game/map/TilemapManager.h"

namespace hexfief {

HEXFIEF_COMPONENT(TileObject);
HEXFIEF_COMPONENT(AStarTagOverrider);

void TileObject::Describe(Schema<TileObject>& schema) {
    schema.Field("objectType", &TileObject::objectType);
    schema.Field("id", &TileObject::id);
    schema.Field("elevationLevel", &TileObject::elevationLevel);
    schema.Field("fieldIdx", &TileObject::fieldIdx);
    schema.Field("gus", &TileObject::gus);
    schema.Field("trAnchorModel", &TileObject::trAnchorModel);
}

Ref<TileProperty> TileObject::Property() const { return Get<TileProperty>(); }

void TileObject::SetElevation(int level) {
    elevationLevel = level;
    Vec3 position = Object().LocalPosition();
    // The map must exist here. With a unit of 0.5, level 3 gives a height of 1.5.
    position.y = TilemapManager::Inst()->elevationUnit * float(level);
    Object().SetLocalPosition(position);
}

void AStarTagOverrider::Describe(Schema<AStarTagOverrider>& schema) {
    schema.Field("tag", &AStarTagOverrider::tag).Required();
}

void AStarTagOverrider::SetTag() {
    const auto map = TilemapManager::Inst();
    const auto tile = Object().GetInParent<TileObject>();
    const auto ground = map && tile ? map->GetTerrainTile(tile->cellPos) : nullptr;
    const auto node = ground ? ground->Object().GetInChildren<GraphUpdate>() : nullptr;
    if (!node) return;
    // Saved only on the first call; a repeated one would store the imposed tag as the original.
    if (!graph) prevTag = node->tag;
    graph = node;
    graph->tag = tag;
    map->RequestRescan();
}

void AStarTagOverrider::ResetTag() {
    if (!graph) return;
    graph->tag = prevTag;
    graph = nullptr;
    if (const auto map = TilemapManager::Inst()) map->RequestRescan();
}

}  // namespace hexfief
