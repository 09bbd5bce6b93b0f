// The scene frame as a level uses it: the common steps of init, the Back key, the isLevelup guard, the input
// locks and the tool that returns home.
#include <gmock/gmock.h>

#include "Classes/kit/Progress_Bar.h"
#include "Classes/kit/SceneFrame.h"
#include "Classes/kit/SettingPanel.h"
#include "engine/action/Actions.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "extensions/TransitionRoundFade.h"
#include "tests/kit/KitFixture.h"

namespace game {
namespace {

using engine::director;
using engine::Vec2;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

// A level scene as the level developers write one: its values, its build and its handlers.
class ProbeView : public SceneFrame<ProbeView> {
public:
    // The tests below rely on these numbers: the opening line is due 1 s after the start, and the
    // layer is squeezed to 0.8 across, which the touch arithmetic has to undo.
    static constexpr SceneValues kValues{.name = "ProbeView",
                                         .tapSound = "tap button.mp3",
                                         .tapHidesPanel = true,
                                         .startVocal = "put sound.mp3",
                                         .startVocalDelay = 1.0f,
                                         .levelupGuard = LevelupGuard::kAll,
                                         .wideLayerScale = 0.8f};

    // What the tests ask the next scene to do while it is built.
    static inline std::function<void(ProbeView&)> steps;

    // Records the handlers that were reached. A touch that the frame holds back leaves no entry
    // here.
    std::vector<std::string> heard;
    engine::Sprite* tool = nullptr;

private:
    // The steps run last, so they can already use the panel and the tool.
    void build() override {
        addSettingPanel();
        tool = addChild(engine::Sprite::create("Indication_Hand.png"), 1);
        tool->setPosition({300, 300});
        if (steps) steps(*this);
    }
    bool onTouchesBegan(const engine::Touch&) override {
        heard.push_back("began");
        Tap_Sound();
        return true;
    }
    void onTouchesMoved(const engine::Touch&) override { heard.push_back("moved"); }
    void onTouchesEnded(const engine::Touch&) override { heard.push_back("ended"); }
};

// The wide-screen flag is set before a scene is made, because the 0.8 squeeze is applied while the
// scene is set up. The steps are static and may refer to a test's locals, so the destructor clears
// them.
struct SceneFrameTest : KitTest {
    SceneFrameTest() { globals.isIphone5 = true; }
    ~SceneFrameTest() override { ProbeView::steps = {}; }

    // Runs a new probe scene on its own, as the first scene of the game.
    ProbeView& start() {
        engine::Scene* scene = ProbeView::createScene();
        director().runWithScene(scene);
        return *dynamic_cast<ProbeView*>(scene->getChildren().front().get());
    }
};

TEST_F(SceneFrameTest, InitReportsTheScreenSoundsTheOpeningLineAndBindsBackAfterASecond) {
    ProbeView& probe = start();
    EXPECT_THAT(host.calls, IsSupersetOf({"sendScreen Quillora : ProbeView", "mainScreenFalse", "hideMore"}));
    EXPECT_EQ(runningName(), "ProbeView");
    EXPECT_FLOAT_EQ(probe.getScaleX(), 0.8f);

    // At 0.9 s both the opening line and the key listener are still to come. The Back press made
    // then is lost, not kept for later: at 1.1 s the line has sounded but no town has been made.
    play(0.9);
    EXPECT_THAT(effects(), testing::IsEmpty());
    back();
    play(0.2);
    EXPECT_EQ(townsMade, 0) << "Back before the key listener is bound";
    EXPECT_THAT(effects(), ElementsAre("put sound.mp3"));

    // The first press starts the way to the town and disables the panel's menu, so the second must
    // not make another town.
    back();
    back();
    play(1.2);
    EXPECT_EQ(townsMade, 1) << "the second press finds the panel's menu disabled";
    EXPECT_EQ(runningName(), "Town");
}

TEST_F(SceneFrameTest, BackActsOnlyWhileThePanelIsIdleAndInputIsOn) {
    ProbeView& probe = start();
    play(1.1);
    // Each press is blocked by one condition alone: first the disabled menu, then the input lock.
    // The menu is enabled again before the lock is set, so that neither check can hide a failure
    // of the other. The other key is released while input is off as well.
    probe.settingPanel()->menu()->setEnabled(false);
    back();
    probe.settingPanel()->menu()->setEnabled(true);
    FrameLayer::Touch_Disable();
    back();
    engine::director().releaseKey(engine::Key::kOther);
    FrameLayer::Touch_Enable();
    // The wait gives a wrongly accepted press time to make its town before the count is checked.
    play(1.2);
    EXPECT_EQ(townsMade, 0);

    // The level-up flag holds back touches, but Back still leaves the scene.
    globals.isLevelup = true;
    back();
    play(1.2);
    EXPECT_EQ(runningName(), "Town") << "Back does not wait for the reward board";
}

// Whatever the level had pending when Back or home was accepted, the town is where the player ends, once.
TEST_F(SceneFrameTest, NothingPendingInTheLevelOutrunsBackOrHome) {
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "Back" : "home");
        townsMade = 0;
        int nextMade = 0;
        ProbeView::steps = [&](ProbeView& probe) {
            const auto next = [&nextMade] {
                ++nextMade;
                director().replaceScene(TransitionRoundFade::create(1, engine::make<engine::Scene>("Next")));
            };
            // Two kinds of pending work are tried, a timer of the layer and an action on a child.
            // Back or home is pressed at 1.1 s, so they would fire about 0.2 s and 0.4 s later,
            // while the town is on its way in, and replace it.
            probe.scheduleOnce("next", 1.3f, next);
            probe.tool->runAction(engine::sequence(engine::delay(1.5f), engine::call(next)));
        };
        ProbeView& probe = start();
        play(1.1);
        if (byKey) {
            back();
        } else {
            // An item's position is relative to its parent, so it is turned into a window point
            // before the tap.
            const engine::Node* home = probe.settingPanel()->item(SettingPanel::kHome);
            tap(home->getParent()->toWorld(home->getPosition()));
        }
        // One more press, after the exit has been accepted, must not make a second town.
        back();
        // 3 s is well past both pending times, so neither can still be waiting when the counts are
        // read.
        play(3);
        EXPECT_EQ(nextMade, 0);
        EXPECT_EQ(townsMade, 1);
        EXPECT_EQ(runningName(), "Town");
        director().shutDown();
    }
}

