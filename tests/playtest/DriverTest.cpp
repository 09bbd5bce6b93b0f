/*
 * Runs a small test game through the playtest driver, by script lines and by direct calls, and
 * checks the events, frame counts, stored keys and pixels that come out. The fixture writes the
 * game's assets to a temporary folder and owns the transcript stream, options() ties both to a
 * run, and start() launches the game. What the game does is then read from the transcript through
 * lines() and summary(), or from the driver itself. Time goes in frames of a sixtieth of a second,
 * so exact times and frame counts can be expected.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <sstream>

#include "engine/core/Log.h"
#include "engine/storage/TempFolder.h"
#include "tests/playtest/TestGame.h"
#include "tools/playtest/Driver.h"

namespace playtest {
namespace {

using testgame::kButton;
using testing::ElementsAre;
using testing::HasSubstr;

struct DriverTest : testing::Test {
    DriverTest() { testgame::writeAssets(assets.path()); }

    // The options hold a bare pointer to the fixture's stream. A driver that is local to a test
    // ends before the fixture does, so the pointer stays good for the whole run. The fixed seed
    // keeps the random numbers the same from run to run.
    Options options(std::uint32_t seed = 7) {
        return {.assetFolder = assets.path(), .seed = seed, .transcript = &transcript};
    }
    Driver start(Options chosen) {
        return Driver([] { return std::make_unique<testgame::TestApp>(); }, std::move(chosen));
    }
    Driver start() { return start(options()); }

    // The transcript's lines, read back.
    std::vector<Event> lines() const {
        std::vector<Event> read;
        std::istringstream text(transcript.str());
        for (std::string line; std::getline(text, line);) read.push_back(Event::parse(line));
        return read;
    }

    engine::TempFolder assets;
    std::ostringstream transcript;
};

// "t event fields" for each line. The random number's value is the business of the test of seeds.
std::vector<std::string> summary(const std::vector<Event>& events) {
    std::vector<std::string> lines;
    for (const Event& event : events) {
        // A copy, because the time and the event's name are erased from it and then still read
        // from the original.
        Event fields = event;
        fields.erase("t");
        fields.erase("event");
        if (fields.value("key", "") == "Luck") fields.erase("value");
        lines.push_back(fmt::format("{} {} {}", event["t"].get<double>(), event["event"].get<std::string>(),
                                    fields.dump()));
    }
    return lines;
}

TEST_F(DriverTest, ReportsWhatTheGameDoesInOrderWithItsTime) {
    Driver game = start();
    // Half a second is 30 frames, and down, up and back take one more each, which makes 33. What a
    // command causes is stamped with the time before its own frame and its ok with the time after:
    // the touch at 0.5 is answered at 31/60, rounded to 0.517. The remark and the empty line get
    // no answer.
    game.run("wait 0.5\n# the button\ndown 262.4 300\n\nup 262.4 300\nback\n");
    EXPECT_THAT(summary(lines()),
                ElementsAre("0 host {\"method\":\"showMessageBox\",\"arg\":[\"Hi\",\"there\"]}",
                            "0 missing {\"name\":\"Nowhere.png\"}",  //
                            "0 scene {\"name\":\"ButtonLayer\"}",    //
                            "0.5 ok {}",                             //
                            "0.5 effect {\"file\":\"b.wav\",\"loop\":false}",
                            "0.5 store {\"key\":\"Touches\",\"value\":1}", "0.5 store {\"key\":\"Luck\"}",
                            "0.5 store {\"key\":\"Last_X\",\"value\":262.4}",
                            "0.5 host {\"method\":\"touched\",\"arg\":[262,300]}",  //
                            "0.517 ok {}",                                          //
                            "0.517 music {\"file\":\"a.wav\",\"loop\":true}",
                            "0.517 scene {\"name\":\"Second\"}",  //
                            "0.533 ok {}",                        //
                            "0.533 missing {\"name\":\"Nowhere.png\"}",
                            "0.533 scene {\"name\":\"ButtonLayer\"}",  //
                            "0.55 ok {}"));
    EXPECT_EQ(game.frame(), 33);
    EXPECT_THAT(game.scenes(), ElementsAre("ButtonLayer", "Second", "ButtonLayer"));
    EXPECT_EQ(game.events("store").size(), 3);
}

TEST_F(DriverTest, StopsAtALineThatItCannotRead) {
    Driver game = start();
    std::istringstream script("wait 1\ndown 1 2\nfly away\nwait 1\n");
    std::ostringstream errors;
    EXPECT_EQ(play(game, script, errors), 2);
    EXPECT_EQ(errors.str(), "playtest: line 3: no such command: \"fly\"\n");
    // 60 frames for the wait and one for the touch. The unreadable third line ends the script, so
    // the last wait adds nothing.
    EXPECT_EQ(game.frame(), 61);

    // A script that failed leaves the game running and fit for another one.
    std::istringstream fine("wait 1\n");
    EXPECT_EQ(play(game, fine, errors), 0);
}

TEST_F(DriverTest, ListsTheNodesWhereTheyAreInTheWindow) {
    Driver game = start();
    const Event answer = *game.command("nodes");
    ASSERT_EQ(answer["event"], "ok");
    const auto& nodes = answer["nodes"];
    // The checks below go by index, so a node added to the test game shifts those that come after
    // it in drawing order.
    ASSERT_EQ(nodes.size(), 9);
    EXPECT_EQ(nodes[0].dump(),
              R"({"kind":"other","file":"","box":[102.4,0.0,819.2,768.0],"shown":true,"opacity":255})");
    // Squeezed about the middle: 512 + 0.8 (200 - 32 - 512), and 64 wide becomes 51.2.
    EXPECT_EQ(
        nodes[1].dump(),
        R"({"kind":"sprite","file":"Button.png","box":[236.8,284.0,51.2,32.0],"shown":true,"opacity":255})");
    EXPECT_EQ(nodes[2]["shown"], false);   // The hidden frame,
    EXPECT_EQ(nodes[3]["kind"], "label");  // and its label.
    EXPECT_EQ(nodes[3]["text"], "Hello");
    EXPECT_EQ(nodes[3]["shown"], false);
    EXPECT_EQ(nodes[4]["kind"], "other");  // The menu.
    EXPECT_EQ(
        nodes[5].dump(),
        R"({"kind":"menu-item","file":"Item.png","box":[814.4,690.0,16.0,20.0],"shown":true,"opacity":128})");
    EXPECT_EQ(nodes[6]["file"], "");
    EXPECT_EQ(
        nodes[7].dump(),
        R"({"kind":"skeleton","file":"Girl.json","box":[512.0,100.0,0.0,0.0],"shown":true,"opacity":255,)"
        R"("slots":["head","arm"]})");
    EXPECT_EQ(nodes[8]["kind"], "particles");
    EXPECT_EQ(nodes[8]["file"], "Sparkles.plist");

    ASSERT_TRUE(game.find("Item.png"));
    EXPECT_EQ(game.find("Item.png")->kind, engine::NodeDescription::Kind::kMenuItem);
    EXPECT_FALSE(game.find("Nowhere.png"));
}

TEST_F(DriverTest, TapsANodeByItsPictureAndWaitsForWhatFollows) {
    Driver game = start();
    game.tap("Button.png");
    ASSERT_TRUE(game.waitFor("scene", {{"name", "Second"}}));
    EXPECT_EQ(game.sceneName(), "Second");
    // A picture that is not on the screen makes the tap throw, with the current scene named in the
    // message. It costs no frame: the 32 counted below are two for the first tap and 30 for the
    // half second's wait.
    EXPECT_THAT([&] { game.tap("Button.png"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("Second")));

    // Each wait reads on from the last match, so the first screen's launch does not count again.
    EXPECT_FALSE(game.waitFor("scene", {{"name", "ButtonLayer"}}, 0.5));
    EXPECT_EQ(game.frame(), 32);
    EXPECT_FALSE(game.waitForNode("Button.png", 0.25));
    game.back();
    // A wait of no length still finds what has been reported already, here the scene that Back
    // brought up.
    EXPECT_TRUE(game.waitFor("scene", {{"name", "ButtonLayer"}}, 0));
    EXPECT_EQ(game.waitForNode("Button.png", 0)->box.centre(), kButton);

    game.drag("Button.png", {600, 500}, 0.25);
    EXPECT_EQ(game.events("host").back()["arg"], Event({262, 300}));
    // After the 32 come 15 for the quarter second's wait, one for Back, then the drag: one for
    // down, 15 for the moves and one for up.
    EXPECT_EQ(game.frame(), 32 + 15 + 1 + 1 + 15 + 1);
    // The finger went down on the button but lifted away from it, which does not open the second
    // scene.
    EXPECT_EQ(game.sceneName(), "ButtonLayer");
}

TEST_F(DriverTest, WithoutMultiTouchASecondFingerGoesUnheardUntilItLifts) {
    Driver game = start();
    game.run("down 600 600 0\ndown 100 100 1\nup 100 100 1\nup 600 600 0\n");
    EXPECT_EQ(game.keys()["Touches"], 2);

    game::host().call({.receiver = game::HostCall::Receiver::SurfaceView, .method = "multitouchoff"});
    // Finger 1 lands while finger 0 is down, so it is dropped, and its later move and lift on the
    // button stay unheard although finger 0 has gone by then. Only the first finger's touch is
    // counted, from 2 to 3.
    game.run("down 600 600 0\ndown 262.4 300 1\nup 600 600 0\nmove 262.4 300 1\nup 262.4 300 1\n");
    EXPECT_EQ(game.keys()["Touches"], 3);
    EXPECT_EQ(game.sceneName(), "ButtonLayer");
    game.run("down 262.4 300 1\nup 262.4 300 1\n");
    EXPECT_EQ(game.sceneName(), "Second");
}

TEST_F(DriverTest, TouchesStayInsideTheWindow) {
    Driver game = start();
    game.run("down 2000 -50\nup 2000 -50\ndown -1 900\n");
    // Index 0 is the message box that the game shows at launch, so the touches begin at 1.
    EXPECT_EQ(game.events("host")[1]["arg"], Event({1024, 0}));
    EXPECT_EQ(game.events("host")[2]["arg"], Event({0, 768}));
}

TEST_F(DriverTest, StoredValuesArrangedInOneRunAreThereAtTheNextLaunch) {
    engine::TempFolder data;
    Options chosen = options();
    chosen.dataFolder = data.path();
    {
        Driver game = start(chosen);
        game.run("set Player \"Ann Lee\"\nset Scale 0.9\nset Music true\nset Level 3\n");
        // Values set by the script are arrangements, not deeds of the game, so they make no store
        // event.
        EXPECT_TRUE(game.events("store").empty());
    }
    {
        Driver game = start(chosen);
        EXPECT_EQ(dynamic_cast<testgame::TestApp&>(game.application()).levelAtLaunch, 3);
        EXPECT_EQ(game.keys().dump(), R"({"Level":3,"Music":true,"Player":"Ann Lee","Scale":0.9})");
        game.tap(kButton);
        EXPECT_EQ(game.keys()["Touches"], 1);
        EXPECT_EQ(game.command("keys")->at("keys"), game.keys());
    }
    // Or in one go, before the launch.
    chosen.saved = {{"Level", 4}};
    Driver game = start(chosen);
    EXPECT_EQ(dynamic_cast<testgame::TestApp&>(game.application()).levelAtLaunch, 4);
    EXPECT_EQ(game.events("store").size(), 0);
}

TEST_F(DriverTest, ARelativeDataFolderIsTakenFromWhereTheRunStarts) {
    // The name is borrowed from the temporary folder to keep it apart from others, but the folder
    // itself lies in the working directory. No TempFolder clears it away, hence the remove_all at
    // the end.
    const std::filesystem::path relative = assets.path().filename().string() + "-data";
    Options chosen = options();
    chosen.dataFolder = relative;
    {
        Driver game = start(chosen);
        game.set("Level", 2);
        EXPECT_EQ(engine::files().writablePath("Photo.png"),
                  std::filesystem::absolute(relative / "Photo.png"));
    }
    EXPECT_TRUE(std::filesystem::exists(relative / kStoreFile));
    std::filesystem::remove_all(relative);
}

TEST_F(DriverTest, PathsInTheDataFolderAreReportedWithinIt) {
    Driver game = start();
    // The full path differs from run to run, so it would make transcripts differ too. It is sent
    // through a host call, a missing report and a stored string, and must come out of each without
    // its folder.
    const std::string photo = engine::files().writablePath("Photo.png");
    game::host().call({.receiver = game::HostCall::Receiver::Bridge,
                       .method = "SaveImageToGallery",
                       .arguments = {photo, "Photo.png", 3}});
    engine::reportMissing(photo);
    engine::store().setString("Album_Photo", photo);
    EXPECT_EQ(game.events("host").back()["arg"], Event({"Photo.png", "Photo.png", 3}));
    EXPECT_EQ(game.events("missing").back()["name"], "Photo.png");
    EXPECT_EQ(game.events("store").back()["value"], "Photo.png");
    EXPECT_EQ(game.keys()["Album_Photo"], "Photo.png");
}

TEST_F(DriverTest, HandsTheHostsCallsToTheGame) {
    // Declared before the driver, whose banner callback refers to it, so that it outlives the
    // game.
    std::vector<std::string> banners;
    Options chosen = options();
    chosen.banner = [&](std::string_view text) { banners.emplace_back(text); };
    chosen.language = "pt-BR";
    Driver game = start(chosen);
    EXPECT_EQ(game::host().languageCode(), "pt");
    EXPECT_EQ(engine::device().languageCode, "pt");
    game.run("wait 1\nbackground\nwait 2\nforeground\nbanner 89\nwait 1\n");
    EXPECT_THAT(dynamic_cast<testgame::TestApp&>(game.application()).heard,
                ElementsAre("background", "foreground"));
    EXPECT_THAT(banners, ElementsAre("89"));
    // Off the screen, time passes for the player but not for the game.
    EXPECT_EQ(game.frame(), 240);
    EXPECT_NEAR(engine::director().clock().seconds(), 2, 1e-9);
}

TEST_F(DriverTest, AGameThatRefusesToLaunchLeavesTheEngineClosed) {
    struct Refusing : testgame::TestApp {
        bool applicationDidFinishLaunching() override { return false; }
    };
    EXPECT_THAT([&] { Driver([] { return std::make_unique<Refusing>(); }, options()); },
                testing::ThrowsMessage<std::runtime_error>("the game did not launch"));
    const std::string before = transcript.str();
    // After the failed launch these two calls must reach no transcript: a listener left behind by
    // the driver would write to it here.
    engine::store().setInt("Touches", 1);
    engine::reportMissing("Nowhere.png");
    EXPECT_EQ(transcript.str(), before);
    // A normal launch right afterwards shows that the failed one left nothing in its way.
    EXPECT_EQ(start().events("scene").size(), 1);
}

TEST_F(DriverTest, ShotIsThePictureOfTheFrame) {
    Driver game = start();
    const std::string file = (assets.path() / "shot.png").string();
    EXPECT_EQ(game.command("shot " + file)->at("file"), file);
    const std::optional<engine::Image> shot = engine::decodePng(*engine::files().read(file));
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width, 1280);
    ASSERT_EQ(shot->height, 768);
    // 1.25 pixels a unit across, rows from the top: the button's middle (262.4, 300) is at (328, 468).
    EXPECT_EQ(shot->at(328, 468), testgame::kRed);
    EXPECT_EQ(shot->at(297, 468), testgame::kRed);  // Its left edge is at 236.8 units, pixel 296.
    EXPECT_EQ(shot->at(290, 468), (engine::Color{0, 0, 0, 255}));
    // The item, half seen over black.
    const engine::Color item = shot->at(1028, 68);
    EXPECT_EQ(item.r + item.g, 0);
    EXPECT_NEAR(item.b, 128, 2);
}

TEST_F(DriverTest, TheSameSeedAndScriptGiveTheSameOutput) {
    const std::string script =
        "down 262.4 300\nup 262.4 300\nback\nwait 0.5\ndown 100 100 1\nup 120 100 1\nnodes\nkeys\n";
    const auto transcriptOf = [&](std::uint32_t seed, bool draw) {
        // The runs share the fixture's stream, so it is emptied first to hold one run alone.
        transcript.str("");
        Options chosen = options(seed);
        chosen.drawEveryFrame = draw;
        // The driver is a temporary that ends with this statement, so the transcript is complete
        // when it is read.
        start(chosen).run(script);
        return transcript.str();
    };
    const std::string first = transcriptOf(7, false);
    EXPECT_EQ(transcriptOf(7, false), first);
    // Drawing must not touch anything that the game's course depends on, such as the random
    // numbers.
    EXPECT_EQ(transcriptOf(7, true), first);
    // The touch stores a random number under Luck, which is where another seed shows.
    EXPECT_NE(transcriptOf(8, false), first);
}

}  // namespace
}  // namespace playtest
