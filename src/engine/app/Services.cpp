/*
 * Turns app starts and crashes into entries of the storage's records, under "activation" and
 * "crash".
 */
#include "engine/app/Services.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/storage/Storage.h"

namespace hexfief::Services {

void RecordActivation() { Global<Storage>().Records().Append("activation", Json::object()); }

std::optional<std::string> CheckCrashReporting() {
    // The probe is a real append, so each successful check leaves a "ready" entry among the
    // crashes.
    if (Global<Storage>().Records().Append("crash", {{"ready", true}})) return {};
    return "its record file cannot be written";
}

void ReportUncaughtAsFatal() {
    Log::OnUncaught([](const std::exception& error) {
        Global<Storage>().Records().Append("crash", {{"fatal", true}, {"message", error.what()}});
    });
}

}  // namespace hexfief::Services
