// The steps a child takes through each level, by touches alone, for the tests that play the game through.
// Each step starts where its scene starts and ends at the scene's next or home button, or at the scene that
// the button leads to. A reward board that a full bar pushes on the way is looked at and closed, as a
// child would close it, and counted.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Classes/kit/Progress_Bar.h"
#include "Classes/slicing/CookingView.h"
#include "Classes/trash/TrashPiles.h"
#include "engine/core/Geometry.h"
#include "tests/fire/FirePlay.h"
#include "tools/playtest/Playtest.h"

namespace game::play {

using engine::Vec2;
using playtest::Driver;

// The levels squeeze their layer to 0.8 across the window's middle, the town to 0.85.
inline constexpr float kLevelSqueeze = 0.8f;
inline constexpr float kStreetSqueeze = 0.85f;
inline Vec2 onScreen(Vec2 inLayer, float squeeze = kLevelSqueeze) {
    return {512 + squeeze * (inLayer.x - 512), inLayer.y};
}
inline Vec2 inLayer(Vec2 inWindow) {
    return {512 + (inWindow.x - 512) / kLevelSqueeze, inWindow.y};
}

// The houses' tap areas on the street, from its left end.
inline constexpr Vec2 kBathHouse{171 + 267 / 2.0f, 373 + 258 / 2.0f};
inline constexpr Vec2 kKitchen{470 + 284 / 2.0f, 362 + 233 / 2.0f};
inline constexpr Vec2 kDressupHouse{200 + 506 / 2.0f, 130 + 207 / 2.0f};

// The street's scroll position: the parent of its first ground panel.
inline float streetX(const Driver& game) {
    const auto panel = game.find("LevelScreen_bg1.png");
    return panel ? panel->node->getParent()->getPosition().x : 0;
}
// Taps a house of the town wherever the street has been scrolled, scrolling until the house shows.
inline void tapHouse(Driver& game, Vec2 atLeftEnd) {
    for (int drags = 0; drags < 8; ++drags) {
        const Vec2 at = onScreen(atLeftEnd + Vec2{streetX(game), 0}, kStreetSqueeze);
        if (at.x > 80 && at.x < 944) break;
        const float by = std::clamp(512 - at.x, -450.0f, 450.0f);
        game.drag({512, 300}, {512 + by, 300}, 0.3);
        game.wait(1.5);
    }
    game.tap(onScreen(atLeftEnd + Vec2{streetX(game), 0}, kStreetSqueeze));
}

// What a play-through saw on its way.
struct Tally {
    int boards = 0;
};

inline std::optional<Vec2> middleOf(const Driver& game, const std::string& file) {
    const auto node = game.find(file);
    if (!node || !node->shown) return std::nullopt;
    return node->box.centre();
}
inline Vec2 mustFind(const Driver& game, const std::string& file) {
    const auto at = middleOf(game, file);
    EXPECT_TRUE(at) << file << " is not on the screen in " << game.sceneName();
    return at.value_or(Vec2{});
}

inline void arrive(Driver& game, const std::string& scene, double settle, double within = 15) {
    ASSERT_TRUE(game.waitFor("scene", {{"name", scene}}, within)) << "never reached " << scene;
    game.wait(settle);
}

// The scene that a reward board covers: the last one that ran before the board.
inline std::string underBoard(const Driver& game) {
    const auto scenes = game.scenes();
    for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene) {
        if (*scene != "Mail_Box") return *scene;
    }
    return {};
}

// The board that a full bar brings up goes away by its own next button, and the level goes on.
inline void passRewardBoard(Driver& game, Tally& tally, const std::string& level, double rest = 2.2) {
    game.wait(0.4);
    if (game.sceneName() != "Mail_Box") return;
    ++tally.boards;
    game.wait(1.1);
    const auto nodes = game.nodes();
    const auto next = std::ranges::find_if(nodes, [](const playtest::NodeInfo& node) {
        return node.kind == engine::NodeDescription::Kind::kSprite && node.file == "Setting_6.png";
    });
    ASSERT_NE(next, nodes.end()) << "the board has no next button";
    game.tap(next->box.centre());
    ASSERT_TRUE(game.waitFor("scene", {{"name", level}}, 3)) << "the board did not lead back to " << level;
    // The level's tools and timers stood still under the board: give them the rest of their time.
    game.wait(rest);
}

// After a step that may have filled the bar: the board, if it came, is closed and the level goes on.
inline void afterStep(Driver& game, Tally& tally) {
    game.wait(0.4);
    if (game.sceneName() != "Mail_Box") return;
    const std::string level = underBoard(game);
    passRewardBoard(game, tally, level, 2.2);
}

// Waits out `seconds` of the level's time; a board that comes meanwhile is closed as above, and the level's
// timers, which stood still under it, are given the rest of their time.
inline void waitThrough(Driver& game, Tally& tally, double seconds) {
    const double until = game.seconds() + seconds;
    if (!game.waitUntil([&] { return game.sceneName() == "Mail_Box"; }, seconds)) return;
    const double left = until - game.seconds();
    passRewardBoard(game, tally, underBoard(game), 0);
    game.wait(std::max(left, 0.0));
}

