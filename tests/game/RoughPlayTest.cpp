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
#include "extensions/ViewScale.h"
#include "tests/game/RoughChild.h"
#include "tools/playtest/Playtest.h"

namespace game {
namespace {

using engine::Vec2;
using playtest::Playtest;

constexpr float kTownSqueeze = 0.85f;
constexpr float kLevelSqueeze = 0.8f;
constexpr double kDefaultSeconds = 3;

// The banner squeezes the running scene vertically about its anchor, and the child calls it now and then.
float bannerScale() {
    const engine::Scene* scene = engine::director().getRunningScene();
    return scene ? scene->getScaleY() : 1;
}
Vec2 squeezed(Vec2 inLayer, float squeeze) {
    const float still = bannerAnchor().y * 768;
    return {512 + squeeze * (inLayer.x - 512), still + bannerScale() * (inLayer.y - still)};
}
Vec2 unsqueezed(Vec2 inWindow, float squeeze) {
    const float still = bannerAnchor().y * 768;
    return {512 + (inWindow.x - 512) / squeeze, still + (inWindow.y - still) / bannerScale()};
}
Vec2 onScreen(Vec2 inLayer) {
    return squeezed(inLayer, kLevelSqueeze);
}
Vec2 onScreen(float x, float y) {
    return onScreen({x, y});
}

std::uint32_t roundSeed() {
    const char* seed = std::getenv("QUILLORA_ROUGH_SEED");
    return seed ? static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10)) : 1;
}
double roundSeconds() {
    const char* seconds = std::getenv("QUILLORA_ROUGH_SECONDS");
    return seconds ? std::strtod(seconds, nullptr) : kDefaultSeconds;
}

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

    // The child's round, after which the tools it let go are given the time to go home.
    void rough(const Round& round, double seconds) {
        const std::string scene = game.sceneName();
        const bool stayed = child.play(seconds, round);
        EXPECT_TRUE(stayed || (!round.next.empty() && game.sceneName() == round.next))
            << "seed " << seed << ": the child left " << scene << " for " << game.sceneName() << " after\n"
            << child.log();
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

    // What the steps added to the bar, a full bar's emptying aside.
    int progressGained(int from) const {
        int gained = 0;
        int last = from;
        for (const auto& event : game.events("store")) {
            if (event["key"] != "ProgressPercentage") continue;
            const int now = event["value"].get<int>();
            if (now > 0) gained += now - last;
            last = now;
        }
        return gained;
    }

    std::string scenesSince(std::size_t since) const {
        std::string names;
        for (const auto& event : game.events("scene", since))
            names +=
                fmt::format("{} at {:.3f}, ", event["name"].get<std::string>(), event["t"].get<double>());
        return names;
    }

    // The street's scroll position: the parent of its first ground panel.
    float streetX() const {
        const auto panel = game.find("LevelScreen_bg1.png");
        return panel ? panel->node->getParent()->getPosition().x : 0;
    }
    // A house's middle in the window, wherever the street has been scrolled, scrolling until it shows.
    Vec2 house(Vec2 atLeftEnd) {
        Vec2 at;
        for (int drags = 0; drags < 8; ++drags) {
            at = squeezed(atLeftEnd + Vec2{streetX(), 0}, kTownSqueeze);
            if (at.x > 80 && at.x < 944) break;
            const float by = std::clamp(512 - at.x, -450.0f, 450.0f);
            game.drag({512, 300}, {512 + by, 300}, 0.3);
            game.wait(1.5);
        }
        return squeezed(atLeftEnd + Vec2{streetX(), 0}, kTownSqueeze);
    }

    // The language pop-up, if the child left it open, closes by its own button.
    void closePopUp() {
        if (const auto close = game.find("PopUp_Close.png"); close && close->shown)
            game.tap(close->box.centre());
        game.wait(1.5);
    }

    void toTown() {
        arrive("MainScreen", 4.3);
        game.tap("Mainscreen_play.png");
        arrive("LevelScreen", 3.1);
    }

    std::uint32_t seed = roundSeed();
    double seconds = roundSeconds();
    Playtest game{options(seed)};
    RoughChild child{game, seed};
};

