/*
 * Passes the game's messages to the engine's log and turns failed assertions into exceptions.
 */
#include "game/framework/NDebug.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace hexfief::NDebug {

// Name lookup before :: ignores functions, so this Log is the engine's and not the function
// itself.
void Log(std::string_view message) { Log::Info(message); }
void LogWarning(std::string_view message) { Log::Warning(message); }
void LogError(std::string_view message) { Log::Error(message); }

void LogException(const std::exception& exception, const std::function<void(const std::exception&)>& onDebug) {
    if (onDebug) onDebug(exception);
    // typeid on a reference to a polymorphic type gives the object's actual type, such as
    // std::out_of_range, rather than std::exception.
    LogErrorFormat("{0}: {1}", TypeName(typeid(exception)), exception.what());
}

void Assert(bool condition, std::string_view message) {
    if (!condition) throw std::runtime_error(std::string(message));
}

}  // namespace hexfief::NDebug
