// Every scene played roughly before it is played properly: a seeded child taps, drags, grabs the tools, has
// its touches cancelled, sends the game away and back and calls the banner, and then ordinary play still
// finishes the scene, with each step counted once on the bar. The round's seed and length come from
// QUILLORA_ROUGH_SEED and QUILLORA_ROUGH_SECONDS when they are set, so that a failing round can be replayed.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "Classes/app/Globals.h"
#include "Classes/cooking/CookingPlayarea.h"
#include "Classes/kit/Routes.h"
#include "Classes/slicing/CookingView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transition.h"
#include "tests/game/RoughChild.h"
#include "tests/support/play/Play.h"
#include "tools/playtest/Playtest.h"

namespace game {
namespace {

using engine::Vec2;
using play::onScreen;
using playtest::Playtest;

// The ways out of a level: home, and the next button once it has come out.
const std::vector<std::string> kWaysOut{"Setting_2.png", "Setting_6.png"};

class RoughPlay : public testing::Test {
protected:
    ~RoughPlay() override { resetRoutes(); }

    static playtest::Options options(std::uint32_t seed) {
        playtest::Options options;
        options.seed = seed;
        return options;
    }

    // The child's round, after which the banner goes away and the tools it let go are given the time to go
    // home, so that ordinary play takes the scene at the window's full height.
    void rough(const Round& round, double seconds) {
        const std::string scene = game.sceneName();
        const bool stayed = child.play(seconds, round);
        EXPECT_TRUE(stayed || (!round.next.empty() && game.sceneName() == round.next))
            << "seed " << seed << ": the child left " << scene << " for " << game.sceneName() << " after\n"
            << child.log();
        game.banner("99");
        game.wait(1);
        EXPECT_THAT(game.events("missing"), testing::IsEmpty()) << "seed " << seed << " in " << scene;
    }

    void arrive(const std::string& scene, double settle, double within = 15) {
        ASSERT_TRUE(game.waitFor("scene", {{"name", scene}}, within))
            << "seed " << seed << ": never reached " << scene << " after\n"
            << child.log();
        game.wait(settle);
    }

    bool said(const std::string& line, std::size_t since) const {
        const auto effects = game.events("effect", since);
        return std::ranges::any_of(effects,
                                   [&](const playtest::Event& event) { return event["file"] == line; });
    }

    std::string scenesSince(std::size_t since) const {
        std::string names;
        for (const auto& event : game.events("scene", since))
            names +=
                fmt::format("{} at {:.3f}, ", event["name"].get<std::string>(), event["t"].get<double>());
        return names;
    }

    // The language pop-up, if the child left it open, closes by its own button.
    void closePopUp() {
        if (const auto close = game.find("PopUp_Close.png"); close && close->shown)
            game.tap(close->box.centre());
        game.wait(1.5);
    }

    void toTown() { play::toTown(game); }

