// A child's tour of the menus by touches alone: splash, title, the gear's buttons, a language that outlives a
// restart, the town scrolled to both ends, the reward board with a photo that stays where it was dropped,
// and the way back from each screen.
#include <algorithm>
#include <cmath>

#include "engine/storage/TempFolder.h"
#include "tests/menus/MenusFixture.h"

namespace game {
namespace {

using playtest::Playtest;
using testing::Contains;

TEST_F(MenusTest, TheSplashGivesWayToTheTitleAfterAFifthOfASecondWhateverTheBackKeySays) {
    Playtest game;
    EXPECT_EQ(game.sceneName(), "SplashActivity");
    game.back();
    toTitle(game);
    const auto scenes = game.events("scene");
    ASSERT_GE(scenes.size(), 2u);
    EXPECT_EQ(scenes[0]["name"], "SplashActivity");
    EXPECT_EQ(scenes[1]["name"], "MainScreen");
    EXPECT_NEAR(scenes[1]["t"].get<double>(), 0.2, 0.02);
}

TEST_F(MenusTest, TheGearUnfoldsMusicVoiceAndShareAndEachOneWorks) {
    Playtest game;
    toTitle(game);
    game.tap("Setting_1.png");
    game.wait(0.8);
    game.tap("Setting_3.png");
    game.wait(0.5);
    EXPECT_TRUE(game.find("Setting_33.png")) << "music is off";
    game.tap("Setting_4.png");
    game.wait(0.5);
    EXPECT_TRUE(game.find("Setting_44.png")) << "voices are off";
    game.tap("Setting_5.png");
    EXPECT_TRUE(game.waitFor("host", {{"method", "SaveImageAndroidJNI"}}, 1));
    // The gear folds the three away again.
    game.wait(2.5);
    game.tap("Setting_1.png");
    game.wait(0.8);
    EXPECT_EQ(game.find("Setting_33.png")->box.centre(), game.find("Setting_1.png")->box.centre());
}

TEST_F(MenusTest, AChosenLanguageRebuildsTheTitleAndIsStillInForceAfterARestart) {
    const engine::TempFolder data;
    playtest::Options options;
    options.dataFolder = data.path();
    {
        Playtest game(options);
        toTitle(game);
        game.tap("Mainscreen_multy.png");
        ASSERT_TRUE(game.waitForNode("Language_8.png", 1));
        // Behind the pop-up the title screen's own buttons hear nothing.
        game.tap(squeezed({703, 118}, kTitleSqueeze));
        EXPECT_EQ(game.sceneName(), "MainScreen");
        game.tap("Language_8.png");
        ASSERT_TRUE(game.waitFor("store", {{"key", "MyMultiLanguageID"}, {"value", 2}}, 1));
        arrive(game, "MainScreen", 0.5);
        EXPECT_TRUE(game.find("Mainscreen_Title_2.png"));
        EXPECT_THAT(game.events("missing"), testing::IsEmpty());
    }
    Playtest again(options);
    toTitle(again);
    EXPECT_TRUE(again.find("Mainscreen_Title_2.png"));
    // The host hears the stored language at launch.
    EXPECT_EQ(again.events("host").front(),
              (playtest::Event{{"t", 0.0}, {"event", "host"}, {"method", "call_multilang"}, {"arg", "2"}}));
}

// A Back in the frames between a choice and the new title screen must not leave the old language showing.
TEST_F(MenusTest, BackRightAfterAChoiceStillBringsTheTitleInTheChosenLanguage) {
    for (const bool overTown : {false, true}) {
        Playtest game;
        toTitle(game);
        if (overTown) toTown(game);
        game.tap("Mainscreen_multy.png");
        ASSERT_TRUE(game.waitForNode("Language_8.png", 1));
        game.tap("Language_8.png");
        game.back();
        ASSERT_TRUE(game.waitFor("scene", {{"name", "MainScreen"}}, 2)) << (overTown ? "town" : "title");
        EXPECT_TRUE(game.find("Mainscreen_Title_2.png"));
        EXPECT_EQ(game.keys()["MyMultiLanguageID"], 2);
    }
}

TEST_F(MenusTest, ThePopUpClosesByItsButtonOrByBackAndTheTitleStays) {
    Playtest game;
    toTitle(game);
    game.tap("Mainscreen_multy.png");
    ASSERT_TRUE(game.waitForNode("PopUp_Close.png", 1));
    game.tap("PopUp_Close.png");
    game.wait(0.1);
    EXPECT_FALSE(game.find("Language_0.png"));
    game.wait(1.5);
    game.tap("Mainscreen_multy.png");
    ASSERT_TRUE(game.waitForNode("Language_0.png", 1));
    game.back();
    EXPECT_FALSE(game.find("Language_0.png"));
    // With nothing to close, Back leaves the game on its title screen for the host to decide.
    game.back();
    game.wait(1.5);
    EXPECT_EQ(game.sceneName(), "MainScreen");
    EXPECT_TRUE(game.waitFor("host", {{"method", "getInstance"}}, 0));
}

TEST_F(MenusTest, TheStreetScrollsToBothEndsAndStopsThere) {
    Playtest game;
    toTitle(game);
    toTown(game);
    EXPECT_FLOAT_EQ(streetX(game), kHomeView);
    for (int drag = 0; drag < 4; ++drag) game.drag({950, 300}, {50, 300}, 0.3);
    EXPECT_FLOAT_EQ(streetX(game), kFarEndView);
    EXPECT_TRUE(game.find("LevelScreen_Trash_building.png")->box.intersects({0, 0, 1024, 768}));
    for (int drag = 0; drag < 4; ++drag) game.drag({50, 300}, {950, 300}, 0.3);
    EXPECT_FLOAT_EQ(streetX(game), kHomeView);
}

// The first visit glides in from the far end itself, where the monsters and their signs show whole, not from
// beyond it, where a drag never reaches and the trash monster is cut by the window's edge.
TEST_F(MenusTest, TheFirstVisitGlidesInFromTheFarEndThatADragReaches) {
    Playtest game;
    toTitle(game);
    game.tap("Mainscreen_play.png");
    float farthest = kHomeView;
    game.waitUntil(
        [&] {
            const float x = streetX(game);
            if (!std::isnan(x)) farthest = std::min(farthest, x);
            return false;
        },
        4);
    EXPECT_FLOAT_EQ(farthest, kFarEndView);
    EXPECT_FLOAT_EQ(streetX(game), kHomeView);
}

TEST_F(MenusTest, TheTownRemembersItsStreetAcrossALevelButNotAcrossTheTitle) {
    Playtest game(withSaved({{"First_time_Photo", true}}));
    toTitle(game);
    toTown(game);
    game.drag({800, 300}, {400, 300}, 0.3);
    const float scrolled = streetX(game);
    EXPECT_LT(scrolled, kHomeView - 100);
    game.tap("LevelScreen_mailbox.png");
    arrive(game, "Mail_Box", 1.1);
    game.back();
    arrive(game, "LevelScreen", 3.1);
    EXPECT_NEAR(streetX(game), scrolled, 1);
    game.tap("LevelScreen_home.png");
    arrive(game, "MainScreen", 4.3);
    toTown(game);
    EXPECT_FLOAT_EQ(streetX(game), kHomeView);
    // Every picture, rig and sound that the title, the town and the board name is there.
    EXPECT_THAT(game.events("missing"), testing::IsEmpty());
}

TEST_F(MenusTest, TheTownLeadsHomeByItsButtonAndByBackWhichClosesThePopUpFirst) {
    Playtest game;
    toTitle(game);
    toTown(game);
    game.tap("Mainscreen_multy.png");
    ASSERT_TRUE(game.waitForNode("Language_0.png", 1));
    game.back();
    EXPECT_FALSE(game.find("Language_0.png"));
    EXPECT_EQ(game.sceneName(), "LevelScreen");
    game.back();
    arrive(game, "MainScreen", 4.3);
    toTown(game);
    game.tap("LevelScreen_home.png");
    arrive(game, "MainScreen", 0);
}

TEST_F(MenusTest, AnEarnedPhotoDraggedOnTheBoardIsFoundThereAgain) {
    Playtest game(withSaved({{"Reward_Photo_1", true}}));
    toTitle(game);
    toTown(game);
    game.drag({800, 300}, {400, 300}, 0.3);
    game.tap("LevelScreen_mailbox.png");
    arrive(game, "Mail_Box", 1.1);
    // The first visit stands the photos in a column, the earned one in colour.
    EXPECT_TRUE(game.find("Mailbox_photo1.png"));
    EXPECT_FALSE(game.find("Mailbox_photo2.png"));
    EXPECT_TRUE(game.find("Mailbox_Grayphoto2.png"));
    const engine::Vec2 drop = squeezed({300, 200}, kBoardSqueeze);
    game.drag("Mailbox_photo1.png", drop);
    EXPECT_NEAR(game.keys()["Reward_Photo1_POSX"].get<double>(), 300, 0.5);
    EXPECT_NEAR(game.keys()["Reward_Photo1_POSY"].get<double>(), 200, 0.5);
    // A grey photo stays put.
    const engine::Rect grey = game.find("Mailbox_Grayphoto2.png")->box;
    game.drag("Mailbox_Grayphoto2.png", drop);
    EXPECT_EQ(game.find("Mailbox_Grayphoto2.png")->box, grey);

    game.tap("Setting_2.png");
    arrive(game, "LevelScreen", 3.1);
    game.tap("LevelScreen_mailbox.png");
    arrive(game, "Mail_Box", 1.1);
    const engine::Rect photo = game.find("Mailbox_photo1.png")->box;
    EXPECT_NEAR(photo.centre().x, drop.x, 1);
    EXPECT_NEAR(photo.centre().y, drop.y, 1);
    // Two quick Backs make one way home.
    const std::size_t since = game.events().size();
    game.back();
    game.wait(0.5);
    game.back();
    game.wait(3);
    EXPECT_EQ(game.events("scene", since).size(), 1u);
    EXPECT_EQ(game.sceneName(), "LevelScreen");
}

}  // namespace
}  // namespace game
