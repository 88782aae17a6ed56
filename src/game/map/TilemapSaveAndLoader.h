#pragma once

#include "game/framework/Singleton.h"

namespace hexfief {

/// Marks the root of a stage map, which is named after its Stage row.
class TilemapGroup final : public Component {
public:
    static void Describe(Schema<TilemapGroup>& schema);

    /// A note for whoever edits the map.
    std::string description;
};

/// Replaces the stage map of the map scene. There is never a frame with two maps.
class TilemapSaveAndLoader final : public MonoSingleton<TilemapSaveAndLoader> {
public:
    /// False from a request until its map stands, and for good when there is no such map.
    bool TilemapLoaded() const { return tilemaploaded; }
    bool IsReplacing() const { return replacing.IsRunning(); }

    /// Swaps the map and nothing else; part of the stage load.
    void RemoveMapAndLoadTilemap_PlayMode_Async(std::string stageId);
    /// After a stage's last field: closes every panel and runs the whole stage load, as a change of stage.
    void RemoveMapAndLoadTilemap_PlayMode_NoneAsync(const std::string& key);

private:
    void OnCreate() override;

    /// The map's part of `GameManager::LoadStage`.
    static Sequence LoadForStage(std::string stageId);
    Sequence Replace(std::string stageId);

    bool tilemaploaded = false;
    SequenceHandle replacing;
};

}  // namespace hexfief
