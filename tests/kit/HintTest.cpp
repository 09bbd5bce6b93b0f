// Both hint layers: what shows when, where hidden hints go, and how a hint shown again restarts.
#include <gmock/gmock.h>

#include "Classes/kit/HintAnimation.h"
#include "engine/scene/Sprite.h"
#include "tests/kit/KitFixture.h"

namespace game {
namespace {

using engine::director;
using engine::Vec2;

struct HintTest : KitTest {
    HintTest() {
        director().runWithScene(scene);
        play(1.0 / 60);
    }
    // Seen: drawn at some size and opacity.
    static bool seen(const engine::Sprite* sprite) {
        return sprite->isShown() && sprite->getOpacity() > 0 && sprite->getScaleX() > 0;
    }
    static bool parked(const engine::Sprite* sprite) {
        return sprite->getPosition().x >= 10000 || sprite->getPosition().y >= 10000;
    }

    engine::Scene* scene = engine::make<engine::Scene>("Stage");
    HintAnimation* hints = scene->addChild(HintAnimation::create(), 60);
    HintAnimation1* hints1 = scene->addChild(HintAnimation1::create(), 100);
};

TEST_F(HintTest, TheHandWaitsOutItsDelayThenBlinksUntilHidden) {
    const Vec2 p{400, 300};
    hints->BlinkHint(p, 1.4f, -1);
    play(1.35);
    EXPECT_FALSE(seen(hints->hand()));
    play(0.35);
    EXPECT_TRUE(seen(hints->hand()));
    EXPECT_EQ(hints->hand()->getPosition(), p);
    play(0.8);
    EXPECT_FALSE(seen(hints->hand())) << "resting between blinks of 1.2 s";
    play(1200);
    play(0.6);
    EXPECT_TRUE(seen(hints->hand())) << "still blinking after 1000 blinks";

    hints->HideHint();
    play(0.5);
    EXPECT_FALSE(seen(hints->hand()));
    EXPECT_TRUE(parked(hints->hand()));
    EXPECT_EQ(hints->arrow()->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
}

TEST_F(HintTest, TheRingPulsesBetweenItsSizesAfterItsDelay) {
    hints->RoundHint({200, 200}, 0.1f);
    play(0.05);
    EXPECT_EQ(hints->ring()->getOpacity(), 0);
    play(0.1);
    EXPECT_EQ(hints->ring()->getOpacity(), 255);
    EXPECT_EQ(hints->ring()->getPosition(), (Vec2{200, 200}));
    float smallest = 1;
    float largest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        play(1.0 / 60);
        smallest = std::min(smallest, hints->ring()->getScaleX());
        largest = std::max(largest, hints->ring()->getScaleX());
    }
    EXPECT_NEAR(smallest, 0.3, 0.01);
    EXPECT_NEAR(largest, 0.45, 0.01);
    EXPECT_EQ(hints->getChildren().back().get(), hints->ring()) << "above every other sprite of the layer";

    hints->HideRoundHint();
    EXPECT_TRUE(parked(hints->ring()));
    EXPECT_EQ(hints->ring()->getOpacity(), 0);
}

TEST_F(HintTest, TheArrowBobsTheWayItsDirectionSays) {
    const Vec2 p{500, 400};
    struct Case {
        int direction;
        Vec2 step;
    };
    for (const Case& c :
         {Case{0, {0, -15}}, Case{1, {0, 15}}, Case{2, {15, 0}}, Case{3, {-15, 0}}, Case{4, {-15, -15}},
          Case{5, {15, 15}}, Case{6, {15, -15}}, Case{7, {-15, 15}}, Case{8, {0, 0}}}) {
        SCOPED_TRACE(c.direction);
        hints->ShowArrowHint(p, 180, 1, c.direction);
        play(0.9);
        EXPECT_TRUE(parked(hints->arrow())) << "it stays where it was during the delay";
        play(0.1 + 0.5);
        EXPECT_NEAR(hints->arrow()->getPosition().x, p.x + c.step.x, 0.01);
        EXPECT_NEAR(hints->arrow()->getPosition().y, p.y + c.step.y, 0.01);
        play(0.5);
        EXPECT_EQ(hints->arrow()->getPosition(), p);
        EXPECT_EQ(hints->arrow()->getRotation(), 180);
        hints->HideArrowHint();
    }
}

TEST_F(HintTest, TheDoubleRingsSpinInPulseAndSpinOutAfterEachWait) {
    hints->Show_DoubleRoundHint({600, 300}, 5);
    EXPECT_EQ(hints->doubleRing(1)->getPosition(), (Vec2{580, 300}));
    play(4.9);
    EXPECT_FALSE(seen(hints->doubleRing(0)));
    play(0.4);
    EXPECT_TRUE(seen(hints->doubleRing(0)));
    EXPECT_NEAR(hints->doubleRing(0)->getScaleX(), 0.6, 0.02);
    play(3.3);
    EXPECT_FALSE(seen(hints->doubleRing(0))) << "spun out at 8.6 s";
    play(5.3);
    EXPECT_TRUE(seen(hints->doubleRing(1))) << "and in again after another wait";

    hints->Hide_DoubleRoundHint();
    EXPECT_TRUE(parked(hints->doubleRing(0)));
    EXPECT_TRUE(parked(hints->doubleRing(1)));
}

TEST_F(HintTest, TheSmallLayersHandBlinksFromTheCallButShowsOnlyAfterItsDelay) {
    const Vec2 p{300, 500};
    hints1->BlinkHint(p, 2.5f);
    play(2.45);
    EXPECT_FALSE(seen(hints1->hand()));
    play(0.05);
    EXPECT_TRUE(seen(hints1->hand()));
    EXPECT_GT(hints1->hand()->getOpacity(), 240) << "the delay ends as the second blink starts to fade";
    play(0.3);
    EXPECT_EQ(hints1->hand()->getOpacity(), 0);

    hints1->BlinkHint({100, 100}, 0.3f);
    play(0.3);
    EXPECT_TRUE(seen(hints1->hand()));
    EXPECT_LT(hints1->hand()->getOpacity(), 255) << "still fading in";
    EXPECT_EQ(hints1->hand()->getPosition(), (Vec2{100, 100}));

    hints1->HideHint();
    EXPECT_FALSE(seen(hints1->hand()));
    EXPECT_TRUE(parked(hints1->hand()));
}

}  // namespace
}  // namespace game
