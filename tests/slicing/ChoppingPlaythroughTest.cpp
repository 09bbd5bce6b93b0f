// The cooking level's opening played as a child plays it, by touches alone: from the town through Mirna's
// title card to the cutting board, chopping until the bar gains 3 and the cooking phases take over.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/kit/Routes.h"
#include "engine/scene/Layer.h"
#include "tests/support/play/Play.h"
#include "tools/playtest/Playtest.h"

namespace game {
namespace {

using playtest::Playtest;

// Every line that Mirna can say from the title card to the end of the chopping.
const std::vector<std::string> kChoppingVoices{"HI I AM MIRNA COOKING IS MY HOBBY LET'S COK .mp3",
                                               "HEY I LOVE COOKING LET'S COOK .mp3", "CHOP IT PROPERLY .mp3",
                                               "CUT IT PROPERLY .mp3"};

TEST(ChoppingPlaythroughTest, FromTheTownTheChildChopsUntilTheBarGainsThreeAndTheCookingPhasesFollow) {
    routes().cookingPlayarea = [] { return engine::make<engine::Scene>("CookingPlayarea"); };
    Playtest game;
    play::toTown(game);
    play::tapHouse(game, play::kKitchen);
    const auto intro = game.waitFor("scene", {{"name", "CookingStartngSreen"}}, 3);
    ASSERT_TRUE(intro) << "the kitchen opens the cooking level";
    const std::size_t fromIntro = game.events().size() - 1;
    EXPECT_TRUE(game.waitFor("effect", {{"file", "HI I AM MIRNA COOKING IS MY HOBBY LET'S COK .mp3"}}, 1.2));
    const auto board = game.waitFor("scene", {{"name", "CookingView"}}, 8);
    ASSERT_TRUE(board);
    // 6.5 s from its init, which came as the town's 0.6 s round mask began, and a 0.4 s fade.
    EXPECT_NEAR((*board)["t"].get<double>() - (*intro)["t"].get<double>(), 6.5 - 0.6 + 0.4, 0.05);
    game.wait(3.1);

    int swipes = 0;
    for (; swipes < 90 && game.sceneName() == "CookingView"; ++swipes) play::chopOnce(game, swipes);
    ASSERT_TRUE(game.waitFor("scene", {{"name", "CookingPlayarea"}}, 3)) << "after " << swipes << " swipes";
    EXPECT_LT(swipes, 60) << "a child would have given up";
    RecordProperty("swipes", swipes);

    const auto progress = game.events("store");
    const auto last = std::find_if(progress.rbegin(), progress.rend(),
                                   [](const playtest::Event& e) { return e["key"] == "ProgressPercentage"; });
    ASSERT_NE(last, progress.rend());
    EXPECT_EQ((*last)["value"].get<double>(), 3);
    // What Mirna says, in order: her greeting on the title card and her line at the board, once each. The
    // chopping ends before the fiftieth cut, which would ask for care.
    std::vector<std::string> said;
    for (const auto& event : game.events("effect")) {
        const std::string file = event["file"];
        if (std::ranges::count(kChoppingVoices, file)) said.push_back(file);
    }
    EXPECT_THAT(said, testing::ElementsAre("HI I AM MIRNA COOKING IS MY HOBBY LET'S COK .mp3",
                                           "HEY I LOVE COOKING LET'S COOK .mp3"));
    EXPECT_THAT(game.events("missing", fromIntro), testing::IsEmpty());
    resetRoutes();
}

}  // namespace
}  // namespace game