// True where the level, since its event `since`, has earned a photo whose board has not come yet: a full bar
// hands over to its board a moment after it fills.
inline bool boardOwed(const Driver& game, std::size_t since) {
    const std::string_view photo = Progress_Bar::kPhotoKey;
    const std::string prefix{photo.substr(0, photo.find("{}"))};
    const auto earned = std::ranges::count_if(game.events("store", since), [&](const playtest::Event& event) {
        return event["key"].get<std::string>().rfind(prefix, 0) == 0;
    });
    const auto boards = std::ranges::count_if(game.events("scene", since), [](const playtest::Event& event) {
        return event["name"] == "Mail_Box";
    });
    return earned > boards;
}

// After a step of a level that began at its event `since`: a board that the step brought, up or on its way,
// is closed as afterStep closes it. Where none is, no frame runs. True where a board was closed.
inline bool boardAfterStep(Driver& game, Tally& tally, std::size_t since) {
    if (game.sceneName() != "Mail_Box" && !boardOwed(game, since)) return false;
    const int before = tally.boards;
    afterStep(game, tally);
    return tally.boards > before;
}

// Waits for the level to open its scene `name`, closing each board that comes on the way; the level's own
// return from under a board is not the scene that was waited for.
inline void nextScene(Driver& game, Tally& tally, const std::string& name, double within = 12) {
    const double until = game.seconds() + within;
    while (game.seconds() < until) {
        const auto scene = game.waitFor("scene", {}, until - game.seconds());
        ASSERT_TRUE(scene) << "no " << name << " came";
        if ((*scene)["name"] == "Mail_Box") {
            passRewardBoard(game, tally, underBoard(game), 0);
            if (testing::Test::HasFatalFailure()) return;
            continue;
        }
        ASSERT_EQ((*scene)["name"], name);
        return;
    }
    FAIL() << "no " << name << " came";
}

// From launch through the title screen into the town.
inline void toTown(Driver& game) {
    arrive(game, "MainScreen", 4.3);
    game.tap("Mainscreen_play.png");
    arrive(game, "LevelScreen", 3.1);
}

// What the steps added to the bar since event `since`, from `from`: a full bar's emptying aside.
inline int progressGained(const Driver& game, int from, std::size_t since = 0) {
    int gained = 0;
    int last = from;
    for (const auto& event : game.events("store", since)) {
        if (event["key"] != "ProgressPercentage") continue;
        const int now = event["value"].get<int>();
        if (now > 0) gained += now - last;
        last = now;
    }
    return gained;
}

// Small moves about one spot: each move is one frame and one hit for the tools that count moves.
inline void rub(Driver& game, Vec2 at, int moves) {
    for (int k = 0; k < moves; ++k) game.move(at + Vec2{static_cast<float>(k % 2), 0});
}

