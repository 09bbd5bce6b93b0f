// The piles, a sorting park and the river, each entered straight from the town: what a child's slips do,
// and what counts.
#include <array>
#include <functional>
#include <map>
#include <string>

#include "Classes/kit/HintAnimation.h"
#include "Classes/kit/ParticleSetup.h"
#include "Classes/trash/DustMonster_RiverRiver.h"
#include "Classes/trash/Dustbin.h"
#include "Classes/trash/MonsterView_1.h"
#include "engine/skeleton/SkeletonNode.h"
#include "tests/trash/TrashFixture.h"

namespace game {
namespace {

class Tasks : public TrashTest {
protected:
    std::size_t count(const std::string& effect, std::size_t since = 0) const {
        std::size_t found = 0;
        for (const auto& event : game.events("effect", since)) found += event["file"] == effect;
        return found;
    }

    playtest::Playtest game{withProgress(0)};
};

TEST_F(Tasks, APileCountsOnceAndATapBesideThePilesDoesNothing) {
    enter(
        game, [] { return MonsterView_1::createScene(); }, "MonsterView_1", 2.7);
    game.tap(onScreen({620, 600}));
    EXPECT_EQ(progressGained(game, 0), 0);
    game.tap(onScreen({835, 413}));
    game.wait(0.3);
    game.tap(onScreen({835, 413}));
    EXPECT_EQ(progressGained(game, 0), 1);
    EXPECT_EQ(count("Tap On Garbage.mp3"), 1u);
}

// Caught at his mess, the monster hunches with his paws before his tummy and sweats, through every round of
// the scene, with nothing of his idle over it.
TEST_F(Tasks, TheCaughtMonsterHunchesAndSweatsThroughTheWholeScene) {
    enter(
        game, [] { return MonsterView_1::createScene(); }, "MonsterView_1", 0.1);
    int sweating = 0;
    float leastTurn = 360;
    float mostTurn = -360;
    for (int frame = 0; frame < 60 * 7; ++frame) {
        const auto found = game.find("monster_2_first_green.json");
        ASSERT_TRUE(found);
        const auto& monster = dynamic_cast<const engine::SkeletonNode&>(*found->node);
        const float turn = monster.findBone("arm left")->rotation;
        leastTurn = std::min(leastTurn, turn);
        mostTurn = std::max(mostTurn, turn);
        sweating += monster.getAttachment("sweat") == "drop";
        game.frames(1);
    }
    // His paws twiddle before his tummy, a few degrees either way; his idle would let the arm hang.
    EXPECT_GT(leastTurn, 35);
    EXPECT_LT(mostTurn, 55);
    // A drop runs down his brow for most of each round.
    EXPECT_GT(sweating, 60 * 4);
}

// The ninth pile sparkles, with its sound, as the first park comes in over the scene.
TEST_F(Tasks, TheNinthPileSparklesAsTheParkComesIn) {
    enter(
        game, [] { return MonsterView_1::createScene(); }, "MonsterView_1", 2.7);
    const std::size_t since = game.events().size();
    tapPiles(game);
    const Vec2 ninth = onScreen(play::trash::kPiles.back());
    const auto sparkles = shownNodes(game, "ToolCompleteParticle.plist");
    EXPECT_TRUE(std::ranges::any_of(sparkles, [&](const playtest::NodeInfo& sparkle) {
        return (sparkle.box.centre() - ninth).length() < 1;
    })) << "no sparkle where the ninth pile lay";
    ASSERT_TRUE(game.waitFor("scene", {{"name", "Dustbin_1"}}, 2));
    EXPECT_EQ(count("PARTICLE 1.mp3", since), 9u);
}

// The river's rock lies on the far shore, on none of its water lilies, and its home button whole in the
// window.
TEST_F(Tasks, TheRiversRockLiesOnNoWaterLilyAndItsHomeButtonIsWhole) {
    enter(
        game, [] { return DustMonster_RiverRiver::createScene(); }, "DustMonster_RiverRiver", 1.5);
    const auto rocks = shownNodes(game, "dustMonster_River_Object9.png");
    ASSERT_EQ(rocks.size(), 1u);
    for (const char* lily : {"dustMonster_River_Object2.png", "dustMonster_River_Object3.png",
                             "dustMonster_River_Object5.png", "dustMonster_River_Object8.png"}) {
        for (const auto& flower : shownNodes(game, lily))
            EXPECT_FALSE(rocks[0].box.intersects(flower.box)) << lily;
    }
    const auto home = game.find("Setting_2.png");
    ASSERT_TRUE(home);
    EXPECT_LE(home->box.top(), 768);
    EXPECT_GE(home->box.x, 0);
}

// The piles' and the parks' bursts and the parks' hints lie under the settings panel, at their own depths.
TEST_F(TrashTest, BurstsAndHintsLieUnderTheSettingsPanel) {
    struct Case {
        std::function<engine::Scene*()> scene;
        std::string name;
        double settle;
        int particleLayers, hintLayers;
    };
    const std::array<Case, 2> cases{
        {{[] { return MonsterView_1::createScene(); }, "MonsterView_1", 2.7, 1, 0},
         {[] { return Dustbin_1::createScene(); }, "Dustbin_1", 3.2, 2, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        playtest::Playtest game{withProgress(0)};
        enter(game, c.scene, c.name, c.settle);
        const auto home = game.find("Setting_2.png");
        ASSERT_TRUE(home);
        const engine::Node* frame = home->node;
        while (frame->getParent()->getParent()) frame = frame->getParent();
        int particleLayers = 0, hintLayers = 0;
        for (const auto& child : frame->getChildren()) {
            if (dynamic_cast<const ParticleSetup*>(child.get())) {
                ++particleLayers;
                EXPECT_EQ(child->getLocalZOrder(), 50);
            }
            if (dynamic_cast<const HintAnimation*>(child.get())) {
                ++hintLayers;
                EXPECT_EQ(child->getLocalZOrder(), 60);
            }
        }
        EXPECT_EQ(particleLayers, c.particleLayers);
        EXPECT_EQ(hintLayers, c.hintLayers);
    }
}

TEST_F(Tasks, APieceOverTheWrongBinOrNoBinGoesBackAndCountsNothing) {
    enter(
        game, [] { return Dustbin_1::createScene(); }, "Dustbin_1", 3.2);
    const Vec2 paperBin{462, 509};
    const Vec2 glassBin{779, 509};
    const Vec2 fingerBelowMouth{-5, -65};
    const auto lying = game.find("Dust_Move_Glass_thumb_1.png");
    ASSERT_TRUE(lying);

    game.drag(lying->box.centre(), onScreen(paperBin + fingerBelowMouth), 0.4);
    EXPECT_EQ(count("wrong tap.mp3"), 1u);
    game.wait(0.7);
    ASSERT_TRUE(game.find("Dust_Move_Glass_thumb_1.png")) << "the piece did not come back";
    EXPECT_EQ(game.find("Dust_Move_Glass_thumb_1.png")->box.centre(), lying->box.centre());

    game.drag(lying->box.centre(), onScreen({620, 420}), 0.4);
    game.wait(0.7);
    EXPECT_EQ(count("wrong tap.mp3"), 1u) << "a piece let go over no bin is no wrong tap";
    EXPECT_EQ(progressGained(game, 0), 0);

    game.drag(lying->box.centre(), onScreen(glassBin + fingerBelowMouth), 0.4);
    EXPECT_TRUE(game.waitFor("effect", {{"file", "Put Glasses in Bin.mp3"}}, 1));
    EXPECT_EQ(progressGained(game, 0), 1);
    EXPECT_FALSE(game.find("Dust_Move_Glass_thumb_1.png")) << "a sorted piece still lies there";
}

// Every piece sparkles with its sound where it went in, the last one too, and the park's burst rains a
// second after the last drop.
TEST_F(Tasks, TheLastPieceSparklesAndTheParksBurstComesASecondLater) {
    enter(
        game, [] { return Dustbin_2::createScene(); }, "Dustbin_2", 3.8);
    const std::size_t since = game.events().size();
    sortEveryPiece(game, {play::trash::pieces("Plastic", 4), play::trash::pieces("Metal", 5)},
                   {{462, 509}, {779, 509}});
    ASSERT_TRUE(game.waitFor("scene", {{"name", "Dustbin_3"}}, 4));
    std::vector<double> sparkles;
    std::vector<double> bursts;
    for (const auto& effect : game.events("effect", since)) {
        if (effect["file"] == "PARTICLE 1.mp3") sparkles.push_back(effect["t"].get<double>());
        if (effect["file"] == "PARTICLE.mp3") bursts.push_back(effect["t"].get<double>());
    }
    ASSERT_EQ(sparkles.size(), 9u);
    ASSERT_EQ(bursts.size(), 1u);
    // A sparkle comes 0.2 s after its drop, the park's burst 1 s after the last.
    EXPECT_NEAR(bursts[0] - sparkles.back(), 0.8, 0.02);
}

// The idle hint pulses a piece about its own size, as a press does: a piece drawn larger or smaller than the
// rest is back at its own size once the hint is over, in every park.
struct Park {
    std::function<engine::Scene*()> scene;
    std::string name;
    double settle;
    std::string firstPiece;
    Vec2 itsBin;
};

class IdleHint : public Tasks, public testing::WithParamInterface<int> {};

TEST_P(IdleHint, LeavesEveryPieceAtItsOwnSize) {
    const std::array<Park, 3> parks{{
        {[] { return Dustbin_1::createScene(); },
         "Dustbin_1",
         3.2,
         "Dust_Move_Glass_thumb_1.png",
         {779, 509}},
        {[] { return Dustbin_2::createScene(); },
         "Dustbin_2",
         3.8,
         "Dust_Move_Plastic_thumb_1.png",
         {462, 509}},
        {[] { return Dustbin_3::createScene(); },
         "Dustbin_3",
         3.2,
         "Dust_Move_Glass_thumb_1.png",
         {286, 473}},
    }};
    const Park& park = parks[static_cast<std::size_t>(GetParam())];
    enter(game, park.scene, park.name, park.settle);
    // The first drop ends the tutorial; the hint comes 5 s after the last drop.
    const auto first = game.find(park.firstPiece);
    ASSERT_TRUE(first);
    game.drag(first->box.centre(), onScreen(park.itsBin + Vec2{-5, -65}), 0.4);
    ASSERT_TRUE(game.waitFor("effect", {{"file", "PARTICLE 1.mp3"}}, 1));

    const auto sizes = [this] {
        std::map<std::string, Vec2> found;
        for (const auto& node : game.nodes()) {
            if (node.shown && node.file.starts_with("Dust_Move_") &&
                node.file.find("_thumb_") != std::string::npos)
                found[node.file] = {node.box.width, node.box.height};
        }
        return found;
    };
    const auto before = sizes();
    ASSERT_FALSE(before.empty());
    bool pulsed = false;
    for (int frame = 0; frame < 7 * 60 && !pulsed; ++frame) {
        game.wait(1.0 / 60);
        for (const auto& [file, size] : sizes()) {
            const auto was = before.find(file);
            pulsed |= was != before.end() && size.x > was->second.x + 1;
        }
    }
    ASSERT_TRUE(pulsed) << "no idle hint came";
    game.wait(1);
    EXPECT_EQ(sizes(), before);
}

INSTANTIATE_TEST_SUITE_P(EveryPark, IdleHint, testing::Range(0, 3));

TEST_F(Tasks, ADuckIsAWrongTapThatEndsTheRiverOnlyNearItsEnd) {
    enter(
        game, [] { return DustMonster_RiverRiver::createScene(); }, "DustMonster_RiverRiver", 10.5);
    const auto tapDuck = [&] {
        for (int frame = 0; frame < 60 * 25; ++frame) {
            for (const auto& node : game.nodes()) {
                if (node.file == "Duck.json" && node.node->getTag() > 0 &&
                    engine::Rect{80, 0, 860, 768}.contains(node.box.centre())) {
                    game.tap(node.box.centre());
                    return true;
                }
            }
            game.frames(1);
        }
        return false;
    };
    ASSERT_TRUE(tapDuck());
    EXPECT_EQ(shownNodes(game, "Duck_Monster_Wrong.png").size(), 1u);
    EXPECT_FALSE(said(game, "YOU DID AN AMAZING JOB .mp3")) << "with 40 to go a duck does not end the river";

    // With 14 left, the next duck ends it.
    for (int frame = 0; frame < 60 * 200 && progressGained(game, 0) < 26; ++frame) {
        for (const auto& node : game.nodes()) {
            if (!node.shown || node.file.rfind("Dust_Monster__W_", 0) != 0 ||
                node.file.find("background") != std::string::npos)
                continue;
            if (!engine::Rect{80, 0, 860, 768}.contains(node.box.centre())) continue;
            bool onDuck = false;
            for (const auto& duck : game.nodes())
                onDuck = onDuck || (duck.file == "Duck.json" && duck.box.contains(node.box.centre()));
            if (onDuck) continue;
            game.tap(node.box.centre());
            break;
        }
        game.frames(1);
    }
    ASSERT_EQ(progressGained(game, 0), 26);
    ASSERT_TRUE(tapDuck());
    EXPECT_TRUE(said(game, "YOU DID AN AMAZING JOB .mp3"));
    ASSERT_TRUE(game.waitFor("scene", {{"name", "Dust_Monster_BuildingView"}}, 4.5));
    EXPECT_EQ(progressGained(game, 0), 26);
}

}  // namespace
}  // namespace game