// The houses' tap areas on the street, from its left end.
constexpr Vec2 kBathHouse{171 + 267 / 2.0f, 373 + 258 / 2.0f};
constexpr Vec2 kKitchen{470 + 284 / 2.0f, 362 + 233 / 2.0f};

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

    // No level behind any house, so that the child's taps keep it in the town.
    for (auto& level : routes().levels) level = {};
    // A language chosen here leads to the title, as home does.
    rough({.tools = {"LevelScreen_*", "Mainscreen_multy.png", "PopUp_Close.png"},
           .keepOff = {"LevelScreen_home.png", "Language_*"}},
          seconds);
    resetRoutes();
    closePopUp();
    game.tap(house(kBathHouse));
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
        child.play(kDefaultSeconds,
                   {.tools = {"Setting_*", "Mainscreen_multy.png", "Language_*"}, .backStays = true});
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
    game.tap(house(kBathHouse));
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

// The bath level's probes, in the layer's units, as its scenes lay them out.
constexpr std::array<Vec2, 7> kWetSpots{
    {{892, 567}, {936, 512}, {935, 365}, {909, 290}, {853, 242}, {772, 239}, {701, 211}}};
constexpr std::array<Vec2, 32> kFoamSpots{
    {{819, 581}, {867, 593}, {915, 585}, {894, 550}, {941, 543}, {935, 486}, {968, 475}, {948, 403},
     {945, 340}, {899, 316}, {896, 360}, {897, 277}, {929, 280}, {808, 253}, {753, 282}, {793, 299},
     {836, 311}, {856, 247}, {969, 298}, {906, 236}, {775, 230}, {706, 234}, {721, 258}, {654, 226},
     {609, 214}, {539, 187}, {585, 193}, {686, 202}, {753, 211}, {828, 216}, {767, 553}, {935, 448}}};
constexpr std::array<Vec2, 7> kCombTargets{
    {{511, 689}, {498, 591}, {500, 489}, {494, 388}, {490, 265}, {500, 200}, {500, 120}}};
constexpr std::array<Vec2, 3> kRings{{{401, 409}, {648, 412}, {526, 296}}};
constexpr float kSprayBelowFinger = 200;
constexpr Vec2 kCombFromFinger{-110, 85};

// Ordinary play of the bath after the child's rounds: each step is taken unless the child has already
// finished it, so that what the child did is kept and nothing is done twice.
class RoughBath : public RoughPlay {
protected:
    std::optional<Vec2> middleOf(const std::string& file) {
        const auto node = game.find(file);
        if (!node || !node->shown) return std::nullopt;
        return node->box.centre();
    }
    // A step that the child finished in its round may still hold input off for a moment.
    void ready() {
        game.waitUntil([] { return engine::director().dispatcher().isEnabled(); }, 3);
    }
    void rub(Vec2 at, int moves) {
        for (int k = 0; k < moves; ++k) game.move(at + Vec2{static_cast<float>(k % 2), 0});
    }

    void pourBubbleBath() {
        if (said("POP THE BUBBLE .mp3", scene)) return;
        ready();
        const auto bottle = middleOf("Bathview_Bottle2.png");
        ASSERT_TRUE(bottle) << "seed " << seed << ": the bottle is gone\n" << child.log();
        game.down(*bottle);
        game.move(onScreen(550, 260));
        ASSERT_TRUE(game.waitFor("effect", {{"file", "POP THE BUBBLE .mp3"}}, 4)) << "seed " << seed;
        game.up(onScreen(550, 260));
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
        const auto head = game.find("Bathview_shower_tool.png");
        ASSERT_TRUE(head);
        game.down({head->box.centre().x, head->box.y + 30});
        for (const Vec2 spot : spots) {
            game.move(onScreen(spot + Vec2{0, kSprayBelowFinger}));
            game.wait(0.12);
        }
        game.wait(0.1);
        EXPECT_TRUE(said(doneLine, scene)) << "seed " << seed << ": still waiting for " << doneLine;
        game.up(onScreen(700, 500));
        game.wait(2.1);
    }

    void pourShampoo() {
        if (said("APPLY IT EVENLY .mp3", scene) || game.find("bathview_hand2.png")) return;
        ready();
        const auto bottle = middleOf("bathview2_bottle_bubb2.png");
        ASSERT_TRUE(bottle) << "seed " << seed;
        game.down(*bottle);
        rub(onScreen(433, 397), 60);
        ASSERT_TRUE(game.waitForNode("bathview_hand2.png", 2)) << "seed " << seed;
        game.up(onScreen(433, 397));
        game.wait(1.6);
    }

