// A small child let loose on the running scene: taps and drags with one finger or two, at random places and
// on the scene's own tools, touches that the system cancels, Back, the game sent to the background and back,
// and the banner's view-scale callback. It draws every choice from its own seed, so the same seed plays the
// same round, and it keeps a log of what it did for the message of a test that fails.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "tools/playtest/Playtest.h"

namespace game {

// Pictures are named by their file, or by the start of it followed by `*`.
bool shows(const std::vector<std::string>& pictures, const std::string& file);

struct Round {
    // The pictures of the things to grab and carry; they are looked for anew before each grab.
    std::vector<std::string> tools;
    // Places to grab that show no picture of their own, such as a knife drawn on the board.
    std::vector<engine::Vec2> spots;
    // Pictures that the child never lands on nor lets go over: the ways out of the scene.
    std::vector<std::string> keepOff;
    // Whether Back stays in the scene, so that the child may press it.
    bool backStays = false;
    // The scene that follows when the child happens to finish this one on its own.
    std::string next;
    // Whether the round ends as soon as any scene starts, even one of the same name: a level's next
    // sub-scene, or the level's return from under a reward board.
    bool untilAnyScene = false;
};

// The round's seed and length of rough play a scene, from QUILLORA_ROUGH_SEED and QUILLORA_ROUGH_SECONDS
// when they are set, so that a failing round can be replayed and a long one run.
std::uint32_t roundSeed();
double roundSeconds();

// Ordinary play after a rough round. `step` plays the scene as a child plays it from its start, and `done`
// says whether the scene is finished. The child may have taken part of the scene already, so a step may
// miss a tool that has done its work: what the step reports is kept aside, and the step is taken again while
// the scene is not finished, `tries` times in all. Answers what the steps reported, for the message of a test
// whose scene did not finish; what decides is `done` and what the bar gained.
std::string finishScene(const std::function<void()>& step, const std::function<bool()>& done, int tries = 3);

class RoughChild {
public:
    RoughChild(playtest::Driver& game, std::uint32_t seed) : game_(game), seed_(seed), random_(seed) {}
    // With QUILLORA_ROUGH_REPORT naming a file, adds a line to it: the seed, the test and how many seconds
    // of game time the child played, so that a long run can say how much it played in all.
    ~RoughChild();
    RoughChild(const RoughChild&) = delete;
    RoughChild& operator=(const RoughChild&) = delete;

    // Plays for about `seconds` of game time while the scene that ran at the start goes on running. False
    // if another scene took over.
    bool play(double seconds, const Round& round);

    // The last things the child did, most recent last.
    std::string log() const;

private:
    bool playRound(double seconds, const Round& round);
    engine::Vec2 anywhere(const Round& round);
    bool offLimits(engine::Vec2 at, const Round& round) const;
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    void note(std::string what);

    void tap(const Round& round);
    void drag(const Round& round);
    void grab(const Round& round);
    void twoFingers(const Round& round);
    void cancelled(const Round& round);
    void awayAndBack();

    playtest::Driver& game_;
    std::uint32_t seed_;
    std::mt19937 random_;
    int framesPlayed_ = 0;
    std::vector<std::string> log_;
};

}  // namespace game
