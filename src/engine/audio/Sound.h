#pragma once

#include <memory>
#include <string>
#include <vector>

namespace hexfief {

/// A named effect: a group of takes, one of which sounds at each play.
struct Sound {
    static constexpr std::string_view kKind = "sound";
    /// The takes are Ogg files of this kind.
    static constexpr std::string_view kTakeKind = "take";
    static std::shared_ptr<const Sound> Load(const std::string& address);

    struct Take {
        std::string address;
        float seconds = 0;
    };

    std::string bus;
    /// How many may sound at once.
    int voices = 1;
    /// A play that follows the last one sooner than this is dropped, so that a volley does not pile up into one bang.
    float gapSeconds = 0;
    std::vector<Take> takes;
};

/// Songs in their order. Each one repeats until the controller is told to stop looping it.
struct Playlist {
    static constexpr std::string_view kKind = "playlist";
    /// The songs are Ogg files of this kind, streamed as they play.
    static constexpr std::string_view kSongKind = "song";
    static std::shared_ptr<const Playlist> Load(const std::string& address);

    struct Song {
        std::string name;
        float seconds = 0;
    };

    std::vector<Song> songs;
};

}  // namespace hexfief
