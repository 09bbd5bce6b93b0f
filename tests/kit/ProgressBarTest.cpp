// The progress bar: how it fills, when it earns a photo, what the store holds at every moment, and how the
// reward board comes even when the level is on its way out.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Classes/kit/Progress_Bar.h"
#include "engine/scene/ProgressTimer.h"
#include "extensions/TransitionRoundFade.h"
#include "tests/kit/KitFixture.h"

namespace game {
namespace {

using engine::director;
using engine::store;

// A minimal level scene that holds nothing but the bar, so what the tests see comes from the bar
// and the scene frame.
class BarHost : public SceneFrame<BarHost> {
public:
    static constexpr SceneValues kValues{.name = "BarHost", .levelupGuard = LevelupGuard::kAll};

private:
    void build() override { addProgressBar(); }
};

struct ProgressBarTest : KitTest {
    // The debt of a board belongs to no single bar: it outlives the scene that ran it up, and so
    // it would leak into the next test. It is therefore forgotten both here and in the destructor.
    ProgressBarTest() {
        Progress_Bar::forgetOwedRewardBoard();
        routes().rewardBoard = [this] {
            ++boardsPushed;
            return engine::make<engine::Scene>("Board");
        };
    }
    ~ProgressBarTest() override { Progress_Bar::forgetOwedRewardBoard(); }

    // The layer is the scene's first child. The cast result is dereferenced unchecked, so pass
    // only a scene made by BarHost::createScene.
    static Progress_Bar& barOf(engine::Scene* scene) {
        return *dynamic_cast<BarHost*>(scene->getChildren().front().get())->progressBar();
    }
    // The percentage has to be stored before the scene is created, because a new bar takes its
    // first picture from the store.
    Progress_Bar& start(int stored) {
        store().setInt(Progress_Bar::kPercentageKey, stored);
        engine::Scene* scene = BarHost::createScene();
        director().runWithScene(scene);
        play(1.0 / 60);
        return barOf(scene);
    }
    // The bar's moving part, as the screen shows it.
    static engine::ProgressTimer& timerOf(const Progress_Bar& bar) {
        return *childOfKind<engine::ProgressTimer>(bar);
    }
    // This is the drawn value, which lags behind the stored one while a step is animated.
    static float shown(const Progress_Bar& bar) { return timerOf(bar).getPercentage(); }
    // Photos are numbered from 1, and the number is formatted into the key.
    static bool photo(int number) { return store().getBool(fmt::format(Progress_Bar::kPhotoKey, number)); }