    std::uint32_t seed = roundSeed();
    double seconds = roundSeconds();
    Playtest game{options(seed)};
    RoughChild child{game, seed};
};

TEST_F(RoughPlay, TheMenusTakeItAndStillLeadOn) {
    // The splash is over in a fifth of a second, whatever the child does.
    child.play(1, {.backStays = true});
    arrive("MainScreen", 4.3, 1);

    const Round title{.tools = {"Setting_*", "Mainscreen_multy.png", "Language_*", "PopUp_Close.png"},
                      .keepOff = {"Mainscreen_play.png"},
                      .backStays = true};
    rough(title, seconds);
    closePopUp();
    // A language chosen late has rebuilt the title, whose play button grows in before it answers.
    const double rebuilt = game.events("scene").back()["t"].get<double>();
    game.wait(std::max(0.0, rebuilt + 4.3 - game.seconds()));
    game.tap("Mainscreen_play.png");
    arrive("LevelScreen", 3.1, 3);

    // Every house leads to the town again, so that the child's taps keep it there.
    for (auto& level : routes().levels) level = [] { return townScene(); };
    // A language chosen here leads to the title, as home does.
    rough({.tools = {"LevelScreen_*", "Mainscreen_multy.png", "PopUp_Close.png"},
           .keepOff = {"LevelScreen_home.png", "Language_*"}},
          seconds);
    resetRoutes();
    closePopUp();
    play::tapHouse(game, play::kBathHouse);
    arrive("BathView", 0, 3);
}

// The same seed plays the same round, the child's choices and the game's answers event for event, and
// another seed plays another.
TEST(RoughChildTest, TheSameSeedPlaysTheSameRound) {
    const auto round = [](std::uint32_t seed) {
        playtest::Options options;
        options.seed = seed;
        Playtest game(options);
        RoughChild child(game, seed);
        game.waitFor("scene", {{"name", "MainScreen"}});
        game.wait(4.3);
        child.play(3, {.tools = {"Setting_*", "Mainscreen_multy.png", "Language_*"}, .backStays = true});
        return std::pair{game.events(), child.log()};
    };
    const auto first = round(roundSeed());
    EXPECT_EQ(round(roundSeed()), first);
    EXPECT_NE(round(roundSeed() + 1).second, first.second);
    resetRoutes();
}

// A level whose bar is full when it first comes on top, so that the board is pushed over it.
class FullBarLevel : public engine::Layer {
    void onSceneStarted() override {
        if (pushed_) return;
        pushed_ = true;
        globals.isLevelup = true;
        engine::director().pushScene(rewardBoardScene());
    }
    bool pushed_ = false;
};

TEST_F(RoughPlay, TheRewardBoardTakesItAndItsNextButtonStillLeadsBack) {
    routes().levels[1] = [] {
        auto* scene = engine::make<engine::Scene>("FullBarLevel");
        scene->addChild(engine::make<FullBarLevel>());
        return scene;
    };
    toTown();
    play::tapHouse(game, play::kBathHouse);
    arrive("Mail_Box", 1.1, 3);
    rough({.tools = {"MailBox_*"}, .keepOff = {"Setting_6.png"}}, seconds);

    const auto nodes = game.nodes();
    const auto next = std::ranges::find_if(nodes, [](const playtest::NodeInfo& node) {
        return node.kind == engine::NodeDescription::Kind::kSprite && node.file == "Setting_6.png";
    });
    ASSERT_NE(next, nodes.end());
    const std::size_t since = game.events().size();
    game.tap(next->box.centre());
    game.wait(1);
    EXPECT_THAT(game.scenes(), testing::Contains("FullBarLevel"));
    EXPECT_EQ(game.events("scene", since).size(), 1u) << "seed " << seed;
    EXPECT_EQ(game.sceneName(), "FullBarLevel");
    EXPECT_FALSE(globals.isLevelup);
}

// Ordinary play of the bath after the child's rounds: each step is taken unless the child has already
// finished it, so that what the child did is kept and nothing is done twice.
class RoughBath : public RoughPlay {
protected:
    std::optional<Vec2> middleOf(const std::string& file) const { return play::middleOf(game, file); }
    // A step that the child finished in its round may still hold input off for a moment.
    void ready() {
        game.waitUntil([] { return engine::director().dispatcher().isEnabled(); }, 3);
    }
    void pourBubbleBath() {
        if (said("POP THE BUBBLE .mp3", scene)) return;
        ready();
        const auto bottle = middleOf("Bathview_Bottle2.png");
        ASSERT_TRUE(bottle) << "seed " << seed << ": the bottle is gone\n" << child.log();
        game.down(*bottle);
        game.move(onScreen({550, 260}));
        ASSERT_TRUE(game.waitFor("effect", {{"file", "POP THE BUBBLE .mp3"}}, 4)) << "seed " << seed;
        game.up(onScreen({550, 260}));
        game.wait(1.6);
    }

