/*
 * Plays effects and voices through a mixer and music through one playlist controller. The volumes
 * of effects and music are the product of the overall master, a master for the kind and the
 * player's stored setting, and are applied again when one of these is set. Effects go through
 * Play, which returns the voice that the callers watch for its end. Music starts in StartPlaylist
 * or StartBGMSong, while StopAllPlaylist fades it and schedules the stop for later. Whatever
 * starts or keeps music must therefore cancel the scheduled stops, or an old one would end it.
 */
#include "game/framework/SoundManager.h"

#include "engine/ui/Ui.h"
#include "game/framework/LocalPrefs.h"
#include "game/framework/NDebug.h"

namespace hexfief {
namespace {

constexpr float kStopOfSoundSeconds = 0.8f;
constexpr float kResumeSeconds = 0.5f;

/// Hears a signal's next emission and no other. The signal alone keeps it alive.
class SoundCallback final : public Referable {
public:
    template <class... Args>
    static void Once(Signal<Args...>& signal, auto onFinished) {
        const auto self = std::make_shared<SoundCallback>();
        signal.Connect(self.get(), [&signal, self, onFinished](Args... args) {
            // Disconnecting comes first, so that a callback which sets off the same signal is not
            // called a second time.
            signal.Disconnect(self.get());
            onFinished(args...);
        });
    }
};

void Call(const auto& callback, const auto&... args) {
    if (callback) callback(args...);
}

float Cached(std::optional<float>& cache, const char* key, float defaultValue) {
    // The preferences are read on the first call only; later calls answer from the cache, which
    // Store keeps in step.
    if (!cache) cache = LocalPrefs::GetFloat(key, defaultValue);
    return *cache;
}

void Store(std::optional<float>& cache, const char* key, float value) {
    // The clamped value goes to both the cache and the preferences: 1.4 is kept as 1 in each.
    cache = std::clamp(value, 0.0f, 1.0f);
    LocalPrefs::SetFloat(key, *cache);
}

void StopEach(const std::vector<Ref<Voice>>& voices) {
    for (const Ref<Voice>& voice : voices) voice->Stop();
}

/// Cuts "playlist:song" down to the playlist; true when that named a song.
bool TryGetSong(std::string& sType, std::string& clipName) {
    // "Town: Theme" leaves "Town" in `sType` and puts "Theme" in `clipName`. Without a colon
    // `sType` stays as it was, and pieces after the second are dropped.
    const auto pieces = Split(sType, ':');
    if (pieces.size() < 2) return false;
    sType = Trim(pieces[0]);
    clipName = Trim(pieces[1]);
    return !clipName.empty();
}

void PlaySongOrNext(PlaylistController& controller, const std::string& song) {
    song.empty() ? controller.PlayNextSong() : controller.PlaySong(song);
}

}  // namespace

HEXFIEF_COMPONENT(SoundManager);

void SoundGroup::Describe(Schema<SoundGroup>& schema) {
    schema.Field("groupName", &SoundGroup::groupName).Names(Sound::kKind);
    schema.Field("songName", &SoundGroup::songName).Names(Playlist::kSongKind);
    schema.Field("delay", &SoundGroup::delay);
    schema.Field("volume", &SoundGroup::volume);
    schema.Field("fadeTime", &SoundGroup::fadeTime);
    schema.Field("flag", &SoundGroup::flag);
}

void SoundManager::Describe(Schema<SoundManager>& schema) {
    schema.Field("mixer", &SoundManager::mixer).Required();
    schema.Field("music", &SoundManager::music);
    schema.Field("sfxSoundBus", &SoundManager::sfxSoundBus);
}

void SoundManager::OnCreate() {
    PersistMonoSingleton::OnCreate();
    // Setting the overall master applies all three volumes, which brings the player's stored
    // settings to the mixer and the music at startup. The mixer must be assigned by now.
    ChangeMasterVolume(VolumeType::Master, 1);
    // A button's click is asked for at the player's effects volume, as every click is, and the mixer applies that
    // volume once more.
    Global<Ui>().playSound = [](const std::string& name) {
        // The function stays with the Ui and may be called when the manager has gone, so it looks
        // the manager up at each click instead of capturing `this`.
        if (Exists()) Inst()->PlaySoundFX(name, Inst()->LocalFXVolume());
    };
}

float SoundManager::LocalBGMVolume() { return Cached(localBGMVolume, KEY_LOCAL_VOLUME_BGM, VOLUME_DEFAULT_BGM); }
float SoundManager::LocalFXVolume() { return Cached(localFXVolume, KEY_LOCAL_VOLUME_SFX, VOLUME_DEFAULT_SFX); }
float SoundManager::LocalVoiceVolume() {
    return Cached(localVoiceVolume, KEY_LOCAL_VOLUME_VOICE, VOLUME_DEFAULT_VOICE);
}

void SoundManager::SetLocalBGMVolume(float value) {
    // The value has to be stored first, since ApplyBGMVolume reads it back through LocalBGMVolume.
    Store(localBGMVolume, KEY_LOCAL_VOLUME_BGM, value);
    ApplyBGMVolume();
}

void SoundManager::SetLocalFXVolume(float value) {
    Store(localFXVolume, KEY_LOCAL_VOLUME_SFX, value);
    ApplySFXVolume();
}

void SoundManager::SetLocalVoiceVolume(float value) {
    Store(localVoiceVolume, KEY_LOCAL_VOLUME_VOICE, value);
    ApplyVoiceVolume();
}

float SoundManager::GetMasterVolume(VolumeType type) const {
    switch (type) {
        case VolumeType::BGM: return runtimeMasterBGMVolume;
        case VolumeType::FX: return runtimeMasterFXVolume;
        case VolumeType::Voice: return runtimeMasterVoiceVolume;
        default: return runtimeMasterVolume;
    }
}

// Unlike the player's settings, `value` is taken as it is, without a clamp, and is not saved.
void SoundManager::ChangeMasterVolume(VolumeType type, float value) {
    switch (type) {
        case VolumeType::BGM: runtimeMasterBGMVolume = value; return ApplyBGMVolume();
        case VolumeType::FX: runtimeMasterFXVolume = value; return ApplySFXVolume();
        case VolumeType::Voice: runtimeMasterVoiceVolume = value; return ApplyVoiceVolume();
        default:
            runtimeMasterVolume = value;
            ApplyBGMVolume();
            ApplySFXVolume();
            ApplyVoiceVolume();
    }
}

void SoundManager::ApplyBGMVolume() {
    // For example, 1 * 0.5 * 0.8 plays the music at 0.4.
    const float volume = runtimeMasterVolume * runtimeMasterBGMVolume * LocalBGMVolume();
    // This factor is separate from `music->volume`, which the fades move, so changing a setting
    // does not disturb a running fade.
    if (music) music->masterVolume = volume;
    // The mute follows the volume: reaching 0 mutes, and any later call with a volume above 0
    // lifts a mute, also one that was set through MutePlaylist directly.
    MutePlaylist(!(volume > 0));
}

void SoundManager::ApplySFXVolume() {
    const float volume = runtimeMasterVolume * runtimeMasterFXVolume * LocalFXVolume();
    for (const std::string& bus : sfxSoundBus) mixer->SetBusVolume(bus, volume);
}

void SoundManager::ApplyVoiceVolume() {
    // Voices do not follow the master volume.
    mixer->SetBusVolume(KEY_SOUND_BUS_AUDIO_VOICE, runtimeMasterVoiceVolume * LocalVoiceVolume());
}

Ref<Voice> SoundManager::Play(const std::string& sType, float volume, float fadeTime) {
    const Ref<Voice> voice = IsReady() ? mixer->Play(sType, volume) : nullptr;
    // `fadeTime` is a fade-out that begins with the sound: a value of 2 silences and stops it
    // after two seconds. With 0 it plays to its own end.
    if (voice && fadeTime > 0) voice->FadeOutAndStop(fadeTime);
    return voice;
}

Ref<Voice> SoundManager::PlaySoundFX(const std::string& sType, float volume, OnEnd onEnd) {
    return sType.empty() ? nullptr : PlaySoundFX(sType, volume, 0, std::move(onEnd));
}

Ref<Voice> SoundManager::PlaySoundFX(const std::string& sType, float volume, float fadeTime, OnEnd onEnd) {
    if (sType.empty() || preventFXSound) {
        // A sound that will not be played counts as ended at once, so a caller that waits for
        // `onEnd` can go on.
        Call(onEnd, sType);
        return {};
    }
    // A silent sound is skipped only when nobody waits for it. With an `onEnd` it plays even at
    // volume 0, because its end sets the time of the callback.
    if (!(fadeTime > 0) && !onEnd) return runtimeMasterFXVolume * volume > 0 ? Play(sType, volume, 0) : nullptr;

    const Ref<Voice> voice = Play(sType, volume, fadeTime);
    if (!voice) {
        // A known group may also yield no voice; that is not logged, but `onEnd` is called in both
        // cases.
        if (!Mixer::HasGroup(sType)) NDebug::LogError("FX Sound not exists group : " + sType);
        Call(onEnd, sType);
    } else if (onEnd) {
        SoundCallback::Once(voice->finished, [onEnd, sType] { onEnd(sType); });
    }
    return voice;
}

// The arguments are taken by value because the sequence runs on over later frames, when the
// caller's own may be gone.
Sequence SoundManager::PlaySoundWait(std::optional<SoundGroup> soundGroup, std::function<bool()> cancelChecker,
                                     Action onEnd) {
    // The caller runs this sequence, and may outlive the manager.
    const Ref<SoundManager> self = this;
    // A missing or unnamed group is logged and then falls through to `onEnd`, so the caller is not
    // left waiting.
    if (!soundGroup) {
        NDebug::LogError("Sound Group is Null Reference. Can not Play");
    } else if (soundGroup->groupName.empty()) {
        NDebug::LogError("Sound Group Name is Empty String or Null Reference. Can not Play");
    } else if (!preventFXSound) {
        if (soundGroup->delay > 0) co_await Seconds(soundGroup->delay);
        // Silence with no `onEnd` leaves nothing to wait for. With one, the sound is played all
        // the same to time the callback. A true `cancelChecker` ends the wait below but does not
        // stop the voice.
        if (!onEnd && !(soundGroup->volume * self->runtimeMasterFXVolume > 0)) co_return;
        const Ref<Voice> voice = self->Play(soundGroup->groupName, soundGroup->volume, soundGroup->fadeTime);
        while (voice && !voice->IsFinished() && !(cancelChecker && cancelChecker())) co_await NextFrame();
    }
    Call(onEnd);
}

void SoundManager::StopFXSound(const std::string& sType) {
    if (IsReady()) StopEach(mixer->VoicesOf(sType));
}

bool SoundManager::PauseFXSound(bool isPause, const std::string& sType) {
    // False means that the group is unknown or the manager not ready; true does not promise that a
    // voice was playing.
    if (!IsReady() || !Mixer::HasGroup(sType)) return false;
    for (const Ref<Voice>& voice : mixer->VoicesOf(sType)) voice->SetPaused(isPause);
    return true;
}

void SoundManager::PauseAllFXSound(bool isPause) {
    for (const Ref<Voice>& voice : mixer->Voices()) voice->SetPaused(isPause);
}

void SoundManager::StopAllSoundsOfTransform(Ref<GameObject> trans) { StopEach(mixer->VoicesFrom(trans)); }

void SoundManager::StopAllFXSounds() { StopEach(mixer->Voices()); }

void SoundManager::StopAllOfSound(const std::string& sType, Action onEnd) {
    if (sType.empty()) return Call(onEnd);
    StopFXSound(sType);
    if (!onEnd) return;
    // The fade and the wait for `onEnd` take the same 0.8 seconds, so the callback comes when the
    // music has faded out. Without an `onEnd` the music is left alone.
    if (GetCurrentPlaylistName() == sType) FadeVolumeBGM(false, 0, kStopOfSoundSeconds);
    After(kStopOfSoundSeconds, std::move(onEnd));
}

void SoundManager::StopAllSounds() {
    if (!IsReady()) return;
    StopAllFXSounds();
    StopAllPlaylistImpl();
}

Ref<PlaylistController> SoundManager::GetController(const std::string& sType) const {
    // An empty name means the one controller there is. Any other is compared with the name of the
    // controller's object, not with the playlist it plays, and a mismatch gives null.
    return IsReady() && music && (sType.empty() || sType == music->Object().Name()) ? music : nullptr;
}

void SoundManager::RaiseOrKeepMusic(float volume, float fadeTime) {
    // A stop asked for in this very frame has not lowered the volume yet, and must be called off all the same.
    if (volume > music->volume.Value() || IsStopScheduled()) music->volume.FadeTo(volume, fadeTime);
    CancelScheduledStops();
}

void SoundManager::StartPlaylist(std::string sType, float volume, float fadeTime, bool isOnce, OnEnd onEnd) {
    if (!IsReady()) return;
    if (sType.empty()) {
        // An empty name asks for silence: the music fades over one second, and `onEnd` is called
        // without waiting for that.
        StopAllPlaylist(1);
        return Call(onEnd, sType);
    }
    if (std::string song; TryGetSong(sType, song)) {
        // The song's callback also reports the song, which is dropped here because `onEnd` takes
        // only the playlist.
        return StartBGMSong(sType, song, volume, fadeTime, isOnce,
                            [onEnd](const std::string& playlist, const std::string&) { Call(onEnd, playlist); });
    }
    if (!music) return Call(onEnd, sType);

    fadeTime = std::max(fadeTime, TIME_MIN_FADE);
    // A playlist that is already playing is not restarted, and `onEnd` is called at once, even
    // with `isOnce`.
    if (music->PlaylistName() == sType && music->IsPlaying()) {
        RaiseOrKeepMusic(volume, fadeTime);
        return Call(onEnd, sType);
    }
    CancelScheduledStops();
    music->StartPlaylist(sType);
    if (isOnce) music->StopLooping();
    music->volume.FadeTo(volume, fadeTime);
    // `onEnd` waits for the end of the playlist only with `isOnce`; otherwise it is called as soon
    // as the playlist has started.
    if (!isOnce || !onEnd) return Call(onEnd, sType);
    SoundCallback::Once(music->playlistEnded, [onEnd, sType] { onEnd(sType); });
}

void SoundManager::StartBGMSong(const std::string& sType, const std::string& songName, float volume, float fadeTime,
                                bool isOnce, OnSongEnd onEnd) {
    if (!IsReady()) return;
    if (sType.empty()) StopAllPlaylist(1);
    if (sType.empty() || !music) return Call(onEnd, sType, songName);

    fadeTime = std::max(fadeTime, TIME_MIN_FADE);
    const bool hasPlaylist = music->PlaylistName() == sType;
    if (hasPlaylist && music->IsPlaying() && music->SongName() == songName) {
        RaiseOrKeepMusic(volume, fadeTime);
    } else {
        CancelScheduledStops();
        // The playlist is changed before the song is asked for. If `sType` is the controller's own
        // name, the current playlist stays and the song is played on it.
        if (!hasPlaylist && !GetController(sType)) music->ChangePlaylist(sType);
        PlaySongOrNext(*music, songName);
        if (isOnce) music->StopLooping();
        music->volume.FadeTo(volume, fadeTime);
    }
    // Once the song has been dealt with, `onEnd` is called only for `isOnce`, when the next song
    // ends.
    if (!isOnce || !onEnd) return;
    SoundCallback::Once(music->songEnded, [onEnd, sType](const std::string& song) { onEnd(sType, song); });
}

void SoundManager::StartPlaylistWithIntro(bool skipIntro, const std::string& sType, float, float, float) {
    std::vector<std::string> names;
    for (const std::string& piece : Split(sType, ',')) {
        // Blank pieces fall away, so "Intro, ,Town" yields two names.
        if (!Trim(piece).empty()) names.emplace_back(Trim(piece));
    }
    if (names.size() == 1 || (names.size() > 1 && skipIntro)) StartPlaylist(names.back(), 1);
}

float SoundManager::FadeVolumeBGM(bool isPercentVolume, float volume, float fadeTime, const std::string& sType) {
    const auto controller = GetController(sType);
    if (!controller) return 0;
    // The volume before the fade is returned so that a caller can restore it. As a percentage, a
    // `volume` of 0.5 on a current 0.8 fades to 0.4; without a controller the result is 0.
    const float before = controller->volume.Value();
    controller->volume.FadeTo(isPercentVolume ? before * volume : volume, fadeTime);
    return before;
}

void SoundManager::StopPlaylist(const std::string& sType, float duration) {
    const auto controller = GetController(sType);
    if (!controller) return;
    if (!(duration > 0)) return controller->Stop();
    // The stop hangs on the end of the fade and is not among `scheduledStops`, so
    // CancelScheduledStops does not reach it.
    controller->volume.FadeTo(0, duration, [controller] { controller->Stop(); });
}

void SoundManager::PausePlaylist(bool isPause, const std::string& sType) {
    const auto controller = GetController(sType);
    if (!controller) return;
    controller->SetPaused(isPause);
    if (isPause) return;
    // The target is read before the volume is set to 0. If a fade was under way, the music rises
    // to where that fade was heading, not to the level it had reached.
    const float before = controller->volume.Target();
    controller->volume.Set(0);
    controller->volume.FadeTo(before, kResumeSeconds);
}

void SoundManager::StopAllPlaylist(float duration) {
    if (!GetController()) return;
    if (!(duration > 0)) return StopAllPlaylistImpl();
    music->volume.FadeTo(0, duration);
    // A later stop leaves an earlier one in place: the music ends at the first that comes due.
    std::erase_if(scheduledStops, [](const SequenceHandle& stop) { return !stop; });
    scheduledStops.push_back(After(duration, [this] { StopAllPlaylistImpl(); }));
}

bool SoundManager::IsStopScheduled() const { return std::ranges::any_of(scheduledStops, &SequenceHandle::IsRunning); }

void SoundManager::CancelScheduledStops() {
    // The list is emptied before the loop, so the stops are ended from a copy that nothing else
    // changes.
    for (const SequenceHandle& stop : std::exchange(scheduledStops, {})) stop.Stop();
}

// An exception is logged and goes no further, so StopAllSounds and the scheduled stop carry on
// normally.
void SoundManager::StopAllPlaylistImpl() try {
    if (music) music->Stop();
} catch (const std::exception& error) {
    NDebug::LogException(error);
}

std::string SoundManager::ChangePlaylistClip(const std::string& sType, const std::string& clipName) {
    if (!GetController()) return {};
    // No fade follows here, so the volume is carried over the change.
    float volume = music->volume.Value();
    if (sType != music->PlaylistName() && !GetController(sType)) {
        // Music that is fading out or not playing may have a volume near 0, so the new playlist
        // starts at 1. Both questions must be asked before the next two lines, which change the
        // answers.
        if (IsStopScheduled() || !music->IsPlaying()) volume = 1;
        CancelScheduledStops();
        music->StartPlaylist(sType);
    }
    PlaySongOrNext(*music, clipName);
    // Starting a playlist or song may have moved the volume; it is put back only if it differs.
    if (music->volume.Value() != volume) music->volume.Set(volume);
    return music->SongName();
}

void SoundManager::MutePlaylist(bool isMute, const std::string& sType) {
    if (const auto controller = GetController(sType)) controller->SetMuted(isMute);
}

float SoundManager::GetBGMVolume(const std::string& sType) const {
    const auto controller = GetController(sType);
    // Without a controller the answer is 1, the full volume, whereas FadeVolumeBGM gives 0.
    return controller ? controller->volume.Value() : 1;
}

std::string SoundManager::GetCurrentPlaylistName() const { return GetController() ? music->PlaylistName() : ""; }

}  // namespace hexfief
