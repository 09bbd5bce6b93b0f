// The bath's tools, taken by a quick finger as they come into place and once they rest there: whatever the
// finger does, each tool comes to rest where it rests when nobody touches it.
#include <gmock/gmock.h>

#include <cctype>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Classes/bath/BathView.h"
#include "Classes/bath/BathView1.h"
#include "Classes/bath/BathView2.h"
#include "Classes/bath/BathViewLayout.h"
#include "Classes/kit/Progress_Bar.h"
#include "tests/kit/KitFixture.h"

namespace game {
namespace {

using engine::director;
using engine::TouchPhase;
using engine::Vec2;

constexpr float kSqueeze = 0.8f;
constexpr double kFrame = 1.0 / 60;

void run(double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) director().step(kFrame);
}

// A window point of the squeezed layer.
Vec2 window(Vec2 inLayer) {
    return {512 + kSqueeze * (inLayer.x - 512), inLayer.y};
}

// The first node under `node` that shows `file`, shown or not.
engine::Node* showing(engine::Node* node, const std::string& file) {
    if (node->describe().file == file) return node;
    for (const auto& child : node->getChildren()) {
        if (engine::Node* found = showing(child.get(), file)) return found;
    }
    return nullptr;
}
engine::Node* showing(const std::string& file) {
    return showing(director().getRunningScene(), file);
}
// A tool on a tray comes in with the tray.
bool onItsWay(const engine::Node* tool) {
    return tool->isRunningAction() || tool->getParent()->isRunningAction();
}
// Where a node shows on the window, its middle.
Vec2 middleOf(const engine::Node* node) {
    return node->getParent()->toWorld(node->getBoundingBox().centre());
}

void hold(Vec2 at, const std::vector<Vec2>& through, double seconds) {
    director().touch(TouchPhase::kBegan, 0, at);
    director().step(kFrame);
    for (Vec2 point : through) {
        director().touch(TouchPhase::kMoved, 0, point);
        director().step(kFrame);
    }
    run(seconds);
    director().touch(TouchPhase::kEnded, 0, through.empty() ? at : through.back());
    director().step(kFrame);
}

// The tub's first two steps, as far as the shower setting off: the bubble bath poured and six bubbles
// popped where they drift, none under the home button.
engine::Node* toTheShower() {
    run(4.6);
    hold(middleOf(showing("Bathview_Bottle2.png")), {window({550, 260})}, 3);
    run(1.6);
    const Vec2 home = middleOf(showing("Setting_2.png"));
    engine::Node* shower = showing("Bathview_shower_tool.png");
    for (int tries = 0; tries < 100 && !shower->isRunningAction(); ++tries) {
        for (const auto& child : director().getRunningScene()->getChildren().front()->getChildren()) {
            const Vec2 at = middleOf(child.get());
            if (child->describe().file == "Bathview1_Blastbubble_1.png" && child->isVisible() &&
                distance(at, home) > 120 && engine::Rect{20, 20, 984, 728}.contains(at)) {
                hold(at, {}, 0);
                break;
            }
        }
        if (!shower->isRunningAction()) run(0.3);
    }
    return shower;
}

// A finger down on the tool, along the points a few moves each, and up once it has gone all the way or its
// step is done.
void drag(engine::Node* tool, const std::vector<Vec2>& inLayer, int movesEach,
          const std::function<bool()>& done) {
    director().touch(TouchPhase::kBegan, 0, middleOf(tool));
    director().step(kFrame);
    Vec2 at = middleOf(tool);
    for (std::size_t point = 0; point < inLayer.size() && !done(); ++point) {
        for (int k = 0; k < movesEach && !done(); ++k) {
            at = window(inLayer[point]) + Vec2{static_cast<float>(k % 2), 0};
            director().touch(TouchPhase::kMoved, 0, at);
            director().step(kFrame);
        }
    }
    director().touch(TouchPhase::kEnded, 0, at);
    director().step(kFrame);
}

// On from the shower coming down, as far as the shampoo bottle setting off: the hair wet.
engine::Node* toTheShampoo() {
    engine::Node* shower = toTheShower();
    run(1.5);
    std::vector<Vec2> overSpots;
    for (Vec2 spot : bath::tub::kWetSpotPlaces)
        overSpots.push_back(spot + Vec2{0, bath::tub::kSprayBelowFinger});
    engine::Node* bottle = showing("bathview2_bottle_bubb2.png");
    drag(shower, overSpots, 8, [&] { return bottle->isRunningAction(); });
    return bottle;
}

// On as far as the shower coming down again: the shampoo in the hand and the foam all over the hair.
engine::Node* toTheRinse() {
    engine::Node* bottle = toTheShampoo();
    run(2.1);
    drag(bottle, {{433, 397}}, 60, [] { return false; });
    run(1.6);
    engine::Node* shower = showing("Bathview_shower_tool.png");
    drag(showing("bathview_hand2.png"),
         {bath::tub::kFoamSpotPlaces.begin(), bath::tub::kFoamSpotPlaces.end()}, 6,
         [&] { return shower->isRunningAction(); });
    return shower;
}

// The drying done, as far as the comb setting off.
engine::Node* toTheComb() {
    run(1.6);
    engine::Node* comb = showing("bathview2_tools_Comb.png");
    drag(showing("bathview2_tools_Dryer.png"), {{670, 300}}, 120, [&] { return comb->isRunningAction(); });
    return comb;
}

// On from the drying as far as the comb setting off for its way back behind the curtain: the blond strands
// combed out.
engine::Node* toTheCombsReturn() {
    engine::Node* comb = toTheComb();
    run(2.1);
    constexpr Vec2 kCombFromFinger{-110, 85};
    std::vector<Vec2> overTargets;
    for (Vec2 target : {Vec2{511, 689}, Vec2{498, 591}, Vec2{500, 489}, Vec2{494, 388}, Vec2{490, 265},
                        Vec2{500, 200}, Vec2{500, 120}}) {
        overTargets.push_back(target - kCombFromFinger);
    }
    engine::Node* curtain = showing("bathview2_Dress-curtain.png");
    drag(comb, overTargets, 6, [&] { return curtain->isRunningAction(); });
    EXPECT_TRUE(curtain->isRunningAction()) << "the blond strands are still there";
    return comb;
}

struct Arrival {
    const char* tool;
    std::function<engine::Scene*()> scene;
    // Plays the scene up to the moment its tool sets off, and gives the tool.
    std::function<engine::Node*()> untilItSetsOff;
    // How long after it sets off the tool is still on its way, and when it rests.
    double onItsWay;
    double atRest;
};

class ToolArrivalTest : public KitTest, public testing::WithParamInterface<Arrival> {
protected:
    ToolArrivalTest() { globals.isIphone5 = true; }

