// The bath level played as a child plays it, by touches alone: from the town through the tub's six steps, the
// drying and both combings, the jewellery and the finale, to the next button that leads on. Every step says
// its line and the bar gains 69 in all, also when it fills on the way and the reward board comes up in the
// middle of a drag.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "Classes/kit/Routes.h"
#include "engine/core/Geometry.h"
#include "engine/render/Image.h"
#include "tools/playtest/Playtest.h"

namespace game {
namespace {

using engine::Vec2;
using playtest::Playtest;

// The bath scenes squeeze their layer to 0.8 about the window's middle.
Vec2 onScreen(Vec2 inLayer) {
    return {512 + 0.8f * (inLayer.x - 512), inLayer.y};
}
Vec2 onScreen(float x, float y) {
    return onScreen({x, y});
}

const engine::Vec2 kBathHouse{512 + 0.85f * (171 + 267 / 2.0f - 110 - 512), 373 + 258 / 2.0f};

// Where the probes must pass, in the layer's units, as the scenes lay them out.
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
// The shower sprays this far below the finger; the comb meets the hair this far from it.
constexpr float kSprayBelowFinger = 200;
constexpr Vec2 kCombFromFinger{-110, 85};

class BathPlaythrough : public testing::TestWithParam<int> {
protected:
    ~BathPlaythrough() override { resetRoutes(); }

    static playtest::Options savedProgress(int percentage) {
        playtest::Options options;
        options.saved = {{"ProgressPercentage", percentage}};
        return options;
    }

    void arrive(const std::string& scene, double settle) {
        ASSERT_TRUE(game.waitFor("scene", {{"name", scene}}, 15)) << "never reached " << scene;
        game.wait(settle);
    }

    Vec2 middleOf(const std::string& file) {
        const auto node = game.find(file);
        EXPECT_TRUE(node) << file << " is not on the screen";
        return node ? node->box.centre() : Vec2{};
    }

    // Small moves about one spot: each move is one frame and one hit for the tools that count moves.
    void rub(Vec2 at, int moves) {
        for (int k = 0; k < moves; ++k) game.move(at + Vec2{static_cast<float>(k % 2), 0});
    }

    // The board that a full bar brings up goes away by its own next button, and the level goes on.
    void passRewardBoard(const std::string& level) {
        game.wait(0.4);
        if (game.sceneName() != "Mail_Box") return;
        ++boardsSeen;
        game.wait(1.1);
        const auto nodes = game.nodes();
        const auto next = std::ranges::find_if(nodes, [](const playtest::NodeInfo& node) {
            return node.kind == engine::NodeDescription::Kind::kSprite && node.file == "Setting_6.png";
        });
        ASSERT_NE(next, nodes.end());
        game.tap(next->box.centre());
        ASSERT_TRUE(game.waitFor("scene", {{"name", level}}, 2));
        // The level's tools and timers stood still under the board: give them the rest of their time.
        game.wait(2.2);
    }

    void toTheTub() {
        arrive("MainScreen", 4.3);
        game.tap("Mainscreen_play.png");
        arrive("LevelScreen", 3.1);
        game.tap(kBathHouse);
        arrive("BathView", 4.6);
    }

    void pourBubbleBath() {
        game.down(middleOf("Bathview_Bottle2.png"));
        game.move(onScreen(550, 260));
        ASSERT_TRUE(game.waitFor("effect", {{"file", "POP THE BUBBLE .mp3"}}, 4));
        game.up(onScreen(550, 260));
        game.wait(1.6);
        passRewardBoard("BathView");
    }

