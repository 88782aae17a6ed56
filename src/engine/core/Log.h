#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include "engine/core/Enum.h"

namespace hexfief {

HEXFIEF_ENUM(LogLevel, Info, Warning, Error);

namespace Log {

using Sink = std::function<void(LogLevel, std::string_view)>;

void Write(LogLevel level, std::string_view line);
inline void Info(std::string_view line) { Write(LogLevel::Info, line); }
inline void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
inline void Error(std::string_view line) { Write(LogLevel::Error, line); }

/// Logs an exception that nobody handled as an error, and tells the crash reporter.
void Uncaught(const std::exception& error);
/// Names the crash reporter for the rest of this run.
void OnUncaught(std::function<void(const std::exception&)> report);

/// Sends every line to `sink` in place of the standard error stream, and returns the sink it replaces.
/// A sink outlives the app, so that it hears start-up and shutdown too.
Sink SetSink(Sink sink);

}  // namespace Log

/// Runs `work`. An exception ends it, is logged, and goes no further.
template <class Work>
void Guard(Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::Uncaught(error);
    }
}

}  // namespace hexfief
