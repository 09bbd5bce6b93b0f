// The real game under the playtest driver, with the few steps that every test of the menus takes to reach a
// screen by touches alone, and the design-unit arithmetic of the squeezed layers.
#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

#include "Classes/kit/Routes.h"
#include "engine/core/Geometry.h"
#include "tools/playtest/Playtest.h"

namespace game {

// Where a point of a layer squeezed across about the window's middle lands in the window.
inline engine::Vec2 squeezed(engine::Vec2 inLayer, float squeeze) {
    return {512 + squeeze * (inLayer.x - 512), inLayer.y};
}
inline constexpr float kTitleSqueeze = 0.8f;
inline constexpr float kTownSqueeze = 0.85f;
inline constexpr float kBoardSqueeze = 0.8f;
// The street's x at the bath end, its home view, and at the trash monster's end.
inline constexpr float kHomeView = -110;
inline constexpr float kFarEndView = -1935 + 110;

class MenusTest : public ::testing::Test {
protected:
    ~MenusTest() override { resetRoutes(); }

    static playtest::Options withSaved(playtest::Event saved) {
        playtest::Options options;
        options.saved = std::move(saved);
        return options;
    }

    // Waits for the scene and for its input to come back.
    static void arrive(playtest::Driver& game, const std::string& scene, double settle) {
        ASSERT_TRUE(game.waitFor("scene", {{"name", scene}})) << "never reached " << scene;
        game.wait(settle);
    }
    // The title screen answers once its play button has grown in.
    static void toTitle(playtest::Driver& game) { arrive(game, "MainScreen", 4.3); }
    // The town answers once its opening lock is over.
    static void toTown(playtest::Driver& game) {
        game.tap("Mainscreen_play.png");
        arrive(game, "LevelScreen", 3.1);
    }

    // The street's scroll position: the parent of its first ground panel.
    static float streetX(const playtest::Driver& game) {
        const auto panel = game.find("LevelScreen_bg1.png");
        return panel ? panel->node->getParent()->getPosition().x : NAN;
    }

    // The files of the effects that started from the event `since` on.
    static std::vector<std::string> effectsSince(const playtest::Driver& game, std::size_t since) {
        std::vector<std::string> files;
        for (const auto& event : game.events("effect", since)) files.push_back(event["file"]);
        return files;
    }
};

}  // namespace game
