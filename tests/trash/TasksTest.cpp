// The piles, a sorting park and the river, each entered straight from the town: what a child's slips do,
// and what counts.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "Classes/kit/HintAnimation.h"
#include "Classes/kit/ParticleSetup.h"
#include "Classes/trash/DustMonster_RiverRiver.h"
#include "Classes/trash/Dustbin.h"
#include "Classes/trash/MonsterView_1.h"
#include "engine/render/Image.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/storage/Files.h"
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

// The river's ten decorations along its banks, each where it belongs in the river's layer; the lilies and
// pads bob, and the last is the first bulrushes again, mirrored.
TEST_F(Tasks, TheRiversDecorationsStandAlongItsBanksAndTheLiliesAndPadsBob) {
    struct Decoration {
        int picture;
        Vec2 place;
        bool bobs;
    };
    // The wide layout moves the outer two outward by its margin.
    const float margin = 110;
    const std::array<Decoration, 10> decorations{{{1, {63 - margin, 208}, false},
                                                  {2, {112, 243}, true},
                                                  {3, {51, 613}, true},
                                                  {4, {68, 657}, true},
                                                  {5, {864, 611}, true},
                                                  {6, {809, 624}, true},
                                                  {7, {750, 619}, true},
                                                  {8, {985, 601}, true},
                                                  {9, {873, 640}, false},
                                                  {1, {970 + margin, 228}, false}}};
    enter(
        game, [] { return DustMonster_RiverRiver::createScene(); }, "DustMonster_RiverRiver", 0);
    const auto shown = [&] {
        std::vector<playtest::NodeInfo> found;
        for (const auto& node : game.nodes()) {
            if (node.file.rfind("dustMonster_River_Object", 0) == 0) found.push_back(node);
        }
        return found;
    };
    std::vector<Vec2> before;
    for (const auto& node : shown()) before.push_back(node.node->getPosition());
    ASSERT_EQ(before.size(), decorations.size());
    game.wait(0.5);
    const auto after = shown();
    ASSERT_EQ(after.size(), decorations.size());
    for (std::size_t k = 0; k < decorations.size(); ++k) {
        const Decoration& decoration = decorations[k];
        SCOPED_TRACE("decoration " + std::to_string(k + 1));
        const engine::Node& sprite = *after[k].node;
        EXPECT_EQ(after[k].file, "dustMonster_River_Object" + std::to_string(decoration.picture) + ".png");
        EXPECT_EQ(sprite.getLocalZOrder(), 10);
        EXPECT_EQ(sprite.getScaleX() < 0, k == 9) << "only the last is mirrored";
        // A bobbing one swims from its place by (-2, 1) and back.
        const Vec2 now = sprite.getPosition();
        EXPECT_NEAR(now.x, decoration.place.x - (decoration.bobs ? 1 : 0), decoration.bobs ? 1.01 : 0.01);
        EXPECT_NEAR(now.y, decoration.place.y + (decoration.bobs ? 0.5f : 0), decoration.bobs ? 0.51 : 0.01);
        EXPECT_EQ((now - before[k]).length() > 0.1f, decoration.bobs);
    }
}