namespace bath {

// The spots on her hair that the spray and the foam must reach. They are written out here rather than read
// from the tub's layout, so that a spot moved off her hair fails the play-through instead of leading the
// finger after it.
inline constexpr std::array<Vec2, 7> kWetSpots{
    {{892, 567}, {936, 512}, {935, 365}, {909, 290}, {853, 242}, {772, 239}, {701, 211}}};
inline constexpr std::array<Vec2, 32> kFoamSpots{
    {{819, 581}, {867, 593}, {915, 585}, {894, 550}, {941, 543}, {935, 486}, {968, 475}, {948, 403},
     {945, 340}, {899, 316}, {896, 360}, {897, 277}, {929, 280}, {808, 253}, {753, 282}, {793, 299},
     {836, 311}, {856, 247}, {969, 298}, {906, 236}, {775, 230}, {706, 234}, {721, 258}, {654, 226},
     {609, 214}, {539, 187}, {585, 193}, {686, 202}, {753, 211}, {828, 216}, {767, 553}, {935, 448}}};
inline constexpr std::array<Vec2, 7> kCombTargets{
    {{511, 689}, {498, 591}, {500, 489}, {494, 388}, {490, 265}, {500, 200}, {500, 120}}};
inline constexpr std::array<Vec2, 3> kRings{{{401, 409}, {648, 412}, {526, 296}}};
// The shower sprays this far below the finger; the comb meets the hair this far from it.
inline constexpr float kSprayBelowFinger = 200;
inline constexpr Vec2 kCombFromFinger{-110, 85};

inline void shower(Driver& game, Tally& tally, std::span<const Vec2> spots, const std::string& doneLine) {
    const auto head = game.find("Bathview_shower_tool.png");
    ASSERT_TRUE(head);
    game.down({head->box.centre().x, head->box.y + 30});
    for (const Vec2 spot : spots) {
        game.move(onScreen(spot + Vec2{0, kSprayBelowFinger}));
        game.wait(0.12);
    }
    ASSERT_TRUE(game.waitFor("effect", {{"file", doneLine}}, 0.1)) << "still waiting for " << doneLine;
    game.up(onScreen({700, 500}));
    game.wait(2.1);
    passRewardBoard(game, tally, "BathView");
}

// Combs every strand and lifts once the scene says `doneLine`. The combing may fill the bar: its board,
// which may come before the line while the finger is still down, is closed and the line waited for after it.
inline void comb(Driver& game, Tally& tally, const std::string& doneLine) {
    const std::size_t since = game.events().size();
    const Vec2 lift = onScreen({700, 300});
    game.down(mustFind(game, "bathview2_tools_Comb.png"));
    for (const Vec2 target : kCombTargets) rub(game, onScreen(target - kCombFromFinger), 6);
    const auto said = [&] {
        const auto effects = game.events("effect", since);
        return std::ranges::any_of(effects,
                                   [&](const playtest::Event& event) { return event["file"] == doneLine; });
    };
    game.waitUntil([&] { return said() || game.sceneName() == "Mail_Box"; }, 1.5);
    const bool lifted = game.sceneName() == "Mail_Box";
    if (lifted) {
        game.up(lift);
        boardAfterStep(game, tally, since);
        if (testing::Test::HasFatalFailure()) return;
    }
    ASSERT_TRUE(game.waitFor("effect", {{"file", doneLine}}, 1.5)) << "still waiting for " << doneLine;
    if (!lifted) game.up(lift);
    boardAfterStep(game, tally, since);
}
inline void comb(Driver& game, const std::string& doneLine) {
    Tally unseen;
    comb(game, unseen, doneLine);
}

// From the tub, once it has settled, through its six steps, the drying and both combings, to the jewellery
// tray, settled.
inline void throughTheTub(Driver& game, Tally& tally) {
    const std::size_t since = game.events().size();
    game.down(mustFind(game, "Bathview_Bottle2.png"));
    game.move(onScreen({550, 260}));
    ASSERT_TRUE(game.waitFor("effect", {{"file", "POP THE BUBBLE .mp3"}}, 4));
    game.up(onScreen({550, 260}));
    game.wait(1.6);
    passRewardBoard(game, tally, "BathView");

    // The bubbles drift, so each is tapped where it is now; none under the home button.
    for (int tries = 0; tries < 60 && !game.waitFor("effect", {{"file", "ITS TIME TO WASH MY HAIR .mp3"}}, 0);
         ++tries) {
        const auto home = game.find("Setting_2.png");
        const auto nodes = game.nodes();
        const auto bubble = std::ranges::find_if(nodes, [&](const playtest::NodeInfo& node) {
            return node.shown && node.file == "Bathview1_Blastbubble_1.png" &&
                   engine::Rect{0, 0, 1024, 768}.contains(node.box.centre()) &&
                   !(home && home->box.intersects(node.box));
        });
        if (bubble != nodes.end()) game.tap(bubble->box.centre());
        game.wait(0.35);
        passRewardBoard(game, tally, "BathView");
    }
    game.wait(1.3);
    shower(game, tally, kWetSpots, "IT;S SHAMPOO TIME .mp3");

    // The bottle's drops fall into the hand while the finger holds it just left of and below the hand. The
    // last may fill the bar, and the board come over the scene before the finger lifts.
    game.down(mustFind(game, "bathview2_bottle_bubb2.png"));
    rub(game, onScreen({433, 397}), 60);
    ASSERT_TRUE(
        game.waitUntil([&] { return game.find("bathview_hand2.png") || game.sceneName() == "Mail_Box"; }, 2));
    game.up(onScreen({433, 397}));
    if (boardAfterStep(game, tally, since)) {
        ASSERT_TRUE(game.waitForNode("bathview_hand2.png", 2));
    }
    game.wait(1.6);
    passRewardBoard(game, tally, "BathView");

    game.down(mustFind(game, "bathview_hand2.png"));
    for (const Vec2 spot : kFoamSpots) rub(game, onScreen(spot), 6);
    ASSERT_TRUE(game.waitFor("effect", {{"file", "IT;S TIME TO WASH THE SHAMPOO .mp3"}}, 0.1));
    game.up(onScreen({700, 400}));
    game.wait(1.3);
    passRewardBoard(game, tally, "BathView");
    shower(game, tally, kFoamSpots, "WONDERFUL .mp3");

    arrive(game, "BathView1", 1.6);
    game.down(mustFind(game, "bathview2_tools_Dryer.png"));
    game.move(onScreen({670, 300}));
    ASSERT_TRUE(game.waitFor("effect", {{"file", "After Bath girl_Happy.mp3"}}, 1.5));
    game.up(onScreen({670, 300}));
    game.wait(2.1);
    passRewardBoard(game, tally, "BathView1");
    comb(game, tally, "curtain Entry.mp3");
    if (testing::Test::HasFatalFailure()) return;
    game.wait(8.6);
    comb(game, tally, "BRUSH IT PROPERLY .mp3");
    if (testing::Test::HasFatalFailure()) return;

    arrive(game, "BathView2", 2.6);
}

// Each piece of jewellery onto its own ring.
inline void placeJewellery(Driver& game, Tally& tally) {
    for (std::size_t k = 0; k < kRings.size(); ++k) {
        const std::string item = "Bathview2_tool_neckless_" + std::to_string(k + 1) + ".png";
        game.drag(mustFind(game, item), onScreen(kRings[k] - Vec2{0, 70}), 0.3);
        game.up(onScreen(kRings[k] - Vec2{0, 70}));
        game.wait(0.6);
        passRewardBoard(game, tally, "BathView2");
    }
}

}  // namespace bath

// The bath, from the tub as the town opens it to the finale's next button, tapped: the cooking level's
// title card follows.
inline void playBath(Driver& game, Tally& tally) {
    arrive(game, "BathView", 4.6);
    bath::throughTheTub(game, tally);
    if (testing::Test::HasFatalFailure()) return;
    bath::placeJewellery(game, tally);
    if (testing::Test::HasFatalFailure()) return;
    arrive(game, "BathView3", 0);
    game.wait(9.5);
    const auto next = middleOf(game, "Setting_6.png");
    ASSERT_TRUE(next) << "the bath's finale has no next button";
    game.tap(*next);
    ASSERT_TRUE(game.waitFor("scene", {{"name", "CookingStartngSreen"}}, 3));
}