    void popBubbles() {
        ready();
        for (int tries = 0; tries < 60 && !said("ITS TIME TO WASH MY HAIR .mp3", scene); ++tries) {
            const auto home = game.find("Setting_2.png");
            const auto nodes = game.nodes();
            const auto bubble = std::ranges::find_if(nodes, [&](const playtest::NodeInfo& node) {
                return node.shown && node.file == "Bathview1_Blastbubble_1.png" &&
                       engine::Rect{0, 0, 1024, 768}.contains(node.box.centre()) &&
                       !(home && home->box.intersects(node.box));
            });
            if (bubble != nodes.end()) game.tap(bubble->box.centre());
            game.wait(0.35);
        }
        ASSERT_TRUE(said("ITS TIME TO WASH MY HAIR .mp3", scene)) << "seed " << seed;
        game.wait(1.3);
    }

    void shower(std::span<const Vec2> spots, const std::string& doneLine) {
        if (said(doneLine, scene)) return;
        ready();
        play::bath::shower(game, tally, spots, doneLine);
    }

    void pourShampoo() {
        if (said("APPLY IT EVENLY .mp3", scene) || game.find("bathview_hand2.png")) return;
        ready();
        const auto bottle = middleOf("bathview2_bottle_bubb2.png");
        ASSERT_TRUE(bottle) << "seed " << seed;
        game.down(*bottle);
        play::rub(game, onScreen({433, 397}), 60);
        ASSERT_TRUE(game.waitForNode("bathview_hand2.png", 2)) << "seed " << seed;
        game.up(onScreen({433, 397}));
        game.wait(1.6);
    }

    void foamHair() {
        if (said("IT;S TIME TO WASH THE SHAMPOO .mp3", scene)) return;
        ready();
        const auto hand = middleOf("bathview_hand2.png");
        ASSERT_TRUE(hand) << "seed " << seed;
        game.down(*hand);
        for (const Vec2 spot : play::bath::kFoamSpots) play::rub(game, onScreen(spot), 6);
        game.wait(0.1);
        EXPECT_TRUE(said("IT;S TIME TO WASH THE SHAMPOO .mp3", scene)) << "seed " << seed;
        game.up(onScreen({700, 400}));
        game.wait(1.3);
    }

    void dry() {
        if (said("After Bath girl_Happy.mp3", scene)) return;
        ready();
        const auto dryer = middleOf("bathview2_tools_Dryer.png");
        ASSERT_TRUE(dryer) << "seed " << seed;
        game.down(*dryer);
        game.move(onScreen({670, 300}));
        EXPECT_TRUE(game.waitFor("effect", {{"file", "After Bath girl_Happy.mp3"}}, 1.5)) << "seed " << seed;
        game.up(onScreen({670, 300}));
        game.wait(2.1);
    }

    void comb(const std::string& doneLine) {
        if (said(doneLine, scene)) return;
        ready();
        play::bath::comb(game, doneLine);
    }

    // The second combing says its line at the third strand of seven, so the child may have said it without
    // finishing; the combing is over when the comb has gone.
    void combAgain() {
        ready();
        const auto tool = middleOf("bathview2_tools_Comb.png");
        if (!tool || !engine::Rect{0, 0, 1024, 768}.contains(*tool)) return;
        if (!said("BRUSH IT PROPERLY .mp3", scene)) {
            play::bath::comb(game, "BRUSH IT PROPERLY .mp3");
            return;
        }
        game.down(*tool);
        for (const Vec2 target : play::bath::kCombTargets)
            play::rub(game, onScreen(target - play::bath::kCombFromFinger), 6);
        game.up(onScreen({700, 300}));
    }

    void placeJewellery() {
        using play::bath::kRings;
        for (std::size_t k = 0; k < kRings.size(); ++k) {
            ready();
            const auto item = middleOf("Bathview2_tool_neckless_" + std::to_string(k + 1) + ".png");
            if (!item) continue;
            game.drag(*item, onScreen(kRings[k] - Vec2{0, 70}), 0.3);
            game.up(onScreen(kRings[k] - Vec2{0, 70}));
            game.wait(0.6);
        }
    }

