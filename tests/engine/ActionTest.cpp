// Actions over time, as the scenes use them: where they end, how they combine and when they start and stop.
#include <gmock/gmock.h>

#include "engine/action/Actions.h"
#include "engine/scene/ProgressTimer.h"
#include "tests/engine/support/Stage.h"

namespace engine {
namespace {

// The layout scale of a wide screen, which buttons compare their scale with.
constexpr float kPosX = 0.8f;

using ActionTest = StageTest;

// The shared starting state gives the relative cases their expected values: "move by" ends at x =
// 100 - 0.1 and "rotate by" at 30 - 90 = -60 degrees. The targets are deliberately awkward
// fractions, since a tween that merely adds up its steps would miss them by a rounding error.
TEST_F(ActionTest, EveryTweenEndsExactlyOnItsTarget) {
    struct Case {
        const char* name;
        // A factory rather than a finished action, because runAction takes the action over; the
        // table only describes how to make it.
        std::function<ActionPtr()> action;
        std::function<float(Node&)> read;
        float expected;
    };
    const auto x = [](Node& node) { return node.getPosition().x; };
    const auto y = [](Node& node) { return node.getPosition().y; };
    const auto scaleX = [](Node& node) { return node.getScaleX(); };
    const auto scaleY = [](Node& node) { return node.getScaleY(); };
    const auto rotation = [](Node& node) { return node.getRotation(); };
    const auto opacity = [](Node& node) { return static_cast<float>(node.getOpacity()); };
    const auto skewX = [](Node& node) { return node.getSkew().x; };
    // The cast to a reference throws if the node is no ProgressTimer, which is why the loop below
    // builds that type for each case, even those that only move or turn.
    const auto percentage = [](Node& node) { return dynamic_cast<ProgressTimer&>(node).getPercentage(); };
    const std::vector<Case> cases{
        {"move to",
         [] {
             return moveTo(0.45f, {0.3f, 701.7f});
         },
         y, 701.7f},
        {"move by",
         [] {
             return moveBy(0.7f, {-0.1f, 3});
         },
         x, 100 - 0.1f},
        {"jump by",
         [] {
             return jumpBy(0.5f, {0, 33.3f}, 80, 3);
         },
         y, 50 + 33.3f},
        {"scale to", [] { return scaleTo(0.2f, 1.1f * kPosX); }, scaleX, 1.1f * kPosX},
        {"scale to x and y", [] { return scaleTo(0.3f, kPosX, 0.9f); }, scaleY, 0.9f},
        {"skew to", [] { return skewTo(1, 1.2f * kPosX, 1.1f); }, skewX, 1.2f * kPosX},
        {"rotate to", [] { return rotateTo(0.3f, 350); }, rotation, 350},
        {"rotate by", [] { return rotateBy(0.3f, -90); }, rotation, 30 - 90},
        {"fade to", [] { return fadeTo(0.3f, 254); }, opacity, 254},
        {"fade in", [] { return fadeIn(0.3f); }, opacity, 255},
        {"fade out", [] { return fadeOut(0.2f); }, opacity, 0},
        {"progress from to", [] { return progressFromTo(0.4f, 10, 100); }, percentage, 100},
        {"ease out", [] { return easeOut(scaleTo(0.2f, 0.9f * kPosX), 0.5f); }, scaleX, 0.9f * kPosX},
        {"ease in out", [] { return easeInOut(scaleTo(0.3f, kPosX), 1); }, scaleX, kPosX},
        {"back in",
         [] {
             return easeBackIn(moveTo(0.45f, {0, 123.4f}));
         },
         y, 123.4f},
        {"back out",
         [] {
             return easeBackOut(moveTo(0.45f, {0, 123.4f}));
         },
         y, 123.4f},
        {"back in out", [] { return easeBackInOut(scaleTo(0.5f, 1.3f * kPosX)); }, scaleX, 1.3f * kPosX},
        {"bounce in out",
         [] {
             return easeBounceInOut(moveBy(0.6f, {0, -17.7f}));
         },
         y, 50 - 17.7f},
        {"eased sequence",
         [] {
             return easeOut(sequence(moveBy(0.2f, {0, 1}), moveBy(0.3f, {0, 2})), 2);
         },
         y, 53},
    };
    for (const Case& test : cases) {
        auto* node = add(make<ProgressTimer>("", ProgressTimer::Growth::kRightward));
        node->setPosition({100, 50});
        node->setRotation(30);
        node->setOpacity(100);
        node->runAction(test.action());
        run(0.2);
        // At 0.2 s the shortest tweens are due to end and the longer ones are still under way.
        // Either is fine, but an action that has ended must already be on its target.
        EXPECT_TRUE(node->isRunningAction() || test.read(*node) == test.expected) << test.name;
        // That makes 1.2 s in all, more than the longest case, the skew of 1 s.
        run(1);
        // The comparison has no tolerance: the last step has to set the target itself. Buttons
        // compare their scale with such values, so a near miss would count as a different scale.
        EXPECT_EQ(test.read(*node), test.expected) << test.name;
        EXPECT_FALSE(node->isRunningAction()) << test.name;
    }
}

TEST_F(ActionTest, EasingsFollowTheirCurves) {
    auto* node = add(make<Node>());
    // Returns the height at half time of a move that lasts 1 s, then lets the move finish, so that
    // the next call starts with no action left on the node.
    const auto halfway = [&](ActionPtr action) {
        node->setPosition({0, 0});
        node->runAction(std::move(action));
        run(0.5);
        const float y = node->getPosition().y;
        run(0.5);
        return y;
    };
    EXPECT_NEAR(halfway(moveTo(1, {0, 100})), 50, 0.01);
    // A rate of 2 raises the elapsed share to the power 1/2, so at half time the move has covered
    // 0.707 of the way, about 70.7.
    EXPECT_NEAR(halfway(easeOut(moveTo(1, {0, 100}), 2)), 100 * std::sqrt(0.5), 0.01);
    EXPECT_NEAR(halfway(easeInOut(moveTo(1, {0, 100}), 2)), 50, 0.01);
    // The overshoot shows here: 1 - 0.125 + 0.2127 = 1.0877, so the node is already at about
    // 108.8, past its target of 100, and has yet to swing back.
    EXPECT_NEAR(halfway(easeBackOut(moveTo(1, {0, 100}))), 100 * (1 - 0.125 + 1.70158 * 0.125), 0.01);
    // Back-in swings below the start before it goes: at a quarter of the time it is about 6 % behind.
    node->setPosition({0, 0});
    node->runAction(easeBackIn(moveTo(1, {0, 100})));
    run(0.25);
    EXPECT_LT(node->getPosition().y, -5);
    // Lets the remaining 0.75 s of the back-in run out; moves on one node add up, so a leftover
    // would spoil the next measurement.
    run(1);
    EXPECT_NEAR(halfway(easeBounceInOut(moveTo(1, {0, 100}))), 50, 0.01);
}

// Half of 255 is 127.5, and the node must show 127: the fraction is dropped, not rounded.
TEST_F(ActionTest, AFadeCutsItsValueToAWholeNumber) {
    auto* node = add(make<Node>());
    node->setOpacity(0);
    node->runAction(fadeTo(1, 255));
    run(0.5);
    EXPECT_EQ(node->getOpacity(), 127);
    // The first fade still has half its time to go and would write the opacity alongside the
    // second one.
    node->stopAllActions();
    node->runAction(fadeTo(0.1f, 0));
    run(0.1);
    EXPECT_EQ(node->getOpacity(), 0);

    // A marker one below its start shows the change from the first step on.
    node->setOpacity(254);
    // After one frame of 1.2 s the exact value is still just under 254, which is cut to 253. With
    // rounding the change would not show until half time.
    node->runAction(fadeTo(1.2f, 253));
    run(kFrame);
    EXPECT_EQ(node->getOpacity(), 253);
}

// Each move adds only its own share to the position instead of setting it outright. The jump's arc
// is back at zero when it ends, so the heights come to 40 + 10 = 50 and x to 100.
TEST_F(ActionTest, TwoMovesOnOneNodeAddUp) {
    auto* node = add(make<Node>());
    node->runAction(moveBy(1, {100, 0}));
    node->runAction(moveBy(0.5f, {0, 40}));
    node->runAction(jumpBy(0.8f, {0, 10}, 30, 2));
    run(0.5);
    EXPECT_NEAR(node->getPosition().x, 50, 0.01);
    run(0.5);
    EXPECT_EQ(node->getPosition(), (Vec2{100, 50}));
}

TEST_F(ActionTest, ABlinkRepeated4294967295TimesRunsTrueForHours) {
    auto* hand = add(make<Node>());
    hand->setOpacity(0);
    int blinks = 0;
    // One round lasts 0.3 + 0.5 + 0.2 + 0.2 = 1.2 s, so three hours hold 10800 / 1.2 = 9000
    // rounds. Time left over when a step ends must carry into the next, or the error would grow
    // with every round.
    hand->runAction(sequence(delay(0.5f), repeat(kEndless, sequence(fadeIn(0.3f), delay(0.5f), fadeOut(0.2f),
                                                                    delay(0.2f), call([&] { ++blinks; })))));
    const double hours = 3;
    // The extra 0.5 s is the opening delay and the 0.3 s the fade-in of the following round, so
    // the run stops exactly where that fade-in ends.
    run(hours * 3600 + 0.5 + 0.3);
    EXPECT_EQ(blinks, static_cast<int>(hours * 3600 / 1.2));
    EXPECT_EQ(hand->getOpacity(), 255) << "the blink after the last one has just faded in";
    // The 0.5 s hold and the 0.2 s fade-out, which brings the hand to zero within the same round.
    run(0.7);
    EXPECT_EQ(hand->getOpacity(), 0);
    EXPECT_TRUE(hand->isRunningAction());
}

TEST_F(ActionTest, ARotationWithoutEndKeepsItsPace) {
    auto* wheel = add(make<Node>());
    wheel->runAction(forever(rotateBy(0.5f, 360)));
    // At two turns a second this is 7200 whole turns and a half; the expected 180 is what remains
    // once whole turns are dropped.
    run(3600 + 0.25);
    EXPECT_NEAR(wheel->getRotation(), 180, 0.01);
}

// An action that changes nothing on its node and only counts its starts and stops. The counters
// belong to the test and are held by reference, so they can still be read after the node has
// discarded the action, and they must outlive it.
class Counted : public Action {
public:
    Counted(double seconds, int& starts, int& stops) : Action(seconds), starts_(starts), stops_(stops) {}

private:
    void start() override { ++starts_; }
    void stop() override { ++stops_; }

