// What counts as a tap in the town, which buildings open a level, and the town's captions in other scripts.
#include "engine/render/Text.h"
#include "engine/scene/Layer.h"
#include "tests/menus/MenusFixture.h"

namespace game {
namespace {

using playtest::Playtest;
using testing::Contains;

// The bath's house in the town's window units at the home view: the middle of its tap area.
const engine::Vec2 kBathHouse = squeezed({171 + 267 / 2.0f - 110, 373 + 258 / 2.0f}, kTownSqueeze);

TEST_F(MenusTest, AFingerThatDriftsUpToTenUnitsEitherWayStillTaps) {
    // No level behind the bath house, so that each tap keeps the child in the town and can be counted.
    routes().levels[1] = {};
    Playtest game;
    toTitle(game);
    toTown(game);
    struct Case {
        float drift;
        bool taps;
    };
    for (const Case& drift : {Case{-1, true}, Case{-10, true}, Case{10, true}, Case{0, true},
                              Case{-11, false}, Case{11, false}, Case{-40, false}}) {
        const std::size_t since = game.events().size();
        // The drift is measured in the town's squeezed space.
        const engine::Vec2 end{kBathHouse.x + drift.drift * kTownSqueeze, kBathHouse.y};
        game.down(kBathHouse);
        game.move(end);
        game.up(end);
        game.wait(0.3);
        EXPECT_EQ(effectsSince(game, since).size(), drift.taps ? 2u : 0u)
            << "a drift of " << drift.drift << " units";
        EXPECT_EQ(game.sceneName(), "LevelScreen");
    }
}

TEST_F(MenusTest, ABuildingOpensItsLevelASecondAfterTheTapWhileOneWithoutALevelKeepsTheChild) {
    routes().levels[1] = [] { return engine::make<engine::Scene>("BathProbe"); };
    routes().levels[2] = {};
    Playtest game;
    toTitle(game);
    toTown(game);
    // The cooking house has no level yet: it sparkles, and the town goes on answering.
    const engine::Vec2 kitchen = squeezed({470 + 284 / 2.0f - 110, 362 + 233 / 2.0f}, kTownSqueeze);
    std::size_t since = game.events().size();
    game.tap(kitchen);
    game.wait(1.7);
    EXPECT_THAT(effectsSince(game, since), testing::ElementsAre("Other button.mp3", "PARTICLE 1.mp3"));
    EXPECT_EQ(game.sceneName(), "LevelScreen");

    since = game.events().size();
    game.tap(kBathHouse);
    const auto opened = game.waitFor("scene", {{"name", "BathProbe"}}, 3);
    ASSERT_TRUE(opened);
    const double tapped = game.events("effect", since).front()["t"];
    // One second's pause, then the 0.6 s round mask.
    EXPECT_NEAR((*opened)["t"].get<double>() - tapped, 1.6, 0.05);
    EXPECT_EQ(game.keys()["RunningPhase"], nullptr) << "the level number lives in the globals only";
}

// The town's signs are symbols in every language, and in every language but English each also has its word,
// in a font that shows them all, on a plate by the sign.
TEST_F(MenusTest, TownCaptionsShowEveryLetterInSixScripts) {
    for (const int language : {2, 21, 54, 26, 29, 41}) {
        Playtest game(withSaved({{"IsLocalAppLanguage", true}, {"MyMultiLanguageID", language}}));
        toTitle(game);
        toTown(game);
        int captions = 0;
        for (const auto& node : game.nodes()) {
            if (node.kind != engine::NodeDescription::Kind::kLabel) continue;
            ++captions;
            EXPECT_FALSE(node.text.empty());
            EXPECT_EQ(engine::missingGlyphs(node.text, "Arial Rounded MT Bold"), 0)
                << node.text << " in language " << language;
            // Shrunk to fit its plate, 186 units wide before the town's squeeze.
            EXPECT_LE(node.box.width, 186 * kTownSqueeze + 1) << node.text;
        }
        EXPECT_EQ(captions, 6) << "language " << language;
        EXPECT_TRUE(game.find("LevelScreen_BathText.png"));
    }
}

}  // namespace
}  // namespace game