    // The child's round at the start of a bath scene.
    void roughly(const std::string& name, std::vector<std::string> tools, std::string next) {
        arrive(name, 0);
        scene = game.events().size();
        if (game.sceneName() != name) return;
        game.wait(name == "BathView" ? 4.6 : 1.6);
        rough({.tools = std::move(tools), .keepOff = kWaysOut, .next = std::move(next)}, seconds);
    }

    std::size_t scene = 0;
    play::Tally tally;
};

TEST_F(RoughBath, EveryBathSceneTakesItAndOrdinaryPlayStillFinishesTheLevelWithTheBarGaining69) {
    toTown();
    play::tapHouse(game, play::kBathHouse);
    roughly("BathView",
            {"Bathview_Bottle2.png", "Bathview_shower_tool.png", "bathview2_bottle_bubb2.png",
             "bathview_hand2.png", "Bathview1_Blastbubble_1.png"},
            "BathView1");
    pourBubbleBath();
    popBubbles();
    shower(play::bath::kWetSpots, "IT;S SHAMPOO TIME .mp3");
    pourShampoo();
    foamHair();
    shower(play::bath::kFoamSpots, "WONDERFUL .mp3");

    roughly("BathView1", {"bathview2_tools_Dryer.png", "bathview2_tools_Comb.png"}, "BathView2");
    dry();
    comb("curtain Entry.mp3");
    game.wait(8.6);
    combAgain();

    roughly("BathView2", {"Bathview2_tool_neckless_*"}, "BathView3");
    placeJewellery();

    roughly("BathView3", {}, "");
    game.wait(8);
    EXPECT_EQ(play::progressGained(game, 0), 69) << "seed " << seed;
    const auto next = game.find("Setting_6.png");
    ASSERT_TRUE(next && next->shown) << "seed " << seed;
    game.tap(next->box.centre());
    EXPECT_TRUE(game.waitFor("scene", {{"name", "CookingStartngSreen"}}, 3)) << "seed " << seed;
}

TEST_F(RoughPlay, TheCookingIntroAndTheBoardTakeItAndChoppingStillGainsThree) {
    routes().cookingPlayarea = [] { return engine::make<engine::Scene>("CookingPlayarea"); };
    toTown();
    play::tapHouse(game, play::kKitchen);
    arrive("CookingStartngSreen", 0.5, 3);
    // The title card moves on by itself, whatever the child does meanwhile.
    child.play(5, {.keepOff = kWaysOut});
    arrive("CookingView", 3.1, 8);

    rough({.spots = {onScreen(CookingView::kKnifeHome)}, .keepOff = kWaysOut}, seconds);
    const std::string targets[] = {"CookingView_Cutting_Onion.png",
                                   "Garlic_1.png",
                                   "Garlic_2.png",
                                   "Garlic_3.png",
                                   "Garlic_4.png",
                                   "Garlic_5.png",
                                   "Garlic_6.png"};
    int swipes = 0;
    for (; swipes < 120 && game.sceneName() == "CookingView"; ++swipes) {
        const auto piece = play::largestPiece(game, targets[swipes % std::size(targets)]);
        if (!piece) continue;
        const Vec2 centre = play::inLayer(piece->centre());
        const float reach = piece->width / play::kLevelSqueeze / 2 + 24;
        const Vec2 along = swipes % 2 ? Vec2{0, reach} : Vec2{reach, 0};
        play::swipeKnife(game, {centre - along, centre + along});
        game.wait(1.05);
    }
    ASSERT_TRUE(game.waitFor("scene", {{"name", "CookingPlayarea"}}, 3))
        << "seed " << seed << ": after " << swipes << " swipes";
    EXPECT_EQ(play::progressGained(game, 0), 3) << "seed " << seed;
}

// A level as the town opens it: by a house on the street, or by a character's picture further along.
struct Entrance {
    const char* level;
    Vec2 house;
    const char* picture = nullptr;
    // The kitchen opens this cooking phase directly, as if those before it were played.
    int cookingPhase = 0;
    // Whether the seed's way out is turned round: so that, whatever the seed, some levels are left by Back
    // and some by the home button.
    bool otherWay = false;
};

void PrintTo(const Entrance& entrance, std::ostream* out) {
    *out << entrance.level;
}

class LeavingAnyMoment : public RoughPlay, public testing::WithParamInterface<Entrance> {
protected:
    void enter(const Entrance& entrance) {
        if (entrance.cookingPhase) {
            routes().levels[2] = [phase = entrance.cookingPhase] {
                globals.Running_CookingPlayarea = phase - 1;
                return CookingPlayarea::createScene();
            };
        }
        if (!entrance.picture) {
            play::tapHouse(game, entrance.house);
            return;
        }
        for (int drags = 0; drags < 6; ++drags) {
            const auto shown = game.find(entrance.picture);
            if (shown && shown->box.centre().x > 100 && shown->box.centre().x < 924) break;
            game.drag({950, 300}, {50, 300}, 0.3);
            game.wait(1);
        }
        game.tap(entrance.picture);
    }
};

TEST_P(LeavingAnyMoment, BackOrHomeEndsInTheTownWithInputOnAndNoLevelSoundLooping) {
    const Entrance entrance = GetParam();
    toTown();
    enter(entrance);
    ASSERT_TRUE(game.waitUntil(
        [&] {
            return game.sceneName() != "LevelScreen" &&
                   !dynamic_cast<const engine::Transition*>(engine::director().getRunningScene());
        },
        4))
        << entrance.level << " never opened";
    std::mt19937 moment(seed);
    const double playing = std::uniform_real_distribution<double>(0, 2 * seconds)(moment);
    const bool byBack = (std::uniform_int_distribution<int>(0, 1)(moment) == 1) != entrance.otherWay;
    child.play(playing, {.tools = {"*"}, .keepOff = kWaysOut});
    const std::string from = game.sceneName();
    const std::size_t since = game.events().size();
    if (byBack) {
        game.back();
    } else {
        play::pressHome(game);
    }
    // Back and home are ignored by a title card and during an input lock, so the same way out is pressed
    // again until it is heard.
    for (int presses = 0; !game.waitFor("scene", {{"name", "LevelScreen"}}, 2) && presses < 6; ++presses) {
        if (byBack) {
            game.back();
        } else {
            play::pressHome(game);
        }
    }
    ASSERT_EQ(game.sceneName(), "LevelScreen")
        << "seed " << seed << ": " << (byBack ? "Back" : "home") << " in " << from << " after " << playing
        << " s led to " << game.sceneName() << " by " << scenesSince(since) << " after\n"
        << child.log();
    game.wait(3.1);
    EXPECT_TRUE(engine::director().dispatcher().isEnabled()) << "seed " << seed << " from " << from;
    EXPECT_THAT(game.loopingEffects(), testing::IsEmpty()) << "seed " << seed << " from " << from;
    EXPECT_THAT(game.events("missing", since), testing::IsEmpty()) << "seed " << seed;
    // The town answers a tap, here with the town again behind the house.
    for (auto& route : routes().levels) route = [] { return townScene(); };
    game.banner("99");
    game.wait(1);
    const std::size_t tapped = game.events().size();
    play::tapHouse(game, play::kBathHouse);
    game.wait(0.3);
    EXPECT_TRUE(said("Other button.mp3", tapped)) << "seed " << seed << " from " << from;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LeavingAnyMoment,
                         testing::Values(Entrance{"bath", play::kBathHouse},
                                         Entrance{"cooking", play::kKitchen, nullptr, 0, true},
                                         Entrance{"dressup", play::kDressupHouse},
                                         Entrance{"fire", {}, "Fire_Monster.json", 0, true},
                                         Entrance{"trash", {}, "monster_2_first_green.json"},
                                         Entrance{"oil", play::kKitchen, nullptr, 1, true},
                                         Entrance{"meat", play::kKitchen, nullptr, 4},
                                         Entrance{"spaghetti", play::kKitchen, nullptr, 6, true},
                                         Entrance{"candle", play::kKitchen, nullptr, 10}),
                         [](const testing::TestParamInfo<Entrance>& info) {
                             return std::string(info.param.level);
                         });

}  // namespace
}  // namespace game
