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

// The drying done, as far as the comb setting off.
engine::Node* toTheComb() {
    run(1.6);
    engine::Node* comb = showing("bathview2_tools_Comb.png");
    hold(middleOf(showing("bathview2_tools_Dryer.png")), {window({670, 300})}, 1.5);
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
    BathAndBoard, ToolArrivalTest,
    testing::Values(Arrival{"the bubble bath", BathView::createScene,
                            [] { return showing("Bathview_Bottle1.png"); }, 1.2, 4.6},
                    Arrival{"the shower", BathView::createScene, toTheShower, 0.6, 1.3},
                    Arrival{"the dryer", BathView1::createScene,
                            [] { return showing("bathview2_tools_Dryer.png"); }, 1.0, 1.6},
                    Arrival{"the comb", BathView1::createScene, toTheComb, 0.5, 2.1},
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
