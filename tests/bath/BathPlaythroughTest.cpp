// The bath level played as a child plays it, by touches alone: from the town through the tub's six steps, the
// drying and both combings, the jewellery and the finale, to the next button that leads on. Every step says
// its line and the bar gains 69 in all, also when it fills on the way and the reward board comes up in the
// middle of a drag.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "Classes/kit/Routes.h"
#include "engine/core/Geometry.h"
#include "engine/render/Image.h"
#include "tests/support/play/Play.h"
#include "tools/playtest/Playtest.h"

namespace game {
namespace {

using engine::Vec2;
using play::mustFind;
using play::onScreen;
using play::bath::kRings;
using playtest::Playtest;

// What Tavinka says and sounds in the bath, in the order of its steps; where she picks one of two, either.
const std::vector<std::vector<std::string>> kBathLines{
    // The tub.
    {"HELLO I AM TAVINKA I WANNA TAKE BATH.mp3"},
    {"BUBBLE BATH .mp3"},
    {"Bath girl_Down_Look_Water.mp3"},
    {"POP THE BUBBLE .mp3"},
    {"GOOD JOB.mp3"},
    {"ITS TIME TO WASH MY HAIR .mp3"},
    {"RINSE IT PROPERLY .mp3"},
    {"IT;S SHAMPOO TIME .mp3"},
    {"SHAMPOO FOR MY LONG HAIR .mp3"},
    {"APPLY IT EVENLY .mp3"},
    {"HMM IT SMELLA GOOD .mp3", "HMM IT FEELS GOOD .mp3"},
    {"IT;S TIME TO WASH THE SHAMPOO .mp3"},
    {"WONDERFUL .mp3"},
    // Drying and combing.
    {"IT'S TIME TO DRY THE WET HAIR .mp3"},
    {"After Bath girl_Happy.mp3"},
    {"AWESOME IT'S TIME TO BRUSH .mp3"},
    {"BRUSH IT PROPERLY .mp3"},
    // The jewellery: each earring is praised as it is put on, the necklace as it is taken.
    {"SOME FINAL TOUCH UP FOR THE GREAT LOOK .mp3"},
    {"HMM AWESOME .mp3", "WONDERFUL .mp3"},
    {"After Bath girl_Suit_Happy.mp3"},
    {"HMM AWESOME .mp3", "WONDERFUL .mp3"},
    {"After Bath girl_Suit_Happy.mp3"},
    {"WOW AWESOME JEWELLERY .mp3"},
    {"After Bath girl_Suit_Happy.mp3"},
    // The finale.
    {"WOW I LOOK GORGEOUS THANK YOU FOR YOUR HELP .mp3"},
};

class BathPlaythrough : public testing::TestWithParam<int> {
protected:
    ~BathPlaythrough() override { resetRoutes(); }

    static playtest::Options savedProgress(int percentage) {
        playtest::Options options;
        options.saved = {{"ProgressPercentage", percentage}};
        return options;
    }

    void toTheTub() {
        play::toTown(game);
        play::tapHouse(game, play::kBathHouse);
        play::arrive(game, "BathView", 4.6);
    }

    void toTheJewellery() {
        toTheTub();
        play::bath::throughTheTub(game, tally);
    }

    Playtest game{savedProgress(GetParam())};
    // The boards seen on the way.
    play::Tally tally;
};

TEST_P(BathPlaythrough, FromTheTownToTheNextButtonEveryStepSaysItsLineAndTheBarGains69) {
    toTheJewellery();
    play::bath::placeJewellery(game, tally);
    play::arrive(game, "BathView3", 0);
    EXPECT_TRUE(game.waitFor("effect", {{"file", "cheer.mp3"}}, 1.5));
    game.wait(8);

    // What she says, in order: every line once, at its step, and nothing out of turn.
    std::vector<std::string> said;
    for (const auto& event : game.events("effect")) {
        const std::string file = event["file"];
        if (std::ranges::any_of(kBathLines, [&](const auto& line) { return std::ranges::count(line, file); }))
            said.push_back(file);
    }
    std::vector<testing::Matcher<std::string>> lines;
    for (const auto& line : kBathLines) lines.push_back(testing::AnyOfArray(line));
    EXPECT_THAT(said, testing::ElementsAreArray(lines));
    EXPECT_TRUE(game.events("missing").empty()) << game.events("missing").front().dump();
    EXPECT_EQ(play::progressGained(game, GetParam()), 69);
    EXPECT_EQ(tally.boards, GetParam() > 31 ? 1 : 0);

    // The next button has come out, and leads on to the cooking level.
    const auto next = game.find("Setting_6.png");
    ASSERT_TRUE(next);
    EXPECT_GT(next->box.width, 40) << "the next button has not grown out";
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
    game.down(mustFind(game, "Bathview_Bottle2.png"));
    game.move(onScreen({550, 260}));
    game.wait(1.2);
    game.up(onScreen({550, 260}));
    const int poured = tubFoam(game);
    EXPECT_GT(poured, 50);
    EXPECT_LT(poured, 250);
    game.wait(0.6);

    const std::size_t since = game.events().size();
    game.tap(onScreen({150, 660}));
    game.wait(1);
    EXPECT_EQ(tubFoam(game), poured);
    EXPECT_TRUE(game.events("effect", since).empty());

    // Taken again, the bottle pours only what was left.
    game.down(mustFind(game, "Bathview_Bottle2.png"));
    game.move(onScreen({550, 260}));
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
    game.down(onScreen({150, 660}));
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
    const Vec2 home = mustFind(game, "Bathview2_tool_neckless_1.png");
    const std::size_t since = game.events().size();
    game.drag(home, onScreen(kRings[1] - Vec2{0, 70}), 0.3);
    game.up(onScreen(kRings[1] - Vec2{0, 70}));
    game.wait(0.6);
    EXPECT_EQ(mustFind(game, "Bathview2_tool_neckless_1.png"), home) << "it goes home";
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
