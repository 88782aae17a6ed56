#include "engine/core/Log.h"

#include <fmt/format.h>

#include "engine/core/Global.h"

namespace hexfief::Log {
namespace {

struct CrashReporter {
    std::function<void(const std::exception&)> report;
};

Sink currentSink;

}  // namespace

void Write(LogLevel level, std::string_view line) {
    if (currentSink) return currentSink(level, line);
    // Not fmt::print, which throws when the stream is closed or the disk is full.
    std::fputs(fmt::format("{}: {}\n", EnumName(level), line).c_str(), stderr);
}

void Uncaught(const std::exception& error) {
    Error(fmt::format("Exception: {}", error.what()));
    if (const auto* reporter = GlobalIfMade<CrashReporter>()) reporter->report(error);
}

void OnUncaught(std::function<void(const std::exception&)> report) {
    Global<CrashReporter>().report = std::move(report);
}

Sink SetSink(Sink sink) { return std::exchange(currentSink, std::move(sink)); }

}  // namespace hexfief::Log
