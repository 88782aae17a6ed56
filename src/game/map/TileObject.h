#pragma once

#include "engine/navigation/GridGraph.h"

namespace hexfief {

class TileProperty;

HEXFIEF_ENUM(TileObjectType, Terrain, Building, StartPos);

/// On every tile of a stage map, in whichever layer.
class TileObject final : public Component {
public:
    static void Describe(Schema<TileObject>& schema);

    /// The state of a building, a slot or a cell that a quest may build on; nothing for other ground.
    Ref<TileProperty> Property() const;

    // For editing a map. Each also sets the tile's height.
    void SetElevation(int level);
    void SetElevationPlus() { SetElevation(elevationLevel + 1); }
    void SetElevationMinus() { SetElevation(elevationLevel - 1); }
    void SetElevationZero() { SetElevation(0); }

    TileObjectType objectType = TileObjectType::Terrain;
    /// Of terrain, its TerrainTile row.
    std::string id;
    int elevationLevel = 0;
    /// The region it belongs to, which is the player's once that field is cleared.
    int fieldIdx = 0;
    /// Of terrain, its node in the path graph.
    Ref<GraphUpdate> gus;
    /// Written when the tile is bound or registered.
    Vec3i cellPos{0};
    /// Of a building, the parent of its three models: being built, being upgraded, finished.
    Ref<GameObject> trAnchorModel;
};

/// Gives the cell under a building another path tag for as long as the building stands.
class AStarTagOverrider final : public Component {
public:
    static void Describe(Schema<AStarTagOverrider>& schema);

    void SetTag();
    void ResetTag();

private:
    std::string tag;
    std::string prevTag;
    /// Set while the tag is imposed.
    Ref<GraphUpdate> graph;
};

}  // namespace hexfief
