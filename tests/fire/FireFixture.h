// The real game under the playtest driver, opened at the fire monster's level from the town by touches, with
// the arithmetic of its squeezed layer and the strokes that the child makes with its tools.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Classes/app/Globals.h"
#include "Classes/fire/FireMonstar_CityClean.h"
#include "Classes/fire/FireMonster_HotDog.h"
#include "Classes/kit/Routes.h"
#include "engine/core/Geometry.h"
#include "tools/playtest/Playtest.h"

namespace game {

using engine::Vec2;

inline constexpr float kTownSqueeze = 0.85f;
inline constexpr float kFireSqueeze = 0.8f;

// A point of the fire scenes' layer in the window, and back.
inline Vec2 toWindow(Vec2 inLayer) {
    return {512 + kFireSqueeze * (inLayer.x - 512), inLayer.y};
}
inline Vec2 toLayer(Vec2 inWindow) {
    return {512 + (inWindow.x - 512) / kFireSqueeze, inWindow.y};
}

class FireTest : public ::testing::Test {
public:
    ~FireTest() override { resetRoutes(); }

    // From the title screen through the town to the fire monster, which opens the level. With a sub-scene
    // other than the first, the level's route opens that one, as if the child had played up to it.
    static void openLevel(playtest::Driver& game, int subScene = 1) {
        if (subScene != 1) {
            routes().levels[5] = [subScene] {
                globals.MonsterView_Count = subScene;
                return subScene < FireMonster_HotDog::kFirst ? FireMonstar_CityClean::createScene()
                                                             : FireMonster_HotDog::createScene();
            };
        }
        ASSERT_TRUE(game.waitFor("scene", {{"name", "MainScreen"}}));
        game.wait(4.3);
        game.tap("Mainscreen_play.png");
        ASSERT_TRUE(game.waitFor("scene", {{"name", "LevelScreen"}}));
        game.wait(3.1);
        // The fire monster stands at the far side of the street.
        for (int drag = 0; drag < 2 && !monsterInView(game); ++drag) game.drag({900, 300}, {300, 300}, 0.3);
        ASSERT_TRUE(monsterInView(game));
        game.tap("Fire_Monster.json");
        ASSERT_TRUE(game.waitFor(
            "scene", {{"name", subScene < 9 ? "FireMonstar_CityClean" : "FireMonster_HotDog"}}, 4));
    }

    static bool monsterInView(const playtest::Driver& game) {
        const auto monster = game.find("Fire_Monster.json");
        if (!monster) return false;
        const Vec2 middle{monster->box.x + monster->box.width / 2, monster->box.y + monster->box.height / 2};
        return middle.x > 100 && middle.x < 924;
    }

    // Waits for the fade into the next sub-scene to end.
    static void nextSubScene(playtest::Driver& game, const char* scene, double seconds = 12) {
        ASSERT_TRUE(game.waitFor("scene", {{"name", scene}}, seconds)) << "no " << scene << " came";
    }

    // The middle of a node's box, in the layer.
    static Vec2 middleInLayer(const playtest::NodeInfo& node) {
        return toLayer({node.box.x + node.box.width / 2, node.box.y + node.box.height / 2});
    }

    // The shown nodes showing `file` that match, in drawing order.
    static std::vector<playtest::NodeInfo> shownNodes(
        const playtest::Driver& game, const std::string& file,
        const std::function<bool(const playtest::NodeInfo&)>& also = {}) {
        std::vector<playtest::NodeInfo> found;
        for (const auto& node : game.nodes()) {
            if (node.file == file && node.shown && (!also || also(node))) found.push_back(node);
        }
        return found;
    }
    static int countWithOpacity(const playtest::Driver& game, const std::string& file, int opacity) {
        int count = 0;
        for (const auto& node : game.nodes()) count += node.file == file && node.opacity == opacity;
        return count;
    }

    // A finger that is down at `from` passes through `through`, each point in the layer, a move a frame with
    // about 12 units between moves, resting `rest` moves on each point. Answers where it ends.
    static Vec2 moveThrough(playtest::Driver& game, Vec2 from, const std::vector<Vec2>& through, int rest = 2,
                            int finger = 0) {
        Vec2 at = from;
        for (const Vec2 target : through) {
            const int steps = std::max(1, static_cast<int>(distance(at, target) / 12));
            const Vec2 start = at;
            for (int n = 1; n <= steps; ++n) {
                at = engine::mix(start, target, static_cast<float>(n) / static_cast<float>(steps));
                game.move(toWindow(at), finger);
            }
            for (int n = 0; n < rest; ++n) game.move(toWindow(at), finger);
        }
        return at;
    }
    // The same from a finger that lands at `from`, and lifts at the last point unless told not to.
    static Vec2 stroke(playtest::Driver& game, Vec2 from, const std::vector<Vec2>& through, int rest = 2,
                       int finger = 0, bool lift = true) {
        game.down(toWindow(from), finger);
        const Vec2 at = moveThrough(game, from, through, rest, finger);
        if (lift) game.up(toWindow(at), finger);
        return at;
    }

    // The shared percentage, as the bar last stored it.
    static int storedProgress(const playtest::Driver& game) {
        const auto stored = game.keys()["ProgressPercentage"];
        return stored.is_number() ? stored.get<int>() : 0;
    }
};

}  // namespace game
