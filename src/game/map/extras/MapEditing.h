#pragma once

#include "engine/core/OrderedMap.h"
#include "game/framework/Singleton.h"

// For whoever edits maps. The running game uses none of these.

namespace hexfief {

/// Exports the place and elevation of every active tile as JSON.
class MapDataSaveAndLoader final : public Component {
public:
    static void Describe(Schema<MapDataSaveAndLoader>& schema);

    /// Replaces the file `saveName` in `folderPath`.
    void Save();

private:
    std::string folderPath, saveName, loadName;
};

/// Says which part of a map an object belongs to.
class MapPartMarker final : public Component {
public:
    HEXFIEF_NESTED_ENUM(Flag, None, PathGraph = 1, Camera = 2, Lights = 4, Core = 1024, Decoration = 2048,
                        DecorationOffGrid = 4096, Unit = 1048576);

    static void Describe(Schema<MapPartMarker>& schema) { schema.Field("flagType", &MapPartMarker::flagType); }

    std::vector<Flag> flagType;
};

class TilemapCameraHelper final : public Component {};
class TileGizmo final : public Component {};

/// Templates by name, loaded ahead of their use.
class TempAddressableLoader final : public PersistMonoSingleton<TempAddressableLoader> {
public:
    using Registry = OrderedMap<std::string, Ref<GameObject>>;

    /// Each template arrives in the next frame, and replaces one of its address.
    void LoadAndCacheAtDictionary(const std::vector<std::string>& addressList,
                                  Registry TempAddressableLoader::* dictionary);

    Registry heroPrefabs, tacticianPrefabs, unitPrefabs, tilemapPrefabs;
    std::vector<std::string> tilemapNames;
};

}  // namespace hexfief
