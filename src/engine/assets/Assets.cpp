#include "engine/assets/Assets.h"

#include <future>
#include <map>
#include <set>

#include "engine/core/Format.h"

namespace hexfief::Assets {
namespace {

struct Store {
    FilePath root;
    std::map<FilePath, std::string> standIns;
    Json settings;
    std::vector<Action> deferred;
    /// Read on threads of their own; last, so that the reads under way end before the rest goes.
    std::map<FilePath, std::future<std::optional<Json>>> readingAhead;
};

// Undoes `RelativePath`: "ui~button.bin" gives "ui/button".
std::string AddressOf(const FilePath& file) { return Replace(file.stem().string(), "~", "/"); }

}  // namespace

void SetRoot(const FilePath& folder) {
    Global<Store>().root = folder;
    // The root must be set first, since `Exists` looks below it.
    if (!Exists("data", "settings")) throw std::runtime_error("no game content in " + folder.string());
}

FilePath RelativePath(std::string_view kind, std::string_view address) {
    // The address "ui/button" of kind "sprite" becomes "sprite/ui~button.bin", so each kind stays
    // one flat folder that `List` can read without descending.
    return FilePath(kind) / (Replace(address, "/", "~") + ".bin");
}

FilePath PathOf(std::string_view kind, std::string_view address) {
    return Global<Store>().root / RelativePath(kind, address);
}

bool Exists(std::string_view kind, std::string_view address) {
    std::error_code error;
    return Global<Store>().standIns.contains(RelativePath(kind, address)) ||
           std::filesystem::exists(PathOf(kind, address), error);
}

std::vector<std::string> List(std::string_view kind) {
    std::set<std::string> addresses;
    std::error_code error;
    // With the error code, a kind that has no folder lists no files instead of throwing.
    for (const auto& file : std::filesystem::directory_iterator(Global<Store>().root / kind, error)) {
        addresses.insert(AddressOf(file));
    }
    for (const auto& [file, bytes] : Global<Store>().standIns) {
        if (file.parent_path() == kind) addresses.insert(AddressOf(file));
    }
    return {addresses.begin(), addresses.end()};
}

std::optional<std::string> ReadBytes(std::string_view kind, std::string_view address) {
    const auto& standIns = Global<Store>().standIns;
    const auto found = standIns.find(RelativePath(kind, address));
    return found != standIns.end() ? found->second : ReadFile(PathOf(kind, address));
}

std::optional<Json> ReadData(std::string_view kind, std::string_view address) {
    auto& readingAhead = Global<Store>().readingAhead;
    if (const auto ahead = readingAhead.find(RelativePath(kind, address)); ahead != readingAhead.end()) {
        // A future gives its result only once, so the entry goes before the wait; a later call
        // reads afresh. `get` blocks until the thread is done, and rethrows here what the parsing
        // threw there.
        auto read = std::move(ahead->second);
        readingAhead.erase(ahead);
        return read.get();
    }
    const auto bytes = ReadBytes(kind, address);
    return bytes ? std::optional<Json>(std::in_place, Json::from_cbor(*bytes)) : std::nullopt;
}

void ReadAhead(std::string_view kind, std::string_view address) {
    Store& store = Global<Store>();
    const FilePath relative = RelativePath(kind, address);
    if (store.standIns.contains(relative) || store.readingAhead.contains(relative)) return;
    // The full path is built on the calling thread, so the reading one never touches the store.
    store.readingAhead[relative] = std::async(std::launch::async, [file = store.root / relative] {
        const auto bytes = ReadFile(file);
        return bytes ? std::optional<Json>(std::in_place, Json::from_cbor(*bytes)) : std::nullopt;
    });
}

void Put(std::string_view kind, std::string_view address, std::string bytes) {
    const FilePath relative = RelativePath(kind, address);
    // `ReadData` would prefer a read already begun to the new bytes. Erasing it waits for its
    // thread to end.
    Global<Store>().readingAhead.erase(relative);
    Global<Store>().standIns[relative] = std::move(bytes);
}

const Json& Setting(std::string_view key) {
    Json& settings = Global<Store>().settings;
    // Missing settings become an empty object, not null, so they are not looked for again and
    // every key throws below.
    if (settings.is_null()) settings = ReadData("data", "settings").value_or(Json::object());
    const auto found = settings.find(key);
    if (found == settings.end()) throw std::runtime_error(Format("there is no setting '{0}'", key));
    return *found;
}

void Defer(Action load) { Global<Store>().deferred.push_back(std::move(load)); }

void RunDeferred() {
    // The list is taken out before it runs, so a load that defers another adds to a fresh list,
    // left for the next call.
    for (const Action& load : std::exchange(Global<Store>().deferred, {})) Guard(load);
}

void LogMissing(std::string_view kind, std::string_view address) {
    Log::Error(Format("[Assets] There is no {0} '{1}'", kind, address));
}

}  // namespace hexfief::Assets
