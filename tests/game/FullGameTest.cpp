// The whole game played once through, by touches alone, from a first launch on a fresh data folder: the
// title, the town, every level and the next buttons between them, back through the town where a chain ends
// at home, round and round until all six reward photos are earned and a seventh bar has filled. Each reward
// board that a full bar brings up is closed as a child closes it.
#include <gmock/gmock.h>

#include <string>

#include "Classes/kit/Progress_Bar.h"
#include "Classes/kit/Routes.h"
#include "tests/support/play/Play.h"
#include "tools/playtest/Playtest.h"

namespace game {
namespace {

using play::Tally;
using playtest::Playtest;

// The reward photos that the board holds.
constexpr int kPhotos = 6;

class FullGame : public testing::Test {
protected:
    ~FullGame() override { resetRoutes(); }

    int bars() const {
        const auto keys = game.keys();
        return keys.contains(Progress_Bar::kCountKey) ? keys.at(Progress_Bar::kCountKey).get<int>() : 0;
    }

    // One round of the town: the bath leads to the cooking level, which leads to the dress-up level, whose
    // home button goes back to the town; the fire level leads to the trash level, whose home button does too.
    // Stops as soon as the seventh bar has filled.
    void round() {
        play::tapHouse(game, play::kBathHouse);
        play::playBath(game, tally);
        if (HasFatalFailure() || bars() >= 7) return;
        play::playChopping(game, tally);
        if (HasFatalFailure() || bars() >= 7) return;
        play::playCooking(game, tally);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(game.waitFor("scene", {{"name", "Dressup_View"}}, 3)) << "the served meal's next button";
        game.wait(1.2);
        play::goHome(game);
        if (HasFatalFailure() || bars() >= 7) return;
        play::enterFire(game);
        if (HasFatalFailure()) return;
        play::playFire(game, tally);
        if (HasFatalFailure() || bars() >= 7) return;
        play::playTrash(game, tally);
    }

    // The last scenes that ran, with the times they came, for the message of a failure.
    std::string lastScenes() const {
        const auto scenes = game.events("scene");
        std::string names;
        for (std::size_t k = scenes.size() > 8 ? scenes.size() - 8 : 0; k < scenes.size(); ++k)
            names += scenes[k]["name"].get<std::string>() + " at " +
                     std::to_string(scenes[k]["t"].get<double>()) + ", ";
        return names;
    }

    Playtest game;
    Tally tally;
};

// One round of the town from the first launch: every level once, and the three bars that they fill.
TEST_F(FullGame, FromFirstLaunchEveryLevelOnceFillsThreeBarsAndEarnsTheirPhotos) {
    play::toTown(game);
    ASSERT_FALSE(HasFatalFailure());
    round();
    ASSERT_FALSE(HasFatalFailure()) << "at " << game.seconds() << " s with the bar at "
                                    << game.keys().value("ProgressPercentage", -1) << ", after "
                                    << lastScenes();
    EXPECT_EQ(game.sceneName(), "LevelScreen");
    // 69 + 81 + 57 + 107 points: three full bars, each emptied as it fills, and a start on the fourth.
    EXPECT_EQ(bars(), 3);
    EXPECT_GT(game.keys().value("ProgressPercentage", -1), 0);
    EXPECT_EQ(tally.boards, 3);
    const auto keys = game.keys();
    for (int photo = 1; photo <= kPhotos; ++photo) {
        const std::string key = "Reward_Photo_" + std::to_string(photo);
        EXPECT_EQ(keys.contains(key) && keys.at(key) == true, photo <= 3) << key;
    }
    EXPECT_THAT(game.events("missing"), testing::IsEmpty());
    RecordProperty("simulated_seconds", std::to_string(game.seconds()));
}

// Round after round until every photo is earned and a seventh bar has filled, which brings no board.
TEST_F(FullGame, RoundAfterRoundAllSixPhotosAreEarnedAndASeventhBarFillsWithoutABoard) {
    play::toTown(game);
    ASSERT_FALSE(HasFatalFailure());
    int rounds = 0;
    for (; rounds < 4 && bars() < 7; ++rounds) {
        round();
        ASSERT_FALSE(HasFatalFailure())
            << "in round " << rounds + 1 << ", at " << game.seconds() << " s with the bar at "
            << game.keys().value("ProgressPercentage", -1) << ", after " << lastScenes();
    }
    EXPECT_EQ(bars(), 7) << "after " << rounds << " rounds";
    EXPECT_EQ(tally.boards, kPhotos) << "a board for each photo, and none for the seventh bar";
    const auto keys = game.keys();
    for (int photo = 1; photo <= kPhotos; ++photo) {
        const std::string key = "Reward_Photo_" + std::to_string(photo);
        EXPECT_TRUE(keys.contains(key) && keys.at(key) == true) << key;
    }
    EXPECT_THAT(game.events("missing"), testing::IsEmpty());
    RecordProperty("rounds", rounds);
    RecordProperty("simulated_seconds", std::to_string(game.seconds()));
}

}  // namespace
}  // namespace game
