/*
 * Plays, pauses and stops sounds through Audio, over two kinds of output. A RecordingOutput can be
 * asked which loops and which music are on, so the rules for ids are checked there without any
 * device. The mixer's output runs on SDL's dummy driver, or on a driver that does not exist, to
 * test real playback and failure. SDL takes the driver from the environment, so each mixer test
 * sets the variable before it opens the output.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/MixerOutput.h"
#include "engine/audio/RecordingOutput.h"
#include "tests/support/ScratchFiles.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct AudioTest : ScratchFiles {
    AudioTest() {
        // A WAV file of a hundredth of a second: 80 samples of 8 bits.
        constexpr char kHeader[] =
            "RIFF\x74\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\x50\0\0\0";
        for (const char* name : {"tap.wav", "rain.wav", "water.wav"}) {
            // The header contains zero bytes, so its length is given explicitly, less the
            // terminating zero that the literal adds.
            files().write(name, std::string(kHeader, sizeof kHeader - 1) + std::string(80, '\xc0'));
        }
    }

    template <typename Output>
    Output& open(std::unique_ptr<Output> output) {
        // The reference is taken before the move, which leaves the pointer empty. Audio owns the
        // output from then on, and the caller keeps its concrete type for questions that Audio
        // does not answer.
        Output& opened = *output;
        sound.open(std::move(output));
        return opened;
    }

    Audio sound;
};

TEST_F(AudioTest, LoopsAreStoppedAndPausedByIdOrAllAtOnce) {
    const auto& output = open(std::make_unique<RecordingOutput>());
    sound.playMusic("tap.wav");
    const EffectId rain = sound.playEffect("rain.wav", true);
    const EffectId water = sound.playEffect("water.wav", true);
    sound.stopEffect(sound.playEffect("tap.wav"));
    sound.stopEffect(kNoEffect);
    EXPECT_THAT(output.loopingEffects(), ElementsAre("rain.wav", "water.wav"));

    // Water is paused by itself and then again with the others. Resuming all brings back only
    // rain: a sound paused by its id waits for a resume by its id.
    sound.pauseEffect(water);
    sound.pauseAllEffects();
    EXPECT_THAT(output.loopingEffects(), IsEmpty());
    sound.resumeAllEffects();
    EXPECT_THAT(output.loopingEffects(), ElementsAre("rain.wav"));

    sound.resumeEffect(water);
    sound.stopEffect(rain);
    // Rain has been stopped, so its old id must not bring it back.
    sound.resumeEffect(rain);
    EXPECT_THAT(output.loopingEffects(), ElementsAre("water.wav"));

    sound.stopAllEffects();
    EXPECT_THAT(output.loopingEffects(), IsEmpty());
    EXPECT_EQ(output.music(), "tap.wav");
}

TEST_F(AudioTest, TheMixerEndsShortEffectsAndKeepsLoopsEvenWhenCrowded) {
    setenv("SDL_AUDIODRIVER", "dummy", true);
    auto mixer = openMixerOutput();
    ASSERT_TRUE(mixer);
    const auto& output = open(std::move(mixer));
    const EffectId rain = sound.playEffect("rain.wav", true);
    const EffectId first = sound.playEffect("tap.wav");
    EffectId last = kNoEffect;
    // A crowd of short sounds that must not push the endless rain off its channel.
    for (int i = 0; i < 100; ++i) last = sound.playEffect("tap.wav");

    // The mixer plays in real time, so the test polls every 10 ms, gives up after about 10 s and
    // leaves as soon as the last tap has ended.
    for (int i = 0; i < 1000 && !output.hasEnded(last); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(output.hasEnded(last));
    EXPECT_FALSE(output.hasEnded(rain));

    // The new loop may have the channel that the stale id once had.
    const EffectId water = sound.playEffect("water.wav", true);
    sound.stopEffect(first);
    sound.stopEffect(rain);
    EXPECT_TRUE(output.hasEnded(rain));
    EXPECT_FALSE(output.hasEnded(water));
    EXPECT_THAT(missing, IsEmpty());
}

TEST_F(AudioTest, TheMixerReportsMissingAndDamagedSounds) {
    setenv("SDL_AUDIODRIVER", "dummy", true);
    sound.open(openMixerOutput());
    files().write("damaged.mp3", "not a sound");
    sound.playEffect("absent.mp3");
    // The failed sound's id goes straight to stopEffect, which must cope with it. The damaged file
    // is reported once as an effect and once as music, hence its two entries.
    sound.stopEffect(sound.playEffect("damaged.mp3", true));
    sound.playMusic("damaged.mp3");
    sound.playMusic("rain.wav");

    EXPECT_THAT(missing, ElementsAre("absent.mp3", "damaged.mp3", "damaged.mp3"));
}

TEST_F(AudioTest, WithoutASoundDeviceAllIsSilent) {
    setenv("SDL_AUDIODRIVER", "none-such", true);
    // Opening fails with a log line, yet the calls below must still work, and the volume must
    // still be kept and read back.
    EXPECT_THAT(logOf([&] { sound.open(openMixerOutput()); }), HasSubstr("no sound device"));

    sound.playMusic("rain.wav");
    const EffectId rain = sound.playEffect("rain.wav", true);
    sound.pauseEffect(rain);
    sound.resumeAllEffects();
    sound.stopEffect(rain);
    sound.setEffectsVolume(0);
    EXPECT_EQ(sound.effectsVolume(), 0);
}

}  // namespace
}  // namespace engine
