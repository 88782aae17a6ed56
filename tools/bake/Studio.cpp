/*
 * Makes and shapes sound by running command-line tools on files in a scratch folder, and does the
 * plain arithmetic on samples itself. Synthesize, Perform, Process and Encode go through Run,
 * which starts a tool, waits for it and throws if it complains. Sox takes its input from the file
 * "in", and the results land in "out", from where they are loaded. These names are reused by each
 * step, so a result must be read before the next tool runs, and one Studio cannot serve two
 * threads at once.
 */
#include "bake/Studio.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <iterator>
#include <sstream>

#include "engine/core/Format.h"

namespace hexfief {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// In decibels relative to the recording's own peak: about 1/250 of its amplitude.
constexpr float kInaudible = -48;
constexpr double kAttackSeconds = 0.002;
constexpr double kReleaseSeconds = 0.02;

// The lower bound makes silence -180 decibels instead of minus infinity, so that sums with it stay
// finite.
float Decibels(double amplitude) { return float(20 * std::log10(std::max(amplitude, 1e-9))); }
float Amplitude(float decibels) { return std::pow(10.0f, decibels / 20); }

std::string RawFormat(int channels) { return Format("-t f32 -r {0} -c {1}", Recording::kRate, channels); }

// Splits at white space and knows no quotes, so no single argument can contain a space.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

}  // namespace

// Rounds to whole frames before it multiplies by the channels, so a count never splits a frame:
// 0.002 seconds are 88 frames, or 176 samples in stereo.
size_t Recording::Count(double seconds) const { return size_t(std::lround(seconds * kRate)) * size_t(channels); }

float Recording::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return Decibels(peak);
}

// Slides a window over the samples and keeps a running sum of squares, so the cost does not depend
// on the window's length. A recording shorter than the window is still divided by the full window,
// and so counts as quieter.
float Recording::Loudness(float windowSeconds) const {
    const size_t window = Count(windowSeconds);
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    return Decibels(std::sqrt(most / double(window)));
}

void Recording::Amplify(float decibels) {
    const float factor = Amplitude(decibels);
    for (float& sample : samples) sample *= factor;
}

// Adds sample by sample from the start, so both need the same number of channels. The sum is not
// limited and may go beyond 1.
void Recording::Mix(const Recording& other) {
    samples.resize(std::max(samples.size(), other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i) samples[i] += other.samples[i];
}

void Recording::Trim() {
    // Relative to the peak, so a quiet recording keeps as much of its end as a loud one. In pure
    // silence the threshold is still above zero, so everything is cut and the fades have nothing
    // to do.
    const float floor = Amplitude(Peak() + kInaudible);
    while (!samples.empty() && std::abs(samples.back()) < floor) samples.pop_back();
    const auto attack = float(Count(kAttackSeconds));
    const auto release = float(Count(kReleaseSeconds));
    for (size_t i = 0; i < samples.size(); ++i) {
        // The first and the last sample become exactly zero. In mono the fade-in spans 88 samples,
        // so sample 44 is halved.
        samples[i] *= std::min({1.0f, float(i) / attack, float(samples.size() - 1 - i) / release});
    }
}

void Recording::FoldIntoLoop(double seconds) {
    const size_t length = Count(seconds);
    // The remainder wraps a tail longer than the loop around as often as needed. `length` must not
    // be zero.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    // A recording shorter than the loop is filled up with silence here.
    samples.resize(length);
}

Studio::Studio() {
    std::string pattern = std::filesystem::temp_directory_path() / "hexfief-studio-XXXXXX";
    // mkdtemp writes the name it has chosen over the six X's, so `pattern` is the real folder
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    folder = pattern;
}

Studio::~Studio() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void Studio::Run(const std::vector<std::string>& command) const {
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in this order in the child: only after the change of folder does "said" land
    // in the scratch folder, as do the relative names in the commands.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "said", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error number and does not set errno.
    if (error != 0) throw std::runtime_error(Format("cannot run {0}: {1}", command[0], std::strerror(error)));

    int status = 0;
    waitpid(child, &status, 0);
    const std::string said = ReadFile(folder / "said").value_or("");
    // A tool can complain and still exit with zero, so its words count too. A line that merely
    // contains "warn" or "error" also stops the bake.
    if (status != 0 || Contains(ToLower(said), "warn") || Contains(ToLower(said), "error")) {
        throw std::runtime_error(Format("{0} says: {1}", command[0], Trim(said)));
    }
}

void Studio::Sox(const Recording* input, const std::string& format, const std::string& chain) const {
    if (input) {
        const auto bytes = std::as_bytes(std::span(input->samples));
        WriteFile(folder / "in", {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    }
    // Sox applies format options to the file named after them, so these describe "in", and
    // `format` describes "out".
    const std::string source = input ? RawFormat(input->channels) + " in" : Format("-r {0} -n", Recording::kRate);
    // -R: the same noise in every bake.
    Run(Words(Format("sox -R -D {0} {1} out {2}", source, format, chain)));
}

// Raw samples have no header, so `channels` must be what the tool was told to write. A missing
// file counts as an empty one and throws.
Recording Studio::ReadOutput(int channels) const {
    const std::string bytes = ReadFile(folder / "out").value_or("");
    Recording recording{channels, std::vector<float>(bytes.size() / sizeof(float))};
    if (recording.samples.empty()) throw std::runtime_error("it makes no sound");
    std::memcpy(recording.samples.data(), bytes.data(), recording.samples.size() * sizeof(float));
    return recording;
}

Recording Studio::Synthesize(const std::string& chain) const {
    // Only a `synth` with a length ends the endless silence that it is given.
    const auto words = Words(chain);
    // The negated comparison also refuses a length that is not a number.
    if (words.size() < 3 || words[0] != "synth" || !(ParseFloat(words[1]) > 0.0f)) {
        throw std::runtime_error("a layer begins with 'synth' and its seconds");
    }
    Sox(nullptr, RawFormat(1), chain);
    return ReadOutput(1);
}

// Goes from ABC to MIDI to raw stereo. For any other number of channels, a pass through sox with
// no effects converts the stereo.
Recording Studio::Perform(const std::string& abc, int channels) const {
    WriteFile(folder / "tune.abc", abc);
    Run(Words("abc2midi tune.abc -o tune.mid"));
    Run(
        Words(Format("fluidsynth -niq -g 0.25 -C 0 -o synth.reverb.room-size=0.6 -o synth.reverb.damp=0.4 "
                     "-o synth.reverb.width=1 -r {0} -T raw -O float -F out {1} tune.mid",
                     Recording::kRate, kSoundFont)));
    if (channels == 2) return ReadOutput(2);
    const Recording stereo = ReadOutput(2);
    Sox(&stereo, RawFormat(channels), "");
    return ReadOutput(channels);
}

Recording Studio::Process(const Recording& recording, const std::string& chain) const {
    // Without effects there is nothing to run, and the caller gets a plain copy.
    if (chain.empty()) return recording;
    Sox(&recording, RawFormat(recording.channels), chain);
    return ReadOutput(recording.channels);
}

std::string Studio::Encode(const Recording& recording) const {
    Sox(&recording, "-t ogg -C 3", "");
    return ReadFile(folder / "out").value();
}

}  // namespace hexfief