    // The bubbles drift, so each is tapped where it is now; none under the home button.
    void popBubbles() {
        for (int tries = 0;
             tries < 60 && !game.waitFor("effect", {{"file", "ITS TIME TO WASH MY HAIR .mp3"}}, 0); ++tries) {
            const auto home = game.find("Setting_2.png");
            const auto nodes = game.nodes();
            const auto bubble = std::ranges::find_if(nodes, [&](const playtest::NodeInfo& node) {
                return node.shown && node.file == "Bathview1_Blastbubble_1.png" &&
                       engine::Rect{0, 0, 1024, 768}.contains(node.box.centre()) &&
                       !(home && home->box.intersects(node.box));
            });
            if (bubble != nodes.end()) game.tap(bubble->box.centre());
            game.wait(0.35);
            passRewardBoard("BathView");
        }
        game.wait(1.3);
    }

    // Held by its head, the shower sprays 200 below the finger.
    void shower(std::span<const Vec2> spots, const std::string& doneLine) {
        const auto head = game.find("Bathview_shower_tool.png");
        ASSERT_TRUE(head);
        game.down({head->box.centre().x, head->box.y + 30});
        for (const Vec2 spot : spots) {
            game.move(onScreen(spot + Vec2{0, kSprayBelowFinger}));
            game.wait(0.12);
        }
        ASSERT_TRUE(game.waitFor("effect", {{"file", doneLine}}, 0.1)) << "still waiting for " << doneLine;
        game.up(onScreen(700, 500));
        game.wait(2.1);
        passRewardBoard("BathView");
    }

    // The bottle's drops fall into the hand while the finger holds it just left of and below the hand.
    void pourShampoo() {
        game.down(middleOf("bathview2_bottle_bubb2.png"));
        rub(onScreen(433, 397), 60);
        // The hand turns foamy once the cream is in.
        ASSERT_TRUE(game.waitForNode("bathview_hand2.png", 2));
        game.up(onScreen(433, 397));
        game.wait(1.6);
        passRewardBoard("BathView");
    }

    void foamHair() {
        game.down(middleOf("bathview_hand2.png"));
        for (const Vec2 spot : kFoamSpots) rub(onScreen(spot), 6);
        ASSERT_TRUE(game.waitFor("effect", {{"file", "IT;S TIME TO WASH THE SHAMPOO .mp3"}}, 0.1));
        game.up(onScreen(700, 400));
        game.wait(1.3);
        passRewardBoard("BathView");
    }

    void dry() {
        game.down(middleOf("bathview2_tools_Dryer.png"));
        game.move(onScreen(670, 300));
        ASSERT_TRUE(game.waitFor("effect", {{"file", "After Bath girl_Happy.mp3"}}, 1.5));
        game.up(onScreen(670, 300));
        game.wait(2.1);
        passRewardBoard("BathView1");
    }

    void comb(const std::string& doneLine) {
        game.down(middleOf("bathview2_tools_Comb.png"));
        for (const Vec2 target : kCombTargets) rub(onScreen(target - kCombFromFinger), 6);
        ASSERT_TRUE(game.waitFor("effect", {{"file", doneLine}}, 1.5)) << "still waiting for " << doneLine;
        game.up(onScreen(700, 300));
    }

    void placeJewellery() {
        for (std::size_t k = 0; k < kRings.size(); ++k) {
            const std::string item = "Bathview2_tool_neckless_" + std::to_string(k + 1) + ".png";
            game.drag(middleOf(item), onScreen(kRings[k] - Vec2{0, 70}), 0.3);
            game.up(onScreen(kRings[k] - Vec2{0, 70}));
            game.wait(0.6);
            passRewardBoard("BathView2");
        }
    }

    void toTheJewellery() {
        toTheTub();
        pourBubbleBath();
        popBubbles();
        shower(kWetSpots, "IT;S SHAMPOO TIME .mp3");
        pourShampoo();
        foamHair();
        shower(kFoamSpots, "WONDERFUL .mp3");
        arrive("BathView1", 1.6);
        dry();
        comb("curtain Entry.mp3");
        game.wait(8.6);
        comb("BRUSH IT PROPERLY .mp3");
        arrive("BathView2", 2.6);
    }

    // What the steps added, a full bar's emptying aside.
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

