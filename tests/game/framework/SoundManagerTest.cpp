/*
 * Tests the sound manager together with its mixer and playlist controller, using a short playlist
 * and a one-second effect whose limits are known. Effects, music and volumes are started through
 * the manager, and the results are read from the mixer's voices, the controller's state and a list
 * of end callbacks. Steps are sixtieths of a second, so the frame counts below translate directly
 * into playing time. The main rules are that a callback comes once even when a sound is refused,
 * and that a start of music overrides a pending stop.
 */
#include "bake/Yaml.h"
#include "engine/core/Time.h"
#include "game/framework/LocalPrefs.h"
#include "game/framework/SoundManager.h"
#include "game/framework/extras/ClickStreamExtensions.h"
#include "support/AppTest.h"

namespace hexfief {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SoundManagerTest : public AppTest {
protected:
    SoundManagerTest() { Create(); }

    // Also called after RestartApp(), when the references from the previous run no longer serve
    // and the sound object must be built again.
    void Create() {
        const auto object = Spawn("{name: Sound, include: Manager/Common/SoundManager}");
        sound = object->Get<SoundManager>();
        mixer = object->Get<Mixer>();
        music = object->Find("Music")->Get<PlaylistController>();
        // The playlist lasts three seconds, two for "one" and one for "two". The effect allows two
        // voices at a time and needs 0.1 s between starts; the waits in the tests are chosen
        // around these numbers.
        Assets::Put("playlist", "suite",
                    ToCbor({{{"name", "one"}, {"seconds", 2}}, {{"name", "two"}, {"seconds", 1}}}));
        Assets::Put("sound", "gong", ToCbor({{"bus", "SFX"}, {"voices", 2}, {"gap", 0.1}, {"takes", {{"gong-0", 1}}}}));
    }

