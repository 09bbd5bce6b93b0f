// The stack of scenes: run, replace, push, pop, pause and the fade between scenes.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transition.h"
#include "tests/engine/support/GlContext.h"
#include "tests/engine/support/Stage.h"

namespace engine {
namespace {

// A scene that notes what happens to it.
struct Noted : Scene {
    Noted(std::string name, std::vector<std::string>& log) : Scene(name), log_(log) {}
    // The scene writes to the log even as it is destroyed, so the log must outlive every scene
    // that refers to it.
    ~Noted() override { log_.push_back(name() + " gone"); }
    void onEnter() override { log_.push_back(name() + " enters"); }
    void onExit() override { log_.push_back(name() + " exits"); }
    void onSceneStarted() override { log_.push_back(name() + " runs"); }

    std::vector<std::string>& log_;
};

using testing::ElementsAre;

struct DirectorTest : StageTest {
    // The observer notes each scene that the director reports as running; the tests compare this
    // list with what the scenes themselves logged.
    DirectorTest() {
        director().setSceneObserver([this](Scene& running) { observed.push_back(running.name()); });
    }
    // Before the log goes: the scenes write to it as they go.
    ~DirectorTest() override { director().shutDown(); }

    Scene* noted(const std::string& name) { return make<Noted>(name, log); }
    double now() const { return director().clock().seconds(); }