    Playtest game{savedProgress(GetParam())};
    int boardsSeen = 0;
};

TEST_P(BathPlaythrough, FromTheTownToTheNextButtonEveryStepSaysItsLineAndTheBarGains69) {
    toTheJewellery();
    placeJewellery();
    arrive("BathView3", 0);
    EXPECT_TRUE(game.waitFor("effect", {{"file", "cheer.mp3"}}, 1.5));
    game.wait(8);

    std::vector<std::string> said;
    for (const auto& event : game.events("effect")) said.push_back(event["file"]);
    const std::vector<std::string> lines{"HELLO I AM TAVINKA I WANNA TAKE BATH.mp3",
                                         "BUBBLE BATH .mp3",
                                         "POP THE BUBBLE .mp3",
                                         "GOOD JOB.mp3",
                                         "ITS TIME TO WASH MY HAIR .mp3",
                                         "RINSE IT PROPERLY .mp3",
                                         "IT;S SHAMPOO TIME .mp3",
                                         "SHAMPOO FOR MY LONG HAIR .mp3",
                                         "APPLY IT EVENLY .mp3",
                                         "IT;S TIME TO WASH THE SHAMPOO .mp3",
                                         "WONDERFUL .mp3",
                                         "IT'S TIME TO DRY THE WET HAIR .mp3",
                                         "After Bath girl_Happy.mp3",
                                         "AWESOME IT'S TIME TO BRUSH .mp3",
                                         "BRUSH IT PROPERLY .mp3",
                                         "SOME FINAL TOUCH UP FOR THE GREAT LOOK .mp3",
                                         "WOW AWESOME JEWELLERY .mp3",
                                         "After Bath girl_Suit_Happy.mp3",
                                         "WOW I LOOK GORGEOUS THANK YOU FOR YOUR HELP .mp3"};
    auto from = said.begin();
    for (const std::string& line : lines) {
        from = std::find(from, said.end(), line);
        ASSERT_NE(from, said.end()) << "never said, or out of turn: " << line;
    }
    EXPECT_TRUE(game.events("missing").empty()) << game.events("missing").front().dump();
    EXPECT_EQ(progressGained(GetParam()), 69);
    EXPECT_EQ(boardsSeen, GetParam() > 31 ? 1 : 0);

    // The next button has come out, and leads on to the cooking level.
    const auto next = game.find("Setting_6.png");
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->shown);
    EXPECT_TRUE(engine::Rect({0, 0, 1024, 768}).contains(next->box.centre()));
    game.tap(next->box.centre());
    EXPECT_TRUE(game.waitFor("scene", {{"name", "CookingStartngSreen"}}, 3));
}

class BathTub : public BathPlaythrough {};

// The tub's foam, as the nine foam sprites on the water show it.
int tubFoam(const Playtest& game) {
    for (const auto& node : game.nodes()) {
        if (node.file == "Bathview_Bottle_bubble.png" && node.shown) return node.opacity;
    }
    return -1;
}

TEST_P(BathTub, LettingGoKeepsWhatWasPouredAndATouchOnNothingDoesNothing) {
    toTheTub();
    game.down(middleOf("Bathview_Bottle2.png"));
    game.move(onScreen(550, 260));
    game.wait(1.2);
    game.up(onScreen(550, 260));
    const int poured = tubFoam(game);
    EXPECT_GT(poured, 50);
    EXPECT_LT(poured, 250);
    game.wait(0.6);

    const std::size_t since = game.events().size();
    game.tap(onScreen(150, 660));
    game.wait(1);
    EXPECT_EQ(tubFoam(game), poured);
    EXPECT_TRUE(game.events("effect", since).empty());

    // Taken again, the bottle pours only what was left.
    game.down(middleOf("Bathview_Bottle2.png"));
    game.move(onScreen(550, 260));
    EXPECT_TRUE(game.waitFor("effect", {{"file", "POP THE BUBBLE .mp3"}}, 2.5 - 1.2 + 0.3));
}

// The middle of the irises' colour in a part of the frame, in the frame's pixels, and how much of it there
// is.
struct Iris {
    Vec2 middle;
    int pixels = 0;
};
Iris irisIn(const engine::Image& frame, int left, int right) {
    constexpr int kTop = 260;
    constexpr int kBottom = 380;
    Iris iris;
    for (int row = kTop; row < kBottom; ++row) {
        for (int column = left; column < right; ++column) {
            const engine::Color c = frame.at(column, row);
            if (c.g <= 140 || c.b <= 130 || c.r >= 120) continue;
            iris.middle += Vec2{static_cast<float>(column), static_cast<float>(row)};
            ++iris.pixels;
        }
    }
    if (iris.pixels) iris.middle = iris.middle / static_cast<float>(iris.pixels);
    return iris;
}

TEST_P(BathTub, TheEyesFollowTheFingerAndStayInTheirSockets) {
    toTheTub();
    // Wherever she blinks, the eyes are looked at when they are open.
    const auto irises = [&] {
        std::array<Iris, 2> both;
        for (int tries = 0; tries < 60; ++tries) {
            const engine::Image frame = game.shot();
            both = {irisIn(frame, 880, 975), irisIn(frame, 975, 1070)};
            if (both[0].pixels > 150 && both[1].pixels > 150) break;
            game.frames(1);
        }
        return both;
    };
    game.down(onScreen(150, 660));
    game.move({0, 0});
    const auto lowerLeft = irises();
    game.move({1023, 767});
    const auto upperRight = irises();
    game.up({1023, 767});
    const auto resting = irises();
    for (std::size_t eye = 0; eye < 2; ++eye) {
        const Vec2 toLowerLeft = lowerLeft[eye].middle - resting[eye].middle;
        const Vec2 toUpperRight = upperRight[eye].middle - resting[eye].middle;
        // Rows count downward in a frame.
        EXPECT_LT(toLowerLeft.x, -1);
        EXPECT_GT(toLowerLeft.y, 1);
        EXPECT_GT(toUpperRight.x, 1);
        EXPECT_LT(toUpperRight.y, -1);
        // A finger far off takes the iris to the edge of the white: about 5 pixels of the frame, not 9.
        EXPECT_LT(std::hypot(toLowerLeft.x, toLowerLeft.y), 7) << "out of its socket";
        EXPECT_LT(std::hypot(toUpperRight.x, toUpperRight.y), 7) << "out of its socket";
    }
}

TEST_P(BathTub, APieceOfJewelleryCountsOnItsOwnRingOnly) {
    toTheJewellery();
    const Vec2 home = middleOf("Bathview2_tool_neckless_1.png");
    const std::size_t since = game.events().size();
    game.drag(home, onScreen(kRings[1] - Vec2{0, 70}), 0.3);
    game.up(onScreen(kRings[1] - Vec2{0, 70}));
    game.wait(0.6);
    EXPECT_EQ(middleOf("Bathview2_tool_neckless_1.png"), home) << "it goes home";
    for (const auto& event : game.events("effect", since)) EXPECT_NE(event["file"], "put sound.mp3");

    game.drag(home, onScreen(kRings[0] - Vec2{0, 70}), 0.3);
    game.up(onScreen(kRings[0] - Vec2{0, 70}));
    EXPECT_TRUE(game.waitFor("effect", {{"file", "put sound.mp3"}}, 0.1));
    EXPECT_FALSE(game.find("Bathview2_tool_neckless_1.png"))
        << "a placed piece shows on her, not on the tray";
}

INSTANTIATE_TEST_SUITE_P(Fresh, BathTub, testing::Values(0));

// From 67 the bar fills as the hair is wet, with the shower still in hand.
INSTANTIATE_TEST_SUITE_P(SavedProgress, BathPlaythrough, testing::Values(0, 67));

}  // namespace
}  // namespace game
