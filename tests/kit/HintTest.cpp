// Both hint layers: what shows when, where hidden hints go, and how a hint shown again restarts.
#include <gmock/gmock.h>

#include <array>
#include <functional>

#include "Classes/kit/HintAnimation.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "tests/kit/KitFixture.h"

namespace game {
namespace {

using engine::director;
using engine::Vec2;

// Each test gets a stage with both hint layers on it, calls a hint, plays a set time and then
// reads the sprites. Time moves only through play, at 60 frames a second, so a check lands on a
// known frame of the hint. The sprites are looked up once, while each layer still holds them in
// the order of making, and the tests keep using those pointers after a hint has reordered its
// layer.
struct HintTest : KitTest {
    // The base class has opened the pictures and the members below are all set before this body
    // runs, so both layers are complete when the scene starts.
    HintTest() {
        director().runWithScene(scene);
        play(1.0 / 60);
    }
    // Seen: drawn at some size and opacity.
    static bool seen(const engine::Sprite* sprite) {
        // The place is not looked at: a parked sprite could still count as seen, so the tests
        // check parking on its own.
        return sprite->isShown() && sprite->getOpacity() > 0 && sprite->getScaleX() > 0;
    }
    // One far coordinate is enough. The tests place their hints a few hundred units from the
    // origin, so a hint on the stage cannot be taken for a parked one.
    static bool parked(const engine::Sprite* sprite) {
        return sprite->getPosition().x >= 10000 || sprite->getPosition().y >= 10000;
    }

    // A layer's pictures, in the order that it makes them, before a hint moves one to the top.
    static engine::Sprite* made(const engine::Node& layer, std::size_t index) {
        // The cast gives null when the child at this index is not a sprite.
        return dynamic_cast<engine::Sprite*>(layer.getChildren().at(index).get());
    }

