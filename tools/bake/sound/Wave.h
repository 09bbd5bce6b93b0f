// Sound in memory, as the bake shapes it between tools: samples from -1 to 1, channels interleaved.
#pragma once

#include <vector>

#include "tools/bake/Job.h"

namespace bake {

struct Wave {
    int rate = 44100;
    int channels = 1;
    std::vector<float> samples;

    size_t frames() const { return samples.size() / channels; }
    double seconds() const { return static_cast<double>(frames()) / rate; }
};

// 16-bit PCM, the form that sox, fluidsynth and lame all agree on, or 32-bit float.
Wave readWave(const fs::path& path);
// Rounds to 16 bits without dither, so that the same samples always give the same bytes; or keeps them as
// floats, for a tool that works on them further.
void writeWave(const fs::path& path, const Wave& wave, bool floats = false);

double decibels(double amplitude);
double amplitudeOf(double decibels);
double peakOf(const Wave& wave);
double rmsOf(const Wave& wave);

void amplify(Wave& wave, double factor);
// Scales the wave to `rms` decibels, but never lets its peak pass `ceiling` decibels.
void levelTo(Wave& wave, double rms, double ceiling);
// Scales the wave to `rms` decibels and holds the few peaks that would then pass `ceiling` decibels down to
// it, easing the gain down over a few milliseconds around each, so that one loud syllable does not make a
// whole line quiet.
void limitTo(Wave& wave, double rms, double ceiling);
void pad(Wave& wave, double before, double after);
// Adds `other` into `wave` from `at` seconds on, lengthening it as needed.
void mixInto(Wave& wave, const Wave& other, double at, double factor = 1);
// Keeps frames [first, first + count), padding with silence where the wave is shorter.
Wave slice(const Wave& wave, size_t first, size_t count);
// Cuts the wave to `length` frames and adds what lay beyond back in from the start, as often as it reaches:
// a loop that carries its own tail.
void wrapAround(Wave& wave, size_t length);
// Makes the wave loop without a seam: its last `overlap` seconds fade into its start, and it becomes that
// much shorter. The overlap fades by equal power, which suits noise and tones alike.
void foldIntoLoop(Wave& wave, double overlap);

}  // namespace bake
