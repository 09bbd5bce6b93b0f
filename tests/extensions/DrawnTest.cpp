// The round-mask transition and the label fit on real pixels, in an offscreen OpenGL ES 2.0 context, with the
// kit's own baked mask picture.
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

#include "engine/platform/Window.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/storage/Files.h"
#include "engine/storage/TempFolder.h"
#include "extensions/LabelFit.h"
#include "extensions/TransitionRoundFade.h"

namespace game {
namespace {

using engine::Color;
using engine::director;

constexpr int kWidth = 1280;
constexpr int kHeight = 768;
constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};

// The baked assets lie beside the folder of the test programs.
std::filesystem::path bakedAssets() {
    // The link resolves to the running program; for out/tests/run this gives out/assets.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
}

class Fill : public engine::Node {
public:
    explicit Fill(Color color) : color_(color) {}
    void draw(engine::Renderer& renderer, const engine::Transform& transform) override {
        renderer.fillRect(transform, {0, 0, engine::kWindowSize.width, engine::kWindowSize.height}, color_);
    }

private:
    Color color_;
};

engine::Scene* filled(Color color) {
    auto* scene = engine::make<engine::Scene>();
    scene->addChild(engine::make<Fill>(color));
    return scene;
}

struct DrawnTest : testing::Test {
    static void SetUpTestSuite() {
        std::string error;
        // Released from its owner, so one window and its context serve the whole suite and last
        // until the process ends.
        window =
            engine::Window::open({.width = kWidth, .height = kHeight, .offscreen = true}, error).release();
        ASSERT_NE(window, nullptr) << error;
    }
    DrawnTest() { engine::files().open(bakedAssets(), writable.path()); }
    // If the window failed to open, this stops each test before its body runs.
    void SetUp() override { ASSERT_NE(window, nullptr); }
    // Runs before the members are destroyed, so the director shuts down while the writable folder
    // is still there.
    ~DrawnTest() override { director().shutDown(); }

    static void play(double seconds) {
        // Adding 0.5 rounds to whole frames, so 0.55 s gives 33 even if the product falls just
        // under it.
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) director().step(1.0 / 60);
    }
    // The pixel at (x, y) of the window, with y down as on the screen.
    static Color at(const engine::Image& image, int x, int y) { return image.at(x, y); }

    static inline engine::Window* window = nullptr;
    engine::TempFolder writable;
};

struct Probe {
    const char* where;
    int x, y;
};
constexpr Probe kCorners[] = {{"top left", 1, 1},
                              {"top right", kWidth - 2, 1},
                              {"bottom left", 1, kHeight - 2},
                              {"bottom right", kWidth - 2, kHeight - 2}};
// Between the hole and the corners, where a mask that is too small would let the old screen through.
constexpr Probe kRing[] = {{"left", 200, 384}, {"right", 1080, 384}, {"top", 640, 60}, {"bottom", 640, 708}};

TEST_F(DrawnTest, RoundMaskOpenClearsTheCornersAndClosedCoversTheWindow) {
    ASSERT_TRUE(engine::files().exists(TransitionRoundFade::kMaskPicture)) << "bake the assets first";
    director().runWithScene(filled(kRed));
    director().step(0);
    director().replaceScene(TransitionRoundFade::create(1, filled(kBlue)));
    // No time passes, so the capture shows the start of the one-second transition, still red in
    // the middle and in the corners.
    director().step(0);

    const engine::Image opening = director().capture(kWidth, kHeight);
    for (const Probe& probe : kCorners) {
        EXPECT_EQ(at(opening, probe.x, probe.y), kRed) << probe.where;
    }
    EXPECT_EQ(at(opening, 640, 384), kRed);

    // Halfway through, the new scene shows in the hole, and at the corner and ring probes the mask
    // hides both scenes and is fully opaque.
    play(0.5);
    const engine::Image closed = director().capture(kWidth, kHeight);
    for (const auto& probes : {std::span(kCorners), std::span(kRing)}) {
        for (const Probe& probe : probes) {
            const Color seen = at(closed, probe.x, probe.y);
            EXPECT_EQ(seen.a, 255) << probe.where;
            EXPECT_NE(seen, kRed) << probe.where;
            EXPECT_NE(seen, kBlue) << probe.where;
        }
    }
    // The hole at the middle already looks onto the new screen, and is round in the window.
    EXPECT_EQ(at(closed, 640, 384), kBlue);
    // Counts blue pixels from the centre outward. Across and down have to agree within 3: a round
    // mask stretched to the window would be 1280 / 768 = 1.67 times as wide as it is high, so a
    // radius of 30 down would measure 50 across.
    const auto holeRadius = [&](int dx, int dy) {
        int radius = 0;
        while (at(closed, 640 + dx * radius, 384 + dy * radius) == kBlue) ++radius;
        return radius;
    };
    EXPECT_NEAR(holeRadius(1, 0), holeRadius(0, 1), 3);
    EXPECT_GT(holeRadius(1, 0), 20);

    // 0.5 + 0.55 passes the full second, so the transition has ended and nothing of the mask is
    // left.
    play(0.55);
    const engine::Image after = director().capture(kWidth, kHeight);
    for (const Probe& probe : kCorners) EXPECT_EQ(at(after, probe.x, probe.y), kBlue) << probe.where;
    EXPECT_EQ(at(after, 640, 384), kBlue);
}

TEST_F(DrawnTest, LabelsShrinkToTheBoxWidthAndNeverGrow) {
    // Held by a reference, as no parent node keeps the label alive.
    const engine::Ref<engine::Label> label(engine::Label::create("Waktunya Mandi", "Quicksand Bold", 45));
    const float width = label->getContentSize().width;
    ASSERT_GT(width, 100);

    // The box is far too low for letters of size 45, yet the size stays: the height plays no part.
    wrapText(*label, {width * 2, 10});
    EXPECT_EQ(label->getFontSize(), 45);
    wrapText(*label, {width * 0.8f, 10});
    // 45 * 0.8 = 36. The width may exceed the box by 2, since glyph widths need not shrink in
    // exact proportion to the size.
    EXPECT_EQ(label->getFontSize(), 36);
    EXPECT_LE(label->getContentSize().width, width * 0.8f + 2);
    // The size stops at 1, even for a box with no width.
    wrapText(*label, {0, 0});
    EXPECT_EQ(label->getFontSize(), 1);

    const engine::Ref<engine::Label> empty(engine::Label::create("", "Quicksand Bold", 45));
    // An empty text has no width to scale by, so its size is left alone.
    wrapText(*empty, {10, 10});
    EXPECT_EQ(empty->getFontSize(), 45);
}

}  // namespace
}  // namespace game
