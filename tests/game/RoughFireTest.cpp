// The fire monster's burning city played roughly before it is played properly: the child rains and washes at
// random with the stick, the water power and anything else it can grab, and the fires and soot still count
// 10 on the bar in all, each once. The round's seed and length come as for the other rough rounds.
#include <cstdlib>

#include "tests/fire/FirePlay.h"
#include "tests/game/RoughChild.h"

namespace game {
namespace {

using playtest::Playtest;

class RoughFire : public FireTest {
protected:
    void playRoughlyThenProperly(std::uint32_t seed, double seconds) {
        playtest::Options options;
        options.seed = seed;
        Playtest game(options);
        RoughChild child(game, seed);
        openLevel(game);
        ASSERT_TRUE(game.waitForNode("FireMonster_Stick.png", 20));
        const bool stayed =
            child.play(seconds, {.tools = {"FireMonster_*"}, .keepOff = {"Setting_2.png", "Setting_6.png"}});
        EXPECT_TRUE(stayed) << "seed " << seed << ": the child left for " << game.sceneName() << " after\n"
                            << child.log();
        // The banner goes away, and the child's own strokes are taken at full height.
        game.banner("99");
        game.wait(1);
        if (storedProgress(game) < 10) fireplay::burningCity(game);
        game.wait(1);
        EXPECT_EQ(storedProgress(game), 10) << "seed " << seed << " after\n" << child.log();
        EXPECT_THAT(game.events("missing"), testing::IsEmpty()) << "seed " << seed;
    }
};

TEST_F(RoughFire, TheBurningCityTakesItAndItsFiresAndSootStillCountTenOnce) {
    playRoughlyThenProperly(roundSeed(), roundSeconds());
}

// This round touched the water power where it waits, shrunk to nothing, before its call, took it, and
// counted the soot before any fire was out, which left the level stalled.
TEST_F(RoughFire, TheWaterPowerWaitingForItsCallCannotBeTaken) {
    playRoughlyThenProperly(24, 10);
}

// This round let the stick go twice more while it was still on its way home from the top of the window; the
// second return added to the first, and the stick came to rest above the window, out of reach.
TEST_F(RoughFire, TheStickSentHomeTwiceStillComesHome) {
    playRoughlyThenProperly(80, 10);
}

}  // namespace
}  // namespace game
