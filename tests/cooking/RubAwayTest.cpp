// The sauce's rub-away cover, checked on pixels: the baked copy of the gravy lies exactly over the live
// picture, also under a banner's squeeze, and rubbing clears the copy right under the tin's pouring lip.
#include <cstdlib>

#include "Classes/app/Globals.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"
#include "tests/cooking/CookingFixture.h"

namespace game {
namespace {

using playtest::Playtest;

// The window's shot has 1.25 pixels to a design unit across; the squeeze of 0.8 makes a layer unit one.
Vec2 shotPixel(Vec2 inLayer, float verticalScale) {
    const Vec2 window = squeezed(inLayer);
    return {window.x * playtest::kShotWidth / 1024.0f, 768 - (768 - (768 - window.y) * verticalScale)};
}

// Mean of the largest channel difference over a box of the layer, between two shots.
double meanDifference(const engine::Image& a, const engine::Image& b, engine::Rect box, float verticalScale) {
    double sum = 0;
    int count = 0;
    for (float y = box.y; y < box.top(); y += 2) {
        for (float x = box.x; x < box.right(); x += 2) {
            const Vec2 p = shotPixel({x, y}, verticalScale);
            const engine::Color ca = a.at(static_cast<int>(p.x), static_cast<int>(p.y));
            const engine::Color cb = b.at(static_cast<int>(p.x), static_cast<int>(p.y));
            sum += std::max({std::abs(ca.r - cb.r), std::abs(ca.g - cb.g), std::abs(ca.b - cb.b)});
            ++count;
        }
    }
    return sum / count;
}

const engine::RenderTexture* canvasOf(const playtest::Driver& game) {
    for (const auto& node : game.nodes()) {
        if (auto* canvas = dynamic_cast<const engine::RenderTexture*>(node.node)) return canvas;
    }
    return nullptr;
}

// Particles drift from frame to frame; the pictures under test do not.
void hideParticles(const playtest::Driver& game) {
    for (const auto& node : game.nodes()) {
        if (node.kind == engine::NodeDescription::Kind::kParticles)
            const_cast<engine::Node*>(node.node)->setVisible(false);
    }
}

class RubAwayTest : public CookingTest, public testing::WithParamInterface<const char*> {};

TEST_P(RubAwayTest, TheCopyLiesOverTheGravyAndTheTinUncoversTheSauceUnderItsLip) {
    // Straight into the sauce phase: the kitchen opens its scene.
    startAtPhase(5);
    Playtest game;
    toFirstPhase(game);
    ASSERT_EQ(globals.Running_CookingPlayarea, 5);
    game.banner(GetParam());
    game.wait(2.5);
    const float verticalScale = engine::director().getRunningScene()->getScaleY();

    stir(game, "cookingview3_useTool.png", {720, 500}, 140);
    ASSERT_EQ(game.find("CookingView5_Grevi.png")->opacity, 254) << "the gravy is stirred in";
    game.wait(0.3);
    hideParticles(game);
    const engine::Image before = game.shot();
    game.wait(0.3);
    ASSERT_TRUE(game.find("cooking_use_Sauce.png")->shown) << "the sauce waits under the copy";
    hideParticles(game);
    const engine::Image baked = game.shot();
    const engine::Rect gravy{330, 220, 380, 220};
    EXPECT_LT(meanDifference(before, baked, gravy, verticalScale), 1.0)
        << "the copy covers the sauce exactly";

    const auto* canvas = canvasOf(game);
    ASSERT_TRUE(canvas);
    const Vec2 lip{540, 330};
    const auto alphaAt = [&](Vec2 p) {
        return canvas->readImage().at(static_cast<int>(p.x), static_cast<int>(767 - p.y)).a;
    };
    EXPECT_GT(alphaAt(lip), 200);

    // The tin's lip pours 220 units left of the finger and 80 below it. The banner squeezes the scene
    // toward its top edge.
    game.wait(2);
    Vec2 finger = middleOf(game, "cooking_tin-tomato.png");
    game.down(finger);
    const Vec2 over = squeezed(lip + Vec2{220, 80});
    const Vec2 target{over.x, 768 - (768 - over.y) * verticalScale};
    for (int step = 1; step <= 10; ++step) game.move(engine::mix(finger, target, step / 10.0f));
    finger = target;
    hideParticles(game);
    const engine::Image rubbed = game.shot();
    game.up(finger);
    EXPECT_EQ(alphaAt(lip), 0) << "cleared under the lip";
    EXPECT_GT(alphaAt(lip + Vec2{0, -90}), 200) << "and nowhere far from it";
    EXPECT_GT(meanDifference(baked, rubbed, {lip.x - 15, lip.y - 15, 30, 30}, verticalScale), 20)
        << "the sauce shows where the copy was rubbed away";
    EXPECT_LT(meanDifference(baked, rubbed, {lip.x - 15, lip.y - 110, 30, 30}, verticalScale), 1.0);
}

// Without a banner, and with one that leaves the game 90 % of the window's height.
INSTANTIATE_TEST_SUITE_P(Banner, RubAwayTest, testing::Values("", "89"));

}  // namespace
}  // namespace game