    int& starts_;
    int& stops_;
};

TEST_F(ActionTest, StopRunsWhenAnActionFinishesNotWhenItIsRemoved) {
    int starts = 0, stops = 0;
    auto* node = add(make<Node>());
    const auto counted = [&](double seconds) { return std::make_unique<Counted>(seconds, starts, stops); };

    // The counted step runs from 2 s to 2.55 s. The checks fall at 1.9 s, before it, at 2.1 s,
    // within it, and at 2.6 s, just after it.
    node->runAction(sequence(delay(2), counted(0.55)));
    run(1.9);
    EXPECT_EQ(starts, 0) << "a step starts when the sequence reaches it";
    run(0.2);
    EXPECT_EQ(starts, 1);
    run(0.5);
    EXPECT_EQ(stops, 1);

    // Two more starts, one direct and one inside a spawn, bring the count to 3. Both are cut off
    // half way, so the count of stops stays at 1.
    node->runAction(counted(1));
    node->runAction(spawn(counted(1), delay(2)));
    run(0.5);
    node->stopAllActions();
    run(1);
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(stops, 1);

    node->runAction(counted(1));
    run(0.5);
    // Taking the node off its parent is the other way to lose a running action, and it must not
    // call stop either. The node is not touched after this.
    node->removeFromParent();
    run(1);
    EXPECT_EQ(stops, 1);
}

TEST_F(ActionTest, AnInstantStepAfterAMoveWaitsForItsEnd) {
    auto* tool = add(make<Node>(), 5);
    tool->runAction(
        sequence(easeBackOut(moveTo(0.45f, {10, 10})), change([](Node& node) { node.setLocalZOrder(1); })));
    run(0.4);
    EXPECT_EQ(tool->getLocalZOrder(), 5);
    // At 0.45 s the move ends, and the order changes in that same step: no frame shows the tool in
    // place with its old order.
    run(0.05);
    EXPECT_EQ(tool->getLocalZOrder(), 1);
    EXPECT_EQ(tool->getPosition(), (Vec2{10, 10}));
}

TEST_F(ActionTest, ASpawnLastsAsLongAsItsLongestPart) {
    auto* node = add(make<Node>());
    bool done = false;
    node->runAction(
        sequence(spawn(scaleTo(0.3f, 0.6f), rotateBy(0.3f, 360), fadeOut(1)), call([&] { done = true; })));
    // The scale and the turn are done after 0.3 s, but the fade keeps the spawn alive until 1 s,
    // and only then does the sequence reach the call.
    run(0.3);
    EXPECT_EQ(node->getScaleX(), 0.6f);
    EXPECT_FALSE(done);
    run(0.7);
    EXPECT_TRUE(done);
    EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(ActionTest, InstantActionsChangeTheNodeInTurn) {
    // Held, to be asked about once it has removed itself.
    const Ref<Node> node = add(make<Node>());
    std::vector<std::string> seen;
    const auto note = [&](const char* what) { return call([&seen, what] { seen.emplace_back(what); }); };
    node->runAction(sequence(hide(), note("hidden"), place({5, 6}), delay(0.1f), show(), note("shown")));
    // Hiding, noting and placing take no time, so a single frame runs through them and stops at
    // the delay.
    run(kFrame);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getPosition(), (Vec2{5, 6}));
    EXPECT_THAT(seen, testing::ElementsAre("hidden"));
    run(0.1);
    EXPECT_TRUE(node->isVisible());
    EXPECT_THAT(seen, testing::ElementsAre("hidden", "shown"));

    node->runAction(sequence(delay(0.2f), removeSelf()));
    run(0.2);
    EXPECT_EQ(node->getParent(), nullptr);
}

TEST_F(ActionTest, ACallbackMayStopOrRemoveWhatRunsIt) {
    auto* node = add(make<Node>());
    int after = 0;
    // The callback stops the very sequence that is calling it. The sequence must survive that call
    // and then not go on to its next step.
    node->runAction(sequence(delay(0.1f), call([&] { node->stopAllActions(); }), call([&] { ++after; })), 7);
    const Ref<Node> other = add(make<Node>());
    other->runAction(sequence(delay(0.1f), call([&] { other->removeFromParent(); }), call([&] { ++after; })));
    // Its second round is due at 0.1 s, together with the removal. The removing sequence was added
    // first, so the node is gone before that round can count.
    other->runAction(forever(delay(0.05f), call([&] { ++after; })));
    run(0.5);
    EXPECT_EQ(after, 1) << "only the endless one's first round, which came before the removal";
    EXPECT_FALSE(node->isRunningAction());
    EXPECT_EQ(other->getParent(), nullptr);
}

TEST_F(ActionTest, ActionsWaitForTheStageAndForAResume) {
    // No parent owns this node yet, so the test holds it itself.
    Ref<Node> offstage(new Node);
    offstage->runAction(moveTo(0.5f, {10, 0}));
    run(1);
    EXPECT_EQ(offstage->getPosition(), Vec2{});
    add(offstage.get());
    // The second spent off stage did not count: half of the move's 0.5 s brings it to 5. The pause
    // below likewise leaves the other half to run after the resume.
    run(0.25);
    EXPECT_NEAR(offstage->getPosition().x, 5, 0.01);

    offstage->pauseActions();
    run(1);
    EXPECT_NEAR(offstage->getPosition().x, 5, 0.01);
    offstage->resumeActions();
    run(0.25);
    EXPECT_EQ(offstage->getPosition().x, 10);
}

TEST_F(ActionTest, StoppingByTagLeavesTheOthers) {
    auto* node = add(make<Node>());
    node->runAction(forever(rotateBy(1, 360)), 1);
    node->runAction(moveBy(1, {10, 0}), 2);
    run(0.5);
    // The second argument of runAction is the tag. Only the turning ends here; the move, half
    // done, still reaches 10.
    node->stopActionByTag(1);
    EXPECT_FALSE(node->isRunningAction(1));
    EXPECT_TRUE(node->isRunningAction(2));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
    run(0.5);
    EXPECT_EQ(node->getPosition().x, 10);
}

}  // namespace
}  // namespace engine
