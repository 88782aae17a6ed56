#pragma once

#include <optional>
#include <string>
#include <unordered_map>

struct Mix_Chunk;

namespace hexfief {

/// The loudspeaker. It only follows the mixer and the playlist controller, and nothing is read back from it; until it
/// has been opened, every call does nothing.
class AudioDevice {
public:
    ~AudioDevice();

    /// For the app. A machine without sound gets a warning and a silent game.
    void Open();
    bool IsOpen() const { return open; }
    /// For the app: holds everything while the game is in the background.
    void Suspend(bool suspended);

    /// Gives the channel, which is the caller's until `StopTake`; nothing when all are taken.
    std::optional<int> PlayTake(const std::string& address, float volume);
    void SetTake(int channel, float volume, bool paused);
    /// Lets it die away, which avoids a click.
    void StopTake(int channel);

    /// Streams a song from that second on, silent at first, and repeats it without a gap.
    void PlaySong(const std::string& name, double position);
    void SetSong(float volume, bool paused);
    void StopSong();

private:
    static constexpr int kChannels = 32;

    bool open = false;
    bool taken[kChannels] = {};
    std::unordered_map<std::string, Mix_Chunk*> takes;
    /// The library's name for this type differs between its releases.
    void* song = nullptr;
};

}  // namespace hexfief