    // Counts the calls of the board route, so it rises when a board is made.
    int boardsPushed = 0;
};

TEST_F(ProgressBarTest, ANewBarShowsTheStoredPercentageAndAStepGrowsItWhileItDims) {
    Progress_Bar& bar = start(40);
    EXPECT_EQ(shown(bar), 40);
    EXPECT_THAT(host.calls, testing::Contains("sendScreen Quillora : Progress_Bar"));

    // The store jumps to 45 at once while the picture catches up: after 0.15 s it is halfway, 40 +
    // 5 / 2 = 42.5, and dimmed. By 0.45 s it rests at 45, fully opaque again.
    bar.Update_Progress(5);
    EXPECT_EQ(store().getInt(Progress_Bar::kPercentageKey), 45);
    play(0.15);
    EXPECT_NEAR(shown(bar), 42.5, 0.5);
    EXPECT_LT(timerOf(bar).getOpacity(), 255);
    play(0.3);
    EXPECT_EQ(shown(bar), 45);
    EXPECT_EQ(timerOf(bar).getOpacity(), 255);
}

// The second step comes while the first is still being drawn, so it has to count from the stored
// 98 and not from the picture: 96 + 2 + 1 = 99.
TEST_F(ProgressBarTest, NinetyEightAndNinetyNineAreNotFull) {
    Progress_Bar& bar = start(96);
    bar.Update_Progress(2);
    bar.Update_Progress(1);
    play(0.5);
    EXPECT_EQ(shown(bar), 99);
    EXPECT_EQ(store().getInt(Progress_Bar::kCountKey), 0);
    EXPECT_FALSE(globals.isLevelup);
}

// 99 + 5 makes 104, and the 4 over are lost. With two photos already counted, this level-up earns
// number 3. All of that is settled inside Update_Progress, before a frame is played; only the
// board comes later.
TEST_F(ProgressBarTest, AFullBarEmptiesAtOnceAndPushesTheBoardWithTheNextPhoto) {
    store().setInt(Progress_Bar::kCountKey, 2);
    Progress_Bar& bar = start(99);
    bar.Update_Progress(5);
    EXPECT_EQ(shown(bar), 0);
    EXPECT_EQ(globals.percentage, 0);
    EXPECT_EQ(store().getInt(Progress_Bar::kPercentageKey), 0) << "what went over 100 is dropped";
    EXPECT_EQ(store().getInt(Progress_Bar::kCountKey), 3);
    EXPECT_TRUE(photo(3));
    EXPECT_TRUE(globals.isLevelup);

    // A step meanwhile counts from 0 and earns nothing more.
    bar.Update_Progress(3);
    // The board comes between 0.15 s and 0.25 s after the bar fills, and the step of 3 made
    // meanwhile must not bring a second one.
    play(0.15);
    EXPECT_EQ(boardsPushed, 0);
    play(0.1);
    EXPECT_EQ(boardsPushed, 1);
    EXPECT_EQ(runningName(), "Board");

    // The isLevelup flag stays up until the board has closed, and one frame later it is down. The
    // 3 points stepped in while the board was due are still stored.
    closeRewardBoard();
    play(1.0 / 60);
    EXPECT_FALSE(globals.isLevelup);
    EXPECT_EQ(runningName(), "BarHost");
    EXPECT_EQ(store().getInt(Progress_Bar::kPercentageKey), 3);
}

// The count still goes from 6 to 7, but no photo 7 is stored, no board is pushed and the level-up
// flag stays down.
TEST_F(ProgressBarTest, AfterTheSixthPhotoAFullBarOnlyEmpties) {
    store().setInt(Progress_Bar::kCountKey, 6);
    Progress_Bar& bar = start(99);
    bar.Update_Progress(1);
    play(0.5);
    EXPECT_EQ(shown(bar), 0);
    EXPECT_EQ(store().getInt(Progress_Bar::kCountKey), 7);
    EXPECT_FALSE(photo(7));
    EXPECT_FALSE(globals.isLevelup);
    EXPECT_EQ(boardsPushed, 0);
}

// Whatever moment the process dies at, the saved file never holds a count without its photo, nor a full bar.
TEST_F(ProgressBarTest, ALevelUpIsSavedInOneTransaction) {
    // A file on disk lets a second Store read what a restarted game would find, apart from what
    // this process holds in memory.
    const std::string path = writable.path() / "store.db";
    store().open(path);
    std::vector<std::string> inconsistent;
    store().setObserver([&](std::string_view, const engine::Store::Value&) {
        engine::Store saved;
        saved.open(path);
        const int count = saved.getInt(Progress_Bar::kCountKey);
        // A count of 0 needs no photo. For a higher count only the newest photo, the one whose
        // number equals the count, is looked up.
        const bool photoSaved = count == 0 || saved.getBool(fmt::format(Progress_Bar::kPhotoKey, count));
        if (!photoSaved || saved.getInt(Progress_Bar::kPercentageKey) >= Progress_Bar::kFull) {
            inconsistent.push_back(
                fmt::format("count {} percentage {}", count, saved.getInt(Progress_Bar::kPercentageKey)));
        }
    });
    // 97 + 5 passes 100, so this one step changes the count, the photo and the percentage
    // together. The observer is set before the bar starts, so it is in place for the whole run.
    Progress_Bar& bar = start(97);
    bar.Update_Progress(5);
    // The observer refers to locals of this test, so it is removed before they go out of scope.
    store().setObserver({});
    EXPECT_THAT(inconsistent, testing::IsEmpty());

    // Closing and opening again makes the values below come from the file.
    store().close();
    store().open(path);
    EXPECT_EQ(store().getInt(Progress_Bar::kCountKey), 1);
    EXPECT_TRUE(photo(1));
    EXPECT_EQ(store().getInt(Progress_Bar::kPercentageKey), 0);
}

// The ninth trash pile fills the bar as its scene gives way: the photo stays earned, nothing blocks the
// touches, and the board comes in the next scene that has a bar.
TEST_F(ProgressBarTest, ABarThatFillsAsItsSceneGoesOwesTheBoardToTheNextBar) {
    // Both rounds fill the bar and replace its scene before the board's short delay is over. The
    // lines below reset what the first round left behind, the count included, so that each round
    // earns photo 1.
    for (bool transition : {true, false}) {
        SCOPED_TRACE(transition ? "through a transition" : "replaced at once");
        boardsPushed = 0;
        globals.isLevelup = false;
        store().setInt(Progress_Bar::kCountKey, 0);
        Progress_Bar& bar = start(99);
        bar.Update_Progress(1);
        engine::Scene* next = BarHost::createScene();
        director().replaceScene(transition ? TransitionRoundFade::create(1, next) : next);
        // In the transition round 0.3 s is longer than the board normally takes, yet the 1 s
        // transition is still running, so the board must hold back. The other round looks after
        // 0.1 s, before the new bar has had time to push it.
        play(transition ? 0.3 : 0.1);
        EXPECT_EQ(boardsPushed, 0) << "never over a transition, nor from a scene that has gone";
        if (transition) {
            EXPECT_FALSE(globals.isLevelup);
            play(0.8);
        }
        EXPECT_TRUE(photo(1));
        EXPECT_EQ(runningName(), "BarHost");
        // Now the new scene's bar pays the debt, although its own percentage did not fill.
        play(0.3);
        EXPECT_EQ(boardsPushed, 1);
        closeRewardBoard();
        play(0.1);
        EXPECT_FALSE(globals.isLevelup);
        // Ends this round's scene, so that the next round starts with a first scene of its own.
        director().shutDown();
    }
}

TEST_F(ProgressBarTest, WithoutABoardToShowThePhotoIsEarnedAndPlayGoesOn) {
    // An empty route stands for a board that cannot be made. The flag has to come down all the
    // same, or touches would stay blocked with no board to close.
    routes().rewardBoard = {};
    Progress_Bar& bar = start(99);
    bar.Update_Progress(1);
    play(0.3);
    EXPECT_TRUE(photo(1));
    EXPECT_FALSE(globals.isLevelup);
    EXPECT_EQ(runningName(), "BarHost");
}

TEST_F(ProgressBarTest, ABarLeftForAPlaceWithoutOneLeavesTouchesFree) {
    Progress_Bar& bar = start(99);
    bar.Update_Progress(2);
    director().replaceScene(TransitionRoundFade::create(1, engine::make<engine::Scene>("Town")));
    // 1.5 s outlasts both the transition and the usual wait for the board. The Town scene has no
    // bar, so the debt stays open.
    play(1.5);
    EXPECT_EQ(runningName(), "Town");
    EXPECT_FALSE(globals.isLevelup);
    EXPECT_EQ(boardsPushed, 0);
    // The next scene with a bar shows the board.
    director().replaceScene(BarHost::createScene());
    play(0.3);
    EXPECT_EQ(boardsPushed, 1);
}

}  // namespace
}  // namespace game