    std::vector<std::string> log;
    std::vector<std::string> observed;
};

TEST_F(DirectorTest, AReplacementTakesPlaceOnceTheFramesWorkIsOver) {
    Scene* old = scene;
    bool sawOld = false;
    // The request comes from a timer in the middle of a frame. The old scene is still the running
    // one right after it, so the callback can finish its work there.
    scene->after(0.1f, [&] {
        director().replaceScene(noted("next"));
        sawOld = director().getRunningScene() == old;
    });
    scene = nullptr;
    run(0.1);
    EXPECT_TRUE(sawOld);
    EXPECT_EQ(director().getRunningScene()->name(), "next");
    EXPECT_THAT(log, ElementsAre("next enters", "next runs"));
    EXPECT_THAT(observed, ElementsAre("next"));

    director().replaceScene(noted("last"));
    // Of two requests within one frame the later wins. "last" never enters and leaves only its
    // "gone" in the log, while "next" exits before "instead" enters.
    director().replaceScene(noted("instead"));
    run(kFrame);
    EXPECT_THAT(log, ElementsAre("next enters", "next runs", "next exits", "instead enters", "instead runs",
                                 "last gone", "next gone"));
}

TEST_F(DirectorTest, ACoveredSceneWaitsWithItsInputLockUntilThePop) {
    int fired = 0;
    float moved = 0;
    Node* node = add(make<Node>());
    node->scheduleOnce("step", 1, [&] { ++fired; });
    node->runAction(moveBy(1, {100, 0}));
    // The input lock belongs to the scene that is running: the board starts with input on, and the
    // pop brings this lock back.
    director().dispatcher().setEnabled(false);
    run(0.5);

    Scene* board = noted("board");
    board->after(0.2f, [&] { moved = node->getPosition().x; });
    director().pushScene(board);
    run(kFrame);
    EXPECT_TRUE(director().dispatcher().isEnabled()) << "the pushed scene takes input";
    // Three seconds would be ample for both the timer and the move, which have 0.5 s left each.
    // They stand still while covered and use up that half second only after the pop.
    run(3);
    EXPECT_EQ(fired, 0);
    EXPECT_NEAR(moved, 50, 1);
    EXPECT_EQ(node->stage(), Node::Stage::kCovered);

    director().popScene();
    run(kFrame);
    EXPECT_FALSE(director().dispatcher().isEnabled());
    EXPECT_THAT(log, ElementsAre("board enters", "board runs", "board exits", "board gone"));
    run(0.5);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(node->getPosition().x, 100);
}

TEST_F(DirectorTest, ReplacingAllScenesEndsTheCoveredOnesToo) {
    int fired = 0;
    scene->after(1, [&] { ++fired; });
    log.clear();
    // Holding the scene shows that its timer stays silent because the scene was ended, not merely
    // because it was destroyed.
    Ref<Scene> level = scene;
    director().pushScene(noted("board"));
    run(kFrame);
    director().replaceAllScenes(noted("town"));
    run(kFrame);
    level = nullptr;
    scene = nullptr;
    // Longer than the timer's 1 s, so it would have fired by now had the covered scene lived on.
    run(2);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(director().getRunningScene()->name(), "town");
    EXPECT_THAT(log, ElementsAre("board enters", "board runs", "board exits", "town enters", "town runs",
                                 "board gone"));

    director().popScene();
    run(kFrame);
    EXPECT_EQ(director().getRunningScene(), nullptr) << "nothing was left beneath";
}

TEST_F(DirectorTest, TheHookHearsEveryChangeAsItIsAskedForAndATransitionsEndAsAReplacement) {
    // Writes down each change with the scene it leaves and the scene it leads to. A transition is
    // recognised by its type and noted as "fade", whatever its name.
    struct Hook : SceneChangeHook {
        explicit Hook(std::vector<std::string>& heard) : heard_(heard) {}
        void replacing(Scene& running, Scene& next) override { note("replacing", running, next); }
        void pushing(Scene& running, Scene& next) override { note("pushing", running, next); }
        void popping(Scene& running, Scene& next) override { note("popping", running, next); }
        void note(const char* what, Scene& running, Scene& next) {
            const auto name = [](Scene& scene) {
                return dynamic_cast<Transition*>(&scene) ? "fade" : scene.name();
            };
            heard_.push_back(fmt::format("{} {} by {}", what, name(running), name(next)));
        }
        std::vector<std::string>& heard_;
    };
    std::vector<std::string> heard;
    director().setSceneChangeHook(std::make_unique<Hook>(heard));
    // One fade is heard as two replacements: the stage by the fade when it is asked for, and the
    // fade by the level when its 0.5 s are over.
    director().replaceScene(TransitionFade::create(0.5f, noted("level")));
    run(1);
    director().pushScene(noted("board"));
    run(kFrame);
    director().popScene();
    run(kFrame);
    EXPECT_THAT(heard, ElementsAre("replacing stage by fade", "replacing fade by level",
                                   "pushing level by board", "popping board by level"));
}

TEST_F(DirectorTest, AScenePushedDuringAFadeCoversItUntilThePop) {
    Ref<Scene> level(noted("level"));
    // The level's timers already run during the fade, so the board is pushed 0.1 s into it and
    // covers the transition itself.
    level->after(0.1f, [&] { director().pushScene(noted("board")); });
    director().replaceScene(TransitionFade::create(1, level));
    run(0.5);
    EXPECT_EQ(director().getRunningScene()->name(), "board");
    EXPECT_TRUE(director().dispatcher().isEnabled());
    // The fade does not advance beneath the board. After the pop it still has about 0.9 s to go,
    // which the final second covers.
    run(2);
    director().popScene();
    run(kFrame);
    EXPECT_FALSE(director().dispatcher().isEnabled()) << "the fade goes on";
    run(1);
    EXPECT_EQ(director().getRunningScene(), level.get());
    EXPECT_TRUE(director().dispatcher().isEnabled());
}

TEST_F(DirectorTest, WhilePausedTimeStandsStill) {
    int fired = 0;
    scene->scheduleOnce("step", 0.5f, [&] { ++fired; });
    director().pause();
    // Twice the timer's 0.5 s, none of which counts: after the resume the full half second must
    // still pass.
    run(1);
    EXPECT_EQ(fired, 0);
    director().resume();
    run(0.5);
    EXPECT_EQ(fired, 1);
}

// Adds a GL context and two plain coloured scenes, so that a fade can be judged by the pixel in
// the middle of the window. The context's error is kept for each test to assert on first, since
// nothing can be captured without one.
struct FadeTest : DirectorTest {
    FadeTest() : contextError(openGlContext()) {
        // Two scenes that fill the window, one red and one green.
        scene->addChild(window({255, 0, 0, 255}));
        incoming->addChild(window({0, 255, 0, 255}));
    }

    static Node* window(Color color) {
        auto* sprite = make<Sprite>();
        sprite->setTexture(make<Texture>(Image(16, 12, color)));
        // The 16 by 12 picture grows to 1024 by 768.
        sprite->setScale(64);
        sprite->setPosition(kWindowCentre);
        return sprite;
    }
    static Color centre() { return director().capture(32, 24).at(16, 12); }

