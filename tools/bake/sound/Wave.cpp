/*
 * Reads and writes WAV files and reshapes the sound between the two: its level, peaks, length,
 * layers and loops. Only readWave and writeWave touch the disk; the rest work on interleaved
 * floats in memory, most of them changing the wave they are given, so effects add up in the order
 * of the calls. Levels come in as decibels of full scale and become factors through amplitudeOf;
 * times come in as seconds and are rounded to whole frames at the wave's rate. Samples may pass 1
 * in memory, as only the 16-bit writer clamps them.
 */
#include "tools/bake/sound/Wave.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <numbers>

#include "tools/bake/Text.h"

namespace bake {
namespace {

// Builds the number from its last byte down, as WAV stores the lowest byte first: 44 ac 00 00
// gives 0xac44, which is 44100. The cast to uint8_t keeps a byte of 0x80 or more from spreading
// its sign over the bytes already read. `size` is at most 4.
uint32_t little(std::string_view bytes, size_t at, int size) {
    if (at + size > bytes.size()) throw Error("the WAV file is cut short");
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

void putLittle(std::string& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i) & 0xff));
}

}  // namespace

Wave readWave(const fs::path& path) {
    const std::string bytes = readFile(path);
    const auto fail = [&](std::string_view why) {
        return Error(
            fmt::format("{} is not a WAV file that the bake reads: {}", path.filename().string(), why));
    };
    // The four bytes between the tags hold the size of the whole and are not checked.
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        throw fail("no RIFF header");
    Wave wave;
    int bits = 0;
    bool floats = false;
    // A whole chunk header must fit, which also keeps the subtraction for the size from wrapping
    // below zero.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id(bytes.data() + at, 4);
        // Tools that stream may leave the size of the last chunk unwritten.
        const size_t size = std::min<size_t>(little(bytes, at + 4, 4), bytes.size() - at - 8);
        const size_t body = at + 8;
        if (id == "fmt ") {
            const uint32_t format = little(bytes, body, 2);
            wave.channels = static_cast<int>(little(bytes, body + 2, 2));
            wave.rate = static_cast<int>(little(bytes, body + 4, 4));
            bits = static_cast<int>(little(bytes, body + 14, 2));
            // 0xfffe is the extensible form, whose first two bytes of subformat repeat the format.
            const uint32_t kind = format == 0xfffe ? little(bytes, body + 24, 2) : format;
            // Past this check bits is 16 or 32, so the division by bits / 8 further down gives
            // whole samples.
            const bool pcm = kind == 1 && bits == 16;
            floats = kind == 3 && bits == 32;
            if ((!pcm && !floats) || wave.channels < 1)
                throw fail("it is neither 16-bit PCM nor 32-bit float");
        } else if (id == "data") {
            if (bits == 0) throw fail("the data comes before the format");
            wave.samples.resize(size / (bits / 8));
            for (size_t i = 0; i < wave.samples.size(); ++i) {
                if (floats) {
                    // Going through an integer gives the same float whatever the byte order of the
                    // machine.
                    const uint32_t value = little(bytes, body + 4 * i, 4);
                    std::memcpy(&wave.samples[i], &value, sizeof value);
                } else {
                    // The cast brings the sign back: 0xffff becomes -1, not 65535. Dividing by
                    // 32768 then gives -1 up to just under 1.
                    const auto value = static_cast<int16_t>(little(bytes, body + 2 * i, 2));
                    wave.samples[i] = static_cast<float>(value / 32768.0);
                }
            }
            // Drops a last frame that lacks a channel: 5 stereo samples make 2 frames, so 4 stay.
            wave.samples.resize(wave.frames() * wave.channels);
            return wave;
        }
        // Chunks start at even offsets, so an odd size is followed by a byte of padding: a chunk
        // of 5 bytes takes 8 + 6.
        at = body + size + size % 2;
    }
    throw fail("it has no data");
}

