#pragma once

#include <future>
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

    /// For the app. The device opens on a thread of its own, which can take a tenth of a second, and longer where
    /// there is none, so that the first frame does not wait; the first call that plays waits for it. A machine
    /// without sound gets a warning and a silent game.
    void Open();
    bool IsOpen() { return IsReady(); }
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

    /// Waits for the device to open, if it is opening.
    bool IsReady();

    /// Why the device did not open, or nothing.
    std::future<std::optional<std::string>> opening;
    bool open = false;
    bool taken[kChannels] = {};
    std::unordered_map<std::string, Mix_Chunk*> takes;
    /// The library's name for this type differs between its releases.
    void* song = nullptr;
};

}  // namespace hexfief
