// The real game under the playtest driver, with the steps that the trash level's tests take by touches
// alone: into the level from the town, and each scene's task as a child does it.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "Classes/kit/Routes.h"
#include "engine/core/Geometry.h"
#include "tools/playtest/Playtest.h"

namespace game {

using engine::Vec2;

// Where a point of a layer squeezed across about the window's middle lands in the window.
inline Vec2 onScreen(Vec2 inLayer, float squeeze = 0.8f) {
    return {512 + squeeze * (inLayer.x - 512), inLayer.y};
}
inline constexpr float kRiverSqueeze = 0.85f;

// The hub's play phase, in its layer's units.
inline constexpr Vec2 kBodyTarget{522, 57};
inline constexpr Vec2 kProbeFromFinger{150, -300};
inline constexpr Vec2 kBrushFromFinger{-70, -150};
inline constexpr std::array<Vec2, 5> kFlowerBoxes{
    {{546, 562}, {603, 546}, {490, 548}, {654, 522}, {436, 521}}};
inline constexpr std::array<Vec2, 30> kSeedPoints{
    {{537, 543}, {449, 461}, {534, 464}, {619, 459}, {416, 394}, {493, 398}, {589, 397}, {670, 391},
     {344, 305}, {434, 300}, {530, 306}, {644, 309}, {740, 320}, {791, 233}, {654, 231}, {543, 228},
     {408, 223}, {275, 224}, {237, 126}, {345, 132}, {462, 131}, {581, 132}, {710, 127}, {831, 129},
     {833, 38},  {699, 31},  {560, 36},  {441, 39},  {317, 28},  {221, 21}}};

class TrashTest : public ::testing::Test {
protected:
    ~TrashTest() override { resetRoutes(); }

    static playtest::Options withProgress(int percentage) {
        playtest::Options options;
        options.saved = {{"ProgressPercentage", percentage}, {"First_time_Photo", true}};
        return options;
    }

    void arrive(playtest::Driver& game, const std::string& scene, double settle) {
        ASSERT_TRUE(game.waitFor("scene", {{"name", scene}}, 20)) << "never reached " << scene;
        passRewardBoard(game, scene);
        game.wait(settle);
    }

    // The board that a full bar brings up goes away by its own next button, and the level goes on.
    void passRewardBoard(playtest::Driver& game, const std::string& level) {
        game.wait(0.4);
        if (game.sceneName() != "Mail_Box") return;
        ++boardsSeen;
        game.wait(1.1);
        const auto nodes = game.nodes();
        const auto next = std::ranges::find_if(nodes, [](const playtest::NodeInfo& node) {
            return node.kind == engine::NodeDescription::Kind::kSprite && node.file == "Setting_6.png";
        });
        ASSERT_NE(next, nodes.end());
        game.tap(next->box.centre());
        ASSERT_TRUE(game.waitFor("scene", {{"name", level}}, 3));
        game.wait(0.5);
    }

    // From the title, along the street to its far end, and a tap on the trash monster.
    void intoTheLevel(playtest::Driver& game) {
        ASSERT_TRUE(game.waitFor("scene", {{"name", "MainScreen"}}));
        game.wait(4.3);
        game.tap("Mainscreen_play.png");
        ASSERT_TRUE(game.waitFor("scene", {{"name", "LevelScreen"}}));
        game.wait(3.1);
        for (int drag = 0; drag < 4; ++drag) game.drag({950, 300}, {50, 300}, 0.3);
        game.tap("monster_2_first_green.json");
    }

    // What the steps added, a full bar's emptying aside.
    static int progressGained(const playtest::Driver& game, int from, std::size_t since = 0) {
        int gained = 0;
        int last = from;
        for (const auto& event : game.events("store", since)) {
            if (event["key"] != "ProgressPercentage") continue;
            const int now = event["value"].get<int>();
            if (now > 0) gained += now - last;
            last = now;
        }
        return gained;
    }

    static bool said(const playtest::Driver& game, const std::string& file, std::size_t since = 0) {
        const auto effects = game.events("effect", since);
        return std::ranges::any_of(effects,
                                   [&](const playtest::Event& event) { return event["file"] == file; });
    }

    static std::vector<playtest::NodeInfo> shownNodes(const playtest::Driver& game, const std::string& file) {
        std::vector<playtest::NodeInfo> found;
        for (const auto& node : game.nodes()) {
            if (node.shown && node.file == file) found.push_back(node);
        }
        return found;
    }

    void tapPiles(playtest::Driver& game);
    void sortEveryPiece(playtest::Driver& game, const std::vector<std::vector<std::string>>& kinds,
                        const std::vector<Vec2>& bins);
    void collectRiverTrash(playtest::Driver& game);
    void washTheCity(playtest::Driver& game);
    // A cloud taken at its middle and drawn down until its rain meets the monster's body.
    void rainOnTheMonster(playtest::Driver& game);
    void sprinkleSeeds(playtest::Driver& game);
    void tapFlowers(playtest::Driver& game);

    int boardsSeen = 0;
};

}  // namespace game