TEST_F(SceneFrameTest, TouchesStoreTheirPointInTheSqueezedLayerAndWaitOutALevelUp) {
    ProbeView& probe = start();
    play(0.1);
    // The window point 612 lies 100 right of the middle, 512. In a layer squeezed to 0.8 that is
    // 100 / 0.8 = 125 units, so the stored x is 637.
    director().touch(engine::TouchPhase::kBegan, 0, {612, 384});
    EXPECT_NEAR(probe.Touch_Location.x, 512 + 100 / 0.8f, 0.01);
    EXPECT_FALSE(probe.settingPanel()->isVisible()) << "a held tool hides the panel";
    director().touch(engine::TouchPhase::kMoved, 0, {620, 384});
    director().touch(engine::TouchPhase::kEnded, 0, {620, 384});
    EXPECT_TRUE(probe.settingPanel()->isVisible());
    EXPECT_THAT(probe.heard, ElementsAre("began", "moved", "ended"));
    EXPECT_THAT(effects(), Contains("tap button.mp3"));

    // During a level-up the handlers are not called, so the record stays at three entries, but the
    // touch point is still stored: 512 + (110 - 512) / 0.8 = 9.5.
    globals.isLevelup = true;
    director().touch(engine::TouchPhase::kBegan, 0, {100, 100});
    director().touch(engine::TouchPhase::kMoved, 0, {110, 100});
    director().touch(engine::TouchPhase::kEnded, 0, {110, 100});
    EXPECT_EQ(probe.heard.size(), 3u);
    EXPECT_NEAR(probe.Touch_Location.x, 512 + (110 - 512) / 0.8f, 0.01);
}

TEST_F(SceneFrameTest, TouchMethodCountsFromItsLastCallAndTheDurationFormFromItsFirst) {
    ProbeView& probe = start();
    play(0.1);
    // The second call replaces the first one's 3 s. It comes at 0.5 s and asks for 1 s, so input
    // is still off at 1.4 s and back on at 1.6 s.
    probe.Touch_Method(3);
    play(0.5);
    probe.Touch_Method(1);
    play(0.9);
    EXPECT_FALSE(inputOn());
    play(0.2);
    EXPECT_TRUE(inputOn()) << "1 s after the second call";

    // Here the first call wins. Its 1 s is over by the check at 1.1 s, and the second call, made
    // at 0.5 s for 3 s, has not pushed that back.
    probe.SettouchEnableWithDuration(1);
    play(0.5);
    probe.SettouchEnableWithDuration(3);
    play(0.6);
    EXPECT_TRUE(inputOn()) << "the pending re-enable kept its time";
}

TEST_F(SceneFrameTest, AReleasedToolEasesHomeThenDropsToZOneWhileInputRests) {
    ProbeView& probe = start();
    play(0.1);
    probe.tool->setLocalZOrder(50);
    probe.Touch_End_MovingSprite(probe.tool, {100, 200});
    play(0.4);
    EXPECT_EQ(probe.tool->getLocalZOrder(), 50);
    EXPECT_FALSE(inputOn());
    play(0.1);
    EXPECT_EQ(probe.tool->getPosition(), (Vec2{100, 200}));
    EXPECT_EQ(probe.tool->getLocalZOrder(), 1);
    play(0.05);
    EXPECT_TRUE(inputOn());
}