    // Members are initialised in the order of declaration, so the scene must stay above the layers
    // added to it, and the layers above the sprites looked up in them.
    engine::Scene* scene = engine::make<engine::Scene>("Stage");
    HintAnimation* hints = scene->addChild(HintAnimation::create(), 60);
    HintAnimation1* hints1 = scene->addChild(HintAnimation1::create(), 100);
    // The first layer makes the hand, the ring, the second hand, the arrow and the two rings that spin in.
    engine::Sprite* hand = made(*hints, 0);
    engine::Sprite* ring = made(*hints, 1);
    engine::Sprite* secondHand = made(*hints, 2);
    engine::Sprite* arrow = made(*hints, 3);
    std::array<engine::Sprite*, 2> doubleRings{made(*hints, 4), made(*hints, 5)};
    // The second makes its blinking hand, its small hand, and its pointing hand upright and lying down.
    std::array<engine::Sprite*, 4> hands1{made(*hints1, 0), made(*hints1, 1), made(*hints1, 2),
                                          made(*hints1, 3)};
};

TEST_F(HintTest, TheHandWaitsOutItsDelayThenBlinksUntilHidden) {
    const Vec2 p{400, 300};
    hints->BlinkHint(p, 1.4f, -1);
    play(1.35);
    EXPECT_FALSE(seen(hand));
    play(0.35);
    EXPECT_TRUE(seen(hand));
    EXPECT_EQ(hand->getPosition(), p);
    // This is 2.5 s after the call, so 1.1 s into the first blink.
    play(0.8);
    EXPECT_FALSE(seen(hand)) << "resting between blinks of 1.2 s";
    // 1200 s are exactly 1000 blinks of 1.2 s, which leaves the hand at the same 1.1 s of a blink.
    // The next 0.6 s bring it 0.5 s into a later one, where it shows.
    play(1200);
    play(0.6);
    EXPECT_TRUE(seen(hand)) << "still blinking after 1000 blinks";

    hints->HideHint();
    // Playing on after the hide proves that no leftover action brings the hand back.
    play(0.5);
    EXPECT_FALSE(seen(hand));
    EXPECT_TRUE(parked(hand));
    EXPECT_EQ(arrow->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
}

TEST_F(HintTest, TheRingPulsesBetweenItsSizesAfterItsDelay) {
    hints->RoundHint({200, 200}, 0.1f);
    play(0.05);
    EXPECT_EQ(ring->getOpacity(), 0);
    play(0.1);
    EXPECT_EQ(ring->getOpacity(), 255);
    EXPECT_EQ(ring->getPosition(), (Vec2{200, 200}));
    // The limits start on the wrong side of the expected sizes, so they must be replaced by
    // sampled ones. Sampling every frame for 1 s catches both ends of the pulse without knowing
    // when they fall.
    float smallest = 1;
    float largest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        play(1.0 / 60);
        smallest = std::min(smallest, ring->getScaleX());
        largest = std::max(largest, ring->getScaleX());
    }
    EXPECT_NEAR(smallest, 0.3, 0.01);
    EXPECT_NEAR(largest, 0.45, 0.01);
    EXPECT_EQ(hints->getChildren().back().get(), ring) << "above every other sprite of the layer";

    hints->HideRoundHint();
    // No time is played after the hide, so parking and fading must both happen within the call.
    EXPECT_TRUE(parked(ring));
    EXPECT_EQ(ring->getOpacity(), 0);
}

TEST_F(HintTest, TheArrowBobsTheWayItsDirectionSays) {
    const Vec2 p{500, 400};
    struct Case {
        int direction;
        Vec2 step;
    };
    // With a delay of 1 s, the arrow is at its far point at 1.5 s and back at its start at 2 s.
    // Direction 0, for example, takes it from (500, 400) to (500, 385) and back. Direction 8
    // leaves it in place.
    for (const Case& c :
         {Case{0, {0, -15}}, Case{1, {0, 15}}, Case{2, {15, 0}}, Case{3, {-15, 0}}, Case{4, {-15, -15}},
          Case{5, {15, 15}}, Case{6, {15, -15}}, Case{7, {-15, 15}}, Case{8, {0, 0}}}) {
        SCOPED_TRACE(c.direction);
        hints->ShowArrowHint(p, 180, 1, c.direction);
        play(0.9);
        EXPECT_TRUE(parked(arrow)) << "it stays where it was during the delay";
        play(0.1 + 0.5);
        EXPECT_NEAR(arrow->getPosition().x, p.x + c.step.x, 0.01);
        EXPECT_NEAR(arrow->getPosition().y, p.y + c.step.y, 0.01);
        play(0.5);
        EXPECT_EQ(arrow->getPosition(), p);
        EXPECT_EQ(arrow->getRotation(), 180);
        // Each round expects a parked arrow during its delay, so the round before has to put it
        // away.
        hints->HideArrowHint();
    }
}

TEST_F(HintTest, TheDoubleRingsSpinInPulseAndSpinOutAfterEachWait) {
    hints->Show_DoubleRoundHint({600, 300}, 5);
    // The second ring is placed 20 to the left of the given point at once, long before it is seen.
    EXPECT_EQ(doubleRings[1]->getPosition(), (Vec2{580, 300}));
    play(4.9);
    EXPECT_FALSE(seen(doubleRings[0]));
    play(0.4);
    EXPECT_TRUE(seen(doubleRings[0]));
    EXPECT_NEAR(doubleRings[0]->getScaleX(), 0.6, 0.02);
    // The rings come in at 5 s and are gone at 8.6 s. Another wait of 5 s ends at 13.6 s, so the
    // check after the next play, at 13.9 s, finds them spinning in again.
    play(3.3);
    EXPECT_FALSE(seen(doubleRings[0])) << "spun out at 8.6 s";
    play(5.3);
    EXPECT_TRUE(seen(doubleRings[1])) << "and in again after another wait";

    hints->Hide_DoubleRoundHint();
    EXPECT_TRUE(parked(doubleRings[0]));
    EXPECT_TRUE(parked(doubleRings[1]));
}

TEST_F(HintTest, TheSmallLayersHandBlinksFromTheCallButShowsOnlyAfterItsDelay) {
    const Vec2 p{300, 500};
    hints1->BlinkHint(p, 2.5f);
    play(2.45);
    EXPECT_FALSE(seen(hands1[0]));
    play(0.05);
    EXPECT_TRUE(seen(hands1[0]));
    EXPECT_GT(hands1[0]->getOpacity(), 240) << "the delay ends as the second blink starts to fade";
    play(0.3);
    EXPECT_EQ(hands1[0]->getOpacity(), 0);

    // A second call without a hide restarts the blink at the new place. After 0.3 s the hand is
    // partly faded in, which it could not be if the blink began only when the delay ended.
    hints1->BlinkHint({100, 100}, 0.3f);
    play(0.3);
    EXPECT_TRUE(seen(hands1[0]));
    EXPECT_LT(hands1[0]->getOpacity(), 255) << "still fading in";
    EXPECT_EQ(hands1[0]->getPosition(), (Vec2{100, 100}));

    hints1->HideHint();
    EXPECT_FALSE(seen(hands1[0]));
    EXPECT_TRUE(parked(hands1[0]));
}

// The arguments of a slide are the delay, the start x and y, the end x and y, the number of slides
// and the seconds for one crossing. Binding each method to its layer leaves just these seven, so
// one loop can drive all five methods. Some rows share a sprite, so a row must run its slides to
// the end before the next begins.
TEST_F(HintTest, AHandSlidesOneWayOrThereAndBackForItsCountAfterItsDelay) {
    using Slide = std::function<void(float, float, float, float, float, int, float)>;
    struct Case {
        const char* name;
        Slide slide;
        engine::Sprite* hand;
        bool twoWay;
    };
    const Case cases[] = {
        {"one way", std::bind_front(&HintAnimation::OneWayHintAnimation, hints), hand, false},
        {"two ways", std::bind_front(&HintAnimation::TwoWayHintAnimation, hints), hand, true},
        {"small layer, one way", std::bind_front(&HintAnimation1::OneWayHintAnimation1, hints1), hands1[0],
         false},
        {"small layer, two ways", std::bind_front(&HintAnimation1::TwoWayHintAnimation1, hints1), hands1[0],
         true},
        {"lying hand", std::bind_front(&HintAnimation1::OneWayHintAnimation1Arrow, hints1), hands1[3], false},
    };
    // A hand hidden before its blink's delay was up stays at scale 0; a slide shows it all the same.
    hints->BlinkHint({0, 0}, 5.0f, 1);
    hints->HideHint();
    hints1->BlinkHint({0, 0}, 5.0f);
    hints1->HideHint();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A slide: 0.2 s fading in, 1 s to the far point (and 1 s back), 0.2 s fading out.
        const double slide = c.twoWay ? 2.4 : 1.4;
        c.slide(0.5f, 100, 100, 300, 100, 2, 1);
        play(0.45);
        EXPECT_FALSE(seen(c.hand));
        // This is 1.2 s after the call, so 0.7 s into the slide: 0.2 s of fading in and half of
        // the 1 s crossing. The hand covers 200 units in 60 frames, about 3.3 a frame, so a
        // tolerance of 4 allows for one frame.
        play(0.25 + 0.5);
        EXPECT_TRUE(seen(c.hand));
        EXPECT_NEAR(c.hand->getPosition().x, 200, 4) << "half-way out";
        // Stops 0.05 s before the slide ends, while the hand fades out at its last point. That is
        // the far point one way, and the start again there and back.
        play(slide - 0.7 - 0.05);
        EXPECT_EQ(c.hand->getPosition(), (c.twoWay ? Vec2{100, 100} : Vec2{300, 100}));
        // Reaches 0.7 s of the second slide, half-way out again, so the delay is not repeated
        // between slides.
        play(0.75);
        EXPECT_TRUE(seen(c.hand)) << "the second slide";
        EXPECT_NEAR(c.hand->getPosition().x, 200, 4);
        // Ends 0.1 s after the second slide.
        play(slide - 0.6);
        EXPECT_FALSE(seen(c.hand));
        EXPECT_FALSE(c.hand->isRunningAction()) << "two slides and no more";
    }
}

TEST_F(HintTest, TappingAndPulsingHintsShowAfterTheirDelayBetweenTheirSizesUntilParked) {
    struct Case {
        const char* name;
        std::function<void(Vec2, float)> show;
        std::function<void()> hide;
        engine::Sprite* sprite;
        float large;
        float small;
    };
    const Case cases[] = {
        {"tapping hand", [&](Vec2 p, float d) { hints->ShowTapHintHand(p, 20, d); },
         [&] { hints->HideHint(); }, secondHand, 1, 0.8f},
        {"tapping arrow", [&](Vec2 p, float d) { hints->ShowTapHintArrow(p, 20, d); },
         [&] { hints->HideArrowHint(); }, arrow, 1, 0.8f},
        {"small ring", [&](Vec2 p, float d) { hints->RoundHint_small(p, d); },
         [&] { hints->HideRoundHint(); }, ring, 0.4f, 0.1f},
        {"small layer's ring", [&](Vec2 p, float d) { hints1->RoundHint(p, d); },
         [&] { hints1->HideRoundHint(); }, hands1[1], 0.8f, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.show({450, 350}, 0.5f);
        play(0.45);
        EXPECT_FALSE(seen(c.sprite));
        play(0.1);
        EXPECT_TRUE(seen(c.sprite));
        EXPECT_EQ(c.sprite->getPosition(), (Vec2{450, 350}));
        float smallest = 10;
        float largest = 0;
        // These 90 frames are 1.5 s, enough for each of the four hints to reach both of its sizes.
        for (int frame = 0; frame < 90; ++frame) {
            play(1.0 / 60);
            smallest = std::min(smallest, c.sprite->getScaleX());
            largest = std::max(largest, c.sprite->getScaleX());
        }
        EXPECT_NEAR(smallest, c.small, 0.01);
        EXPECT_NEAR(largest, c.large, 0.01);

        c.hide();
        EXPECT_TRUE(parked(c.sprite));
        EXPECT_FALSE(c.sprite->isRunningAction());
    }
    // The tilt given to the tapping hand is still there after it was hidden.
    EXPECT_EQ(secondHand->getRotation(), 20);
}

TEST_F(HintTest, WithoutADelayTheHandsBlinkAtOnce) {
    // The second argument here is the number of blinks, while in the call with three arguments it
    // is the delay. The small layer's hand takes no number and goes on.
    hints->BlinkHint({200, 300}, 2);
    hints1->BlinkHint({600, 300});
    play(0.3);
    EXPECT_TRUE(seen(hand));
    EXPECT_TRUE(seen(hands1[0]));
    // 2.5 s have passed, just beyond two blinks of 1.2 s.
    play(2.2);
    EXPECT_FALSE(hand->isRunningAction()) << "two blinks of 1.2 s";
    EXPECT_TRUE(hands1[0]->isRunningAction()) << "blinks for good";
}

TEST_F(HintTest, ThePointingHandHopsInPlaceAfterItsDelayUntilParked) {
    hints1->Arrow_hint({400, 300}, 45, 0.5f);
    play(0.45);
    EXPECT_FALSE(seen(hands1[2]));
    // At 0.75 s the hand is 0.25 s into a hop of 0.5 s, near its top, which is at most 5 above its
    // place.
    play(0.3);
    EXPECT_TRUE(seen(hands1[2]));
    EXPECT_EQ(hands1[2]->getRotation(), 45);
    EXPECT_GT(hands1[2]->getPosition().y, 302) << "in the air";
    EXPECT_LE(hands1[2]->getPosition().y, 305.01);
    play(0.25);
    EXPECT_NEAR(hands1[2]->getPosition().y, 300, 0.01) << "down again every 0.5 s";

    // Called while the first hint still runs, which it must replace. The last two arguments are
    // the offset of the far point, reached 0.5 s after the delay: (410, 290).
    hints1->Arrow_hint1({400, 300}, 45, 0.5f, 10, -10);
    play(1);
    EXPECT_NEAR(hands1[2]->getPosition().x, 410, 0.01);
    EXPECT_NEAR(hands1[2]->getPosition().y, 290, 0.01);

    hints1->Hide_Arrow_hint();
    EXPECT_FALSE(seen(hands1[2]));
    EXPECT_TRUE(parked(hands1[2]));
    // The lying hand was not shown here, yet the same hide must leave it parked too.
    EXPECT_TRUE(parked(hands1[3]));
}

TEST_F(HintTest, ANodeThatAsksToBeTouchedGrowsByATenthAndStopsAtItsSizeWithItsOtherActions) {
    engine::Sprite* button = scene->addChild(engine::Sprite::create("Setting_1.png"));
    // A move of 5 s outlasts the test, so it shows whether stopping the pulse also stops other
    // actions.
    button->runAction(engine::moveBy(5, {100, 0}));
    HintAnimation::setScalingEffect(button);
    HintAnimation::setScalingEffect(button);
    EXPECT_EQ(button->getNumberOfRunningActions(), 2) << "asked twice, it pulses once";
    float largest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        play(1.0 / 60);
        largest = std::max(largest, button->getScaleX());
    }
    EXPECT_NEAR(largest, 1.1, 0.01);
    HintAnimation::StopScalingEffect(button);
    play(0.5);
    EXPECT_EQ(button->getScaleX(), 1);
    EXPECT_TRUE(button->isRunningAction()) << "its move goes on";
}

}  // namespace
}  // namespace game