    // Where the tool shows once it has settled, after a finger went down on it `after` seconds after it set
    // off and lifted a frame later, moved by `by` meanwhile; nowhere for a tool never touched.
    Vec2 restAfter(std::optional<double> after, Vec2 by = {}) {
        const Arrival& arrival = GetParam();
        // Each run starts from an empty bar, which none of them fills.
        engine::store().setInt(Progress_Bar::kPercentageKey, 0);
        director().runWithScene(arrival.scene());
        engine::Node* tool = arrival.untilItSetsOff();
        EXPECT_TRUE(tool) << arrival.tool;
        if (!tool) return {};
        EXPECT_TRUE(onItsWay(tool)) << arrival.tool << " never set off";
        const double wait = after.value_or(arrival.atRest);
        play(wait);
        if (after) {
            const Vec2 at = middleOf(tool);
            hold(at, {at + by}, 0);
        } else {
            play(3 * kFrame);
        }
        play(arrival.atRest + 1.5 - wait);
        EXPECT_FALSE(onItsWay(tool)) << arrival.tool << " is still on its way";
        const Vec2 rest = middleOf(tool);
        director().shutDown();
        director().dispatcher().setEnabled(true);
        return rest;
    }
};

TEST_P(ToolArrivalTest, AToolTakenAsItArrivesOrLetGoAtOnceRestsWhereItRestsUntouched) {
    const Vec2 untouched = restAfter(std::nullopt);
    const Arrival& arrival = GetParam();
    for (const double after : {arrival.onItsWay, arrival.atRest}) {
        for (const Vec2 by : {Vec2{}, Vec2{-30, 20}}) {
            const Vec2 rest = restAfter(after, by);
            EXPECT_NEAR(rest.x, untouched.x, 0.01f)
                << arrival.tool << " taken " << after << " s in, moved " << by.x << ", " << by.y;
            EXPECT_NEAR(rest.y, untouched.y, 0.01f)
                << arrival.tool << " taken " << after << " s in, moved " << by.x << ", " << by.y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bath, ToolArrivalTest,
    testing::Values(Arrival{"the bubble bath", BathView::createScene,
                            [] { return showing("Bathview_Bottle1.png"); }, 1.2, 4.6},
                    Arrival{"the shower", BathView::createScene, toTheShower, 0.6, 1.3},
                    Arrival{"the shampoo bottle", BathView::createScene, toTheShampoo, 0.7, 2.1},
                    Arrival{"the shower again", BathView::createScene, toTheRinse, 0.6, 1.3},
                    Arrival{"the dryer", BathView1::createScene,
                            [] { return showing("bathview2_tools_Dryer.png"); }, 1.0, 1.6},
                    Arrival{"the comb", BathView1::createScene, toTheComb, 1.0, 2.1},
                    Arrival{"the comb again", BathView1::createScene, toTheCombsReturn, 7.0, 8.6},
                    Arrival{"the first earring", BathView2::createScene,
                            [] { return showing("Bathview2_tool_neckless_1.png"); }, 2.0, 2.6}),
    [](const testing::TestParamInfo<Arrival>& info) {
        std::string name;
        for (const char c : std::string(info.param.tool)) {
            if (std::isalnum(static_cast<unsigned char>(c))) name += c;
        }
        return name;
    });

}  // namespace
}  // namespace game
