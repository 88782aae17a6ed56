/*
 * Plays effects and music through a real audio device and judges what comes out. SDL's disk driver
 * writes the output to a file, and the tests read the end of that file to tell sound from silence.
 * A second case names a driver that does not exist and checks that sounds and music carry on
 * without a device.
 */
#include <cstring>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/PlaylistController.h"
#include "support/AppTest.h"

namespace hexfief {
namespace {

/// Listens through the driver that writes to a file.
class AudioDeviceTest : public AppTest {
protected:
    ~AudioDeviceTest() override {
        // The app goes first, while the environment is still as it was when the device opened. The
        // variable belongs to the whole process and would otherwise reach later tests.
        app.reset();
        unsetenv("SDL_AUDIODRIVER");
    }

    void Open(const char* driver) {
        // Both variables must be set before the device opens, since SDL picks its driver and
        // output file from them.
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", tape.c_str(), 1);
        Global<AudioDevice>().Open();
        const auto object = Spawn("{name: Audio, components: {Mixer: {buses: {SFX: 1}}, PlaylistController: }}");
        mixer = object->Get<Mixer>();
        music = object->Get<PlaylistController>();
    }

    /// Runs frames until the last tenth of a second put out is loud, or silent.
    bool Becomes(bool loud) {
        return StepUntil([&] {
            // The device writes in real time beside the frames, so the frames have to wait for it.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            const std::string bytes = ReadFile(tape).value_or("");
            std::array<int16_t, 8820> last{};
            // Until 8820 samples of 2 bytes, or 17640 bytes, are on the tape, neither loud nor
            // silent is reported.
            if (bytes.size() < sizeof last) return false;
            std::memcpy(last.data(), bytes.data() + bytes.size() - sizeof last, sizeof last);
            return loud ? std::ranges::max(last) > 1000 : std::ranges::max(last) == 0;
        });
    }

    const FilePath tape = dataFolder.Path() / "tape.raw";
    Ref<Mixer> mixer;
    Ref<PlaylistController> music;
};

TEST_F(AudioDeviceTest, EffectsAndMusicReachTheLoudspeaker) {
    Open("disk");
    // Silence must be on the tape first, which shows that the device is running before any sound
    // is asked for.
    ASSERT_TRUE(Becomes(false));
    mixer->Play("combat_victory");
    EXPECT_TRUE(Becomes(true));
    // The SFX bus stays at 0 from here on, so the sound expected next is the music's.
    mixer->SetBusVolume("SFX", 0);
    EXPECT_TRUE(Becomes(false));

    music->StartPlaylist("Battle");
    music->volume.Set(1);
    EXPECT_TRUE(Becomes(true));
    music->Stop();
    EXPECT_TRUE(Becomes(false));
    EXPECT_FALSE(Logged("[Audio]"));
}

TEST_F(AudioDeviceTest, WithoutADeviceTheGamePlaysOn) {
    Open("absent");
    // The device opens on a thread; the first sound waits for it.
    const Ref<Voice> voice = mixer->Play("default_hit");
    EXPECT_TRUE(Logged("Playing without sound"));
    music->StartPlaylist("Battle");
    // The voice is there at first and its reference turns empty within a second: effects run out
    // even when nothing plays them.
    EXPECT_TRUE(voice);
    Wait(1);
    EXPECT_FALSE(voice);
    EXPECT_TRUE(music->IsPlaying());
}

}  // namespace
}  // namespace hexfief
