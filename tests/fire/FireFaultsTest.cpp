// The fire level's steps that a child could otherwise lose: a second finger on the fish, fish hidden from
// sight, a bottle taken on its way out, the covers over the sauces, and a level left half-way.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/render/Image.h"
#include "engine/skeleton/SkeletonNode.h"
#include "tests/fire/FirePlay.h"

namespace game {
namespace {

using namespace fireplay;
using playtest::Playtest;

Vec2 middleOfBox(const engine::Rect& box) {
    return {box.x + box.width / 2, box.y + box.height / 2};
}

// A fish in the bowl stays as it arrived: one carried there before it has started gasping on the ground
// swims rather than gasps, and the last fish, carried so quickly that its press is not over, keeps the size
// that it takes in the bowl.
TEST_F(FireTest, AFishInTheBowlNeitherGaspsNorGrowsAfterItArrives) {
    Playtest game;
    openLevel(game, 3);
    game.wait(0.6);
    // The fish that lies at `home` on the ground, found by its own position.
    const auto fishFrom = [&](Vec2 home) {
        const auto found = FireTest::shownNodes(game, "fish.json", [&](const NodeInfo& fish) {
            return distance(fish.node->getPosition(), at(home)) < 1;
        });
        EXPECT_EQ(found.size(), 1u) << "no fish lies at " << home.x << ", " << home.y;
        return found.empty() ? std::optional<NodeInfo>{} : found.front();
    };
    const auto animation = [](const NodeInfo& fish) {
        const auto* skeleton = dynamic_cast<const engine::SkeletonNode*>(fish.node);
        const engine::Animation* playing = skeleton ? skeleton->getCurrent(1) : nullptr;
        return playing ? playing->name : std::string();
    };
    // The fourth fish starts to gasp 4 s in, and is in the bowl long before.
    const auto fourth = fishFrom({73, 395});
    ASSERT_TRUE(fourth);
    const engine::Node* swimmer = fourth->node;
    stroke(game, middleInLayer(*fourth), {kBowlDrop - kFishAboveFinger});
    game.wait(4);
    const auto swimming =
        FireTest::shownNodes(game, "fish.json", [&](const NodeInfo& fish) { return fish.node == swimmer; });
    ASSERT_EQ(swimming.size(), 1u) << "the fish is not to be seen in the bowl";
    EXPECT_EQ(animation(swimming.front()), "Idle") << "the fish gasps in the bowl";
    for (const Vec2 home : {Vec2{268, 479}, Vec2{493, 537}}) {
        const auto fish = fishFrom(home);
        ASSERT_TRUE(fish);
        stroke(game, middleInLayer(*fish), {kBowlDrop - kFishAboveFinger});
        game.wait(0.5);
    }
    // The last one straight over the bowl and let go at once.
    const auto last = fishFrom({76, 523});
    ASSERT_TRUE(last);
    const engine::Node* lastOne = last->node;
    game.down(toWindow(middleInLayer(*last)));
    game.move(toWindow(kBowlDrop - kFishAboveFinger));
    game.up(toWindow(kBowlDrop - kFishAboveFinger));
    game.wait(0.5);
    bool seen = false;
    for (const auto& fish : FireTest::shownNodes(game, "fish.json")) {
        if (fish.node != lastOne) continue;
        seen = true;
        EXPECT_FLOAT_EQ(fish.node->getScaleY(), POSY) << "the last fish grew in the bowl";
    }
    EXPECT_TRUE(seen);
    EXPECT_EQ(storedProgress(game), 8) << "not every fish reached the bowl";
}

// While one fish is held no other finger takes one, so that none is left stranded and all four arrive.
TEST_F(FireTest, ASecondFingerTakesNoFishWhileOneIsHeldAndAllFourStillArrive) {
    struct Case {
        int subScene;
        bool fromBowl;
        Vec2 dropBox;
    };
    for (const Case& fish : {Case{3, false, kBowlDrop}, Case{6, true, kLakeDrop}}) {
        SCOPED_TRACE(fish.subScene);
        Playtest game;
        openLevel(game, fish.subScene);
        game.wait(1.2);
        const auto waiting = waitingFish(game, fish.fromBowl);
        ASSERT_GE(waiting.size(), 2u);
        const Vec2 first = middleInLayer(waiting[0]);
        // A second fish whose middle the first one's box does not cover.
        const auto other = std::find_if(
            waiting.begin() + 1, waiting.end(),
            [&](const playtest::NodeInfo& node) { return !waiting[0].box.contains(middleOfBox(node.box)); });
        ASSERT_NE(other, waiting.end());
        const Vec2 second = middleInLayer(*other);

        game.down(toWindow(first), 0);
        stroke(game, second, {second + Vec2{0, 200}}, 2, 1);
        const auto still = FireTest::shownNodes(game, "fish.json", [&](const playtest::NodeInfo& node) {
            return node.box.contains(toWindow(second));
        });
        EXPECT_FALSE(still.empty()) << "the second finger carried a fish off";
        // The first finger still carries its fish to the water, and the rest follow.
        const Vec2 over = fish.dropBox - kFishAboveFinger;
        game.up(toWindow(moveThrough(game, first, {over})), 0);
        game.wait(2.1);
        EXPECT_EQ(waitingFish(game, fish.fromBowl).size(), 3u);
        for (int rest = 0; rest < 3; ++rest) {
            const auto next = waitingFish(game, fish.fromBowl);
            ASSERT_FALSE(next.empty());
            stroke(game, middleInLayer(next.front()), {fish.dropBox - kFishAboveFinger});
            game.wait(2.1);
        }
        EXPECT_TRUE(game.waitFor("scene", {{"name", "FireMonstar_CityClean"}}, 4))
            << "the sub-scene never ended";
        EXPECT_EQ(storedProgress(game), 8);
    }
}

// Every fish is seen whole: the four in the bowl (fed, then carried home) overlap none of the others, and the
// two that leap when the river is saved stand clear of the cheering Tavinka.
TEST_F(FireTest, NoFishHidesBehindAnotherOrBehindTavinka) {
    for (const int subScene : {4, 6, 7}) {
        SCOPED_TRACE(subScene);
        Playtest game;
        openLevel(game, subScene);
        game.wait(1.5);
        const auto fish = FireTest::shownNodes(game, "fish.json");
        ASSERT_EQ(fish.size(), subScene == 7 ? 2u : 4u);
        for (std::size_t a = 0; a < fish.size(); ++a) {
            for (std::size_t b = a + 1; b < fish.size(); ++b)
                EXPECT_FALSE(fish[a].box.intersects(fish[b].box));
        }
        if (subScene != 7) continue;
        const auto girl = game.find("After_Bath_Girl.json");
        ASSERT_TRUE(girl);
        for (const auto& one : fish) EXPECT_FALSE(girl->box.contains(middleOfBox(one.box)));
    }
}

// A bottle leaving after the mustard cannot be taken, since its exit brings the ketchup.
TEST_F(FireTest, ABottleTakenOnItsWayOutAfterTheMustardStillComesBackWithTheKetchup) {
    Playtest game;
    openLevel(game, 11);
    game.wait(1.2);
    squeeze(game, "FireMonsterHD_mustud2.png");
    ASSERT_EQ(storedProgress(game), 5);
    const auto leaving = game.find("FireMonsterHD_mustud2.png");
    ASSERT_TRUE(leaving);
    const Vec2 bottle = middleInLayer(*leaving);
    stroke(game, bottle, {bottle + Vec2{-300, 0}}, 2);
    ASSERT_TRUE(game.waitForNode("FireMonsterHD_catchup2.png", 2)) << "the ketchup never came";
    game.wait(1.2);
    squeeze(game, "FireMonsterHD_catchup2.png");
    EXPECT_EQ(storedProgress(game), 10);
    EXPECT_TRUE(game.waitFor("scene", {{"name", "FireMonster_HotDog"}}, 6)) << "no finale";
}

// The sauces' own colours.
constexpr engine::Color kMustard{0xff, 0xc9, 0x3c, 0xff};
constexpr engine::Color kKetchup{0xd6, 0x20, 0x2f, 0xff};

// Pixels of a sauce's own colour over the hot dogs in the frame.
int sauceOnHotDogs(const playtest::Driver& game, engine::Color sauce) {
    const engine::Image frame = game.shot();
    const float across = static_cast<float>(frame.width) / 1024;
    int count = 0;
    for (const auto& hotDog : FireTest::shownNodes(game, "FireMonsterHD_hot-dog.png")) {
        const int left = static_cast<int>(hotDog.box.x * across);
        const int right = static_cast<int>((hotDog.box.x + hotDog.box.width) * across);
        const int top = static_cast<int>(768 - hotDog.box.y - hotDog.box.height);
        const int bottom = static_cast<int>(768 - hotDog.box.y);
        for (int row = std::max(top, 0); row < std::min(bottom, frame.height); ++row) {
            for (int column = std::max(left, 0); column < std::min(right, frame.width); ++column) {
                const engine::Color pixel = frame.at(column, row);
                count += std::abs(pixel.r - sauce.r) < 20 && std::abs(pixel.g - sauce.g) < 20 &&
                         std::abs(pixel.b - sauce.b) < 30;
            }
        }
    }
    return count;
}

// The cover hides each sauce until the bottle passes, and the sauce done stays in sight under the next.
TEST_F(FireTest, TheSaucesStayHiddenUntilTheBottlePassesAndTheMustardShowsUnderTheKetchup) {
    Playtest game;
    openLevel(game, 11);
    game.wait(1.2);
    const int before = sauceOnHotDogs(game, kMustard);
    squeeze(game, "FireMonsterHD_mustud2.png");
    ASSERT_TRUE(game.waitForNode("FireMonsterHD_catchup2.png", 2));
    game.wait(1.2);
    const int mustard = sauceOnHotDogs(game, kMustard);
    EXPECT_GT(mustard, 1000) << "the mustard does not show under the ketchup's cover";
    EXPECT_LT(before * 20, mustard) << "the cover let the mustard show before the bottle came";
    const int ketchupBefore = sauceOnHotDogs(game, kKetchup);
    squeeze(game, "FireMonsterHD_catchup2.png");
    game.wait(0.5);
    const int ketchup = sauceOnHotDogs(game, kKetchup);
    EXPECT_GT(ketchup, 1000) << "the ketchup does not show once squeezed";
    EXPECT_LT(ketchupBefore * 20, ketchup) << "the cover let the ketchup show before the bottle came";
    EXPECT_GT(sauceOnHotDogs(game, kMustard), 1000) << "the ketchup hides the mustard";
}

// The mean brightness, 0 to 255, of the frame in a square of 40 units about a point of the fire layer.
double brightnessAbout(const engine::Image& frame, Vec2 inLayer) {
    const Vec2 inWindow = toWindow(inLayer);
    const float across = static_cast<float>(frame.width) / 1024;
    double sum = 0;
    int count = 0;
    for (int dy = -20; dy <= 20; ++dy) {
        for (int dx = -20; dx <= 20; ++dx) {
            const engine::Color pixel =
                frame.at(static_cast<int>((inWindow.x + static_cast<float>(dx)) * across),
                         static_cast<int>(768 - inWindow.y + static_cast<float>(dy)));
            sum += (pixel.r + pixel.g + pixel.b) / 3.0;
            ++count;
        }
    }
    return sum / count;
}

// A child who puts the fires out with the hidden stick before Tavinka comes finds the soot there to wash,
// and what is washed stays clean when she arrives.
TEST_F(FireTest, SootWashedBeforeTavinkaArrivesStaysClean) {
    Playtest game;
    openLevel(game);
    const double start = game.seconds();
    game.wait(1.5);
    // Two patches of the top row of houses, and one on the ground that the child leaves for later.
    const std::array<Vec2, 3> patches{kSootPoints[1], kSootPoints[2], kSootPoints[12]};
    const engine::Image clean = game.shot();
    // Fires 4 and 5 have caught in full at 9 s.
    game.wait(start + 9.1 - game.seconds());
    std::vector<Vec2> overFires;
    for (const Vec2 fire : kFires) overFires.push_back(fire - kRainFromFinger);
    stroke(game, {860, 575}, overFires, 3);
    ASSERT_TRUE(game.waitFor("effect", {{"file", "NOW IT'S TIME TO CLEAN THE CITY .mp3"}}, 5));
    game.wait(1.1);
    const engine::Image sooty = game.shot();
    for (const Vec2 patch : patches) {
        EXPECT_LT(brightnessAbout(sooty, patch), brightnessAbout(clean, patch) - 40)
            << "no soot to wash at " << patch.x << ", " << patch.y;
    }
    // The top row washed, then the finger lifts.
    stroke(game, middleOf(game, "FireMonster_water-power.png"),
           std::vector<Vec2>(kSootPoints.begin(), kSootPoints.begin() + 6), 3);
    ASSERT_LT(game.seconds() - start, 18) << "the wash took until Tavinka came";
    game.wait(start + 19 - game.seconds());
    ASSERT_TRUE(game.find("flying character.json")) << "Tavinka has not come";
    const engine::Image after = game.shot();
    for (const Vec2 patch : {patches[0], patches[1]}) {
        EXPECT_NEAR(brightnessAbout(after, patch), brightnessAbout(clean, patch), 12)
            << "the soot came back at " << patch.x << ", " << patch.y;
    }
    EXPECT_LT(brightnessAbout(after, patches[2]), brightnessAbout(clean, patches[2]) - 40)
        << "the soot not yet washed went away";
    // The rest of the city, and the sub-scene ends with 5 for the fires and 5 for the soot.
    stroke(game, middleOf(game, "FireMonster_water-power.png"),
           std::vector<Vec2>(kSootPoints.begin() + 6, kSootPoints.end()), 3);
    EXPECT_TRUE(game.waitFor("scene", {{"name", "FireMonstar_CityClean"}}, 5)) << "the wash never ended";
    EXPECT_EQ(storedProgress(game), 10);
}

// The stick can be taken before Tavinka shows it, but a fire is put out only once it has caught in full:
// fires 1 to 3 from 2 s, fires 4 and 5 from 9 s.
TEST_F(FireTest, TheHiddenStickPutsOutOnlyTheFiresThatHaveCaughtInFull) {
    Playtest game;
    openLevel(game);
    game.wait(2.5);
    ASSERT_FALSE(game.find("FireMonster_Stick.png")) << "the stick shows before Tavinka";
    const std::size_t since = game.events().size();
    const auto sizzles = [&] {
        std::size_t count = 0;
        for (const auto& effect : game.events("effect", since))
            count += effect["file"] == "Fire Off With Water.mp3";
        return count;
    };
    // Up above the city, down the column of fire 4, then across to fire 5, where nothing has caught yet.
    const Vec2 overFire4 = kFires[3] - kRainFromFinger;
    const Vec2 overFire5 = kFires[4] - kRainFromFinger;
    const Vec2 at =
        stroke(game, {860, 575}, {{860, 700}, {overFire4.x, 700}, overFire4, overFire5}, 3, 0, false);
    EXPECT_EQ(sizzles(), 0u) << "a fire that had not caught went out";
    // Fire 3 burns in full.
    game.up(toWindow(moveThrough(game, at, {kFires[2] - kRainFromFinger}, 3)));
    EXPECT_EQ(sizzles(), 1u);
}

// Back leaves the level for the town from any sub-scene, of the city's scene or of the hot dogs', and the
// next visit starts with the burning city.
TEST_F(FireTest, BackLeadsToTheTownAndTheLevelStartsAgainFromTheBurningCity) {
    for (const int subScene : {4, 11}) {
        SCOPED_TRACE(subScene);
        Playtest game;
        openLevel(game, subScene);
        game.wait(1.5);
        game.back();
        ASSERT_TRUE(game.waitFor("scene", {{"name", "LevelScreen"}}, 3));
        resetRoutes();
        game.wait(3.1);
        game.tap("Fire_Monster.json");
        ASSERT_TRUE(game.waitFor("scene", {{"name", "FireMonstar_CityClean"}}, 4));
        EXPECT_TRUE(game.find("FireMonster_Bgipad.png"));
        EXPECT_EQ(globals.MonsterView_Count, 1);
    }
}

}  // namespace
}  // namespace game