    std::string contextError;
    // The fixture's own hold keeps the scene alive after the director lets it go, so "green gone"
    // is logged only once a test clears this. Being a member of the derived fixture, it is
    // released before the log in the base.
    Ref<Noted> incoming{new Noted("green", log)};
};

TEST_F(FadeTest, AFadeGoesToBlackAndBackWithInputOffAndTheNewSceneAlreadyOnStage) {
    ASSERT_EQ(contextError, "");
    double firstTimer = 0;
    incoming->after(0.3f, [&] { firstTimer = now(); });
    director().replaceScene(TransitionFade::create(1, incoming));
    // The replacement takes place within this frame, so the fade's time is measured from here.
    run(kFrame);
    const double start = now();
    EXPECT_FALSE(director().dispatcher().isEnabled());
    EXPECT_THAT(log, ElementsAre("green enters"));

    // The first half second darkens the red scene and the second brightens the green one. Quarter
    // steps therefore see half red (255 / 2, about 128), black, half green and full green.
    run(0.25);
    EXPECT_TRUE(near(centre(), {128, 0, 0, 255}, 3)) << describe(centre());
    run(0.25);
    EXPECT_EQ(centre(), (Color{0, 0, 0, 255}));
    run(0.25);
    EXPECT_TRUE(near(centre(), {0, 128, 0, 255}, 3)) << describe(centre());
    EXPECT_NEAR(firstTimer - start, 0.3, 1e-6) << "the new scene's timers start with the transition";
    EXPECT_FALSE(director().dispatcher().isEnabled());
    EXPECT_NE(director().getRunningScene(), incoming.get());

    run(0.25);
    EXPECT_EQ(director().getRunningScene(), incoming.get());
    EXPECT_TRUE(director().dispatcher().isEnabled());
    EXPECT_EQ(centre(), (Color{0, 255, 0, 255}));
    // The new scene enters as the fade begins but is told that it runs only when the fade is over.
    // The observer hears of the green scene alone, not of the transition.
    EXPECT_THAT(log, ElementsAre("green enters", "green runs"));
    EXPECT_THAT(observed, ElementsAre("green"));
}

TEST_F(FadeTest, ACallbackMayChangeTheSceneDuringAFade) {
    ASSERT_EQ(contextError, "");
    // Fires 0.3 s into a fade of 1 s and starts another, while the transition that drives this
    // timer is still on stage.
    incoming->after(0.3f, [&] { director().replaceScene(TransitionFade::create(0.5f, noted("town"))); });
    director().replaceScene(TransitionFade::create(1, incoming));
    run(0.3 + kFrame);
    EXPECT_FALSE(director().dispatcher().isEnabled());
    run(0.5);
    EXPECT_EQ(director().getRunningScene()->name(), "town");
    EXPECT_TRUE(director().dispatcher().isEnabled());
    // Long enough for the first fade to have reached its end, had it not been dropped.
    run(2);
    EXPECT_EQ(director().getRunningScene()->name(), "town") << "the first fade, cut short, leads nowhere";
    EXPECT_THAT(observed, ElementsAre("town"));
    // Gives up the last hold on the green scene, so that its "gone" is in the log before the
    // comparison.
    incoming = nullptr;
    EXPECT_THAT(log, ElementsAre("green enters", "town enters", "green exits", "town runs", "green gone"));
}

TEST_F(FadeTest, ANodeMayRemoveItselfOrItsSceneMayGoWhileTheFadeRuns) {
    ASSERT_EQ(contextError, "");
    Node* leaving = add(make<Node>());
    // The node leaves the outgoing scene while the fade is still showing it. Its removal also ends
    // the sequence, so the call after it must not run.
    leaving->runAction(sequence(delay(0.2f), removeSelf(), call([&] { log.push_back("too late"); })));
    incoming->after(0.4f, [&] { director().replaceScene(noted("plain")); });
    director().replaceScene(TransitionFade::create(1, incoming));
    run(1);
    EXPECT_EQ(director().getRunningScene()->name(), "plain");
    EXPECT_TRUE(director().dispatcher().isEnabled());
    // The plain scene has nothing to draw, so black here means that neither coloured scene is
    // still shown.
    EXPECT_EQ(centre(), (Color{0, 0, 0, 255}));
    EXPECT_THAT(log, testing::Not(testing::Contains("too late")));
}

}  // namespace
}  // namespace engine