    void foamHair() {
        if (said("IT;S TIME TO WASH THE SHAMPOO .mp3", scene)) return;
        ready();
        const auto hand = middleOf("bathview_hand2.png");
        ASSERT_TRUE(hand) << "seed " << seed;
        game.down(*hand);
        for (const Vec2 spot : kFoamSpots) rub(onScreen(spot), 6);
        game.wait(0.1);
        EXPECT_TRUE(said("IT;S TIME TO WASH THE SHAMPOO .mp3", scene)) << "seed " << seed;
        game.up(onScreen(700, 400));
        game.wait(1.3);
    }

    void dry() {
        if (said("After Bath girl_Happy.mp3", scene)) return;
        ready();
        const auto dryer = middleOf("bathview2_tools_Dryer.png");
        ASSERT_TRUE(dryer) << "seed " << seed;
        game.down(*dryer);
        game.move(onScreen(670, 300));
        EXPECT_TRUE(game.waitFor("effect", {{"file", "After Bath girl_Happy.mp3"}}, 1.5)) << "seed " << seed;
        game.up(onScreen(670, 300));
        game.wait(2.1);
    }

    void comb(const std::string& doneLine) {
        if (said(doneLine, scene)) return;
        ready();
        const auto tool = middleOf("bathview2_tools_Comb.png");
        ASSERT_TRUE(tool) << "seed " << seed;
        game.down(*tool);
        for (const Vec2 target : kCombTargets) rub(onScreen(target - kCombFromFinger), 6);
        EXPECT_TRUE(game.waitFor("effect", {{"file", doneLine}}, 1.5)) << "seed " << seed << ": " << doneLine;
        game.up(onScreen(700, 300));
    }

    void placeJewellery() {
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
};

TEST_F(RoughBath, EveryBathSceneTakesItAndOrdinaryPlayStillFinishesTheLevelWithTheBarGaining69) {
    toTown();
    game.tap(house(kBathHouse));
    roughly("BathView",
            {"Bathview_Bottle2.png", "Bathview_shower_tool.png", "bathview2_bottle_bubb2.png",
             "bathview_hand2.png", "Bathview1_Blastbubble_1.png"},
            "BathView1");
    pourBubbleBath();
    popBubbles();
    shower(kWetSpots, "IT;S SHAMPOO TIME .mp3");
    pourShampoo();
    foamHair();
    shower(kFoamSpots, "WONDERFUL .mp3");

    roughly("BathView1", {"bathview2_tools_Dryer.png", "bathview2_tools_Comb.png"}, "BathView2");
    dry();
    comb("curtain Entry.mp3");
    game.wait(8.6);
    comb("BRUSH IT PROPERLY .mp3");

    roughly("BathView2", {"Bathview2_tool_neckless_*"}, "BathView3");
    placeJewellery();

    roughly("BathView3", {}, "");
    game.wait(8);
    EXPECT_EQ(progressGained(0), 69) << "seed " << seed;
    const auto next = game.find("Setting_6.png");
    ASSERT_TRUE(next && next->shown) << "seed " << seed;
    game.tap(next->box.centre());
    EXPECT_TRUE(game.waitFor("scene", {{"name", "CookingStartngSreen"}}, 3)) << "seed " << seed;
}

// The largest piece that still shows the picture, as the child would aim at it.
std::optional<engine::Rect> largestPieceOf(const playtest::Driver& game, const std::string& file) {
    std::optional<engine::Rect> largest;
    for (const auto& node : game.nodes()) {
        if (node.file != file || !node.shown) continue;
        if (!largest || node.box.width * node.box.height > largest->width * largest->height)
            largest = node.box;
    }
    return largest;
}

void swipeBlade(playtest::Driver& game, const std::vector<Vec2>& cuts) {
    const Vec2 knife = CookingView::kKnifeHome;
    game.down(onScreen(knife));
    Vec2 finger = knife;
    for (const Vec2 cut : cuts) {
        const Vec2 target = cut - CookingView::kCutFromFinger;
        const int steps = std::max(1, static_cast<int>(distance(finger, target) / 14));
        const Vec2 from = finger;
        for (int step = 1; step <= steps; ++step) {
            finger = engine::mix(from, target, static_cast<float>(step) / static_cast<float>(steps));
            game.move(onScreen(finger));
        }
    }
    game.up(onScreen(finger));
}

TEST_F(RoughPlay, TheCookingIntroAndTheBoardTakeItAndChoppingStillGainsThree) {
    routes().cookingPlayarea = [] { return engine::make<engine::Scene>("CookingPlayarea"); };
    toTown();
    game.tap(house(kKitchen));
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
        const auto piece = largestPieceOf(game, targets[swipes % std::size(targets)]);
        if (!piece) continue;
        const Vec2 centre = unsqueezed(piece->centre(), kLevelSqueeze);
        const float reach = piece->width / kLevelSqueeze / 2 + 24;
        const Vec2 along = swipes % 2 ? Vec2{0, reach} : Vec2{reach, 0};
        swipeBlade(game, {centre - along, centre + along});
        game.wait(1.05);
    }
    ASSERT_TRUE(game.waitFor("scene", {{"name", "CookingPlayarea"}}, 3))
        << "seed " << seed << ": after " << swipes << " swipes";
    EXPECT_EQ(progressGained(0), 3) << "seed " << seed;
}

