// What particle systems put on real pixels: their blend, one draw call for all, and colours and sizes that
// change over a particle's life.
#include <gmock/gmock.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "tests/engine/support/GlContext.h"
#include "tests/engine/support/Stage.h"

namespace engine {
namespace {

constexpr Color kBlue{0, 0, 255, 255};

// Pixels of the canvas are units of the system's parent, with y up.
Color at(const Image& image, int x, int y) {
    return image.at(x, image.height - 1 - y);
}

// Red squares of side 8 that stand still for ten seconds, all born in the first frame.
ParticleSettings stillRedSquares(int count) {
    ParticleSettings settings;
    settings.totalParticles = count;
    settings.emissionRate = 10000;
    settings.life = {10};
    settings.startSize = {8};
    settings.startColor = {1, 0, 0, 1};
    settings.endColor = {1, 0, 0, 1};
    return settings;
}

struct ParticleRenderTest : GlTest {
    void SetUp() override {
        GlTest::SetUp();
        director().runWithScene(scene);
        director().step(0);
    }

    ParticleSystem* add(const ParticleSettings& settings) {
        auto* system = scene->addChild(make<ParticleSystem>(settings));
        system->setTexture(make<Texture>(Image(4, 4, Color{})));
        system->setPosition({32, 24});
        return system;
    }

    static void run(double seconds) {
        for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) director().step(kFrame);
    }

    Image paint(Node& node) {
        canvas->clear(kBlue);
        canvas->paint(node);
        return canvas->readImage();
    }

    Ref<Scene> scene{new Scene("particles")};
    Ref<RenderTexture> canvas{new RenderTexture(64, 48, {64, 48})};
};

TEST_F(ParticleRenderTest, CoversOrBrightensWhatLiesBelow) {
    for (const auto& [additive, expected] :
         {std::pair{false, Color{255, 0, 0, 255}}, {true, {255, 0, 255, 255}}}) {
        ParticleSystem* system = add(stillRedSquares(5));
        system->setBlendAdditive(additive);
        run(0.1);
        const Image image = paint(*system);
        EXPECT_TRUE(near(at(image, 32, 24), expected)) << describe(at(image, 32, 24));
        EXPECT_EQ(at(image, 20, 24), kBlue);
        system->removeFromParent();
    }
}

TEST_F(ParticleRenderTest, DrawsEveryParticleInOneCall) {
    ParticleSettings spread = stillRedSquares(60);
    spread.startSize = {2};
    spread.positionVariance = {20, 12};
    ParticleSystem* system = add(spread);
    run(0.1);
    ASSERT_EQ(system->getParticleCount(), 60);

    const Image image = paint(*system);
    EXPECT_EQ(renderer().drawCalls(), 1);
    int red = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (at(image, x, y).r > 128) {
                ++red;
                // Within the spread, and half a particle more.
                EXPECT_TRUE(Rect::between({11, 11}, {53, 37}).contains({x + 0.5f, y + 0.5f}))
                    << x << ", " << y;
            }
        }
    }
    // Sixty squares of four pixels, some of them overlapping.
    EXPECT_GT(red, 100);
}

TEST_F(ParticleRenderTest, ParticlesTakeTheirColourAndSizeFromTheirAge) {
    ParticleSettings growing = stillRedSquares(1);
    growing.life = {2};
    growing.endSize = {24};
    growing.endColor = {0, 1, 0, 1};
    ParticleSystem* system = add(growing);
    run(1);

    // Half-way: a yellowish square of side 16 round the emitter, from x = 24 to 40.
    const Image image = paint(*system);
    EXPECT_TRUE(near(at(image, 32, 24), {128, 127, 0, 255}, 3)) << describe(at(image, 32, 24));
    EXPECT_NE(at(image, 25, 24), kBlue);
    EXPECT_NE(at(image, 38, 31), kBlue);
    EXPECT_EQ(at(image, 22, 24), kBlue);
    EXPECT_EQ(at(image, 41, 24), kBlue);
    EXPECT_EQ(at(image, 32, 34), kBlue);

    // The node's own opacity fades all its particles.
    system->setOpacity(0);
    EXPECT_EQ(at(paint(*system), 32, 24), kBlue);
}

}  // namespace
}  // namespace engine
