#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "engine/assets/Assets.h"
#include "engine/audio/Sound.h"

namespace hexfief {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kReleaseMilliseconds = 50;

int Level(float volume) { return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

void Warn(const std::string& what) { Log::Warning("[Audio] " + what + ": " + SDL_GetError()); }

/// Without a sound card ALSA prints a page of its own before our one warning.
void QuietAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    struct Quiet {
        static void Ignore(const char*, int, const char*, int, const char*, ...) {}
    };
    if (void* const setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(Handler)>(setHandler)(&Quiet::Ignore);
    }
}

/// Opens the device with that many channels, or gives the reason why it cannot.
std::optional<std::string> OpenOnThisThread(int channels) {
    QuietAlsa();
    // SDL keeps its errors for each thread apart.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
        std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return error;
    }
    Mix_AllocateChannels(channels);
    return std::nullopt;
}

}  // namespace

AudioDevice::~AudioDevice() {
    if (!IsReady()) return;
    StopSong();
    for (const auto& [address, take] : takes) Mix_FreeChunk(take);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Open() {
    if (open || opening.valid()) return;
    opening = std::async(std::launch::async, [] {
        std::optional<std::string> error = OpenOnThisThread(kChannels);
        // SDL holds what it keeps for a thread that it did not start, its errors among them, until told to let go.
        SDL_TLSCleanup();
        return error;
    });
}

bool AudioDevice::IsReady() {
    if (!opening.valid()) return open;
    const std::optional<std::string> error = opening.get();
    if (error) Log::Warning("[Audio] Playing without sound: " + *error);
    open = !error;
    return open;
}

void AudioDevice::Suspend(bool suspended) {
    if (!IsReady()) return;
    // What the game itself has paused is paused again by the next frame.
    suspended ? Mix_Pause(-1) : Mix_Resume(-1);
    if (song) suspended ? Mix_PauseMusic() : Mix_ResumeMusic();
}

std::optional<int> AudioDevice::PlayTake(const std::string& address, float volume) {
    if (!IsReady()) return std::nullopt;
    const auto [take, isNew] = takes.try_emplace(address);
    if (isNew) take->second = Mix_LoadWAV(Assets::PathOf(Sound::kTakeKind, address).c_str());
    if (isNew && !take->second) Warn("Cannot load " + address);

    for (int channel = 0; take->second && channel < kChannels; ++channel) {
        if (taken[channel] || Mix_Playing(channel)) continue;
        Mix_Volume(channel, Level(volume));
        Mix_PlayChannel(channel, take->second, 0);
        taken[channel] = true;
        return channel;
    }
    return std::nullopt;
}

void AudioDevice::SetTake(int channel, float volume, bool paused) {
    Mix_Volume(channel, Level(volume));
    if (paused != bool(Mix_Paused(channel))) paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void AudioDevice::StopTake(int channel) {
    taken[channel] = false;
    // A silent channel refuses to fade, and a paused one would never finish.
    if (Mix_Paused(channel) || !Mix_FadeOutChannel(channel, kReleaseMilliseconds)) Mix_HaltChannel(channel);
}

void AudioDevice::PlaySong(const std::string& name, double position) {
    if (!IsReady()) return;
    StopSong();
    Mix_Music* const music = Mix_LoadMUS(Assets::PathOf(Playlist::kSongKind, name).c_str());
    song = music;
    Mix_VolumeMusic(0);
    if (!music || Mix_FadeInMusicPos(music, -1, 0, position) != 0) Warn("Cannot play " + name);
}

void AudioDevice::SetSong(float volume, bool paused) {
    if (!song) return;
    Mix_VolumeMusic(Level(volume));
    if (paused != bool(Mix_PausedMusic())) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void AudioDevice::StopSong() {
    if (song) Mix_FreeMusic(static_cast<Mix_Music*>(std::exchange(song, nullptr)));
}

}  // namespace hexfief