// Its lock of 3.15 s is longer than the 1 s transition used below, so the end of the transition
// must not cut it short.
class Timed : public SceneFrame<Timed> {
public:
    static constexpr SceneValues kValues{.name = "Timed", .inputLock = InputLock::forSeconds(3.15f)};
};
// Its lock has no length of its own and ends when the scene is fully shown.
class Shown : public SceneFrame<Shown> {
public:
    static constexpr SceneValues kValues{.name = "Shown", .inputLock = InputLock::untilShown()};
};

// A lock that outlasts the transition into its scene holds for its own time; one that ends with the
// transition ends there.
TEST_F(SceneFrameTest, ALockHoldsForItsTimeOrEndsWithTheTransitionIn) {
    // A plain scene runs first, so that the transition has something to replace.
    director().runWithScene(engine::make<engine::Scene>("Before"));
    director().replaceScene(TransitionRoundFade::create(1, Timed::createScene()));
    play(1.2);
    EXPECT_EQ(runningName(), "Timed");
    EXPECT_FALSE(inputOn());
    // 1.2 + 2 = 3.2 s is just past 3.15 s, so the lock is timed from about the start of the
    // transition; counted from its end, it would still hold here.
    play(2);
    EXPECT_TRUE(inputOn());

    director().replaceScene(TransitionRoundFade::create(1, Shown::createScene()));
    play(0.5);
    EXPECT_FALSE(inputOn());
    play(0.6);
    EXPECT_EQ(runningName(), "Shown");
    EXPECT_TRUE(inputOn());

    // Without a transition the scene runs on its own at once.
    director().replaceScene(Shown::createScene());
    play(1.0 / 60);
    EXPECT_TRUE(inputOn());
}

// A lock for good holds against everything that would switch input on again while its scene runs, and ends
// only with the scene. Each row locks while the thing that would undo it is pending, or lets it happen after.
TEST_F(SceneFrameTest, ALockForGoodHoldsUntilTheSceneGoes) {
    // One of the two functions is null in each row and is skipped. They are plain function
    // pointers, so the lambdas in the table can capture nothing and reach the game through the
    // probe and static calls.
    struct Case {
        const char* undoer;
        void (*pending)(ProbeView&);
        void (*after)(ProbeView&);
    };
    // The waits set by the first two rows run out within the 1.1 s played after the lock is set,
    // so a re-enable left pending would show.
    const Case cases[] = {
        {"a tool's rest still running", [](ProbeView& probe) { probe.Touch_Method(0.5f); }, nullptr},
        {"the town's opening glide", [](ProbeView& probe) { probe.SettouchEnableWithDuration(0.5f); },
         nullptr},
        {"a later rest", nullptr, [](ProbeView& probe) { probe.Touch_Method(0.2f); }},
        {"a screen that switches input on", nullptr, [](ProbeView&) { FrameLayer::Touch_Enable(); }},
        {"a board that switches input on as it is built, pushed over the scene and closed", nullptr,
         [](ProbeView&) {
             // The steps are set just while the board is being built and cleared at once, so that
             // the probe scenes made later do not switch input on.
             ProbeView::steps = [](ProbeView&) { FrameLayer::Touch_Enable(); };
             director().pushScene(ProbeView::createScene());
             ProbeView::steps = {};
             play(0.1);
             tap({300, 300});
             auto* board =
                 dynamic_cast<ProbeView*>(director().getRunningScene()->getChildren().front().get());
             // This shows that the lock belongs to the scene below: the board above it hears
             // touches, and the lock must hold again once the board is popped.
             EXPECT_THAT(board->heard, Contains("began")) << "the board hears its own touches";
             director().popScene();
             play(0.1);
         }},
    };
    for (const Case& row : cases) {
        ProbeView& probe = start();
        // Back is bound after 1 s. Waiting longer than that makes sure that the Back press further
        // down is stopped by the lock and not by a missing listener.
        play(1.1);
        if (row.pending) row.pending(probe);
        probe.lockInputForGood();
        play(0.1);
        if (row.after) row.after(probe);
        play(1);
        EXPECT_EQ(runningName(), "ProbeView") << row.undoer;
        // Clears what was heard earlier, so that the record shows the next tap alone.
        probe.heard.clear();
        tap({300, 300});
        EXPECT_THAT(probe.heard, testing::IsEmpty()) << row.undoer;
        EXPECT_FALSE(inputOn()) << row.undoer;
        back();
        play(1.2);
        EXPECT_EQ(runningName(), "ProbeView") << row.undoer << ": Back left the scene";

        // The next scene hears again.
        director().replaceScene(TransitionRoundFade::create(0.5f, ProbeView::createScene()));
        play(0.7);
        EXPECT_TRUE(inputOn()) << row.undoer;
    }
}

}  // namespace
}  // namespace game
