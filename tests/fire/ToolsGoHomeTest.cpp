// A tool let go, taken again on its way home and let go once more comes home all the same, inside the
// window, and its step can still be finished. The two trips home used to add up and carry it out of reach.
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

}  // namespace
}  // namespace game
