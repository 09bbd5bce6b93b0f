// A node's timers: when they fire, what asking again does, and how they end with the node.
#include <gmock/gmock.h>

#include "engine/action/Actions.h"
#include "tests/engine/support/Stage.h"

namespace engine {
namespace {

using TimerTest = StageTest;

TEST_F(TimerTest, AOneShotAskedForAgainKeepsItsFirstTime) {
    auto* node = add(make<Node>());
    int fired = 0;
    node->scheduleOnce("enable", 3, [&] { ++fired; });
    run(0.5);
    // Ignored while the first request is pending, delay and callback both: taken up, it would add
    // 100 at 1.5 s. The steps below reach 2.9 s and then 3.0, where the first callback fires.
    node->scheduleOnce("enable", 1, [&] { fired += 100; });
    run(2.4);
    EXPECT_EQ(fired, 0);
    run(0.1);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(node->isScheduled("enable"));
    run(2);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, CancellingAndAskingAgainStartsAfresh) {
    // The input lock of the scenes: the last call wins.
    auto* node = add(make<Node>());
    double firedAt = 0;
    const auto lock = [&](float seconds) {
        node->unschedule("enable");
        node->scheduleOnce("enable", seconds, [&] { firedAt = director().clock().seconds(); });
    };
    const double start = director().clock().seconds();
    lock(3);
    run(0.5);
    // Asked at 0.5 s for 1 s more, so it fires at 1.5. Without the unschedule in lock the first
    // request would hold until 3.
    lock(1);
    run(5);
    EXPECT_NEAR(firedAt - start, 1.5, 1e-6);
}

TEST_F(TimerTest, AMemberFunctionNamesItsTimer) {
    struct Lock : Node {
        void enable() { ++enabled; }
        void other() {}
        int enabled = 0;
    };
    auto* lock = add(make<Lock>());
    lock->scheduleOnce(&Lock::enable, 1);
    // The member pointer serves as the name, so this repeats the pending request above and is
    // ignored, while other gets a timer of its own. At 0.5 s other has fired and enable is still
    // waiting for 1 s.
    lock->scheduleOnce(&Lock::enable, 0.2f);
    lock->scheduleOnce(&Lock::other, 0.2f);
    EXPECT_TRUE(lock->isScheduled(&Lock::enable));
    run(0.5);
    EXPECT_EQ(lock->enabled, 0);
    EXPECT_FALSE(lock->isScheduled(&Lock::other));
    lock->unschedule(&Lock::enable);
    run(1);
    EXPECT_EQ(lock->enabled, 0);
    lock->scheduleOnce(&Lock::enable, 0.1f);
    run(0.1);
    EXPECT_EQ(lock->enabled, 1);
}

TEST_F(TimerTest, ARepeatingTimerAskedForAgainTakesTheNewIntervalAndKeepsWhatHasElapsed) {
    auto* node = add(make<Node>());
    std::vector<double> times;
    const double start = director().clock().seconds();
    const auto tick = [&] { times.push_back(director().clock().seconds() - start); };
    node->schedule("tick", 1, tick);
    run(1.5);
    // By now 0.5 s has passed since the tick at 1. It counts towards the new interval of 2, so the
    // next tick comes at 3.0 and not 3.5, and the one after would come at 5, past the end at 4.5.
    node->schedule("tick", 2, tick);
    run(3);
    ASSERT_EQ(times.size(), 2u);
    EXPECT_NEAR(times[0], 1, 1e-6);
    EXPECT_NEAR(times[1], 3, 1e-6);
}

TEST_F(TimerTest, ARepeatingTimerKeepsItsPaceForAnHour) {
    auto* node = add(make<Node>());
    int ticks = 0;
    // 0.1f is slightly more than a tenth, and 36000 of them come to about 3600.00005 s. The last
    // tick still has to land in frame 216000 and not one later.
    node->schedule("tick", 0.1f, [&] { ++ticks; });
    run(3600);
    EXPECT_EQ(ticks, 36000) << "the last tick falls on the hour's last frame";
}

TEST_F(TimerTest, ACallbackMayRemoveItsOwnTimerOrNode) {
    auto* node = add(make<Node>());
    auto* child = node->addChild(make<Node>());
    int ticks = 0, childTicks = 0;
    node->schedule("tick", 0.1f, [&] {
        if (++ticks == 2) node->unschedule("tick");
    });
    child->schedule("tick", 0.1f, [&] {
        ++childTicks;
        child->removeFromParent();
    });
    // Asks for a timer from inside a callback. It fires once, at about 0.2 s, so ticks ends at 2 +
    // 10 = 12.
    node->after(0.1f, [&] { node->scheduleOnce("later", 0.1f, [&] { ticks += 10; }); });
    run(1);
    EXPECT_EQ(ticks, 12);
    EXPECT_EQ(childTicks, 1);
}

TEST_F(TimerTest, TimersStartOnTheStageAndEndWithTheNode) {
    // The reference keeps the node alive while it has no parent, before the first add and between
    // the removal and the second add.
    Ref<Node> node(new Node);
    int fired = 0;
    node->scheduleOnce("early", 0.5f, [&] { ++fired; });
    run(1);
    EXPECT_EQ(fired, 0);
    add(node.get());
    run(0.5);
    EXPECT_EQ(fired, 1);

    node->schedule("tick", 0.1f, [&] { ++fired; });
    node->removeFromParent();
    add(node.get());
    run(1);
    EXPECT_EQ(fired, 1) << "a node that left the stage lost its timers";
}

TEST_F(TimerTest, ARetiredSceneGoesOnMovingButNoStepOfItRuns) {
    auto* layer = add(make<Node>());
    auto* panel = layer->addChild(make<Node>());
    std::vector<std::string> steps;
    layer->scheduleOnce("next", 0.5f, [&] { steps.push_back("timer"); });
    layer->runAction(sequence(moveBy(0.5f, {10, 0}), call([&] { steps.push_back("call"); })));
    panel->scheduleOnce("pulse", 0.5f, [&] { steps.push_back("spared"); });
    run(0.2);
    // Retires the scene except for panel, at 0.2 s. The layer's timer and call due at 0.5 s are
    // skipped, and so is a timer asked for afterwards, but the move runs on to x = 10.
    scene->retire(panel);
    layer->scheduleOnce("later", 0.1f, [&] { steps.push_back("asked for after"); });
    run(1);
    EXPECT_EQ(layer->getPosition().x, 10);
    EXPECT_THAT(steps, testing::ElementsAre("spared"));
    EXPECT_TRUE(layer->isRetired());
    EXPECT_FALSE(panel->isRetired());
}

TEST_F(TimerTest, PerFrameUpdatesComeAfterActionsAndBeforeTimers) {
    struct Updating : Node {
        void update(float seconds) override {
            order->push_back("update");
            total += seconds;
        }
        std::vector<std::string>* order;
        float total = 0;
    };
    std::vector<std::string> order;
    auto* node = add(make<Updating>());
    // Set before the first step, since update writes through this pointer and it has no initial
    // value.
    node->order = &order;
    node->scheduleUpdate();
    node->scheduleOnce("timer", 0, [&] { order.push_back("timer"); });
    node->runAction(change([&](Node&) { order.push_back("action"); }));
    run(kFrame);
    EXPECT_THAT(order, testing::ElementsAre("action", "update", "timer"));
    // These are 59 frames, which with the one above make 60, so the seconds add up to 1.
    run(1 - kFrame);
    EXPECT_NEAR(node->total, 1, 1e-5);
    node->unscheduleUpdate();
    run(1);
    EXPECT_NEAR(node->total, 1, 1e-5);
}

}  // namespace
}  // namespace engine
