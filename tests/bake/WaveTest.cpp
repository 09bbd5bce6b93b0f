#include <gmock/gmock.h>

#include <cmath>

#include "tools/bake/sound/Wave.h"

namespace bake {
namespace {

// A second of tone with one short loud burst, as a shouted syllable in a line.
Wave toneWithABurst() {
    Wave wave{.samples = std::vector<float>(44100)};
    for (size_t i = 0; i < wave.samples.size(); ++i) {
        const double loudness = i >= 20000 && i < 20220 ? 0.9 : 0.1;
        wave.samples[i] = static_cast<float>(loudness * std::sin(static_cast<double>(i) * 0.07));
    }
    return wave;
}

TEST(WaveTest, OneLoudBurstNeitherClipsNorQuietensTheWhole) {
    const Wave before = toneWithABurst();
    Wave wave = before;
    limitTo(wave, -20, -1.5);
    EXPECT_NEAR(decibels(rmsOf(wave)), -20, 0.1);
    EXPECT_LE(decibels(peakOf(wave)), -1.5 + 1e-6);

    // The gain eases down to the burst and back, never jumping from one frame to the next.
    double gain = 0;
    double largestChange = 0;
    for (size_t i = 0; i < wave.samples.size(); ++i) {
        if (std::abs(before.samples[i]) < 0.02) continue;
        const double now = wave.samples[i] / before.samples[i];
        if (gain > 0) largestChange = std::max(largestChange, std::abs(now - gain) / gain);
        gain = now;
    }
    EXPECT_LT(largestChange, 0.02);
}

}  // namespace
}  // namespace bake