// A level as the town opens it: by a house on the street, or by a character's picture further along.
struct Entrance {
    const char* level;
    Vec2 house;
    const char* picture = nullptr;
    // The kitchen opens this cooking phase directly, as if those before it were played.
    int cookingPhase = 0;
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
            game.tap(house(entrance.house));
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

    // Home is on the frame's panel, which its gear may have to unfold first.
    void goHome() {
        const auto onWindow = [&](const char* file) {
            const auto node = game.find(file);
            return node && node->shown && engine::Rect{0, 0, 1024, 768}.contains(node->box.centre());
        };
        if (!onWindow("Setting_2.png") && onWindow("Setting_1.png")) {
            game.tap("Setting_1.png");
            game.wait(0.8);
        }
        if (onWindow("Setting_2.png")) {
            game.tap("Setting_2.png");
        } else {
            game.back();
        }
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
    const bool byBack = std::uniform_int_distribution<int>(0, 1)(moment) == 1;
    child.play(playing, {.tools = {"*"}, .keepOff = kWaysOut});
    const std::string from = game.sceneName();
    const std::size_t since = game.events().size();
    if (byBack) {
        game.back();
    } else {
        goHome();
    }
    // Back is ignored by a title card and during an input lock, so it is pressed again until it is heard.
    for (int presses = 0; !game.waitFor("scene", {{"name", "LevelScreen"}}, 2) && presses < 6; ++presses)
        game.back();
    ASSERT_EQ(game.sceneName(), "LevelScreen")
        << "seed " << seed << ": " << (byBack ? "Back" : "home") << " in " << from << " after " << playing
        << " s led to " << game.sceneName() << " by " << scenesSince(since) << " after\n"
        << child.log();
    game.wait(3.1);
    EXPECT_TRUE(engine::director().dispatcher().isEnabled()) << "seed " << seed << " from " << from;
    EXPECT_THAT(game.loopingEffects(), testing::IsEmpty()) << "seed " << seed << " from " << from;
    EXPECT_THAT(game.events("missing", since), testing::IsEmpty()) << "seed " << seed;
    // The town answers a tap: with no level behind it, the house only sparkles.
    for (auto& route : routes().levels) route = {};
    const std::size_t tapped = game.events().size();
    game.tap(house(kBathHouse));
    game.wait(0.3);
    EXPECT_TRUE(said("Other button.mp3", tapped)) << "seed " << seed << " from " << from;
}

INSTANTIATE_TEST_SUITE_P(
    EveryLevel, LeavingAnyMoment,
    testing::Values(Entrance{"bath", kBathHouse}, Entrance{"cooking", kKitchen},
                    Entrance{"dressup", {200 + 506 / 2.0f, 130 + 207 / 2.0f}},
                    Entrance{"fire", {}, "Fire_Monster.json"},
                    Entrance{"trash", {}, "monster_2_first_green.json"},
                    Entrance{"oil", kKitchen, nullptr, 1}, Entrance{"meat", kKitchen, nullptr, 4},
                    Entrance{"spaghetti", kKitchen, nullptr, 6}, Entrance{"candle", kKitchen, nullptr, 10}),
    [](const testing::TestParamInfo<Entrance>& info) { return std::string(info.param.level); });

}  // namespace
}  // namespace game
