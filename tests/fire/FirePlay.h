// How a child plays each sub-scene of the fire level, by touches alone, for the tests that pass through
// them. Each starts once the sub-scene has faded in and ends with its last touch.
#pragma once

#include <array>
#include <functional>

#include "Classes/fire/FireLayout.h"
#include "tests/fire/FireFixture.h"

namespace game::fireplay {

using playtest::Driver;
using playtest::NodeInfo;

inline constexpr const auto& kFires = fire::kFirePlaces;
// The stick's rain reaches what lies this far below and to the left of the finger.
inline constexpr Vec2 kRainFromFinger{-110, -150};
// The invisible points that count the washed soot, the fed bowl and the sauce are written out here rather
// than read from the level's layout, so that a point moved away from what the child sees fails the tests that
// play through instead of leading the finger after it.
inline constexpr std::array<Vec2, 19> kSootPoints{{{84, 566},
                                                   {259, 562},
                                                   {438, 562},
                                                   {582, 474},
                                                   {773, 465},
                                                   {933, 464},
                                                   {88, 375},
                                                   {253, 375},
                                                   {438, 375},
                                                   {667, 269},
                                                   {876, 268},
                                                   {92, 80},
                                                   {273, 80},
                                                   {472, 80},
                                                   {666, 80},
                                                   {878, 80},
                                                   {94, 226},
                                                   {273, 226},
                                                   {469, 226}}};
inline constexpr Vec2 kBowlDrop{700, 360};
inline constexpr Vec2 kLakeDrop{310, 566};
inline constexpr Vec2 kFishAboveFinger{0, 150};
inline constexpr std::array<Vec2, 15> kFoodSpots{{{433, 362},
                                                  {390, 341},
                                                  {391, 340},
                                                  {377, 386},
                                                  {391, 433},
                                                  {434, 405},
                                                  {470, 429},
                                                  {480, 387},
                                                  {485, 337},
                                                  {528, 355},
                                                  {519, 398},
                                                  {580, 398},
                                                  {603, 342},
                                                  {621, 405},
                                                  {606, 447}}};
inline constexpr Vec2 kFoodFromFinger{-50, -30};
inline constexpr Vec2 kPowerFromFinger{-140, 0};
inline constexpr Vec2 kSausageAboveFinger{0, 100};
inline constexpr std::array<Vec2, 9> kSaucePoints{{{814, 430},
                                                   {770, 431},
                                                   {716, 431},
                                                   {522, 429},
                                                   {572, 431},
                                                   {464, 431},
                                                   {318, 429},
                                                   {270, 430},
                                                   {218, 430}}};
inline constexpr Vec2 kBrushFromFinger{-90, 125};

inline Vec2 middleOf(const Driver& game, const std::string& file) {
    const auto node = game.find(file);
    EXPECT_TRUE(node) << "no " << file << " in sight";
    return node ? FireTest::middleInLayer(*node) : Vec2{};
}

// Sub-scene 1: the stick's rain on each fire, `afterFires`, then, once the water power can be taken,
// `beforeWash` and the water power over every patch of soot.
inline void burningCity(Driver& game, const std::function<void()>& afterFires,
                        const std::function<void()>& beforeWash) {
    ASSERT_TRUE(game.waitForNode("FireMonster_Stick.png", 20)) << "Tavinka never brought her stick";
    std::vector<Vec2> overFires;
    for (const Vec2 fire : kFires) overFires.push_back(fire - kRainFromFinger);
    FireTest::stroke(game, middleOf(game, "FireMonster_Stick.png"), overFires, 3);
    if (afterFires) afterFires();
    if (testing::Test::HasFatalFailure()) return;
    // The water power grows with the call to wash, and takes a touch a second later.
    ASSERT_TRUE(game.waitFor("effect", {{"file", "NOW IT'S TIME TO CLEAN THE CITY .mp3"}}, 5));
    game.wait(1.1);
    if (beforeWash) beforeWash();
    if (testing::Test::HasFatalFailure()) return;
    FireTest::stroke(game, middleOf(game, "FireMonster_water-power.png"),
                     std::vector<Vec2>(kSootPoints.begin(), kSootPoints.end()), 3);
}
inline void burningCity(Driver& game, const std::function<void()>& afterFires) {
    burningCity(game, afterFires, {});
}
inline void burningCity(Driver& game) {
    burningCity(game, {}, {});
}

// The fish that wait to be carried: those outside the bowl in the rescue, those in it on the way home.
inline std::vector<NodeInfo> waitingFish(const Driver& game, bool inBowl) {
    const auto bowl = game.find("FireMonster_aquarium.png");
    EXPECT_TRUE(bowl);
    if (!bowl) return {};
    return FireTest::shownNodes(game, "fish.json", [&](const NodeInfo& fish) {
        const Vec2 middle{fish.box.x + fish.box.width / 2, fish.box.y + fish.box.height / 2};
        return bowl->box.contains(middle) == inBowl;
    });
}

// Sub-scenes 3 and 6: each waiting fish into the drop box, and `afterEach` after each.
inline void carryFish(Driver& game, bool fromBowl, Vec2 dropBox, const std::function<void()>& afterEach) {
    for (int fish = 0; fish < 4; ++fish) {
        const auto waiting = waitingFish(game, fromBowl);
        ASSERT_FALSE(waiting.empty()) << "no fish left to carry after " << fish;
        FireTest::stroke(game, FireTest::middleInLayer(waiting.front()), {dropBox - kFishAboveFinger});
        game.wait(fromBowl ? 2.1 : 0.4);
        if (afterEach) afterEach();
        if (testing::Test::HasFatalFailure()) return;
    }
}
inline void carryFish(Driver& game, bool fromBowl, Vec2 dropBox) {
    carryFish(game, fromBowl, dropBox, {});
}

// Sub-scene 4: the container over every spot of food.
inline void feeding(Driver& game) {
    game.wait(1.2);
    std::vector<Vec2> overSpots;
    for (const Vec2 spot : kFoodSpots) overSpots.push_back(spot - kFoodFromFinger);
    FireTest::stroke(game, middleOf(game, "FireMonster_fish-cantain.png"), overSpots, 2);
}

// Sub-scene 5: the stick held until the river is full. It lifts where the stick is, or where it was taken
// when a reward board has come over the scene.
inline void riverRefill(Driver& game) {
    const Vec2 taken = toWindow(middleOf(game, "FireMonster_Stick.png"));
    game.down(taken);
    game.wait(6.3);
    const auto stick = game.find("FireMonster_Stick.png");
    game.up(stick ? toWindow(FireTest::middleInLayer(*stick)) : taken);
}

// Sub-scene 8: the stick's power stream on the monster.
inline void monsterHome(Driver& game) {
    const Vec2 monster = middleOf(game, "Fire_Monster.json");
    FireTest::stroke(game, middleOf(game, "FireMonster_Stick.png"), {monster - kPowerFromFinger});
}

// Sub-scene 10: each sausage into an empty bun, and `afterEach` after each.
inline void intoBuns(Driver& game, const std::function<void()>& afterEach) {
    for (int sausage = 0; sausage < 3; ++sausage) {
        const auto free = FireTest::shownNodes(game, "FireMonsterHD_hot-dog 2.png",
                                               [](const NodeInfo& node) { return node.opacity == 255; });
        const auto empty = FireTest::shownNodes(game, "FireMonsterHD_burger.png",
                                                [](const NodeInfo& node) { return node.opacity == 255; });
        ASSERT_FALSE(free.empty() || empty.empty());
        FireTest::stroke(game, FireTest::middleInLayer(free.front()),
                         {FireTest::middleInLayer(empty.front()) - kSausageAboveFinger});
        game.wait(0.4);
        if (afterEach) afterEach();
        if (testing::Test::HasFatalFailure()) return;
    }
}
// Sub-scene 10 with nothing between the sausages, under one name alone: tests hand it on as a step.
inline void sausages(Driver& game) {
    intoBuns(game, {});
}

// Sub-scene 11, one sauce: the bottle over all nine points. The finger stays down unless `lift`.
inline Vec2 squeeze(Driver& game, const std::string& bottle, bool lift = true) {
    std::vector<Vec2> overPoints;
    for (const Vec2 point : kSaucePoints) overPoints.push_back(point - kBrushFromFinger);
    return FireTest::stroke(game, middleOf(game, bottle), overPoints, 2, 0, lift);
}

// Sub-scene 12: the next button grows out of nothing; true once it has.
inline bool nextButtonOut(Driver& game) {
    return game.waitUntil(
        [&] {
            const auto next = game.find("Setting_6.png");
            return next && next->box.width > 40;
        },
        10);
}

}  // namespace game::fireplay
