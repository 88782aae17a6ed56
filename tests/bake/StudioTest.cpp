/*
 * Checks synthesized tones by measurement, the folding of a recording into a loop, and the refusal
 * of faulty sounds and scores.
 */
#include <gmock/gmock.h>

#include "bake/Studio.h"

namespace hexfief {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Studio, MeasuresAKnownTone) {
    Recording tone = Studio().Synthesize("synth 0.5 sine 440 gain -6 pad 0 1");
    EXPECT_NEAR(tone.Peak(), -6, 0.1);
    // The mean level of a sine lies about 3 dB below its peak, hence -9 for a peak of -6.
    EXPECT_NEAR(tone.Loudness(0.1f), -9, 0.1);
    tone.Trim();
    EXPECT_NEAR(tone.Seconds(), 0.5, 0.01);
    EXPECT_EQ(tone.samples.back(), 0);
}

TEST(Studio, ALoopCarriesItsTailOverItsBeginning) {
    Recording song{2, std::vector<float>(3 * Recording::kRate, 0.25f)};
    // What lies past one second is added to the start: 0.25 + 0.25 = 0.5 in front, while the end,
    // which the tail does not reach, keeps 0.25.
    song.FoldIntoLoop(1);
    EXPECT_EQ(song.Seconds(), 1);
    EXPECT_EQ(song.samples.front(), 0.5f);
    EXPECT_EQ(song.samples.back(), 0.25f);
}

TEST(Studio, RefusesClippingEndlessSoundsAndBarsOfTheWrongLength) {
    const Studio studio;
    const auto refuses = [](const char* why) { return ThrowsMessage<std::runtime_error>(HasSubstr(why)); };
    EXPECT_THAT([&] { studio.Synthesize("synth 0.1 sine 440 gain 6"); }, refuses("clipped"));
    EXPECT_THAT([&] { studio.Synthesize("synth sine 440"); }, refuses("its seconds"));
    // The third bar holds two quarter notes where the 3/4 metre needs three.
    EXPECT_THAT([&] { studio.Perform("X:1\nM:3/4\nL:1/4\nK:C\nCDE|CDE|CD|CDE|CDE|\n", 1); }, refuses("Bar"));
}

}  // namespace
}  // namespace hexfief
