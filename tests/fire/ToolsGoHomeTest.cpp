// A tool let go comes to rest at home as it rests untouched: taken again on its way home and let go once
// more, taken as it slides in, or tapped so quickly that the finger lifts before its press is over. Its step
// can still be finished.
#include <limits>

#include "tests/fire/FirePlay.h"

namespace game {
namespace {

using namespace fireplay;
using playtest::Playtest;

struct Tool {
    int subScene;
    const char* file;
    Vec2 home;  // where the tool rests once let go, in the layer
    Vec2 away;  // where the finger lets it go the first time, clear of anything it acts on
    std::function<void(Driver&)> finish;
    const char* next;
};

// The shown node of `file` whose middle is nearest `point`, in the layer.
std::optional<Vec2> nearest(const Driver& game, const char* file, Vec2 point) {
    std::optional<Vec2> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& node : FireTest::shownNodes(game, file)) {
        const Vec2 middle = FireTest::middleInLayer(node);
        if (distance(middle, point) < bestDistance) {
            bestDistance = distance(middle, point);
            best = middle;
        }
    }
    return best;
}

// Two trips home would add up and carry the tool out of reach.
TEST_F(FireTest, AToolTakenAgainOnItsWayHomeStillComesHome) {
    const Tool tools[] = {
        {1,
         "FireMonster_Stick.png",
         {860, 575},
         {300, 700},
         [](Driver& game) { burningCity(game); },
         "FireMonstar_CityClean"},
        {5, "FireMonster_Stick.png", {922, 211}, {300, 500}, riverRefill, "FireMonstar_CityClean"},
        {8, "FireMonster_Stick.png", {765, 535}, {200, 720}, monsterHome, "FireMonster_HotDog"},
        {10, "FireMonsterHD_hot-dog 2.png", {135, 408}, {600, 680}, sausages, "FireMonster_HotDog"},
    };
    for (const Tool& tool : tools) {
        SCOPED_TRACE(tool.subScene);
        Playtest game;
        openLevel(game, tool.subScene);
        ASSERT_TRUE(game.waitForNode(tool.file, 20));
        game.wait(1.5);
        const auto start = nearest(game, tool.file, tool.home);
        ASSERT_TRUE(start);
        ASSERT_LT(distance(*start, tool.home), 25) << "the tool does not start at home";

        stroke(game, *start, {tool.away});
        // One frame later the tool has barely left: the finger takes it again and lets go at once.
        const auto leaving = nearest(game, tool.file, tool.away);
        ASSERT_TRUE(leaving);
        game.down(toWindow(*leaving));
        game.up(toWindow(*leaving));
        game.wait(1.5);

        for (const auto& node : FireTest::shownNodes(game, tool.file)) {
            const Vec2 middle{node.box.x + node.box.width / 2, node.box.y + node.box.height / 2};
            EXPECT_TRUE(middle.x > 0 && middle.x < 1024 && middle.y > 0 && middle.y < 768)
                << "a tool left the window, at " << middle.x << ", " << middle.y;
        }
        const auto back = nearest(game, tool.file, tool.home);
        ASSERT_TRUE(back);
        EXPECT_LT(distance(*back, tool.home), 25) << "the tool rests at " << back->x << ", " << back->y;

        const std::size_t before = game.events("scene").size();
        tool.finish(game);
        EXPECT_TRUE(game.waitUntil([&] { return game.events("scene").size() > before; }, 15))
            << "the step could not be finished";
        EXPECT_EQ(game.sceneName(), tool.next);
    }
}

// A tool taken as it slides in, or tapped and let go before its press is over, comes to rest where and as it
// rests when nobody touches it: at home, turned as before, not tipped over by a press that outlasted the
// touch.
TEST_F(FireTest, AToolTakenAsItArrivesOrTappedQuicklyRestsAsItDoesUntouched) {
    struct Case {
        const char* what;
        int subScene;
        const char* file;
        Vec2 home;
        // From the moment the tool is in sight, after `before`.
        double takeAfter;
        std::function<void(Driver&)> before;
        // Taken on its way in or back rather than at rest.
        bool onItsWay = false;
    };
    const auto afterMustard = [](Driver& game) {
        game.wait(1.2);
        squeeze(game, "FireMonsterHD_mustud2.png");
        ASSERT_TRUE(game.waitForNode("FireMonsterHD_catchup2.png", 2));
    };
    const auto afterFires = [](Driver& game) {
        ASSERT_TRUE(game.waitForNode("FireMonster_Stick.png", 20));
        std::vector<Vec2> overFires;
        for (const Vec2 fire : kFires) overFires.push_back(fire - kRainFromFinger);
        stroke(game, middleOf(game, "FireMonster_Stick.png"), overFires, 3);
        ASSERT_TRUE(game.waitFor("effect", {{"file", "NOW IT'S TIME TO CLEAN THE CITY .mp3"}}, 5));
    };
    const Case cases[] = {
        {"the mustard as it slides in", 11, "FireMonsterHD_mustud2.png", {891, 617}, 0.2, {}, true},
        {"the mustard at rest", 11, "FireMonsterHD_mustud2.png", {891, 617}, 1.5, {}},
        {"the ketchup on its way back",
         11,
         "FireMonsterHD_catchup2.png",
         {891, 617},
         0.5,
         afterMustard,
         true},
        {"the ketchup at rest", 11, "FireMonsterHD_catchup2.png", {891, 617}, 1.5, afterMustard},
        {"the food as it slides in", 4, "FireMonster_fish-cantain.png", {846, 600}, 0.2, {}, true},
        {"the food at rest", 4, "FireMonster_fish-cantain.png", {846, 600}, 1.5, {}},
        {"the city's stick", 1, "FireMonster_Stick.png", {860, 575}, 1, {}},
        {"the water power", 1, "FireMonster_water-power.png", {850, 488}, 1.1, afterFires},
        {"the river's stick", 5, "FireMonster_Stick.png", {922, 211}, 1, {}},
        {"the monster's stick", 8, "FireMonster_Stick.png", {765, 535}, 1, {}},
        {"a sausage", 10, "FireMonsterHD_hot-dog 2.png", {135, 408}, 1, {}},
    };
    for (const Case& tool : cases) {
        SCOPED_TRACE(tool.what);
        resetRoutes();
        Playtest game;
        openLevel(game, tool.subScene);
        if (tool.before) tool.before(game);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(game.waitForNode(tool.file, 20));
        game.wait(tool.takeAfter);
        const auto taken = nearest(game, tool.file, tool.home);
        ASSERT_TRUE(taken);
        if (tool.onItsWay) {
            ASSERT_GT(distance(*taken, tool.home), 50) << "it has come to rest already";
        }
        const float turn = game.find(tool.file)->node->getRotation();
        // Down, and up on the next frame.
        game.down(toWindow(*taken));
        game.up(toWindow(*taken));
        game.wait(1.5);
        const auto rest = nearest(game, tool.file, tool.home);
        ASSERT_TRUE(rest);
        EXPECT_LT(distance(*rest, tool.home), 25) << "it rests at " << rest->x << ", " << rest->y;
        EXPECT_NEAR(game.find(tool.file)->node->getRotation(), turn, 12) << "it lies turned";
    }
}

}  // namespace
}  // namespace game
