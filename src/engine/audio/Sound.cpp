/*
 * Reads effects and playlists from their JSON data into shared objects that cannot be changed
 * afterwards.
 */
#include "engine/audio/Sound.h"

#include "engine/assets/Assets.h"

namespace hexfief {

std::shared_ptr<const Sound> Sound::Load(const std::string& address) {
    const auto json = Assets::ReadData(kKind, address);
    // Only absent data gives null; a missing key makes at() throw.
    if (!json) return nullptr;
    auto sound = std::make_shared<Sound>(json->at("bus").get<std::string>(), json->at("voices").get<int>(),
                                         json->at("gap").get<float>());
    // Each key is a take's address and its value the length in seconds, which the mixer counts
    // down.
    for (const auto& [take, seconds] : json->at("takes").items()) sound->takes.emplace_back(take, seconds.get<float>());
    return sound;
}

std::shared_ptr<const Playlist> Playlist::Load(const std::string& address) {
    const auto json = Assets::ReadData(kKind, address);
    if (!json) return nullptr;
    auto playlist = std::make_shared<Playlist>();
    // The order in the array is the playing order.
    for (const Json& song : *json) {
        playlist->songs.emplace_back(song.at("name").get<std::string>(), song.at("seconds").get<float>());
    }
    return playlist;
}

}  // namespace hexfief
