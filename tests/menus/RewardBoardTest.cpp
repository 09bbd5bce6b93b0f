// The reward board as a full progress bar shows it: pushed over the level, with only its next button, and
// gone again by that button or by Back.
#include <algorithm>

#include "Classes/app/Globals.h"
#include "engine/scene/Director.h"
#include "tests/menus/MenusFixture.h"

namespace game {
namespace {

using playtest::Playtest;

// A level whose bar fills each time it comes back on top, twice, as the kit's progress bar would push the
// board.
class FullBarLevel : public engine::Layer {
    void onSceneStarted() override {
        if (pushes_++ >= 2) return;
        globals.isLevelup = true;
        engine::director().pushScene(rewardBoardScene());
    }
    int pushes_ = 0;
};

TEST_F(MenusTest, APushedBoardShowsOnlyItsNextButtonAndPopsBackToTheLevelByItOrByBack) {
    routes().levels[1] = [] {
        auto* scene = engine::make<engine::Scene>("FullBarLevel");
        scene->addChild(engine::make<FullBarLevel>());
        return scene;
    };
    Playtest game;
    toTitle(game);
    toTown(game);
    game.tap(squeezed({171 + 267 / 2.0f - 110, 373 + 258 / 2.0f}, kTownSqueeze));
    arrive(game, "Mail_Box", 1.1);
    EXPECT_FALSE(game.find("Setting_2.png")->box.intersects({0, 0, 1024, 768})) << "no way home";
    // The newspaper rises and shrinks to leave the bottom to the level's bar.
    EXPECT_NEAR(game.find("MailBox_news-paper.png")->box.centre().y, 452, 1);

    // The settings panel's own next button is parked out of sight with the panel.
    const auto nodes = game.nodes();
    const auto next = std::ranges::find_if(nodes, [](const playtest::NodeInfo& node) {
        return node.kind == engine::NodeDescription::Kind::kSprite && node.file == "Setting_6.png";
    });
    ASSERT_NE(next, nodes.end());
    game.tap(next->box.centre());
    game.tap(next->box.centre());
    ASSERT_TRUE(game.waitFor("scene", {{"name", "FullBarLevel"}}, 0.5));
    // The level pushed the board once more as it came back.
    arrive(game, "Mail_Box", 1.1);
    const std::size_t since = game.events().size();
    game.back();
    game.back();
    game.wait(1);
    ASSERT_EQ(game.events("scene", since).size(), 1u);
    EXPECT_EQ(game.sceneName(), "FullBarLevel");
    EXPECT_FALSE(globals.isLevelup);
}

}  // namespace
}  // namespace game
