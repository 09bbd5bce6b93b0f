/*
 * Bakes small folders of sound sources into MP3 files and checks both the report and the sound
 * that comes out. The fixture gives each test its own temporary root; a test puts sources under
 * sources/level, bakes, then either decodes the results with lame to measure them or compares
 * their bytes. Two helpers judge how well a sound loops by treating its last frame as the
 * neighbour of its first. The remaining tests cover recordings that replace generated sounds,
 * sources that must be refused and two sources claiming one name.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>

#include "tools/bake/Bake.h"
#include "tools/bake/Text.h"
#include "tools/bake/sound/Process.h"
#include "tools/bake/sound/Wave.h"

namespace bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The compiler's own path to this file leads to the fixtures, so when that path is relative the
// tests must run from the directory it is relative to.
const fs::path kFixtures = fs::path(__FILE__).parent_path() / "fixtures";

// A folder of sources, an output beside it and a cache of its own, all gone when the test ends.
struct SoundBake : testing::Test {
    SoundBake() {
        // mkdtemp overwrites the six X's in this string's own buffer, so the name is only usable
        // as the root after the call has succeeded.
        std::string name = (fs::temp_directory_path() / "sound-bake-XXXXXX").string();
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
        root = name;
        fs::create_directories(root / "sources" / "level");
    }
    ~SoundBake() override { fs::remove_all(root); }

    void addFixtures() {
        for (const auto& entry : fs::directory_iterator(kFixtures)) {
            fs::copy_file(entry.path(), root / "sources" / "level" / entry.path().filename());
        }
    }

    // With cached false the cache path is empty. Four threads do the work, yet the tests compare
    // lists with ElementsAre, so the order in a report must not depend on which sound finishes
    // first.
    Report bake(const fs::path& output = "output", bool cached = true) {
        return bakeAll({.sources = root / "sources",
                        .output = root / output,
                        .cache = cached ? root / "cache" : fs::path(),
                        .threads = 4});
    }

    // Each call decodes to the same decoded.wav, which is read into the returned Wave before the
    // next call can overwrite it.
    Wave decode(const std::string& name, const fs::path& output = "output") {
        const fs::path wav = root / "decoded.wav";
        run("lame", {"--quiet", "--decode", (root / output / name).string(), wav.string()});
        return readWave(wav);
    }

    fs::path root;
};

// How far the sound jumps from its last frame to its first, against the largest step between neighbours
// near either end: above 1, the loop clicks where the sound itself runs smoothly.
double seamOf(const Wave& wave) {
    constexpr size_t kNear = 16;
    const size_t frames = wave.frames();
    const auto at = [&](size_t frame, int channel) {
        // Samples are interleaved, and % and * group from the left: frame 3, channel 1 of a stereo
        // wave is sample 3 * 2 + 1 = 7.
        return static_cast<double>(wave.samples[frame % frames * wave.channels + channel]);
    };
    double seam = 0;
    for (int channel = 0; channel < wave.channels; ++channel) {
        double largest = 0;
        // Compares the first 15 steps and the last 15, so the wave needs at least 16 frames; with
        // fewer, the unsigned frames - frame - 1 would wrap round.
        for (size_t frame = 1; frame < kNear; ++frame) {
            largest = std::max({largest, std::abs(at(frame, channel) - at(frame - 1, channel)),
                                std::abs(at(frames - frame, channel) - at(frames - frame - 1, channel))});
        }
        // The worst channel decides. A jump of 0.03 where the largest nearby step is 0.02 gives
        // 1.5.
        seam = std::max(seam, std::abs(at(0, channel) - at(frames - 1, channel)) / largest);
    }
    return seam;
}

// How much more the sound moves from one frame to the next round the turn of the loop than it does on
// average: well above 1 when the encoding rings with noise at the ends.
double roughnessAtTheTurn(const Wave& wave) {
    constexpr size_t kNear = 64;
    const size_t frames = wave.frames();
    const auto step = [&](size_t frame) {
        double sum = 0;
        for (int channel = 0; channel < wave.channels; ++channel) {
            // Adding frames before taking 1 away keeps the unsigned index from wrapping at frame
            // 0, whose neighbour is then the last frame.
            sum += std::abs(wave.samples[frame % frames * wave.channels + channel] -
                            wave.samples[(frame + frames - 1) % frames * wave.channels + channel]);
        }
        return sum;
    };
    double everywhere = 0;
    for (size_t frame = 0; frame < frames; ++frame) everywhere += step(frame);
    double turn = 0;
    // Covers 128 steps, 64 up to the end and 64 from the start, since step() wraps frame numbers
    // past the end.
    for (size_t frame = frames - kNear; frame < frames + kNear; ++frame) turn += step(frame);
    return turn / (2 * kNear) / (everywhere / static_cast<double>(frames));
}

TEST_F(SoundBake, VoicesMusicAndEffectsAreLevelledSeamlessAndTheSameEachTime) {
    addFixtures();
    const Report first = bake();
    // Stops here on an error, as the decoding below needs the files to exist.
    ASSERT_THAT(first.errors, IsEmpty());
    EXPECT_THAT(first.baked, ElementsAre("hum.mp3", "test line.mp3", "test tune.mp3"));

    const Wave voice = decode("test line.mp3");
    EXPECT_GT(voice.seconds(), 1.0);
    EXPECT_LT(voice.seconds(), 4.0);
    EXPECT_NEAR(decibels(rmsOf(voice)), -20, 0.75);
    EXPECT_LT(decibels(peakOf(voice)), -0.5);

    const Wave tune = decode("test tune.mp3");
    EXPECT_EQ(tune.channels, 2);
    // A millisecond is about 44 frames at 44100 Hz, far less than one MP3 frame of 1152, so
    // padding left by the encoder would show.
    EXPECT_NEAR(tune.seconds(), 8.0, 0.001);
    EXPECT_NEAR(decibels(rmsOf(tune)), -30, 1.5);
    EXPECT_LT(seamOf(tune), 1.5);
    EXPECT_LT(roughnessAtTheTurn(tune), 1.5);

    const Wave hum = decode("hum.mp3");
    EXPECT_NEAR(hum.seconds(), 1.1, 0.001);
    EXPECT_LT(decibels(peakOf(hum)), -1);
    EXPECT_LT(seamOf(hum), 1.5);
    EXPECT_LT(roughnessAtTheTurn(hum), 1.5);

    // Nothing to do the second time; a build elsewhere, without the cache, makes the very same bytes.
    EXPECT_THAT(bake().baked, IsEmpty());
    ASSERT_THAT(bake("elsewhere", false).errors, IsEmpty());
    for (const auto& name : first.baked) {
        EXPECT_EQ(readFile(root / "output" / name), readFile(root / "elsewhere" / name)) << name;
    }
}

TEST_F(SoundBake, ARecordingBesideTheSourcesWinsUntilItIsTakenAway) {
    addFixtures();
    const fs::path recordings = root / "sources" / "level" / "recordings";
    fs::create_directories(recordings);
    Wave tone{.samples = std::vector<float>(44100)};
    for (size_t i = 0; i < tone.samples.size(); ++i)
        tone.samples[i] = static_cast<float>(0.3 * std::sin(i * 0.06));
    writeWave(recordings / "test line.wav", tone);
    const std::string recordedHum = "an MP3 file, copied as it is";
    writeFile(recordings / "hum.mp3", recordedHum);

    ASSERT_THAT(bake().errors, IsEmpty());
    // A recorded voice is levelled and padded like a synthesised one.
    const Wave voice = decode("test line.mp3");
    // The tone lasts one second, so the other 0.07 s is padding.
    EXPECT_NEAR(voice.seconds(), 1.07, 0.001);
    // A sine with a peak of 0.3 has an RMS near 0.21, about -13.5 dB, so it has to be turned down
    // to pass.
    EXPECT_NEAR(decibels(rmsOf(voice)), -20, 1);
    EXPECT_EQ(readFile(root / "output" / "hum.mp3"), recordedHum);

    fs::remove_all(recordings);
    // Only the two sounds that had recordings are baked again; the tune is left alone.
    EXPECT_THAT(bake().baked, ElementsAre("hum.mp3", "test line.mp3"));
    // Longer than the 1.07 s of the recorded version, so this is the synthesised voice again.
    EXPECT_GT(decode("test line.mp3").seconds(), 1.2);
}

struct BadSource {
    std::string file;
    std::string text;
    std::string reason;
};

TEST_F(SoundBake, ABadSourceStopsWithItsNameAndTheReasonAndLeavesNoFile) {
    const BadSource cases[]{
        {"voices.tsv", "a.mp3\tgirl\n", "needs a file name, a speaker and a sentence"},
        {"voices.tsv", "a.mp3\tgiant\tHello\n", "there is no speaker \"giant\""},
        {"voices.tsv", "a.wav\tgirl\tHello\n", "does not end in .mp3"},
        {"voices.tsv", "a.mp3\tgirl\tHello\na.mp3\tgirl\tGoodbye\n", "line 2: \"a.mp3\" is given twice"},
        // Punctuation alone: text2wave succeeds and says nothing.
        {"voices.tsv", "a.mp3\tgirl\t...\n", "text2wave said nothing"},
        {"voices.tsv", "a.mp3\tgirl\tHello there, how are you today?\t0.5\n", "longer than the 0.5 s"},
        {"effects.sounds", "[a.mp3]\nlayer = synth 0.1 sine 300 wobble 3\n", "layer 1: sox failed"},
        {"effects.sounds", "[a.mp3]\nvolume = 3\n", "line 2: there is no key \"volume\""},
        {"effects.sounds", "[a.mp3]\nloop = yes\n", "\"a.mp3\" has no layer"},
        {"effects.sounds", "layer = synth 0.1 sine 300\n", "before the first [name.mp3]"},
        {"effects.sounds", "[a.mp3]\nlayer = synth 0.1 sine 300\n[a.mp3]\n",
         "line 3: \"a.mp3\" is given twice"},
        {"tunes.abc", "X:1\nM:4/4\nK:C\nCDEF|\n", "has no T: line"},
        {"tunes.abc", "X:1\nT:a.mp3\nM:4/4\nL:1/8\nK:C\nCDEF GABc|]]] ((\n", "abc2midi: Error"},
        {"tunes.abc", "X:1\nT:a.mp3\n%%bake loud\nK:C\nC|\n", "line 3: \"%%bake loud\""},
        {"recordings/a.wav", "RIFF", "no sound beside the recordings folder is called \"a.mp3\""},
        {"a.wav", "RIFF", "belongs in a \"recordings\" folder"},
    };
    for (const auto& [file, text, reason] : cases) {
        const fs::path source = root / "sources" / "level" / file;
        fs::create_directories(source.parent_path());
        writeFile(source, text);
        const Report report = bake();
        // One matcher in ElementsAre means exactly one error, which must hold both the file's path
        // and the reason.
        EXPECT_THAT(report.errors, ElementsAre(AllOf(HasSubstr("level/" + file), HasSubstr(reason)))) << text;
        EXPECT_FALSE(fs::exists(root / "output" / "a.mp3")) << text;
        // Without this, the next case's bake would find this source as well and report more than
        // its own error.
        fs::remove(source);
    }
}

TEST_F(SoundBake, TwoSourcesCannotMakeOneSound) {
    // Sorted by name, the effects come first and keep the sound.
    writeFile(root / "sources" / "level" / "voices.tsv", "same.mp3\tgirl\tHello\n");
    // Written after voices.tsv, so the order of writing cannot be what lets the effects win.
    writeFile(root / "sources" / "level" / "effects.sounds", "[same.mp3]\nlayer = synth 0.1 sine 300\n");
    const Report report = bake();
    EXPECT_THAT(report.errors,
                ElementsAre(AllOf(HasSubstr("level/voices.tsv"),
                                  HasSubstr("\"same.mp3\" is also made by level/effects.sounds"))));
}

}  // namespace
}  // namespace bake
