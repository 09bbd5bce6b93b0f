/*
 * Checks how a scene is squeezed vertically to leave room for a banner, and how that scale is
 * handed on when scenes are replaced, pushed and popped. ScaleMyView turns the host's text into a
 * share of the window, stores the scale and animates the running scene; the hooks of
 * installViewScale apply the stored scale to scenes that come later. The round transition and the
 * video callbacks are tested here too. Time passes only through play and step, so positions within
 * an animation are exact to the frame.
 */
#include <gmock/gmock.h>

#include "Classes/app/HostCallbacks.h"
#include "Classes/app/demoClass.h"
#include "engine/action/Actions.h"
#include "extensions/TransitionRoundFade.h"
#include "extensions/ViewScale.h"
#include "tests/app/AppFixture.h"

namespace game {
namespace {

using engine::director;
using engine::Scene;
using engine::store;
using testing::HasSubstr;

struct ViewScaleTest : AppTest {
    ViewScaleTest() {
        // Full size to begin with. The hooks are installed before the first scene runs, so that
        // its start is covered as well.
        store().setFloat(kSceneScaleKey, 1);
        store().setFloat(kPushedScaleKey, 1);
        store().setBool(kBannerAtBottomKey, true);
        installViewScale();
        director().runWithScene(first);
    }

    Scene* running() const { return director().getRunningScene(); }

    Scene* first = engine::make<Scene>("first");
};

TEST_F(ViewScaleTest, BannerSqueezesTheSceneTowardItsTopEdgeOnce) {
    // The share is the number plus one: "99" means 100 percent, so there is nothing to animate,
    // while "89" below means 90 percent and a scale of 0.9.
    ScaleMyView("99");
    EXPECT_EQ(first->getNumberOfRunningActions(), 0);
    EXPECT_FALSE(store().values().contains("AdView"));
    EXPECT_EQ(store().getFloat(kSceneScaleKey), 1);

    ScaleMyView("89");
    EXPECT_EQ(globals.ScalePixels, 90);
    EXPECT_EQ(first->getAnchorPoint(), (engine::Vec2{0.5f, 1}));
    // The final scale is stored at once, before the animation has moved.
    EXPECT_FLOAT_EQ(store().getFloat(kSceneScaleKey), 0.9f);
    play(0.25);
    // A quarter of a second in, the scale is half way from 1 to 0.9, so the squeeze takes half a
    // second; the next 0.3 s carry it past its end.
    EXPECT_NEAR(first->getScaleY(), 0.95f, 0.01f);
    play(0.3);
    EXPECT_FLOAT_EQ(first->getScaleY(), 0.9f);
    EXPECT_EQ(first->getScaleX(), 1);
    // The top edge stays where it was; the banner gets the bottom tenth.
    EXPECT_NEAR(first->toWorld({0, 768}).y, 768, 0.01f);
    // Scaled about the top edge, the bottom lands at 768 - 768 x 0.9 = 76.8.
    EXPECT_NEAR(first->toWorld({0, 0}).y, 76.8f, 0.01f);

    // A mark to catch a second squeeze: the same share again must neither start an action nor
    // overwrite the stored 0.5.
    store().setFloat(kSceneScaleKey, 0.5f);
    ScaleMyView("89");
    EXPECT_EQ(first->getNumberOfRunningActions(), 0);
    EXPECT_EQ(store().getFloat(kSceneScaleKey), 0.5f);
}

TEST_F(ViewScaleTest, TextThatIsNoShareOfTheWindowChangesNothing) {
    // Empty, not a number, trailing letters, a leading blank, below zero, one past the highest
    // allowed 99, and too large for an int.
    for (const char* text : {"", "abc", "12x", " 40", "-1", "100", "99999999999"}) {
        const std::string log = engine::logOf([&] { ScaleMyView(text); });
        EXPECT_THAT(log, HasSubstr("View scale")) << text;
        EXPECT_EQ(globals.ScalePixels, 100) << text;
        EXPECT_EQ(first->getNumberOfRunningActions(), 0) << text;
    }
}

TEST_F(ViewScaleTest, BeforeAnySceneOnlyTheShareIsKept) {
    director().shutDown();
    ScaleMyView("49");
    EXPECT_EQ(globals.ScalePixels, 50);
    EXPECT_EQ(store().getFloat(kSceneScaleKey), 1);
}

TEST_F(ViewScaleTest, ReplacingScenesTakeTheStoredScaleAndTheLeavingOneLosesItsSqueeze) {
    EXPECT_EQ(first->getScaleY(), 1);  // run, not replaced
    ScaleMyView("89");
    // Stops in mid-squeeze, at 0.2 of 0.5 s, so that the replacement has a running action to
    // cancel.
    play(0.2);
    ASSERT_EQ(first->getNumberOfRunningActions(), 1);

    Scene* second = engine::make<Scene>("second");
    director().replaceScene(second);
    EXPECT_EQ(first->getNumberOfRunningActions(), 0);
    EXPECT_EQ(first->getScaleY(), 1);
    EXPECT_FLOAT_EQ(second->getScaleY(), 0.9f);
    EXPECT_EQ(second->getScaleX(), 1);
    EXPECT_EQ(second->getAnchorPoint(), (engine::Vec2{0.5f, 1}));

    // Through a transition: the transition first, then the scene it brings in.
    Scene* third = engine::make<Scene>("third");
    // The reference keeps the transition alive after the director has finished with it, since its
    // scale is read below.
    const engine::Ref<TransitionRoundFade> fade(TransitionRoundFade::create(1, third));
    director().replaceScene(fade);
    play(1.1);
    EXPECT_EQ(running(), third);
    EXPECT_EQ(fade->getScaleY(), 1);
    EXPECT_FLOAT_EQ(third->getScaleY(), 0.9f);
}

TEST_F(ViewScaleTest, PushAndPopLeaveScalesAloneUnlessTheHostAsks) {
    store().setFloat(kSceneScaleKey, 0.9f);
    first->setScaleY(0.9f);
    // Differs from the 0.9 of the scene scale, so the expectations tell which of the two was used.
    // It has no effect until the switches below are set.
    store().setFloat(kPushedScaleKey, 0.8f);
    Scene* board = engine::make<Scene>("board");
    director().pushScene(board);
    play(0.1);
    EXPECT_EQ(board->getScaleY(), 1);
    director().popScene();
    play(0.1);
    EXPECT_FLOAT_EQ(first->getScaleY(), 0.9f);

    // With both switches on, the scene that leaves the top goes back to 1 and the one that takes
    // its place gets the pushed scale, 0.8. That holds for the pop too, which does not restore the
    // 0.9 that the first scene had.
    store().setBool(kPushesScaleKey, true);
    store().setBool(kPoppedScaleKey, true);
    board = engine::make<Scene>("board");
    director().pushScene(board);
    EXPECT_EQ(first->getScaleY(), 1);
    EXPECT_FLOAT_EQ(board->getScaleY(), 0.8f);
    play(0.1);
    director().popScene();
    EXPECT_EQ(board->getScaleY(), 1);
    EXPECT_FLOAT_EQ(first->getScaleY(), 0.8f);
}

TEST_F(ViewScaleTest, RoundMaskClosesSwapsAndOpensOverOneDuration) {
    Scene* next = engine::make<Scene>("next");
    const engine::Ref<TransitionRoundFade> fade(TransitionRoundFade::create(1, next, {10, 20, 30, 255}));
    director().replaceScene(fade);
    // The mask is looked up only after this first step.
    director().step(1.0 / 60);
    engine::Node* mask = fade->getChildByTag(TransitionRoundFade::kMaskTag);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->getLocalZOrder(), 2);
    EXPECT_EQ(mask->getPosition(), engine::kWindowCentre);
    EXPECT_FALSE(director().dispatcher().isEnabled());