    Ref<SoundManager> sound;
    Ref<Mixer> mixer;
    Ref<PlaylistController> music;
    std::vector<std::string> ended;
    // Captures this, so it writes into the fixture's own list and can be handed to any call that
    // reports an end.
    const SoundManager::OnEnd note = [this](const std::string& name) { ended.push_back(name); };
};

TEST_F(SoundManagerTest, EverySoundThatTheCodeNamesExists) {
    for (const char* name : {"battle_start_roar", "combat_victory", "combat_defeat", "default_hit",
                             "default_melee_attack", "default_physical_range_attack", "default_magical_range_attack",
                             "spell_damage", "spell_buff", "spell_heal", "spell_debuff", "SFX_BTN_OK", "SFX_BTN_NO"}) {
        EXPECT_TRUE(sound->PlaySoundFX(name)) << name;
    }
    for (const char* name : {"bgm_field", "bgm_domain", "bgm_combat", "Battle", "BattleArea"}) {
        sound->StartPlaylist(name, 1);
        EXPECT_EQ(sound->GetCurrentPlaylistName(), name);
    }
    for (const std::string& name : Assets::List(Sound::kKind)) {
        // A sound on a bus the mixer does not know would ignore the volume settings, so each sound
        // asset is checked, not just the names above.
        EXPECT_TRUE(mixer->BusVolume(Assets::Load<Sound>(name)->bus)) << name << " escapes the player's volume";
    }
}

TEST_F(SoundManagerTest, AnEffectCallsBackOnceAtItsEndEvenInAFrozenGame) {
    Time::SetScale(0);
    sound->PlaySoundFX("gong", 1, note);
    // The take lasts 60 frames. It plays 30, stays paused for 120 that must not count, then plays
    // 28 more, so at 58 nothing has ended; four more frames carry it past the end. The stop
    // afterwards must not report a second time.
    Step(30);
    EXPECT_TRUE(sound->PauseFXSound(true, "gong"));
    Step(120);
    sound->PauseAllFXSound(false);
    Step(28);
    EXPECT_THAT(ended, IsEmpty());
    Step(4);
    sound->StopAllFXSounds();
    EXPECT_THAT(ended, ElementsAre("gong"));
}

TEST_F(SoundManagerTest, AVolleyIsThinnedOutAndDroppedPlaysCallBackAtOnce) {
    EXPECT_TRUE(sound->PlaySoundFX("gong"));
    // Refused because it comes in the same instant as the first, within the 0.1 s gap.
    EXPECT_FALSE(sound->PlaySoundFX("gong"));
    Wait(0.2f);
    EXPECT_TRUE(sound->PlaySoundFX("gong"));
    Wait(0.2f);
    // The gap has passed, but both voices are still sounding, so the limit of two refuses this
    // one. Its callback comes immediately, so that a caller waiting for the end is not left
    // hanging.
    EXPECT_FALSE(sound->PlaySoundFX("gong", 1, note));
    EXPECT_EQ(ended.size(), 1u);
    // Stopping the group frees its voices; otherwise the next play would be refused too.
    sound->StopFXSound("gong");
    // The extra 0.2 is a fade time: the sound ends after that, well before its full second.
    EXPECT_TRUE(sound->PlaySoundFX("gong", 1, 0.2f, note));
    Wait(0.25f);
    EXPECT_EQ(ended.size(), 2u) << "a fade time fades it out";
}

TEST_F(SoundManagerTest, EffectsThatCannotPlay) {
    EXPECT_FALSE(sound->PlaySoundFX("nothing"));
    // Without a callback an unknown name fails silently; the same name with a callback logs an
    // error and still reports the end. An empty name does neither.
    EXPECT_FALSE(Logged("nothing"));
    EXPECT_FALSE(sound->PauseFXSound(true, "nothing"));
    sound->PlaySoundFX("", 1, note);
    sound->PlaySoundFX("nothing", 1, note);
    EXPECT_TRUE(TakeError("FX Sound not exists group : nothing"));
    sound->ChangeMasterVolume(VolumeType::FX, 0);
    // At zero effects volume no voice is started, and with the prevent flag set the callback comes
    // at once. The mixer therefore ends up with no voices.
    sound->PlaySoundFX("gong");
    sound->preventFXSound = true;
    sound->PlaySoundFX("gong", 1, note);
    EXPECT_THAT(ended, ElementsAre("nothing", "gong"));
    EXPECT_THAT(mixer->Voices(), IsEmpty());
}

TEST_F(SoundManagerTest, WaitingEndsWithTheSoundOrOnCancel) {
    int ends = 0;
    const auto count = [&] { ++ends; };
    const SoundGroup gong{.groupName = "gong", .delay = 0.5f};
    sound->Run(sound->PlaySoundWait(gong, {}, count));
    // The half-second delay plus the one-second take ends at 1.5 s, between the checks at 1.4 s
    // and 1.6 s.
    Wait(1.4f);
    EXPECT_EQ(ends, 0);
    Wait(0.2f);
    EXPECT_EQ(ends, 1);

    // The cancel condition is true from the start, so the waiting ends early, but the sound is
    // still played and goes on: one voice remains.
    sound->Run(sound->PlaySoundWait(gong, [] { return true; }, count));
    Wait(0.6f);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(mixer->Voices().size(), 1u);

    // Neither a missing group nor one without a name can play; each logs its own error and still
    // calls back.
    sound->Run(sound->PlaySoundWait(std::nullopt, {}, count));
    sound->Run(sound->PlaySoundWait(SoundGroup(), {}, count));
    EXPECT_TRUE(TakeError("Sound Group is Null Reference"));
    EXPECT_TRUE(TakeError("Sound Group Name is Empty String"));
    EXPECT_EQ(ends, 4);
}

TEST_F(SoundManagerTest, VolumesAreClampedMultipliedAndKept) {
    EXPECT_EQ(music->masterVolume, 0.8f);
    sound->SetLocalFXVolume(0.5f);
    sound->SetLocalVoiceVolume(1.5f);
    // The master factor multiplies: music goes from 0.8 to 0.4, and the UI bus becomes 0.5 * 0.5 =
    // 0.25. The voice volume of 1.5 is cut to 1 when it is set.
    sound->ChangeMasterVolume(VolumeType::Master, 0.5f);
    EXPECT_EQ(music->masterVolume, 0.4f);
    EXPECT_EQ(mixer->BusVolume("UI"), 0.25f);
    EXPECT_EQ(mixer->BusVolume("VOC"), 1.0f);
    sound->SetLocalBGMVolume(0);

    RestartApp();
    Create();
    EXPECT_TRUE(music->IsMuted());
    // After the restart the bus is back at 0.5: the effects volume was stored, the master change
    // was not. The music volume of 0 comes back as muted.
    EXPECT_EQ(mixer->BusVolume("UI"), 0.5f);
    EXPECT_EQ(LocalPrefs::GetFloat("sound.volume.voice", 0), 1);
}

TEST_F(SoundManagerTest, EveryClickIsAskedForAtThePlayersEffectsVolume) {
    sound->SetLocalFXVolume(0.5f);
    const auto button = Spawn("{name: Ok, components: {Button: }}")->Get<Button>();
    button->Click();
    // The subscription names its own sound, which takes the place of the default one. Both voices
    // must carry the effects volume, and one voice for each name shows that no click sounded
    // twice.
    const auto subscription = ClickStreamExtensions::OnClickAsSubscribeSfx(*button, [] {}, "SFX_BTN_NO");
    button->Click();
    for (const char* name : {"SFX_BTN_OK", "SFX_BTN_NO"}) {
        const auto voices = mixer->VoicesOf(name);
        ASSERT_EQ(voices.size(), 1u) << name;
        EXPECT_EQ(voices[0]->Share(), 0.5f) << name;
    }
}

TEST_F(SoundManagerTest, MusicFadesInAndOutAndOnlyStopsAtTheEnd) {
    sound->StartPlaylist("suite", 0);
    Step(3);
    // Starting with 0 fades the music in over 0.11 s; three frames are 0.05 s of that. Starting
    // with 1 has full volume immediately.
    EXPECT_NEAR(sound->GetBGMVolume(), 0.05f / 0.11f, 0.01f);
    Wait(5);
    // By now the three-second playlist has looped and is on its second song, so seeing "one" shows
    // that starting the same list again begins from the top.
    sound->StartPlaylist("suite", 1);
    EXPECT_EQ(sound->GetBGMVolume(), 1);
    EXPECT_EQ(music->SongName(), "one");

    sound->StopAllPlaylist(2);
    Wait(1);
    EXPECT_NEAR(sound->GetBGMVolume(), 0.5f, 0.02f);
    // Halfway through the fade the music still plays; it stops when the two seconds are over.
    EXPECT_TRUE(music->IsPlaying());
    Wait(1.1f);
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(SoundManagerTest, TheFirstStopToComeDueEndsTheMusic) {
    sound->StartPlaylist("suite", 0);
    Wait(1);
    sound->StopAllPlaylist(1);
    Wait(0.5f);
    // The first stop is due at 2 s. This later, longer one must not postpone it, so by 2.1 s the
    // music is over.
    sound->StopAllPlaylist(3);
    Wait(0.6f);
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(SoundManagerTest, AnyStartCallsOffAStop) {
    sound->StartPlaylist("suite", 0);
    Wait(1);
    for (const char* name : {"suite", "suite:one", "bgm_field"}) {
        // Covers a start in the same instant as the stop and one in the middle of its fade. The
        // stop is requested twice so that a leftover second request would be noticed, and three
        // seconds is longer than the two it would need.
        for (const int frames : {0, 60}) {
            sound->StopAllPlaylist(2);
            sound->StopAllPlaylist(2);
            Step(frames);
            sound->StartPlaylist(name, 1);
            Wait(3);
            EXPECT_TRUE(music->IsPlaying() && sound->GetBGMVolume() == 1) << name << " after " << frames;
        }
    }
}

TEST_F(SoundManagerTest, PlaylistsAndSongsPlayedOnceReportTheirEnd) {
    sound->StartPlaylist("suite", 1, 1, true, note);
    Wait(2.5f);
    EXPECT_EQ(music->SongName(), "two");
    EXPECT_THAT(ended, IsEmpty());
    Wait(0.6f);
    EXPECT_FALSE(music->IsPlaying());

    // Spaces around the names are ignored. After the colon comes a single song, but the callback
    // still reports the playlist's name.
    sound->StartPlaylist(" suite : two ", 1, 1, true, note);
    EXPECT_EQ(music->SongName(), "two");
    Wait(1.1f);
    EXPECT_THAT(ended, ElementsAre("suite", "suite"));
}

TEST_F(SoundManagerTest, ChangingPausingAndStoppingOnePlaylist) {
    // With false nothing starts. With true the list is accepted despite its trailing comma, and
    // after 1.1 s the intro has given way to "suite".
    sound->StartPlaylistWithIntro(false, "bgm_field, suite", 1, 1, 1);
    EXPECT_FALSE(music->IsPlaying());
    sound->StartPlaylistWithIntro(true, "bgm_field, suite,", 1, 1, 1);
    Wait(1.1f);
    // Empty names mean the current playlist and its next song.
    EXPECT_EQ(sound->ChangePlaylistClip("", ""), "two");
    // The call returns 1, while the fade itself starts at 0 and reaches 0.5 later, which the
    // checks after the pause confirm.
    EXPECT_EQ(sound->FadeVolumeBGM(true, 0.5f, 0), 1);

    sound->PausePlaylist(true);
    EXPECT_FALSE(music->IsPlaying());
    sound->PausePlaylist(false);
    EXPECT_EQ(sound->GetBGMVolume(), 0);
    Wait(0.6f);
    EXPECT_EQ(sound->GetBGMVolume(), 0.5f);

    sound->StopPlaylist("", 0.5f);
    Wait(0.6f);
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(SoundManagerTest, MusicCallsDoNothingWhileTheMixerIsNotReady) {
    mixer->SetEnabled(false);
    // With the mixer disabled the request is dropped without a callback, unlike a refused effect,
    // and queries answer with an empty name or 0.
    sound->StartPlaylist("suite", 1, 1, false, note);
    EXPECT_THAT(ended, IsEmpty());
    EXPECT_EQ(sound->GetCurrentPlaylistName(), "");
    EXPECT_EQ(sound->FadeVolumeBGM(false, 1, 1), 0);
}

}  // namespace
}  // namespace hexfief
