// The fire level played roughly before it is played properly. In the burning city the child rains and washes
// at random with the stick, the water power and anything else it can grab, and the fires and soot still count
// 10 on the bar in all, each once. Every later sub-scene, opened directly, takes a round of its own, and its
// ordinary steps still finish it with the bar gaining what the sub-scene gives in an ordinary play-through.
// The round's seed and length come as for the other rough rounds.
#include <functional>
#include <ostream>

#include "tests/fire/FirePlay.h"
#include "tests/game/RoughChild.h"
#include "tests/support/play/Play.h"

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
        // The round ends when the child puts the city right by itself, and the dried river follows.
        const bool stayed = child.play(seconds, {.tools = {"FireMonster_*"},
                                                 .keepOff = {"Setting_2.png", "Setting_6.png"},
                                                 .untilAnyScene = true});
        EXPECT_TRUE(stayed || game.sceneName() == "FireMonstar_CityClean")
            << "seed " << seed << ": the child left for " << game.sceneName() << " after\n"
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

struct SubScene {
    int number;
    // What the sub-scene adds to the bar when it is played through.
    int gains;
    // How long its tools take to come in, and what a child does there; nothing in a cut-scene.
    double settle;
    std::function<void(playtest::Driver&)> steps;
};

void PrintTo(const SubScene& sub, std::ostream* out) {
    *out << "sub-scene " << sub.number;
}

// A round in a later sub-scene, opened directly, and the sub-scene's ordinary steps after it.
void playSubScene(const SubScene& sub, std::uint32_t seed, double seconds) {
    playtest::Options options;
    options.seed = seed;
    Playtest game(options);
    RoughChild child(game, seed);
    FireTest::openLevel(game, sub.number);
    if (testing::Test::HasFatalFailure()) return;
    game.wait(sub.settle);

    const std::size_t start = game.events().size();
    child.play(seconds, {.tools = {"FireMonster*", "fish.json", "Fire_Monster.json"},
                         .keepOff = {"Setting_2.png", "Setting_6.png"},
                         .untilAnyScene = true});
    game.banner("99");
    game.wait(1);
    // A sub-scene is over when the next one starts; the last, when its next button has grown out.
    const auto done = [&] {
        if (sub.number < 12) return !game.events("scene", start).empty();
        const auto next = game.find("Setting_6.png");
        return next && next->shown && next->box.width > 40;
    };
    const std::string reported = finishScene(
        [&] {
            if (sub.steps) sub.steps(game);
            game.waitUntil(done, 15);
        },
        done);
    ASSERT_TRUE(done()) << "seed " << seed << ": sub-scene " << sub.number << " never ended, in "
                        << game.sceneName() << "; the steps said\n"
                        << reported << "after the child's\n"
                        << child.log();
    game.wait(1);
    EXPECT_EQ(play::progressGained(game, 0, start), sub.gains) << "seed " << seed << " after\n"
                                                               << child.log();
    EXPECT_THAT(game.events("missing"), testing::IsEmpty()) << "seed " << seed;
    if (sub.number == 12) {
        game.tap("Setting_6.png");
        EXPECT_TRUE(game.waitFor("scene", {{"name", "Dust_MonsterView"}}, 3)) << "seed " << seed;
    }
}

class RoughFireSubScene : public FireTest, public testing::WithParamInterface<SubScene> {};

TEST_P(RoughFireSubScene, TheSubSceneTakesItAndItsOrdinaryStepsStillFinishItCountingEachOnce) {
    playSubScene(GetParam(), roundSeed(), roundSeconds());
}

// This round let the river's stick go, took it again on its way home and let it go once more; the two
// returns added up and carried the stick past the window's right edge, out of reach, with the river half
// full.
TEST_F(RoughFire, TheRiversStickLetGoTwiceStillComesHome) {
    playSubScene({5, 5, 0.5, fireplay::riverRefill}, 15, 30);
}

// This round let a sausage go and tapped it again on its way back to the stove; the two returns added up and
// carried it past the window's left edge, and the third bun could never be filled.
TEST_F(RoughFire, ASausageLetGoTwiceStillComesBackToTheStove) {
    playSubScene({10, 6, 0.5, fireplay::sausages}, 130, 5);
}

using namespace fireplay;

INSTANTIATE_TEST_SUITE_P(
    AfterTheBurningCity, RoughFireSubScene,
    testing::Values(SubScene{2, 0, 0.5, {}},
                    SubScene{3, 8, 1.2, [](playtest::Driver& game) { carryFish(game, false, kBowlDrop); }},
                    SubScene{4, 5, 0, feeding}, SubScene{5, 5, 0.5, riverRefill},
                    SubScene{6, 8, 1.2, [](playtest::Driver& game) { carryFish(game, true, kLakeDrop); }},
                    SubScene{7, 0, 0.5, {}}, SubScene{8, 5, 0.5, monsterHome}, SubScene{9, 0, 0.5, {}},
                    SubScene{10, 6, 0.5, sausages},
                    SubScene{11, 10, 1.2,
                             [](playtest::Driver& game) {
                                 squeeze(game, "FireMonsterHD_mustud2.png");
                                 game.waitForNode("FireMonsterHD_catchup2.png", 2);
                                 game.wait(1.2);
                                 squeeze(game, "FireMonsterHD_catchup2.png");
                             }},
                    SubScene{12, 0, 0.5, {}}),
    [](const testing::TestParamInfo<SubScene>& info) {
        return "SubScene" + std::to_string(info.param.number);
    });

}  // namespace
}  // namespace game