// The river's rock lies at the far shore's water edge, on none of its lilies and pads while they bob, on
// nothing drawn on the bank but its grass, sand and water, and its home button whole in the window.
TEST_F(Tasks, TheRiversRockLiesOnNothingButTheBankAndItsHomeButtonIsWhole) {
    enter(
        game, [] { return DustMonster_RiverRiver::createScene(); }, "DustMonster_RiverRiver", 0.5);
    std::map<std::string, engine::Image> pictures;
    const auto picture = [&](const std::string& file) -> const engine::Image& {
        if (!pictures.contains(file)) pictures[file] = engine::decodePng(*engine::files().read(file)).value();
        return pictures[file];
    };
    // The colour that a shown picture draws at a point of the window.
    const auto colourAt = [&](const playtest::NodeInfo& node, Vec2 point) {
        const engine::Image& image = picture(node.file);
        float across = (point.x - node.box.x) / node.box.width;
        if (node.node->getScaleX() < 0) across = 1 - across;
        const float down = (node.box.top() - point.y) / node.box.height;
        const int column =
            std::clamp(static_cast<int>(across * static_cast<float>(image.width)), 0, image.width - 1);
        const int row =
            std::clamp(static_cast<int>(down * static_cast<float>(image.height)), 0, image.height - 1);
        return image.at(column, row);
    };
    const auto drawn = [&](const playtest::NodeInfo& node, Vec2 point) {
        return node.box.contains(point) && colourAt(node, point).a >= 128;
    };
    // The window's points, one a unit, where the rock draws.
    const auto rockPoints = [&](const playtest::NodeInfo& rock) {
        std::vector<Vec2> points;
        for (float x = std::floor(rock.box.x); x <= rock.box.right(); ++x) {
            for (float y = std::floor(rock.box.y); y <= rock.box.top(); ++y) {
                if (drawn(rock, {x, y})) points.push_back({x, y});
            }
        }
        return points;
    };

    // Through one whole bob of the lilies and pads, in tenths of a second.
    for (int moment = 0; moment < 20; ++moment) {
        std::vector<playtest::NodeInfo> rocks, others;
        for (const auto& node : game.nodes()) {
            if (!node.shown || node.file.rfind("dustMonster_River_Object", 0) != 0) continue;
            (node.file == "dustMonster_River_Object9.png" ? rocks : others).push_back(node);
        }
        ASSERT_EQ(rocks.size(), 1u);
        ASSERT_EQ(others.size(), 9u);
        const auto points = rockPoints(rocks[0]);
        ASSERT_GT(points.size(), 1000u) << "the rock draws too little to be seen";
        for (const auto& other : others) {
            const auto under = std::ranges::count_if(points, [&](Vec2 point) { return drawn(other, point); });
            EXPECT_EQ(under, 0) << other.file << " lies under the rock at " << moment / 10.0 << " s";
        }
        if (HasFailure()) break;
        game.wait(0.1);
    }

    // The bank's own colours, and the blends where they meet: grass, sand, the water's edge, the river from
    // its deep to its shallow blue.
    const std::array<engine::Color, 6> bank{{{166, 225, 154},
                                             {240, 214, 168},
                                             {90, 176, 216},
                                             {108, 195, 230},
                                             {147, 220, 242},
                                             {169, 230, 246}}};
    const auto offTheBank = [&](engine::Color colour) {
        float nearest = 1e9f;
        for (std::size_t k = 0; k + 1 < bank.size(); ++k) {
            const std::array<float, 3> from{float(bank[k].r), float(bank[k].g), float(bank[k].b)};
            const std::array<float, 3> to{float(bank[k + 1].r), float(bank[k + 1].g), float(bank[k + 1].b)};
            const std::array<float, 3> at{float(colour.r), float(colour.g), float(colour.b)};
            float along = 0, length = 0;
            for (int c = 0; c < 3; ++c) {
                along += (at[c] - from[c]) * (to[c] - from[c]);
                length += (to[c] - from[c]) * (to[c] - from[c]);
            }
            const float f = std::clamp(along / length, 0.0f, 1.0f);
            float distance = 0;
            for (int c = 0; c < 3; ++c) distance += std::pow(at[c] - (from[c] + f * (to[c] - from[c])), 2.0f);
            nearest = std::min(nearest, std::sqrt(distance));
        }
        return nearest > 12;
    };
    const auto background = game.find("Dust_Monster__W_background.png");
    ASSERT_TRUE(background);
    const auto rock = game.find("dustMonster_River_Object9.png");
    ASSERT_TRUE(rock);
    const auto points = rockPoints(*rock);
    const auto things =
        std::ranges::count_if(points, [&](Vec2 point) { return offTheBank(colourAt(*background, point)); });
    EXPECT_EQ(things, 0) << "of " << points.size()
                         << " points under the rock, something else than the bank is drawn";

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
