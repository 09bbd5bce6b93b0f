// The cooking level's opening played as a child plays it, by touches alone: from the town through Mirna's
// title card to the cutting board, chopping until the bar gains 3 and the cooking phases take over.
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>

#include "Classes/kit/Routes.h"
#include "Classes/slicing/CookingView.h"
#include "engine/scene/Layer.h"
#include "tests/support/play/Play.h"
#include "tools/playtest/Playtest.h"

namespace game {
namespace {

using engine::Vec2;
using playtest::Playtest;

constexpr float kTownSqueeze = 0.85f;
constexpr float kBoardSqueeze = 0.8f;
// The town's kitchen house, at its home view.
constexpr Vec2 kKitchenInTown{470 + 284 / 2.0f - 110, 362 + 233 / 2.0f};

Vec2 squeezed(Vec2 inLayer, float squeeze) {
    return {512 + squeeze * (inLayer.x - 512), inLayer.y};
}
Vec2 onBoard(Vec2 inWindow) {
    return {512 + (inWindow.x - 512) / kBoardSqueeze, inWindow.y};
}

TEST(ChoppingPlaythroughTest, FromTheTownTheChildChopsUntilTheBarGainsThreeAndTheCookingPhasesFollow) {
    routes().cookingPlayarea = [] { return engine::make<engine::Scene>("CookingPlayarea"); };
    Playtest game;
    ASSERT_TRUE(game.waitFor("scene", {{"name", "MainScreen"}}));
    game.wait(4.3);
    game.tap("Mainscreen_play.png");
    ASSERT_TRUE(game.waitFor("scene", {{"name", "LevelScreen"}}));
    game.wait(3.1);
    game.tap(squeezed(kKitchenInTown, kTownSqueeze));
    const auto intro = game.waitFor("scene", {{"name", "CookingStartngSreen"}}, 3);
    ASSERT_TRUE(intro) << "the kitchen opens the cooking level";
    const std::size_t fromIntro = game.events().size() - 1;
    EXPECT_TRUE(game.waitFor("effect", {{"file", "HI I AM MIRNA COOKING IS MY HOBBY LET'S COK .mp3"}}, 1.2));
    const auto board = game.waitFor("scene", {{"name", "CookingView"}}, 8);
    ASSERT_TRUE(board);
    // 6.5 s from its init, which came as the town's 0.6 s round mask began, and a 0.4 s fade.
    EXPECT_NEAR((*board)["t"].get<double>() - (*intro)["t"].get<double>(), 6.5 - 0.6 + 0.4, 0.05);
    game.wait(3.1);

    const std::string targets[] = {"CookingView_Cutting_Onion.png",
                                   "Garlic_1.png",
                                   "Garlic_2.png",
                                   "Garlic_3.png",
                                   "Garlic_4.png",
                                   "Garlic_5.png",
                                   "Garlic_6.png"};
    int swipes = 0;
    for (; swipes < 90 && game.sceneName() == "CookingView"; ++swipes) {
        const auto piece = play::largestPiece(game, targets[swipes % std::size(targets)]);
        if (!piece) continue;
        const Vec2 centre = onBoard(piece->centre());
        const float reach = piece->width / kBoardSqueeze / 2 + 24;
        // Across, then up and down, in turn, so that the pieces are cut every way.
        const Vec2 along = swipes % 2 ? Vec2{0, reach} : Vec2{reach, 0};
        play::swipeKnife(game, {centre - along, centre + along});
        game.wait(1.05);
    }
    ASSERT_TRUE(game.waitFor("scene", {{"name", "CookingPlayarea"}}, 3)) << "after " << swipes << " swipes";
    EXPECT_LT(swipes, 60) << "a child would have given up";
    RecordProperty("swipes", swipes);

    const auto progress = game.events("store");
    const auto last = std::find_if(progress.rbegin(), progress.rend(),
                                   [](const playtest::Event& e) { return e["key"] == "ProgressPercentage"; });
    ASSERT_NE(last, progress.rend());
    EXPECT_EQ((*last)["value"].get<double>(), 3);
    EXPECT_THAT(game.events("missing", fromIntro), testing::IsEmpty());
    resetRoutes();
}

}  // namespace
}  // namespace game
