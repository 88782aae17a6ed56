#pragma once

#include "engine/core/Enum.h"
#include "game/framework/NDebug.h"

namespace hexfief {

/// The framework's own list of scenes. The game's flow loads its scenes by name instead.
HEXFIEF_ENUM(WorldType, Launcher, Title, Lobby, Contest, Agility);

struct WorldAttribute {
    std::string_view worldScenePath;
    /// Whether the scene is added beside the loaded ones rather than replacing them.
    bool isAdded = false;
};

namespace WorldTypeExtensions {

/// An unknown world is logged and has no path.
inline WorldAttribute GetAttribute(WorldType world) {
    constexpr WorldAttribute kWorlds[] = {
        {"Scene/Launcher"}, {"Scene/Title"}, {"Scene/Lobby"}, {"Scene/Contest"}, {"Scene/Agility"}};
    if (size_t(world) < std::size(kWorlds)) return kWorlds[size_t(world)];
    NDebug::LogErrorFormat("Attribute is null : {0}", world);
    return {};
}

/// Empty for the launcher, which is never loaded again.
inline std::string_view GetWorldScenePath(WorldType world) {
    return world == WorldType::Launcher ? "" : GetAttribute(world).worldScenePath;
}

inline bool IsLoadedAdditively(WorldType world) { return GetAttribute(world).isAdded; }

}  // namespace WorldTypeExtensions
}  // namespace hexfief