    // The closing takes the first half of the one second: the mask is near 9 midway and near 1 at
    // the swap. In frames, 1 + 15 + 16 = 32 is just past the middle at 30, 27 more make 59, still
    // short of 60, and the last 3 pass the end.
    play(0.25);
    EXPECT_NEAR(mask->getScaleX(), 9, 0.6f);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(next->isVisible());
    play(0.26);
    EXPECT_NEAR(mask->getScaleX(), 1, 0.6f);
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(next->isVisible());
    play(0.45);
    EXPECT_EQ(running(), fade);
    play(0.05);
    EXPECT_EQ(running(), next);
    EXPECT_EQ(fade->getChildByTag(TransitionRoundFade::kMaskTag), nullptr);
    // Touches were switched off for the length of the transition and must work again afterwards.
    EXPECT_TRUE(director().dispatcher().isEnabled());
}

TEST_F(ViewScaleTest, VideoCallbacksTellThePlayerAndTheStore) {
    isAdColonyAdAvailable();
    EXPECT_TRUE(store().getBool("isAdColonyAdAvailable"));
    AdColonyVideoShown();
    // The default is true, so false must have been stored, not merely be absent.
    EXPECT_FALSE(store().getBool("isAdColonyAdAvailable", true));
    EXPECT_THAT(recorder.messages, testing::ElementsAre("AdColony ad Available: AdColony ad Available",
                                                        "AdColony Video Compelte: AdColony Video Compelte"));
}

}  // namespace
}  // namespace game
