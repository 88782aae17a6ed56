#pragma once

#include <string>
#include <vector>

#include "engine/core/Files.h"

namespace hexfief {

/// Sound as numbers from -1 to 1, the channels interleaved. Levels are in decibels below full scale.
struct Recording {
    static constexpr int kRate = 44100;

    int channels = 1;
    std::vector<float> samples;

    /// How many samples that time takes.
    size_t Count(double seconds) const;
    float Seconds() const { return float(samples.size()) / float(channels * kRate); }
    float Peak() const;
    /// The mean power of the loudest stretch of that length.
    float Loudness(float windowSeconds) const;

    void Amplify(float decibels);
    void Mix(const Recording& other);
    /// Cuts off the inaudible end, and brings both ends to zero so that neither clicks.
    void Trim();
    /// Lays what rings on past `seconds` over the beginning, so that the recording repeats without a seam.
    void FoldIntoLoop(double seconds);
};

/// Runs sox, abc2midi and fluidsynth in a scratch folder of its own. A complaint from any of them is thrown, so a
/// bar of the wrong length or a clipped sample stops the bake.
class Studio {
public:
    Studio();
    Studio(const Studio&) = delete;
    ~Studio();

    /// One channel, from a chain of sox effects that begins with `synth`.
    Recording Synthesize(const std::string& chain) const;
    /// A tune in ABC notation, with its last notes ringing out.
    Recording Perform(const std::string& abc, int channels) const;
    Recording Process(const Recording& recording, const std::string& chain) const;
    /// The bytes of an Ogg Vorbis file.
    std::string Encode(const Recording& recording) const;

private:
    void Run(const std::vector<std::string>& command) const;
    /// Runs sox from the file "in", which gets `input`, or from nothing.
    void Sox(const Recording* input, const std::string& format, const std::string& chain) const;
    Recording ReadOutput(int channels) const;

    FilePath folder;
};

}  // namespace hexfief
