/*
 * Reads text assets and hands on the result, or nothing after a failure. The bytes form wraps the
 * string form and adds the rule for empty texts; the waiting form reads at once and returns the
 * text.
 */
#include "game/framework/extras/AddressableLoads.h"

namespace hexfief::AddressableResource {
namespace {

// An absent text does not equal "", so it passes through unchanged.
std::optional<std::string> UnlessEmpty(std::optional<std::string> text) { return text == "" ? std::nullopt : text; }

}  // namespace

Sequence LoadTextStringAsync(std::string path, bool isSkipErr, OnText onEnd) {
    std::optional<std::string> text;
    if (!path.empty()) {
        co_await NextFrame();
        if (Assets::Exists(kTextKind, path)) {
            text = Assets::ReadBytes(kTextKind, path);
            // Logged even with `isSkipErr`, which covers only a text that does not exist.
            if (!text) NDebug::LogErrorFormat("Addressable Error = Failed : {0}", path);
        } else if (!isSkipErr) {
            NDebug::LogErrorFormat("Not Exist Asset Address Succeeded: {0}", path);
        }
    }
    if (onEnd) onEnd(std::move(text));
}

Sequence LoadTextBytesAsync(std::string path, bool isSkipErr, OnText onEnd) {
    return LoadTextStringAsync(std::move(path), isSkipErr, [onEnd](std::optional<std::string> text) {
        if (onEnd) onEnd(UnlessEmpty(std::move(text)));
    });
}

std::optional<std::string> LoadTextBytesWaitCompletion(const std::string& path) {
    return path.empty() ? std::nullopt : UnlessEmpty(Assets::ReadBytes(kTextKind, path));
}

}  // namespace hexfief::AddressableResource
