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
    const Vec2 window = onScreen(inLayer);
    return {window.x * playtest::kShotWidth / 1024.0f, 768 - (768 - (768 - window.y) * verticalScale)};
}

// The largest channel difference between two shots at a point of the layer.
int differenceAt(const engine::Image& a, const engine::Image& b, Vec2 inLayer, float verticalScale) {
    const Vec2 p = shotPixel(inLayer, verticalScale);
    const engine::Color ca = a.at(static_cast<int>(p.x), static_cast<int>(p.y));
    const engine::Color cb = b.at(static_cast<int>(p.x), static_cast<int>(p.y));
    return std::max({std::abs(ca.r - cb.r), std::abs(ca.g - cb.g), std::abs(ca.b - cb.b)});
}

// Mean of the largest channel difference over a box of the layer, between two shots.
double meanDifference(const engine::Image& a, const engine::Image& b, engine::Rect box, float verticalScale) {
    double sum = 0;
    int count = 0;
    for (float y = box.y; y < box.top(); y += 2) {
        for (float x = box.x; x < box.right(); x += 2) {
            sum += differenceAt(a, b, {x, y}, verticalScale);
            ++count;
        }
    }
    return sum / count;
}

// The share of a box's pixels whose largest channel differs by more than `threshold` between two shots.
double shareDiffering(const engine::Image& a, const engine::Image& b, engine::Rect box, float verticalScale,
                      int threshold) {
    int differing = 0;
    int count = 0;
    for (float y = box.y; y < box.top(); y += 1) {
        for (float x = box.x; x < box.right(); x += 1) {
            differing += differenceAt(a, b, {x, y}, verticalScale) > threshold;
            ++count;
        }
    }
    return static_cast<double>(differing) / count;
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
    ASSERT_TRUE(game.find("cooking_use_Sauce.png")) << "the sauce waits under the copy";
    hideParticles(game);
    const engine::Image baked = game.shot();
    const engine::Rect gravy{330, 220, 380, 220};
    EXPECT_LT(meanDifference(before, baked, gravy, verticalScale), 1.0) << "the copy covers the sauce";

    // The copy alone and the live gravy alone, each over the empty pan, match along the gravy's outline.
    auto* canvas = const_cast<engine::RenderTexture*>(canvasOf(game));
    ASSERT_TRUE(canvas);
    std::vector<engine::Node*> gravyAndSauce;
    for (const auto& node : game.nodes()) {
        if (node.file == "CookingView5_Grevi.png" || node.file == "cooking_use_Sauce.png") {
            gravyAndSauce.push_back(const_cast<engine::Node*>(node.node));
        }
    }
    ASSERT_EQ(gravyAndSauce.size(), 2u);
    for (engine::Node* node : gravyAndSauce) node->setVisible(false);
    const engine::Image copy = game.shot();
    gravyAndSauce.front()->setVisible(true);
    canvas->setVisible(false);
    const engine::Image live = game.shot();
    canvas->setVisible(true);
    for (engine::Node* node : gravyAndSauce) node->setVisible(true);
    const engine::Rect pan{280, 200, 480, 280};
    EXPECT_LT(shareDiffering(live, copy, pan, verticalScale, 24), 0.01)
        << "a copy one unit off differs on 7 %";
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
    const Vec2 over = onScreen(lip + Vec2{220, 80});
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

// The plates' copy looks as the plain noodles and the pan's food did before, and hides the sauce beneath.
TEST_P(RubAwayTest, ThePlatesCopyLooksAsThePlatesAndThePanDidBefore) {
    startAtPhase(11);
    Playtest game;
    toFirstPhase(game);
    game.banner(GetParam());
    game.wait(2.5);
    const float verticalScale = engine::director().getRunningScene()->getScaleY();
    hideParticles(game);
    const engine::Image baked = game.shot();

    // The copy alone, with the sauce beneath it hidden, and then the live nodes as they were before the
    // bake: plain noodles, and the pan's food, which now lives in the copy alone.
    std::vector<engine::Node*> sauce;
    std::vector<engine::Node*> noodles;
    engine::Node* panFood = nullptr;
    for (const auto& node : game.nodes()) {
        if (node.file == "cooking_gravyon_noodle.png") sauce.push_back(const_cast<engine::Node*>(node.node));
        if (node.file == "cookingview_noodle1.png") noodles.push_back(const_cast<engine::Node*>(node.node));
        if (node.file == "cookingFoodOndish.png") panFood = const_cast<engine::Node*>(node.node);
    }
    auto* canvas = const_cast<engine::RenderTexture*>(canvasOf(game));
    ASSERT_TRUE(canvas && panFood);
    ASSERT_EQ(sauce.size(), 3u);
    ASSERT_EQ(noodles.size(), 3u);
    // The live noodles stay under their copy, which darkens their soft edges a little; for the comparison
    // each is seen alone.
    for (engine::Node* layer : sauce) layer->setVisible(false);
    for (engine::Node* layer : noodles) layer->setVisible(false);
    const engine::Image copy = game.shot();
    for (engine::Node* layer : noodles) layer->setVisible(true);
    canvas->setVisible(false);
    panFood->setVisible(true);
    const engine::Image live = game.shot();
    panFood->setVisible(false);
    for (engine::Node* layer : sauce) layer->setVisible(true);
    const engine::Image uncovered = game.shot();
    canvas->setVisible(true);

    // Under a banner the copy is filtered twice on its way to the window, which softens its outlines by a
    // few levels; a copy one unit out of place would differ by far more along every outline.
    const engine::Rect plates[] = {
        {90, 300, 170, 110}, {390, 200, 170, 110}, {740, 320, 170, 110}, {720, 530, 160, 70}};
    for (const engine::Rect plate : plates) {
        EXPECT_LT(shareDiffering(live, copy, plate, verticalScale, 24), 0.01) << plate.x << ", " << plate.y;
    }
    // Under the copy the sauce waits on each plate: the comparison sees what the copy hides.
    EXPECT_GT(shareDiffering(uncovered, baked, plates[1], verticalScale, 8), 0.3);
}

// Without a banner, and with one that leaves the game 90 % of the window's height.
INSTANTIATE_TEST_SUITE_P(Banner, RubAwayTest, testing::Values("", "89"));

}  // namespace
}  // namespace game
