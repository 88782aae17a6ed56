#pragma once

#include "engine/audio/Mixer.h"
#include "engine/audio/PlaylistController.h"
#include "game/framework/Singleton.h"

namespace hexfief {

HEXFIEF_ENUM(VolumeType, Master, BGM, FX, Voice);
HEXFIEF_ENUM(SoundGroupFlag, None = 0, Once = 2, BGMSong = 4);

/// Marks a service that lasts for the whole run.
struct ISessionController {};

/// A request for a sound, set up in content.
struct SoundGroup {
    static void Describe(Schema<SoundGroup>& schema);

    bool CheckFlag(SoundGroupFlag wanted) const { return (int(flag) & int(wanted)) != 0; }

    std::string groupName;
    std::string songName;
    float delay = 0;
    float volume = 1;
    float fadeTime = 0;
    SoundGroupFlag flag = SoundGroupFlag::None;
};

/// Every effect, all music and the player's three volumes go through here. A `sType` names an effect or a playlist;
/// where it picks a playlist controller, the empty name is the current one.
class SoundManager final : public PersistMonoSingleton<SoundManager>, public ISessionController {
public:
    using OnEnd = std::function<void(const std::string& name)>;
    using OnSongEnd = std::function<void(const std::string& playlist, const std::string& song)>;

    static constexpr const char* KEY_SOUND_BUS_AUDIO_VOICE = "VOC";
    static constexpr const char* KEY_LOCAL_VOLUME_BGM = "sound.volume.bgm";
    static constexpr const char* KEY_LOCAL_VOLUME_SFX = "sound.volume.sfx";
    static constexpr const char* KEY_LOCAL_VOLUME_VOICE = "sound.volume.voice";
    static constexpr float TIME_MIN_FADE = 0.11f;
    static constexpr float VOLUME_DEFAULT_BGM = 0.8f;
    static constexpr float VOLUME_DEFAULT_SFX = 1.0f;
    static constexpr float VOLUME_DEFAULT_VOICE = 1.0f;

    static void Describe(Schema<SoundManager>& schema);

    /// The player's volumes. Setting one clamps it to 0..1, stores it and applies it.
    float LocalBGMVolume();
    float LocalFXVolume();
    float LocalVoiceVolume();
    void SetLocalBGMVolume(float value);
    void SetLocalFXVolume(float value);
    void SetLocalVoiceVolume(float value);
    /// The game's own volumes: neither clamped nor stored.
    float GetMasterVolume(VolumeType type) const;
    void ChangeMasterVolume(VolumeType type, float value);

    /// Nothing when nothing sounds. An empty name does not call back.
    Ref<Voice> PlaySoundFX(const std::string& sType, float volume = 1, OnEnd onEnd = {});
    /// With a `fadeTime` the effect starts to fade out at once. `onEnd` is called at once when nothing sounds.
    Ref<Voice> PlaySoundFX(const std::string& sType, float volume, float fadeTime, OnEnd onEnd);
    /// Ends with the sound, or when `cancelChecker` says so; the sound then plays on.
    Sequence PlaySoundWait(std::optional<SoundGroup> soundGroup, std::function<bool()> cancelChecker = {},
                           Action onEnd = {});
    void StopFXSound(const std::string& sType);
    /// False when there is no such effect.
    bool PauseFXSound(bool isPause, const std::string& sType);
    void PauseAllFXSound(bool isPause);
    void StopAllSoundsOfTransform(Ref<GameObject> trans);
    void StopAllFXSounds();
    /// With `onEnd`, a playlist of that name fades out too, before the call.
    void StopAllOfSound(const std::string& sType, Action onEnd = {});
    void StopAllSounds();

    /// A playlist that is already playing is only brought up to the volume. "playlist:song" starts one song, and the
    /// empty name stops all music.
    void StartPlaylist(const std::string& sType, float fadeTime) { StartPlaylist(sType, 1, fadeTime, false); }
    void StartPlaylist(std::string sType, float volume, float fadeTime, bool isOnce, OnEnd onEnd = {});
    void StartBGMSong(const std::string& sType, const std::string& songName, float volume, float fadeTime, bool isOnce,
                      OnSongEnd onEnd = {});
    /// Of several names, separated by commas, the last is started, and only with `skipIntro`. The numbers are ignored.
    void StartPlaylistWithIntro(bool skipIntro, const std::string& sType, float volume, float firstFade,
                                float interFade);
    /// Gives the volume before the fade.
    float FadeVolumeBGM(bool isPercentVolume, float volume, float fadeTime, const std::string& sType = {});
    void StopPlaylist(const std::string& sType, float duration);
    void PausePlaylist(bool isPause, const std::string& sType = {});
    /// Any start of music within the duration calls the stop off.
    void StopAllPlaylist(float duration);
    /// An empty `clipName` is the next song. Gives the song now current.
    std::string ChangePlaylistClip(const std::string& sType, const std::string& clipName);
    float GetBGMVolume(const std::string& sType = {}) const;
    std::string GetCurrentPlaylistName() const;

    /// While set, no effect is started.
    bool preventFXSound = false;

private:
    void OnCreate() override;

    bool IsReady() const { return mixer && mixer->IsActiveAndEnabled(); }
    /// Nothing while the mixer is not ready.
    Ref<PlaylistController> GetController(const std::string& sType = {}) const;
    Ref<Voice> Play(const std::string& sType, float volume, float fadeTime);
    void RaiseOrKeepMusic(float volume, float fadeTime);
    void StopAllPlaylistImpl();
    bool IsStopScheduled() const;
    void CancelScheduledStops();
    void MutePlaylist(bool isMute, const std::string& sType = {});
    void ApplyBGMVolume();
    void ApplySFXVolume();
    void ApplyVoiceVolume();

    Ref<Mixer> mixer;
    Ref<PlaylistController> music;
    std::vector<std::string> sfxSoundBus = {"SFX", "SK3", "OBJ", "STORY", "UI", "SK#"};
    float runtimeMasterVolume = 1;
    float runtimeMasterBGMVolume = 1;
    float runtimeMasterFXVolume = 1;
    float runtimeMasterVoiceVolume = 1;
    std::optional<float> localBGMVolume;
    std::optional<float> localFXVolume;
    std::optional<float> localVoiceVolume;
    /// The stops of all music still to come; any start of music calls them all off.
    std::vector<SequenceHandle> scheduledStops;
};

}  // namespace hexfief
