#pragma once

#include "engine/audio/Fader.h"
#include "engine/audio/Sound.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace hexfief {

/// Plays the music, one song at a time, in unscaled time. It goes by the name of its object.
class PlaylistController final : public Component {
public:
    /// Stops, and takes that playlist without starting it. A name that is no playlist is logged and changes nothing.
    bool ChangePlaylist(const std::string& name);
    /// Takes that playlist and begins its first song.
    void StartPlaylist(const std::string& name);
    /// After the last song comes the first.
    void PlayNextSong();
    /// A name that is not in the playlist is logged and changes nothing.
    void PlaySong(const std::string& name);
    /// The current song ends with this round; then the next one begins, or the playlist ends.
    void StopLooping();
    /// Tells no listener. The playlist is kept.
    void Stop();

    /// Empty while it has none.
    const std::string& PlaylistName() const { return playlistName; }
    std::string SongName() const;
    bool IsPlaying() const { return playing && !paused; }

    void SetPaused(bool value) { paused = value; }
    bool IsMuted() const { return muted; }
    void SetMuted(bool value) { muted = value; }

    /// A song that begins out of silence or in another playlist sets it to 0, for its caller to fade in.
    Fader volume;
    float masterVolume = 1;
    Signal<std::string> songEnded;
    Signal<> playlistEnded;

private:
    void OnUpdate() override;
    void OnDisable() override;

    void Begin(size_t index);
    void EndSong();
    void Output(float seconds);

    std::string playlistName;
    std::shared_ptr<const Playlist> playlist;
    std::optional<size_t> song;
    double position = 0;
    bool playing = false;
    bool looping = true;
    bool paused = false;
    bool muted = false;

    /// The device still has the song before, which dies away before the new one is put on.
    bool handingOver = false;
    float heardVolume = 0;
};

}  // namespace hexfief