void writeWave(const fs::path& path, const Wave& wave, bool floats) {
    const int width = floats ? 4 : 2;
    const auto data = static_cast<uint32_t>(wave.samples.size() * width);
    std::string bytes = "RIFF";
    // The size counts all that follows it: 4 bytes of WAVE, 24 of the format chunk with its
    // header, 8 of the data header, then the samples.
    putLittle(bytes, 36 + data, 4);
    bytes += "WAVEfmt ";
    putLittle(bytes, 16, 4);
    putLittle(bytes, floats ? 3 : 1, 2);
    putLittle(bytes, wave.channels, 2);
    putLittle(bytes, wave.rate, 4);
    putLittle(bytes, wave.rate * wave.channels * width, 4);
    putLittle(bytes, wave.channels * width, 2);
    putLittle(bytes, 8 * width, 2);
    bytes += "data";
    putLittle(bytes, data, 4);
    for (const float sample : wave.samples) {
        if (floats) {
            uint32_t value = 0;
            std::memcpy(&value, &sample, sizeof value);
            putLittle(bytes, value, 4);
        } else {
            // Uses the same 32768 as readWave, so 16-bit samples come back unchanged. The clamp
            // must come before the cast: 1.0 scales to 32768, which does not fit and is held at
            // 32767.
            const auto value =
                static_cast<int16_t>(std::lround(std::clamp(sample * 32768.0, -32768.0, 32767.0)));
            putLittle(bytes, static_cast<uint16_t>(value), 2);
        }
    }
    writeFile(path, bytes);
}

double decibels(double amplitude) {
    // The floor stands in for the logarithm of zero, so silence measures -180 decibels instead of
    // minus infinity.
    return 20 * std::log10(std::max(amplitude, 1e-9));
}
double amplitudeOf(double decibels) {
    return std::pow(10, decibels / 20);
}

double peakOf(const Wave& wave) {
    double peak = 0;
    for (const float sample : wave.samples) peak = std::max(peak, std::abs(static_cast<double>(sample)));
    return peak;
}

// Takes all channels together, as one level for the whole wave, and sums in double so that long
// sounds keep their precision.
double rmsOf(const Wave& wave) {
    if (wave.samples.empty()) return 0;
    double sum = 0;
    for (const float sample : wave.samples) sum += static_cast<double>(sample) * sample;
    return std::sqrt(sum / static_cast<double>(wave.samples.size()));
}

void amplify(Wave& wave, double factor) {
    for (float& sample : wave.samples) sample = static_cast<float>(sample * factor);
}

void levelTo(Wave& wave, double rms, double ceiling) {
    const double now = rmsOf(wave);
    if (now <= 0) throw Error("the sound is silent");
    // The smaller factor wins. With an rms of 0.05 and a peak of 0.8, a target of -20 decibels
    // (0.1) asks for 2, but a ceiling of 0 decibels (1.0) allows 1.25, so the sound ends up
    // quieter than asked. The peak cannot be zero here, since the rms is not.
    amplify(wave, std::min(amplitudeOf(rms) / now, amplitudeOf(ceiling) / peakOf(wave)));
}

namespace {

// One pass of limitTo: finds the gain that would reach `rms`, lowers it around the frames that
// would pass the ceiling, and applies the eased result.
void limitOnce(Wave& wave, double rms, double ceiling) {
    constexpr double kHold = 0.008;  // seconds either side of a peak over which the gain eases
    const size_t frames = wave.frames();
    const double now = rmsOf(wave);
    if (now <= 0) throw Error("the sound is silent");
    const double gain = amplitudeOf(rms) / now;
    const double highest = amplitudeOf(ceiling);

    // The most gain that each frame allows.
    std::vector<double> allowed(frames, gain);
    for (size_t frame = 0; frame < frames; ++frame) {
        for (int channel = 0; channel < wave.channels; ++channel) {
            const double sample =
                std::abs(static_cast<double>(wave.samples[frame * wave.channels + channel]));
            // With a gain of 2 and a ceiling of 0.9, a sample of 0.6 would reach 1.2, so its frame
            // may have only 1.5. The channels of a frame share the lowest gain, which keeps their
            // balance.
            if (sample * allowed[frame] > highest) allowed[frame] = highest / sample;
        }
    }
    // The least of those within the hold, then the mean of that over half the hold: each frame's gain still
    // keeps it under the ceiling, and the gain never jumps.
    const auto hold = static_cast<size_t>(kHold * wave.rate);
    std::vector<double> least(frames);
    std::deque<size_t> window;  // frames in the hold, their allowed gains rising
    // A sliding minimum over `hold` frames either side. A frame whose gain is no lower than a
    // newer one's can never be the least again, so it is dropped; the front is then the least, and
    // each frame enters and leaves only once.
    for (size_t next = 0, frame = 0; frame < frames; ++frame) {
        for (; next < std::min(frames, frame + hold + 1); ++next) {
            while (!window.empty() && allowed[window.back()] >= allowed[next]) window.pop_back();
            window.push_back(next);
        }
        while (window.front() + hold < frame) window.pop_front();
        least[frame] = allowed[window.front()];
    }
    // Running totals, so that the mean of any span is one subtraction.
    std::vector<double> sums(frames + 1, 0.0);
    for (size_t frame = 0; frame < frames; ++frame) sums[frame + 1] = sums[frame] + least[frame];
    // Half the hold is what keeps the ceiling: each value averaged comes from a frame at most
    // `half` away, whose own window therefore included this frame, so none is above what this
    // frame allows. At 44100 Hz the hold is 352 frames and the half 176.
    const size_t half = hold / 2;
    for (size_t frame = 0; frame < frames; ++frame) {
        const size_t from = frame > half ? frame - half : 0;
        const size_t to = std::min(frames, frame + half + 1);
        const double eased = (sums[to] - sums[from]) / static_cast<double>(to - from);
        for (int channel = 0; channel < wave.channels; ++channel) {
            float& sample = wave.samples[frame * wave.channels + channel];
            sample = static_cast<float>(sample * eased);
        }
    }
}

}  // namespace

