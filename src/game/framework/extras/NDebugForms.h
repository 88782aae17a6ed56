#pragma once

#include "engine/scene/GameObject.h"
#include "game/framework/NDebug.h"

/// The log's forms that the game does not use.
namespace hexfief::NDebug {

using Condition = std::function<bool()>;

bool IsDebugBuild();

/// These three add the object's path.
void Log(std::string_view message, const GameObject& context);
void LogWarning(std::string_view message, const GameObject& context);
void LogError(std::string_view message, const GameObject& context);

/// Logs unless the condition is given and false.
void LogError(const Condition& condition, std::string_view message);
/// "[key] message" in colour and size tags.
void LogError(std::string_view key, std::string_view message, Color colour, int fontSize);
inline void LogErrorEditor(std::string_view message) { LogError(message); }

/// Logs as an error.
template <class... Args>
void LogFormat(std::string_view format, const Args&... args) {
    LogErrorFormat(format, args...);
}

// These three log nothing.
inline void Log(const Condition& condition, std::string_view /*message*/) {
    if (condition) condition();
}
inline void LogWarning(const Condition& condition, std::string_view message) { Log(condition, message); }
inline void LogWarning(std::string_view /*key*/, std::string_view /*message*/, Color /*colour*/, int /*fontSize*/) {}

/// Shown only with the debug console, for a frame at least.
void DrawLine(Vec3 start, Vec3 end, Color colour = kClear, float duration = 0, bool depthTest = true);
inline void DrawRay(Vec3 start, Vec3 direction, Color colour = kClear, float duration = 0, bool depthTest = true) {
    DrawLine(start, start + direction, colour, duration, depthTest);
}

}  // namespace hexfief::NDebug
