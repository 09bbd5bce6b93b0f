/*
 * Launches the whole game against scratch files and looks at what start-up leaves in the store,
 * the globals, the director and the recorded host calls. A test may launch more than once: the
 * store lives on between launches, so the second one sees what the first and the test itself have
 * written. Other tests damage the store or the translation table beforehand, or send the app to
 * the background and back.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <regex>
#include <stdexcept>

#include "Classes/app/GameApp.h"
#include "Classes/app/Languages.h"
#include "Classes/app/demoClass.h"
#include "engine/skeleton/SkeletonNode.h"
#include "tests/app/AppFixture.h"

namespace game {
namespace {

using engine::store;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Counts the album's slots, 2 levels of 20, that hold the value. A slot that was never written
// reads as 7, so it cannot be mistaken for the -1 of an empty one.
int albumSlotsHolding(int value) {
    int count = 0;
    for (int level : {0, 1}) {
        for (int slot = 0; slot < 20; ++slot) {
            count += store().getInt(fmt::format("Saved_Album_Photo_{}_{}", slot, level), 7) == value;
        }
    }
    return count;
}

// Lists the skeleton flags that are stored as true; a flag that is stored as false is left out.
std::vector<std::string> flagsSet() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : store().values()) {
        if (key.starts_with("SkeletonDataFlag_") && store().getBool(key)) keys.push_back(key);
    }
    return keys;
}

struct StartUpTest : AppTest {
    // An empty but well-formed table, so that a launch finds one to parse; tests that need another
    // overwrite it.
    StartUpTest() { EXPECT_TRUE(engine::files().write("MultiLanguage.plist", "<plist><dict/></plist>")); }

    void launch() {
        // Ends the scenes of an earlier launch in the same test before the next one starts its
        // own.
        engine::director().shutDown();
        GameApp app;
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        // One step, so that the first scene is running and has made its own requests when the test
        // looks.
        engine::director().step(1.0 / 60);
    }
};

TEST_F(StartUpTest, FirstLaunchTakesTheDeviceLanguageAndPreparesTheAlbum) {
    recorder.language = "fr-CA";
    launch();

    EXPECT_EQ(globals.LanguageID, 19);
    EXPECT_EQ(recorder.calls.front(), "call_multilang 19");
    EXPECT_TRUE(store().getBool("IsAlbumSet"));
    EXPECT_EQ(albumSlotsHolding(-1), 40);
    EXPECT_THAT(flagsSet(), IsEmpty());
    EXPECT_EQ(store().getInt("SkeletonIndex"), 1);
    // The default is true, so this passes only if false was really stored; a missing key would
    // fail.
    EXPECT_FALSE(store().getBool("IsAppOpenFirsTime_Skeleton", true));
    EXPECT_EQ(store().getInt("SkeletonResetData"), 1000);
    EXPECT_EQ(demoClass::GetAdScaleRatio(), 1);
    EXPECT_EQ(store().getFloat("AdScaleRatio"), 1);
    EXPECT_TRUE(store().getBool("Ad_Gravity_Bottom"));
    EXPECT_TRUE(globals.isIphone5);
    EXPECT_EQ(globals.I5_Width, 110);
    ASSERT_TRUE(globals.towerPositions);
    ASSERT_NE(engine::director().getRunningScene(), nullptr);
    EXPECT_EQ(engine::director().getRunningScene()->getScaleY(), 1);

    // The tracker starts last before the first scene, whose own requests follow.
    const auto tracker = std::ranges::find_if(
        recorder.calls, [](const std::string& call) { return call.starts_with("setTrackerWithTrackingId"); });
    ASSERT_NE(tracker, recorder.calls.end());
    EXPECT_TRUE(std::regex_match(*tracker, std::regex("setTrackerWithTrackingId UA-[0-9]{8}-[0-9]")))
        << *tracker;
    // The language is told to the host once for the whole launch, not again by the first scene.
    EXPECT_EQ(std::ranges::count_if(
                  recorder.calls, [](const std::string& call) { return call.starts_with("call_multilang"); }),
              1);
}

TEST_F(StartUpTest, LaterLaunchesKeepPhotosAndTheChosenLanguageAndForgetTheCache) {
    launch();
    // One photo in slot 3 of level 1 leaves 39 of the 40 slots at -1, provided that the next
    // launch does not prepare the album anew.
    store().setInt("Saved_Album_Photo_3_1", 12);
    // What a previous run's cache left behind.
    store().setString("1000", "Final.atlas");
    store().setString("1001", "Duck.atlas");
    store().setBool("SkeletonDataFlag_Final.atlas", true);
    store().setBool("SkeletonDataFlag_Duck.atlas", true);
    // Names are stored under 1000 and 1001, so 1002 is the next free number.
    store().setInt("SkeletonResetData", 1002);
    store().setInt("SkeletonIndex", 3);
    store().setBool("IsLocalAppLanguage", true);
    store().setInt("MyMultiLanguageID", 26);
    recorder.language = "fr";
    // Drops the first launch's calls, so that front() below is the first call of the second
    // launch.
    recorder.calls.clear();

    launch();
    EXPECT_EQ(store().getInt("Saved_Album_Photo_3_1"), 12);
    EXPECT_EQ(albumSlotsHolding(-1), 39);
    EXPECT_THAT(flagsSet(), IsEmpty());
    // The next registration number has no name yet, so it leaves no flag behind.
    EXPECT_FALSE(store().values().contains("SkeletonDataFlag_"));
    EXPECT_EQ(store().getInt("SkeletonIndex"), 1);
    EXPECT_EQ(globals.LanguageID, 26);
    EXPECT_EQ(recorder.calls.front(), "call_multilang 26");
}

// A store damaged by hand or by an older build must neither crash nor stall the launch.
TEST_F(StartUpTest, DamagedStoreFallsBackToTheDevice) {
    // One below the first column, one just past the largest number used in these tests (54), and a
    // huge one. The same values stand in for the registration counter, where the last would mean
    // about a billion turns for a walk without a bound.
    for (const int damaged : {-1, 55, 1 << 30}) {
        store().setBool("IsLocalAppLanguage", true);
        store().setInt("MyMultiLanguageID", damaged);
        store().setInt("SkeletonResetData", damaged);
        store().setString("1000", "Final.atlas");
        recorder.language = "th";
        // The walk over the last run's registrations stops at the size of the cache's table; a walk without
        // end is stopped here.
        int writes = 0;
        store().setObserver([&writes](std::string_view, const engine::Store::Value&) {
            // Thrown from within a store write, this unwinds the launch, and EXPECT_NO_THROW
            // reports it as a failure rather than letting the test hang.
            if (++writes > 1000) throw std::runtime_error("the launch goes on writing");
        });
        EXPECT_NO_THROW(launch()) << damaged;
        // The observer refers to the local counter, so it must be gone before this turn of the
        // loop ends and the next one writes to the store.
        store().setObserver({});
        EXPECT_EQ(globals.LanguageID, 49) << damaged;
        EXPECT_EQ(store().getInt("SkeletonResetData"), 1000);
    }
}

TEST_F(StartUpTest, SkeletonNodesMadeAfterStartUpReadTheirRigOnce) {
    launch();
    ASSERT_TRUE(engine::files().write(
        "Duck.atlas", R"({"page": "d.png", "size": [4, 4], "regions": {"r": [0, 0, 4, 4]}})"));
    ASSERT_TRUE(engine::files().write("Duck.json", R"({"bones": [{"name": "root"}], "slots": [{"name": "body",
        "picture": "p", "pictures": [{"name": "p", "pieces": [{"bone": "root", "region": "r", "box": [0, 0, 4, 4]}]}]}]})"));
    const engine::Ref<engine::SkeletonNode> first(engine::SkeletonNode::create("Duck.json", "Duck.atlas"));
    // With the file deleted, the second node can only get its rig from memory; the equal addresses
    // below show that both nodes share one copy.
    std::filesystem::remove(folder.path() / "Duck.json");
    const engine::Ref<engine::SkeletonNode> second(engine::SkeletonNode::create("Duck.json", "Duck.atlas"));
    EXPECT_EQ(&first->data(), &second->data());
    EXPECT_EQ(second->data().slots.size(), 1);
}

TEST_F(StartUpTest, MissingTranslationsLeaveTheKeys) {
    // Replaces the fixture's table with text that does not parse. The launch must still succeed,
    // and the file is reported as missing although it exists.
    engine::files().write("MultiLanguage.plist", "not a property list");
    launch();
    EXPECT_STREQ(RuvoMultiLanguageString("COOKING"), "COOKING");
    EXPECT_THAT(missing, Contains("MultiLanguage.plist"));
}

TEST_F(StartUpTest, BackgroundMutesAndForegroundRestoresOnlyWhatIsSwitchedOn) {
    launch();
    // This object was never launched itself; the pausing and muting show in the shared director
    // and audio.
    GameApp app;
    struct Case {
        bool music, voices;
        float musicAfter, effectsAfter;
    };
    // Music follows isPlayBackground and effects follow isPlayVocal. With music off and voices on,
    // both volumes drop to 0 in the background, then music stays at 0 and effects return to 1.
    for (const Case& c : {Case{true, true, 1, 1}, Case{false, true, 0, 1}, Case{true, false, 1, 0}}) {
        globals.isPlayBackground = c.music;
        globals.isPlayVocal = c.voices;
        app.applicationDidEnterBackground();
        EXPECT_TRUE(engine::director().isPaused());
        EXPECT_EQ(engine::audio().musicVolume(), 0);
        EXPECT_EQ(engine::audio().effectsVolume(), 0);
        app.applicationWillEnterForeground();
        EXPECT_FALSE(engine::director().isPaused());
        EXPECT_EQ(engine::audio().musicVolume(), c.musicAfter);
        EXPECT_EQ(engine::audio().effectsVolume(), c.effectsAfter);
    }
}

}  // namespace
}  // namespace game