// Takes the knife and carries its blade through `cuts`, points on the board, a move a frame.
inline void swipeKnife(Driver& game, const std::vector<Vec2>& cuts) {
    Vec2 finger = CookingView::kKnifeHome;
    game.down(onScreen(finger));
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

// The largest piece that still shows the picture, as the child would aim at it.
inline std::optional<engine::Rect> largestPiece(const Driver& game, const std::string& file) {
    std::optional<engine::Rect> largest;
    for (const auto& node : game.nodes()) {
        if (node.file != file || !node.shown) continue;
        if (!largest || node.box.width * node.box.height > largest->width * largest->height)
            largest = node.box;
    }
    return largest;
}

// What the knife is aimed at, in turn: the onion, then each clove of garlic.
inline const std::array<std::string, 7> kChopTargets{"CookingView_Cutting_Onion.png",
                                                     "Garlic_1.png",
                                                     "Garlic_2.png",
                                                     "Garlic_3.png",
                                                     "Garlic_4.png",
                                                     "Garlic_5.png",
                                                     "Garlic_6.png"};

// The knife's stroke number `swipe` across the largest piece of its target that shows, and a rest; nothing
// where none shows.
inline void chopOnce(Driver& game, int swipe) {
    const auto piece =
        largestPiece(game, kChopTargets[static_cast<std::size_t>(swipe) % kChopTargets.size()]);
    if (!piece) return;
    const Vec2 centre = inLayer(piece->centre());
    const float reach = piece->width / kLevelSqueeze / 2 + 24;
    // Across, then up and down, in turn, so that the pieces are cut every way.
    const Vec2 along = swipe % 2 ? Vec2{0, reach} : Vec2{reach, 0};
    swipeKnife(game, {centre - along, centre + along});
    game.wait(1.05);
}

// Mirna's title card and the cutting board, chopping the onion and the garlic until the first cooking phase
// opens.
inline void playChopping(Driver& game, Tally& tally) {
    arrive(game, "CookingView", 3.1, 12);
    for (int swipes = 0; swipes < 90 && game.sceneName() != "CookingPlayarea"; ++swipes) {
        passRewardBoard(game, tally, "CookingView", 0.5);
        chopOnce(game, swipes);
    }
    ASSERT_TRUE(game.waitFor("scene", {{"name", "CookingPlayarea"}}, 3)) << "the chopping never ended";
}

namespace cooking {

// The pan's floor, where the portions and the meat are carried.
inline constexpr Vec2 kOverPan{570, 220};
inline constexpr std::array<Vec2, 10> kPanSpots{{{534, 248},
                                                 {627, 278},
                                                 {448, 276},
                                                 {402, 341},
                                                 {436, 404},
                                                 {505, 415},
                                                 {576, 427},
                                                 {654, 387},
                                                 {668, 336},
                                                 {549, 343}}};
inline constexpr std::array<Vec2, 18> kPlateSpots{{{86, 360},
                                                   {160, 321},
                                                   {264, 355},
                                                   {168, 422},
                                                   {177, 374},
                                                   {380, 254},
                                                   {454, 208},
                                                   {563, 237},
                                                   {480, 321},
                                                   {475, 266},
                                                   {725, 377},
                                                   {812, 334},
                                                   {897, 374},
                                                   {799, 433},
                                                   {814, 386},
                                                   {759, 562},
                                                   {795, 565},
                                                   {834, 562}}};

template <std::size_t N>
std::vector<Vec2> fingerOver(const std::array<Vec2, N>& spots, Vec2 brushFromFinger) {
    std::vector<Vec2> points;
    for (Vec2 spot : spots) points.push_back(spot + brushFromFinger);
    return points;
}

// A reward board that a full bar pushed over the phase: looked at, and closed by its own next button. The
// finger lifts on the board, and the phase's next touch must still be heard.
inline void closeBoard(Driver& game, Tally& tally) {
    if (game.sceneName() != "Mail_Box") return;
    passRewardBoard(game, tally, "CookingPlayarea", 0);
    // The phase's timers stood still under the board: the next tool comes in only now.
    game.wait(2.2);
}

// The next phase's scene, and its tools at rest. A board on the way is looked at and closed by its next
// button; once the phase that it covered is back, `afterBoard` runs, which counts it. False where the phase
// does not come.
inline bool awaitPhase(Driver& game, double settle, double within, const std::function<void()>& afterBoard) {
    const double until = game.seconds() + within;
    while (game.seconds() < until) {
        const auto scene = game.waitFor("scene", {}, until - game.seconds());
        if (!scene) return false;
        if ((*scene)["name"] == "Mail_Box") {
            // The phase that the board covered comes back first; what it had scheduled goes on.
            Tally uncounted;
            passRewardBoard(game, uncounted, "CookingPlayarea", 0);
            if (testing::Test::HasFatalFailure()) return false;
            if (afterBoard) afterBoard();
            continue;
        }
        if ((*scene)["name"] != "CookingPlayarea") return false;
        game.wait(settle);
        return true;
    }
    return false;
}

// The next phase's scene, and its tools at rest, past any board on the way.
inline bool nextPhase(Driver& game, Tally& tally, double settle, double within = 12) {
    return awaitPhase(game, settle, within, [&] { ++tally.boards; });
}

inline void moveTo(Driver& game, Vec2& finger, Vec2 toInLayer, int steps = 8) {
    const Vec2 from = finger;
    for (int step = 1; step <= steps; ++step) {
        finger = engine::mix(from, onScreen(toInLayer), static_cast<float>(step) / static_cast<float>(steps));
        game.move(finger);
    }
}

// A finger lands at `from` in the window and carries what lies there to a point of the layer, where it lifts.
inline void carryFrom(Driver& game, Vec2 from, Vec2 toInLayer) {
    Vec2 finger = from;
    game.down(finger);
    moveTo(game, finger, toInLayer);
    game.up(finger);
}
// A finger lands at `from` and goes back and forth round `aroundInLayer` for `moves` moves, `halfway` coming
// after the middle one, then lifts. Answers where it lifted.
inline Vec2 stirFrom(Driver& game, Vec2 from, Vec2 aroundInLayer, int moves,
                     const std::function<void()>& halfway = {}) {
    Vec2 finger = from;
    game.down(finger);
    moveTo(game, finger, aroundInLayer);
    for (int i = 0; i < moves; ++i) {
        const float turn = static_cast<float>(i) * 0.7f;
        finger = onScreen(aroundInLayer + Vec2{30 * std::cos(turn), 20 * std::sin(turn)});
        game.move(finger);
        if (i == moves / 2 && halfway) halfway();
    }
    game.up(finger);
    return finger;
}
// A finger lands at `from` and passes over each of `points` of the layer in turn, `halfway` coming after the
// middle one, then lifts.
inline void rubFrom(Driver& game, Vec2 from, const std::vector<Vec2>& points,
                    const std::function<void()>& halfway = {}) {
    Vec2 finger = from;
    game.down(finger);
    for (std::size_t i = 0; i < points.size(); ++i) {
        moveTo(game, finger, points[i], 6);
        if (i == points.size() / 2 && halfway) halfway();
    }
    game.up(finger);
}

inline void carry(Driver& game, Tally& tally, Vec2 from, Vec2 toInLayer) {
    closeBoard(game, tally);
    carryFrom(game, from, toInLayer);
}
inline void carry(Driver& game, Tally& tally, const std::string& file, Vec2 toInLayer) {
    closeBoard(game, tally);
    carry(game, tally, mustFind(game, file), toInLayer);
}
inline void stir(Driver& game, Tally& tally, const std::string& file, Vec2 aroundInLayer, int moves) {
    closeBoard(game, tally);
    stirFrom(game, mustFind(game, file), aroundInLayer, moves);
}
inline void rubOver(Driver& game, Tally& tally, const std::string& file, const std::vector<Vec2>& points) {
    closeBoard(game, tally);
    rubFrom(game, mustFind(game, file), points);
}

inline void phase(Driver& game, Tally& tally, int number) {
    // A board that comes between two touches is closed at once, and the phase's timers given their time.
    const auto pause = [&](double seconds) {
        if (game.sceneName() == "Mail_Box") return;
        waitThrough(game, tally, seconds);
    };
    // After a candle or a step of the garnish, which may fill the bar: its board, up or on its way, is closed
    // as the phases close it.
    const std::size_t since = game.events().size();
    const auto board = [&] {
        if (game.sceneName() != "Mail_Box" && !boardOwed(game, since)) return;
        game.waitUntil([&] { return game.sceneName() == "Mail_Box"; }, 0.4);
        closeBoard(game, tally);
    };
    const auto settle = [&](double seconds) {
        board();
        if (testing::Test::HasFatalFailure()) return;
        pause(seconds);
    };
    switch (number) {
        case 1: {
            Vec2 finger = mustFind(game, "Cooking1_oil-bottle.png");
            game.down(finger);
            moveTo(game, finger, {620, 470});
            game.wait(11);
            game.up(finger);
            break;
        }
        case 2:
            carry(game, tally, "Cookingview2_Food1.png", kOverPan);
            pause(0.3);
            carry(game, tally, "Cookingview2_Food2.png", kOverPan);
            pause(0.3);
            break;
        case 3: stir(game, tally, "cookingview3_useTool.png", {750, 500}, 140); break;
        case 7: stir(game, tally, "Cookingview_use_spoon.png", {800, 560}, 140); break;
        case 4:
            carry(game, tally, "cookingview4_food.png", kOverPan);
            pause(0.3);
            break;
        case 5:
            stir(game, tally, "cookingview3_useTool.png", {720, 500}, 140);
            pause(2.2);
            rubOver(game, tally, "cooking_tin-tomato.png", fingerOver(kPanSpots, {220, 80}));
            pause(2.2);
            rubOver(game, tally, "cookingview5_papersault_Salt-bottle.png", fingerOver(kPanSpots, {120, 60}));
            pause(2.2);
            rubOver(game, tally, "cookingview5_papersault_Papper-bottle.png",
                    fingerOver(kPanSpots, {120, 60}));
            pause(2.2);
            stir(game, tally, "Cookingview_use_spoon.png", {800, 560}, 140);
            break;
        case 6:
            game.tap(mustFind(game, "cookimg_pack-spageti.png"));
            pause(0.4);
            carry(game, tally, "cookimg_open--spageti.png", {465, 300});
            break;
        case 9: {
            const Vec2 shadows[] = {{176, 343}, {477, 240}, {871, 365}, {831, 472}, {665, 241}, {149, 454}};
            // Off the top of the pile each time: spoons onto their own shadows, plates onto any free one.
            for (int item = 6; item >= 1; --item) {
                const Vec2 to = item > 3 ? shadows[item - 1] : shadows[3 - item];
                carry(game, tally, "cookingview9_UseSpoonDish_" + std::to_string(item) + ".png", to);
                pause(0.6);
            }
            break;
        }
        case 10: {
            const Vec2 wicks[] = {{425, 641}, {612, 642}, {397, 452}, {647, 448}};
            const Vec2 lighter = onScreen({720, 152});
            Vec2 finger = lighter;
            game.down(finger);
            bool down = true;
            for (const Vec2 wick : wicks) {
                if (!down) {
                    finger = lighter;
                    game.down(finger);
                    down = true;
                }
                moveTo(game, finger, wick + Vec2{200, -100});
                game.wait(0.3);
                // A candle that fills the bar: the finger lifts, and takes the lighter again after the board.
                if (game.sceneName() == "Mail_Box" || boardOwed(game, since)) {
                    game.up(finger);
                    down = false;
                    board();
                    if (testing::Test::HasFatalFailure()) return;
                }
            }
            if (down) game.up(finger);
            break;
        }
        case 11: {
            rubOver(game, tally, "Cookingview_use_spoon11.png", fingerOver(kPlateSpots, {120, 80}));
            settle(2.6);
            const Vec2 graters[] = {{173, 510}, {490, 397}, {836, 517}};
            for (const Vec2 grater : graters) {
                stir(game, tally, "cookingCheese-cube.png", grater, 130);
                settle(2.3);
            }
            carry(game, tally, onScreen({836, 249}), {477, 170});
            settle(0.6);
            carry(game, tally, onScreen({811, 214}), {841, 295});
            settle(0.6);
            carry(game, tally, onScreen({784, 191}), {176, 273});
            break;
        }
        default: break;
    }
}

}  // namespace cooking

// The twelve cooking phases, from the oil to the served meal's next button, tapped: the dress-up level
// follows.
inline void playCooking(Driver& game, Tally& tally) {
    // The chopping has already seen the first phase come.
    if (game.sceneName() != "CookingPlayarea") {
        ASSERT_TRUE(game.waitFor("scene", {{"name", "CookingPlayarea"}}, 4));
    }
    game.wait(2);
    for (int number = 1; number <= 12; ++number) {
        cooking::phase(game, tally, number);
        if (testing::Test::HasFatalFailure()) return;
        if (number < 12) {
            ASSERT_TRUE(cooking::nextPhase(game, tally, number + 1 == 8 ? 0.2 : 2.0))
                << "phase " << number << " never ended";
        }
    }
    game.wait(4);
    // A board that the last leaf brought up covers the served meal.
    cooking::closeBoard(game, tally);
    const auto next = game.waitForNode("Setting_6.png", 4);
    ASSERT_TRUE(next) << "the served meal has no next button";
    game.tap(next->box.centre());
}

// Home is on the frame's panel, which its gear may have to unfold first; Back where there is none. Presses
// it and runs no further.
inline void pressHome(Driver& game) {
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
// Home, and the town settled.
inline void goHome(Driver& game) {
    pressHome(game);
    arrive(game, "LevelScreen", 3.1, 6);
}

// The fire monster, at the street's far end, opens the fire level.
inline void enterFire(Driver& game) {
    for (int drag = 0; drag < 3 && !FireTest::monsterInView(game); ++drag) {
        game.drag({900, 300}, {300, 300}, 0.3);
        game.wait(1);
    }
    ASSERT_TRUE(FireTest::monsterInView(game));
    game.tap("Fire_Monster.json");
    ASSERT_TRUE(game.waitFor("scene", {{"name", "FireMonstar_CityClean"}}, 4));
}

// The trash monster, at the street's far end, opens the trash level.
inline void enterTrash(Driver& game) {
    for (int drag = 0; drag < 4; ++drag) game.drag({950, 300}, {50, 300}, 0.3);
    game.tap("monster_2_first_green.json");
}

// The fire level's twelve sub-scenes, from the burning city to the next button, tapped: the trash level
// follows.
inline void playFire(Driver& game, Tally& tally) {
    using namespace fireplay;
    const auto sub = [&](const char* scene) { nextScene(game, tally, scene); };
    const auto pause = [&](double seconds) { waitThrough(game, tally, seconds); };
    const auto board = [&] { afterStep(game, tally); };
    // After the fires, each fish and each sausage, any of which may fill the bar.
    const std::size_t since = game.events().size();
    const auto boardIfAny = [&] { boardAfterStep(game, tally, since); };
    burningCity(game, boardIfAny);
    board();
    if (testing::Test::HasFatalFailure()) return;
    sub("FireMonstar_CityClean");
    sub("FireMonstar_CityClean");
    pause(1.2);
    carryFish(game, false, kBowlDrop, boardIfAny);
    if (testing::Test::HasFatalFailure()) return;
    board();
    sub("FireMonstar_CityClean");
    feeding(game);
    board();
    sub("FireMonstar_CityClean");
    pause(0.5);
    riverRefill(game);
    board();
    sub("FireMonstar_CityClean");
    pause(1.2);
    carryFish(game, true, kLakeDrop, boardIfAny);
    if (testing::Test::HasFatalFailure()) return;
    board();
    sub("FireMonstar_CityClean");
    sub("FireMonstar_CityClean");
    pause(0.5);
    monsterHome(game);
    board();
    sub("FireMonster_HotDog");
    sub("FireMonster_HotDog");
    pause(0.5);
    intoBuns(game, boardIfAny);
    if (testing::Test::HasFatalFailure()) return;
    board();
    sub("FireMonster_HotDog");
    pause(1.2);
    squeeze(game, "FireMonsterHD_mustud2.png");
    board();
    ASSERT_TRUE(game.waitForNode("FireMonsterHD_catchup2.png", 2));
    pause(1.2);
    squeeze(game, "FireMonsterHD_catchup2.png");
    board();
    sub("FireMonster_HotDog");
    ASSERT_TRUE(nextButtonOut(game)) << "the fire level's next button never grew out";
    game.tap("Setting_6.png");
    ASSERT_TRUE(game.waitFor("scene", {{"name", "Dust_MonsterView"}}, 3));
}

namespace trash {

// The piles, as the level lays them out.
inline constexpr const auto& kPiles = TrashPiles::dust_position;
// The mouth of a bin lies from its middle upward; a held piece rides 100 units above the finger.
inline constexpr Vec2 kFingerBelowMouth{-5, -65};
// The hub's play phase, in its layer's units.
inline constexpr Vec2 kBodyTarget{522, 57};
inline constexpr Vec2 kProbeFromFinger{150, -300};
inline constexpr Vec2 kBrushFromFinger{-70, -150};
inline constexpr std::array<Vec2, 5> kFlowerBoxes{
    {{546, 562}, {603, 546}, {490, 548}, {654, 522}, {436, 521}}};
inline constexpr std::array<Vec2, 30> kSeedPoints{
    {{537, 543}, {449, 461}, {534, 464}, {619, 459}, {416, 394}, {493, 398}, {589, 397}, {670, 391},
     {344, 305}, {434, 300}, {530, 306}, {644, 309}, {740, 320}, {791, 233}, {654, 231}, {543, 228},
     {408, 223}, {275, 224}, {237, 126}, {345, 132}, {462, 131}, {581, 132}, {710, 127}, {831, 129},
     {833, 38},  {699, 31},  {560, 36},  {441, 39},  {317, 28},  {221, 21}}};
inline constexpr std::array<Vec2, 149> kWashPoints{{
#include "tests/trash/WashPoints.inc"
}};

inline bool said(const Driver& game, const std::string& file, std::size_t since = 0) {
    const auto effects = game.events("effect", since);
    return std::ranges::any_of(effects, [&](const playtest::Event& event) { return event["file"] == file; });
}

inline void arrive(Driver& game, Tally& tally, const std::string& scene, double settle) {
    ASSERT_TRUE(game.waitFor("scene", {{"name", scene}}, 20)) << "never reached " << scene;
    passRewardBoard(game, tally, scene, 0.5);
    game.wait(settle);
}

// In order, so that no pile under the finger is an earlier one still lying there; `afterEach` after each.
inline void tapPiles(Driver& game, const std::function<void()>& afterEach) {
    for (Vec2 pile : kPiles) {
        game.tap(onScreen(pile));
        game.wait(0.3);
        if (afterEach) afterEach();
        if (testing::Test::HasFatalFailure()) return;
    }
}
inline void tapPiles(Driver& game) {
    tapPiles(game, {});
}

inline std::vector<std::string> pieces(const std::string& kind, int count) {
    std::vector<std::string> files;
    for (int n = 1; n <= count; ++n)
        files.push_back("Dust_Move_" + kind + "_thumb_" + std::to_string(n) + ".png");
    return files;
}

// Piece by piece in the order in which the scene looks under the finger: the first piece of each kind,
// then the second, and so on, so that a piece never lies under an earlier one still unsorted. `afterEach`
// after each.
inline void sortEveryPiece(Driver& game, const std::vector<std::vector<std::string>>& kinds,
                           const std::vector<Vec2>& bins, const std::function<void()>& afterEach) {
    for (std::size_t index = 0; index < 5; ++index) {
        for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
            if (index >= kinds[kind].size()) continue;
            const auto piece = game.find(kinds[kind][index]);
            ASSERT_TRUE(piece) << kinds[kind][index] << " is not on the ground";
            game.drag(piece->box.centre(), onScreen(bins[kind] + kFingerBelowMouth), 0.4);
            game.wait(0.5);
            if (afterEach) afterEach();
            if (testing::Test::HasFatalFailure()) return;
        }
    }
}
inline void sortEveryPiece(Driver& game, const std::vector<std::vector<std::string>>& kinds,
                           const std::vector<Vec2>& bins) {
    sortEveryPiece(game, kinds, bins, {});
}

inline void collectRiverTrash(Driver& game, Tally& tally) {
    const engine::Rect river{0, 0, 1024, 768};
    // The river's last line, said in this visit: an earlier visit may have said it too.
    const std::size_t since = game.events().size();
    for (int frame = 0; frame < 60 * 200 && !said(game, "YOU DID AN AMAZING JOB .mp3", since); ++frame) {
        std::vector<engine::Rect> ducks;
        for (const auto& node : game.nodes()) {
            if (node.file == "Duck.json") ducks.push_back(node.box);
        }
        if (game.sceneName() == "Mail_Box") {
            passRewardBoard(game, tally, "DustMonster_RiverRiver", 0.5);
            if (testing::Test::HasFatalFailure()) return;
        }
        // Nothing under the frame's buttons is tapped: the child would leave the level.
        std::vector<engine::Rect> buttons;
        for (const auto& node : game.nodes()) {
            if (node.shown && node.file.rfind("Setting_", 0) == 0) buttons.push_back(node.box);
        }
        bool tapped = false;
        for (const auto& node : game.nodes()) {
            if (!node.shown || node.file.rfind("Dust_Monster__W_", 0) != 0 ||
                node.file.find("background") != std::string::npos)
                continue;
            const Vec2 middle = node.box.centre();
            if (!river.contains(middle) || middle.x < 60 || middle.x > 964) continue;
            if (std::ranges::any_of(ducks, [&](const engine::Rect& duck) { return duck.contains(middle); }) ||
                std::ranges::any_of(buttons,
                                    [&](const engine::Rect& button) { return button.contains(middle); }))
                continue;
            game.tap(middle);
            tapped = true;
            break;
        }
        if (!tapped) game.frames(10);
    }
}

// Each move washes one point under the rain; the finger just above a point has it under the rain.
inline void washTheCity(Driver& game) {
    const auto cloud = game.find("Building_Cleaning_cloudBlack.png");
    ASSERT_TRUE(cloud);
    game.down(cloud->box.centre());
    const std::size_t since = game.events().size();
    for (int pass = 0; pass < 2 && game.events("store", since).empty(); ++pass) {
        for (Vec2 point : kWashPoints) {
            game.move(onScreen(point + Vec2{0, 2}));
            if (!game.events("store", since).empty()) break;
        }
    }
    game.up(onScreen(kWashPoints.back() + Vec2{0, 2}));
}

// A cloud taken at its middle and drawn down until its rain meets the monster's body.
inline void rainOnTheMonster(Driver& game) {
    const auto cloud = game.waitForNode("DustMonster_cloud.png", 12);
    ASSERT_TRUE(cloud);
    const Vec2 from = cloud->box.centre();
    const Vec2 to = onScreen(kBodyTarget - kProbeFromFinger);
    game.down(from);
    for (int step = 1; step <= 20; ++step) game.move(from + (to - from) * (static_cast<float>(step) / 20.0f));
    game.up(to);
}

inline void tapFlowers(Driver& game) {
    for (Vec2 flower : kFlowerBoxes) {
        game.tap(onScreen(flower));
        game.wait(0.4);
    }
}

inline void sprinkleSeeds(Driver& game) {
    const auto box = game.find("DustMonster_seed-box.png");
    ASSERT_TRUE(box);
    game.down(box->box.centre());
    for (Vec2 point : kSeedPoints) game.move(onScreen(point - kBrushFromFinger));
    game.up(onScreen(kSeedPoints.back() - kBrushFromFinger));
}

}  // namespace trash

// The trash level, from its opening cut-scenes as the fire level's next button or the town opens them, to
// the pulsing home button, tapped: the town follows.
inline void playTrash(Driver& game, Tally& tally) {
    using namespace trash;
    const auto board = [&] { afterStep(game, tally); };
    const auto pause = [&](double seconds) { waitThrough(game, tally, seconds); };
    // After each pile, each sorted piece and the river's last piece, any of which may fill the bar.
    const std::size_t since = game.events().size();
    const auto boardIfAny = [&] { boardAfterStep(game, tally, since); };
    arrive(game, tally, "MonsterView_1", 2.7);
    tapPiles(game, boardIfAny);
    if (testing::Test::HasFatalFailure()) return;
    const auto glass = pieces("Glass", 5);
    const auto paper = pieces("Paper", 5);
    const auto plastic = pieces("Plastic", 4);
    const auto metal = pieces("Metal", 5);
    arrive(game, tally, "Dustbin_1", 3.2);
    sortEveryPiece(game, {glass, paper}, {{779, 509}, {462, 509}}, boardIfAny);
    if (testing::Test::HasFatalFailure()) return;
    arrive(game, tally, "Dustbin_2", 3.8);
    sortEveryPiece(game, {plastic, metal}, {{462, 509}, {779, 509}}, boardIfAny);
    if (testing::Test::HasFatalFailure()) return;
    arrive(game, tally, "Dustbin_3", 3.2);
    sortEveryPiece(game, {glass, paper, plastic, metal}, {{286, 473}, {494, 473}, {700, 473}, {906, 473}},
                   boardIfAny);
    if (testing::Test::HasFatalFailure()) return;
    arrive(game, tally, "DustMonster_RiverRiver", 0.5);
    collectRiverTrash(game, tally);
    if (testing::Test::HasFatalFailure()) return;
    boardIfAny();
    if (testing::Test::HasFatalFailure()) return;
    arrive(game, tally, "Dust_Monster_BuildingView", 5.1);
    washTheCity(game);
    board();
    arrive(game, tally, "Dust_MonsterView", 7.6);
    rainOnTheMonster(game);
    pause(2.8 + 2.66 + 0.6);
    sprinkleSeeds(game);
    pause(2.2);
    rainOnTheMonster(game);
    pause(2.8);
    tapFlowers(game);
    arrive(game, tally, "Dust_MonsterView", 7);
    const auto home = middleOf(game, "Setting_2.png");
    ASSERT_TRUE(home) << "the trash level's finale has no home button";
    game.tap(*home);
    play::arrive(game, "LevelScreen", 3.1, 6);
}

}  // namespace game::play
