#include <gtest/gtest.h>

#include <vector>

#include "proj.desktop/FramePacer.h"

namespace desktop {
namespace {

// The steps that each of a series of frames, that many seconds apart, is given.
std::vector<int> stepsFor(const std::vector<double>& frameTimes) {
    FramePacer pacer;
    double now = 1000;
    pacer.restart(now);
    // The first step is due at once.
    std::vector<int> steps{pacer.takeSteps(now)};
    for (const double frame : frameTimes) steps.push_back(pacer.takeSteps(now += frame));
    return steps;
}

int total(const std::vector<int>& steps) {
    int sum = 0;
    for (const int count : steps) sum += count;
    return sum;
}

TEST(FramePacerTest, TakesSixtyStepsASecondWhateverTheRefreshRate) {
    for (const double hertz : {30.0, 50.0, 59.94, 60.0, 75.0, 120.0, 144.0, 240.0}) {
        const std::vector<int> steps = stepsFor(std::vector<double>(static_cast<int>(hertz * 10), 1 / hertz));
        EXPECT_NEAR(total(steps), 601, 1) << hertz << " Hz";
    }
}

TEST(FramePacerTest, GivesAJitteryDisplayOfSixtyHertzOneStepEveryFrame) {
    std::vector<double> frames;
    for (int frame = 0; frame < 600; ++frame) frames.push_back(1 / 60.0 + (frame % 2 ? -0.001 : 0.001));
    EXPECT_EQ(stepsFor(frames), std::vector<int>(601, 1));
    // Thirty hertz is two steps every frame, never one and three by turns.
    std::vector<int> twos(301, 2);
    twos.front() = 1;
    EXPECT_EQ(stepsFor(std::vector<double>(300, 1 / 30.0)), twos);
}

TEST(FramePacerTest, CapsTheStepsAfterAStallAndDoesNotCatchUpLater) {
    EXPECT_EQ(stepsFor({1 / 60.0, 2.5, 1 / 60.0, 1 / 60.0}),
              (std::vector{1, 1, FramePacer::kMostStepsAFrame, 1, 1}));
    // A clock that runs back is no time at all.
    EXPECT_EQ(stepsFor({1 / 60.0, -5, 1 / 60.0}), (std::vector{1, 1, 0, 1}));
}

TEST(FramePacerTest, SaysHowLongToNapUntilTheNextStep) {
    FramePacer pacer;
    pacer.restart(10);
    EXPECT_EQ(pacer.untilNextStep(10), 0);
    ASSERT_EQ(pacer.takeSteps(10), 1);
    EXPECT_NEAR(pacer.untilNextStep(10.005), FramePacer::kStep - FramePacer::kEarliness - 0.005, 1e-9);
    EXPECT_EQ(pacer.untilNextStep(10.5), 0);
    // A restart after the window comes back owes no time for the absence.
    pacer.restart(500);
    EXPECT_EQ(pacer.takeSteps(500), 1);
    EXPECT_EQ(pacer.takeSteps(500.001), 0);
}

}  // namespace
}  // namespace desktop
