/*
 * Checks how window positions become points of the 1024 x 768 design space, and how a queue turns
 * reports of presses, moves and lifts into touch events. The conversion runs over a table of
 * windows and points. The queue tests feed one TouchQueue by pointer and then empty it through the
 * fixture, which stands for a frame taking its events. Emptying removes the events but not the
 * fingers that are down, so a test can go on into a next frame with the same touches.
 */
#include <gmock/gmock.h>

#include <vector>

#include "engine/platform/Pointers.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using Phase = TouchPhase;

// x is scaled by 1024 / width; y is scaled by 768 / height and then taken from 768. In the 2560 x
// 1080 window, (640, 270) gives 640 * 0.4 = 256 and 768 - 192 = 576. Results outside the design
// space are cut to its edge: y 900 in a window 768 high would give -132 and becomes 0.
TEST(DesignUnitsTest, StretchesEveryWindowShapeOntoTheDesignSpaceAndKeepsPointsInside) {
    struct Case {
        Size window;
        Vec2 point;
        Vec2 expected;
    };
    const Case cases[] = {
        // The window's top left is the design space's top left, and y turns round.
        {{1280, 768}, {0, 0}, {0, 768}},
        {{1280, 768}, {640, 384}, {512, 384}},
        {{1280, 768}, {1280, 768}, {1024, 0}},
        // Wide, tall and square windows stretch each axis alone: no bars at the sides.
        {{2560, 1080}, {640, 270}, {256, 576}},
        {{600, 1000}, {150, 750}, {256, 192}},
        {{500, 500}, {500, 125}, {1024, 576}},
        // A mouse held down and dragged out of the window stays at its edge.
        {{1280, 768}, {-40, 900}, {0, 0}},
        {{1280, 768}, {1500, -3}, {1024, 768}},
        // Fingers come as fractions of the window.
        {{1, 1}, {0.25f, 0.75f}, {256, 192}},
        {{1, 1}, {1.2f, -0.1f}, {1024, 768}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toDesignUnits(c.point, c.window), c.expected)
            << c.window.width << " x " << c.window.height << " at " << c.point.x << ", " << c.point.y;
    }
}

struct TouchQueueTest : testing::Test {
    // Each event as (phase, finger, x, y).
    std::vector<std::tuple<Phase, int, float, float>> drained() {
        std::vector<std::tuple<Phase, int, float, float>> events;
        // The fields are copied out during the callback, so the matchers compare plain values once
        // draining is over.
        queue.drain([&](const TouchQueue::Event& event) {
            events.emplace_back(event.phase, event.finger, event.location.x, event.location.y);
        });
        return events;
    }

    TouchQueue queue;
    const TouchQueue::Pointer mouse{-1, 0};
    // Thumb and index share their first number and differ in the second, so a queue that looked at
    // the first alone would take them for one finger.
    const TouchQueue::Pointer thumb{7, 100};
    const TouchQueue::Pointer index{7, 101};
};

TEST_F(TouchQueueTest, DeliversAtMostOneMoveAFingerAFrameAtItsLatestPlace) {
    queue.press(thumb, {10, 10});
    for (float x = 11; x <= 20; ++x) queue.move(thumb, {x, 10});
    queue.press(index, {500, 500});
    queue.move(index, {501, 500});
    // This move comes after the other finger's press, yet it updates the thumb's waiting move,
    // which keeps its earlier place in the order.
    queue.move(thumb, {30, 10});
    queue.move(index, {502, 500});
    EXPECT_THAT(drained(),
                ElementsAre(FieldsAre(Phase::kBegan, 0, 10, 10), FieldsAre(Phase::kMoved, 0, 30, 10),
                            FieldsAre(Phase::kBegan, 1, 500, 500), FieldsAre(Phase::kMoved, 1, 502, 500)));

    // The next frame starts afresh, and a move to where the finger already is, is none.
    queue.move(thumb, {30, 10});
    queue.move(thumb, {40, 10});
    queue.move(thumb, {50, 10});
    queue.release(thumb, {50, 10});
    EXPECT_THAT(drained(),
                ElementsAre(FieldsAre(Phase::kMoved, 0, 50, 10), FieldsAre(Phase::kEnded, 0, 50, 10)));
}

TEST_F(TouchQueueTest, NeverMergesMovesAcrossALiftAndANewPress) {
    queue.press(mouse, {1, 1});
    queue.move(mouse, {2, 2});
    // The lift carries its own place: (3, 3) arrives with the end, with no move to it before.
    queue.release(mouse, {3, 3});
    queue.press(mouse, {4, 4});
    queue.move(mouse, {5, 5});
    queue.move(mouse, {6, 6});
    EXPECT_THAT(drained(), ElementsAre(FieldsAre(Phase::kBegan, 0, 1, 1), FieldsAre(Phase::kMoved, 0, 2, 2),
                                       FieldsAre(Phase::kEnded, 0, 3, 3), FieldsAre(Phase::kBegan, 0, 4, 4),
                                       FieldsAre(Phase::kMoved, 0, 6, 6)));
}

TEST_F(TouchQueueTest, NumbersFingersFromZeroAndReusesTheNumbersOfLiftedOnes) {
    queue.press(thumb, {1, 1});
    queue.press(index, {2, 2});
    queue.release(thumb, {1, 1});
    // Finger 0 is free again after the thumb's lift, so the mouse gets it while the index finger
    // keeps 1.
    queue.press(mouse, {3, 3});
    // Reports of what is not down, and a second press, change nothing.
    queue.move(thumb, {9, 9});
    queue.release({7, 555}, {9, 9});
    queue.press(index, {9, 9});
    EXPECT_THAT(drained(), ElementsAre(FieldsAre(Phase::kBegan, 0, 1, 1), FieldsAre(Phase::kBegan, 1, 2, 2),
                                       FieldsAre(Phase::kEnded, 0, 1, 1), FieldsAre(Phase::kBegan, 0, 3, 3)));
}

TEST_F(TouchQueueTest, CancelsWhatIsDownWhereItLastWas) {
    queue.press(thumb, {1, 1});
    queue.press(index, {2, 2});
    queue.move(index, {5, 5});
    queue.cancelAll();
    // A cancelled finger is no longer down, so this move adds no event.
    queue.move(index, {6, 6});
    EXPECT_THAT(drained(),
                ElementsAre(FieldsAre(Phase::kBegan, 0, 1, 1), FieldsAre(Phase::kBegan, 1, 2, 2),
                            FieldsAre(Phase::kMoved, 1, 5, 5), FieldsAre(Phase::kCancelled, 0, 1, 1),
                            FieldsAre(Phase::kCancelled, 1, 5, 5)));
    EXPECT_FALSE(queue.isDown(thumb));
}

TEST_F(TouchQueueTest, WithoutMultiTouchASecondFingerIsIgnoredUntilItLifts) {
    queue.setMultiTouch(false);
    queue.press(thumb, {1, 1});
    queue.press(index, {2, 2});
    queue.move(index, {3, 3});
    // Lifting the first finger does not promote the ignored one: its own lift goes unreported too,
    // and it needs a new press to become finger 0.
    queue.release(thumb, {1, 1});
    queue.release(index, {3, 3});
    queue.press(index, {4, 4});
    EXPECT_THAT(drained(), ElementsAre(FieldsAre(Phase::kBegan, 0, 1, 1), FieldsAre(Phase::kEnded, 0, 1, 1),
                                       FieldsAre(Phase::kBegan, 0, 4, 4)));
}

}  // namespace
}  // namespace engine
