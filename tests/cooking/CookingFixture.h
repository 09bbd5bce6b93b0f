// The real game under the playtest driver, opened straight at the cooking phases from the town's kitchen,
// and a child's hand for each phase: where to take a tool, where to carry it and how long to rub.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Classes/app/Globals.h"
#include "Classes/cooking/CookingPlayarea.h"
#include "Classes/kit/Routes.h"
#include "engine/core/Geometry.h"
#include "tests/support/play/Play.h"
#include "tools/playtest/Playtest.h"

namespace game {

using engine::Vec2;

// Phases 1 to 11 squeeze their layer across about the window's middle; the served meal does not.
using play::onScreen;
using play::cooking::moveTo;

class CookingTest : public ::testing::Test {
protected:
    ~CookingTest() override { resetRoutes(); }

    // The kitchen opens the cooking phases themselves, so that a test starts at the oil.
    static void skipSlicing() {
        routes().levels[2] = [] { return CookingPlayarea::createScene(); };
    }

    // The kitchen opens the phase of that number directly, as if those before it were played.
    static void startAtPhase(int phase) {
        routes().levels[2] = [phase] {
            globals.Running_CookingPlayarea = phase - 1;
            return CookingPlayarea::createScene();
        };
    }

    // From launch through the title screen and the town to the first phase, with its tool at rest.
    static void toFirstPhase(playtest::Driver& game) {
        play::toTown(game);
        play::tapHouse(game, play::kKitchen);
        ASSERT_TRUE(game.waitFor("scene", {{"name", "CookingPlayarea"}}, 4));
    }

    // From launch through the town, Mirna's title card and the cutting board, chopping the onion and the
    // garlic until the first phase opens.
    static void throughSlicing(playtest::Driver& game) {
        play::toTown(game);
        play::tapHouse(game, play::kKitchen);
        play::arrive(game, "CookingView", 3.1, 12);
        for (int swipes = 0; swipes < 90 && game.sceneName() == "CookingView"; ++swipes)
            play::chopOnce(game, swipes);
        ASSERT_TRUE(game.waitFor("scene", {{"name", "CookingPlayarea"}}, 3));
    }

    // The next phase's scene, and its tools at rest. A reward board that a full bar pushes on the way is
    // looked at and closed by Back, as a child would leave it.
    static bool nextPhase(playtest::Driver& game, double settle, double within = 12) {
        return play::cooking::awaitPhase(game, settle, within, {});
    }

    // A reward board that a full bar pushed over the phase: looked at, and closed by Back.
    static void closeBoard(playtest::Driver& game) {
        if (game.sceneName() != "Mail_Box") return;
        ASSERT_TRUE(game.waitFor("scene", {{"name", "Mail_Box"}}, 0.1));
        game.wait(1.2);
        game.back();
        ASSERT_TRUE(game.waitFor("scene", {{"name", "CookingPlayarea"}}, 2));
        // The phase's timers stood still under the board: the next tool comes in only now.
        game.wait(2.2);
    }

    // The middle of the topmost shown node that shows `file`, in the window.
    static Vec2 middleOf(const playtest::Driver& game, const std::string& file) {
        const auto node = game.find(file);
        EXPECT_TRUE(node) << file;
        return node ? node->box.centre() : Vec2{};
    }

    // Takes what shows `file` and carries it to a point of the layer, where the finger lifts.
    static void carry(playtest::Driver& game, const std::string& file, Vec2 toInLayer) {
        closeBoard(game);
        carry(game, middleOf(game, file), toInLayer);
    }
    // The same from a point of the window.
    static void carry(playtest::Driver& game, Vec2 from, Vec2 toInLayer) {
        closeBoard(game);
        play::cooking::carryFrom(game, from, toInLayer);
    }
    // Takes what shows `file` and goes back and forth round `aroundInLayer` for `moves` moves, or until
    // the phase switches input off; the finger then lifts.
    static Vec2 stir(playtest::Driver& game, const std::string& file, Vec2 aroundInLayer, int moves,
                     const std::string& shotHalfway = {}) {
        closeBoard(game);
        return play::cooking::stirFrom(game, middleOf(game, file), aroundInLayer, moves,
                                       shooting(game, shotHalfway));
    }
    // Takes what shows `file` and passes the finger over each of `points` in turn.
    static void rubOver(playtest::Driver& game, const std::string& file, const std::vector<Vec2>& points,
                        const std::string& shotHalfway = {}) {
        closeBoard(game);
        play::cooking::rubFrom(game, middleOf(game, file), points, shooting(game, shotHalfway));
    }

    // The percentage points that the bar gained, from the stored values it wrote since `since`; a full bar
    // that empties counts up to where it reached.
    static int barGain(const playtest::Driver& game, int startedAt, std::size_t since = 0) {
        int gained = 0;
        int last = startedAt;
        for (const auto& event : game.events("store", since)) {
            if (event["key"] != "ProgressPercentage") continue;
            const int value = event["value"].get<int>();
            if (value > last) gained += value - last;
            last = value;
        }
        return gained;
    }

    // A shot named `name` half-way through a motion; none without a name.
    static std::function<void()> shooting(const playtest::Driver& game, const std::string& name) {
        if (name.empty()) return {};
        return [&game, name] { shoot(game, name); };
    }

    // Where shots of each phase go, when a maintainer asks for them.
    static void shoot(const playtest::Driver& game, const std::string& name) {
        if (const char* folder = std::getenv("QUILLORA_SHOTS")) {
            std::filesystem::create_directories(folder);
            game.shot((std::filesystem::path(folder) / (name + ".png")).string());
        }
    }
};

}  // namespace game
