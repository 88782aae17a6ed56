/*
 * Offers richer forms of the log calls, which add an object's path or a key, colour and size to
 * the message and then hand it to the plain forms. It also draws temporary lines in debug runs.
 */
#include "game/framework/extras/NDebugForms.h"

#include "engine/app/App.h"
#include "engine/render/LineRenderer.h"
#include "game/framework/extras/StringExtensions.h"

namespace hexfief::NDebug {
namespace {

std::string WithContext(std::string_view message, const GameObject& context) {
    return Format("{0} ({1})", message, context.Path());
}

}  // namespace

// Read from the options at run time, so one executable can give either answer.
bool IsDebugBuild() { return App::Options().debugConsole; }

void Log(std::string_view message, const GameObject& context) { Log(WithContext(message, context)); }

void LogWarning(std::string_view message, const GameObject& context) { LogWarning(WithContext(message, context)); }

void LogError(std::string_view message, const GameObject& context) { LogError(WithContext(message, context)); }

void LogError(const Condition& condition, std::string_view message) {
    // A missing condition counts as true, so the error is then logged.
    if (!condition || condition()) LogError(message);
}

void LogError(std::string_view key, std::string_view message, Color colour, int fontSize) {
    // Key "Net" with message "lost" gives "[Net] lost"; an empty key leaves out the brackets.
    const std::string keyed = key.empty() ? std::string(message) : Format("[{0}] {1}", key, message);
    LogError(Format("<size={0}>{1}</size>", fontSize, StringExtensions::TextColor(keyed, colour)));
}

void DrawLine(Vec3 start, Vec3 end, Color colour, float duration, bool depthTest) {
    if (!IsDebugBuild()) return;
    const auto object = GameObject::Create("DebugLine");
    const auto line = object->Add<LineRenderer>();
    line->points = {start, end};
    line->gradient = {colour};
    line->depthTest = depthTest;
    // Destroys the whole object rather than just the line, so no empty object stays behind.
    line->After(duration, [object] { Destroy(object); });
}

}  // namespace hexfief::NDebug
