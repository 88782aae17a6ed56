#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include "engine/core/Format.h"

/// The game's log. A message begins with its class in square brackets. Rarer forms are in extras/NDebugForms.h.
namespace hexfief::NDebug {

void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
/// Shows the exception to `onDebug`, when given, and logs its type and message as an error.
void LogException(const std::exception& exception, const std::function<void(const std::exception&)>& onDebug = {});
/// Throws `message` unless the condition holds.
void Assert(bool condition, std::string_view message);

/// `LogErrorFormat("[Map] No tile at {0}", cell)`. Without arguments the text is logged as it stands. A field without
/// its argument stays as written rather than throwing: a faulty line still reaches the log, and does not end the hook
/// that reports it.
template <class... Args>
void LogErrorFormat(std::string_view format, const Args&... args) {
    LogError(sizeof...(Args) > 0 ? Format(format, args...) : std::string(format));
}

template <class... Args>
void LogWarningFormat(std::string_view format, const Args&... args) {
    LogWarning(sizeof...(Args) > 0 ? Format(format, args...) : std::string(format));
}

}  // namespace hexfief::NDebug
