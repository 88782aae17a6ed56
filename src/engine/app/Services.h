#pragma once

#include <optional>
#include <string>

/// What a phone tells outside services. On the desktop it goes to the data folder's record file, and nowhere else.
namespace hexfief::Services {

/// The app has started, or has come back from the background.
void RecordActivation();

/// Why crash reports cannot be kept; nothing when they can.
std::optional<std::string> CheckCrashReporting();
void ReportUncaughtAsFatal();

}  // namespace hexfief::Services
