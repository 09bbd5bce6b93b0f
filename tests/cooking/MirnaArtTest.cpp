// Mirna's pictures where the phases put them, measured on the frame a child sees: the spaghetti stands in
// the water of the pot she holds, and the spoon that she raises while the pan waits for food stays clear
// of the ring that marks the pan.
#include <algorithm>
#include <optional>

#include "engine/render/Image.h"
#include "engine/skeleton/SkeletonNode.h"
#include "tests/cooking/CookingFixture.h"

namespace game {
namespace {

using playtest::Playtest;

// Pixels of a shot, counted from its top left: a window unit is 1.25 of them across and one up.
struct Pixels {
    int count = 0;
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
    double sumX = 0, sumY = 0;
    std::vector<Vec2> all;

    void add(int x, int y) {
        ++count;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        sumX += x;
        sumY += y;
        all.push_back({static_cast<float>(x), static_cast<float>(y)});
    }
    // The x below which that share of the pixels lies.
    float percentileX(double share) const {
        std::vector<float> xs;
        for (const Vec2 p : all) xs.push_back(p.x);
        const auto at = xs.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(xs.size() - 1));
        std::nth_element(xs.begin(), at, xs.end());
        return *at;
    }
    float nearestTo(Vec2 point) const {
        float nearest = 1e9f;
        for (const Vec2 p : all) nearest = std::min(nearest, distance(p, point));
        return nearest;
    }
    Vec2 middle() const { return {static_cast<float>(sumX / count), static_cast<float>(sumY / count)}; }
    float width() const { return static_cast<float>(right - left + 1); }
};

int channelDifference(engine::Color a, engine::Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// The pixels where two shots of the same frame differ, and that `keep` accepts in the first.
template <typename Keep>
Pixels differing(const engine::Image& with, const engine::Image& without, Keep keep) {
    Pixels pixels;
    for (int y = 0; y < with.height; ++y) {
        for (int x = 0; x < with.width; ++x) {
            if (channelDifference(with.at(x, y), without.at(x, y)) > 24 && keep(with.at(x, y)))
                pixels.add(x, y);
        }
    }
    return pixels;
}
Pixels differing(const engine::Image& with, const engine::Image& without) {
    return differing(with, without, [](engine::Color) { return true; });
}

bool near(engine::Color a, engine::Color b, int within = 30) {
    return channelDifference(a, b) <= within;
}

// Particles drift from frame to frame; the pictures under test do not.
void hideParticles(const playtest::Driver& game) {
    for (const auto& node : game.nodes()) {
        if (node.kind == engine::NodeDescription::Kind::kParticles)
            const_cast<engine::Node*>(node.node)->setVisible(false);
    }
}

engine::SkeletonNode* mirna(const playtest::Driver& game) {
    for (const auto& node : game.nodes()) {
        if (node.file == "Final.json")
            return const_cast<engine::SkeletonNode*>(dynamic_cast<const engine::SkeletonNode*>(node.node));
    }
    return nullptr;
}

engine::Node* nodeShowing(const playtest::Driver& game, const std::string& file) {
    const auto node = game.find(file);
    return node ? const_cast<engine::Node*>(node->node) : nullptr;
}

// The noodles show from the good drop on, wherever the pot then is in her idle: the drop comes at several
// moments of it.
class NoodlesTest : public CookingTest, public testing::WithParamInterface<double> {};

TEST_P(NoodlesTest, TheSpaghettiStandsInTheWaterOfThePotThatMirnaHoldsBelowHerMouth) {
    startAtPhase(6);
    Playtest game;
    toFirstPhase(game);
    game.wait(2 + GetParam());
    game.tap(middleOf(game, "cookimg_pack-spageti.png"));
    game.wait(0.5);
    carry(game, "cookimg_open--spageti.png", {465, 300});
    game.wait(0.45);
    engine::Node* noodles = nodeShowing(game, "coockingview_useNew.png");
    engine::SkeletonNode* cook = mirna(game);
    ASSERT_TRUE(noodles && cook);
    ASSERT_EQ(game.find("coockingview_useNew.png")->opacity, 255) << "the noodles have come";
    shoot(game, "noodles-in-pot-" + std::to_string(static_cast<int>(GetParam() * 10)));

    // Until the kitchen fades out, as the pot rises and sinks with her.
    for (int frame = 0; frame < 30; frame += 6) {
        ASSERT_EQ(game.sceneName(), "CookingPlayarea");
        hideParticles(game);
        const engine::Image all = game.shot();
        noodles->setVisible(false);
        const engine::Image bare = game.shot();
        cook->setSlotAlpha("pot", 0);
        const engine::Image potless = game.shot();
        cook->setSlotAlpha("pot", 1);
        cook->setSlotAlpha("mouth", 0);
        const engine::Image mouthless = game.shot();
        cook->setSlotAlpha("mouth", 1);
        noodles->setVisible(true);

        // The pot's opening is its dark inside and its water; the noodles bring water of their own.
        const Pixels opening = differing(bare, potless, [](engine::Color c) {
            return near(c, {0x5a, 0x51, 0x78, 255}, 10) || near(c, {0x7c, 0xcb, 0xf2, 255}, 10);
        });
        const Pixels water = differing(all, bare, [](engine::Color c) {
            return near(c, {0x8f, 0xd8, 0xf7, 255}, 20);
        });
        const Pixels bundle = differing(all, bare);
        const Pixels mouth = differing(bare, mouthless);
        ASSERT_GT(opening.count, 2000);
        ASSERT_GT(water.count, 500);
        ASSERT_GT(mouth.count, 200);
        const Vec2 inPot = opening.middle();
        const Vec2 disc = water.middle();
        // Her fist on the rim hides a little of the opening's left, so its middle is taken by count.
        EXPECT_NEAR(disc.y, inPot.y, 12) << "frame " << frame << ": the noodles' water lies in the opening";
        EXPECT_GT(disc.x, opening.percentileX(0.1)) << "frame " << frame;
        EXPECT_LT(disc.x, opening.percentileX(0.9)) << "frame " << frame;
        EXPECT_GT(water.width(), 0.6f * (opening.percentileX(0.98) - opening.percentileX(0.02)))
            << "frame " << frame << ": the water fills the opening";
        EXPECT_GT(bundle.top, mouth.bottom) << "frame " << frame << ": the sticks stay below her mouth";
        game.frames(6);
    }
}
INSTANTIATE_TEST_SUITE_P(Moments, NoodlesTest, testing::Values(0.0, 0.6, 1.2, 1.8));

TEST_F(CookingTest, MirnasRaisedSpoonStaysClearOfTheRingOverThePan) {
    for (const int phase : {2, 4}) {
        startAtPhase(phase);
        Playtest game;
        toFirstPhase(game);
        game.wait(3.0);
        shoot(game, "spoon-phase" + std::to_string(phase));
        // The hint layer keeps a ring of its own parked out of sight.
        std::optional<playtest::NodeInfo> ring;
        for (const auto& node : game.nodes()) {
            if (node.file == "round-dindication.png" && node.box.intersects({0, 0, 1024, 768})) ring = node;
        }
        engine::SkeletonNode* cook = mirna(game);
        ASSERT_TRUE(ring && cook);
        ASSERT_EQ(cook->getCurrent(1)->name, "One_Hand_Idle_EB");
        const Vec2 middle{ring->box.centre().x * 1.25f, 768 - ring->box.centre().y};
        // While the ring pulses it reaches 0.48 of its picture's 300 units, 72 pixels of the shot from its
        // middle. Her raised fist and spoon are what changes when those two slots are hidden.
        const float pulse = 0.48f * 150;
        for (int frame = 0; frame < 144; frame += 12) {
            hideParticles(game);
            const engine::Image all = game.shot();
            cook->setSlotAlpha("hand right", 0);
            cook->setSlotAlpha("spoon", 0);
            const engine::Image handless = game.shot();
            cook->setSlotAlpha("hand right", 1);
            cook->setSlotAlpha("spoon", 1);
            const Pixels hand = differing(all, handless);
            ASSERT_GT(hand.count, 1000) << "the hand and spoon are in the window";
            EXPECT_GT(hand.nearestTo(middle), pulse) << "phase " << phase << ", frame " << frame;
            game.frames(12);
        }
    }
}

}  // namespace
}  // namespace game