void limitTo(Wave& wave, double rms, double ceiling) {
    // Holding the peaks down lowers the level a little, so a pass or two more makes up for it.
    for (int pass = 0; pass < 4 && std::abs(decibels(rmsOf(wave)) - rms) > 0.05; ++pass) {
        limitOnce(wave, rms, ceiling);
    }
}

void pad(Wave& wave, double before, double after) {
    // Rounds to frames before multiplying by the channels, as a part of a frame would shift every
    // later sample into the wrong channel.
    const auto frames = [&](double seconds) { return static_cast<size_t>(std::lround(seconds * wave.rate)); };
    wave.samples.insert(wave.samples.begin(), frames(before) * wave.channels, 0.0f);
    wave.samples.insert(wave.samples.end(), frames(after) * wave.channels, 0.0f);
}

void mixInto(Wave& wave, const Wave& other, double at, double factor) {
    if (other.rate != wave.rate || other.channels != wave.channels)
        throw Error("layers of one sound differ in rate or channels");
    const size_t start = static_cast<size_t>(std::lround(at * wave.rate)) * wave.channels;
    // Any gap between the old end and the start of the layer is filled with silence.
    if (wave.samples.size() < start + other.samples.size()) wave.samples.resize(start + other.samples.size());
    for (size_t i = 0; i < other.samples.size(); ++i) {
        wave.samples[start + i] = static_cast<float>(wave.samples[start + i] + other.samples[i] * factor);
    }
}

Wave slice(const Wave& wave, size_t first, size_t count) {
    // Starts out silent at full length, and only what exists is copied over it: frames 90 to 110
    // of a 100-frame wave give 10 frames of sound and 10 of silence.
    Wave part{wave.rate, wave.channels, std::vector<float>(count * wave.channels)};
    const size_t from = std::min(first * wave.channels, wave.samples.size());
    const size_t to = std::min((first + count) * wave.channels, wave.samples.size());
    std::copy(wave.samples.begin() + static_cast<std::ptrdiff_t>(from),
              wave.samples.begin() + static_cast<std::ptrdiff_t>(to), part.samples.begin());
    return part;
}

void wrapAround(Wave& wave, size_t length) {
    if (length == 0) throw Error("a loop cannot be empty");
    const size_t width = length * wave.channels;
    // The width is a whole number of frames, so the remainder keeps the channel. With a length of
    // 4 in mono, samples 4 and 8 both land on 0. A wave shorter than the loop skips this and is
    // lengthened with silence.
    for (size_t at = width; at < wave.samples.size(); ++at) {
        wave.samples[at % width] += wave.samples[at];
    }
    wave.samples.resize(width);
}

void foldIntoLoop(Wave& wave, double overlap) {
    const size_t fold = static_cast<size_t>(std::lround(overlap * wave.rate));
    // With the fold at most half the wave, the head being written and the tail being read never
    // overlap.
    if (fold == 0 || 2 * fold > wave.frames()) throw Error("a loop must last more than twice its overlap");
    const size_t length = wave.frames() - fold;
    // The tail runs on past the loop's end; laid over the start, it carries the end into the start.
    for (size_t frame = 0; frame < fold; ++frame) {
        // Sine and cosine squared add up to 1, which keeps the power even. The first frame is
        // nearly all tail, the sound that followed the loop's last frame, so the jump back is not
        // heard. The half centres the steps: a fold of 2 uses 22.5 and 67.5 degrees.
        const double angle =
            std::numbers::pi / 2 * (static_cast<double>(frame) + 0.5) / static_cast<double>(fold);
        for (int channel = 0; channel < wave.channels; ++channel) {
            float& head = wave.samples[frame * wave.channels + channel];
            const float tail = wave.samples[(length + frame) * wave.channels + channel];
            head = static_cast<float>(head * std::sin(angle) + tail * std::cos(angle));
        }
    }
    wave.samples.resize(length * wave.channels);
}

}  // namespace bake
