/*
 * Draws a small rig into an off-screen canvas and compares single pixels and the number of draw
 * calls with what its pose should give. The fixture writes the pictures into a temporary folder
 * and builds a node; a test changes that node, paint() renders it and notes the draw calls, and
 * at() looks up a pixel by its scene position. The last test does without the small rig: it plays
 * the baked rigs through the director and asks only that enough of the canvas is covered.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/RenderTexture.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/storage/Files.h"
#include "engine/storage/TempFolder.h"
#include "tests/engine/SkeletonTestRig.h"
#include "tests/engine/support/GlContext.h"

namespace engine {
namespace {

constexpr Color kRed{255, 0, 0, 255};
constexpr Color kDarkRed{128, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};
constexpr Color kDarkBlue{0, 0, 128, 255};
constexpr Color kGreen{0, 255, 0, 255};
constexpr Color kNothing{0, 0, 0, 0};
constexpr Size kCanvas{64, 64};

void writePicture(const std::string& name, int width, int height,
                  const std::function<Color(int, int)>& texel) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        // Pixels are stored row by row, and row 0 is the top of the picture.
        for (int x = 0; x < width; ++x) image.pixels[static_cast<std::size_t>(y) * width + x] = texel(x, y);
    }
    files().write(name, encodePng(image, PngFormat::kRgba));
}

// The node stands at (20, 32) of a 64 x 64 canvas. Its body spans x 4 to 36, red on the left and dark red on
// the right; the hand's picture spans x 50 to 58, blue above y 32 and dark blue below.
struct SkeletonDrawTest : GlTest {
    void SetUp() override {
        GlTest::SetUp();
        // The folder must be open before the pictures are written, since writePicture() goes
        // through files().
        files().open(folder.path(), folder.path());
        // Columns 0 to 3 are the body, red then dark red; columns 4 to 7 are the hand, blue in the
        // two upper rows and dark blue in the lower two.
        writePicture("rig.png", 8, 4, [](int x, int y) {
            if (x < 4) return x < 2 ? kRed : kDarkRed;
            return y < 2 ? kBlue : kDarkBlue;
        });
        writePicture("eye.png", 10, 10, [](int, int) { return kGreen; });
        makeNode();
    }
    void TearDown() override {
        // The node and the cached textures are let go while the GL test environment is still up;
        // the base tears it down last.
        node = nullptr;
        textures().removeAll();
        GlTest::TearDown();
    }

    void makeNode() {
        node = SkeletonNode::create(std::make_shared<SkeletonData>(parseSkeleton(kRigJson, kRigAtlas)));
        node->setPosition({20, 32});
    }
    // Paints the node alone and reads the canvas back.
    Image paint() {
        // 64 pixels show 64 units, so one unit is one pixel and scene positions can be used as
        // pixel positions.
        const Ref<RenderTexture> canvas = make<RenderTexture>(64, 64, kCanvas);
        canvas->paint(*node);
        drawCalls = renderer().drawCalls();
        return canvas->readImage();
    }
    static Color at(const Image& image, Vec2 point) {
        // Scene y runs upwards and image rows run downwards: in a 64 high image, y 34 is row 64 -
        // 1 - 34 = 29. Fractions are cut off, and the point must lie on the canvas.
        return image.at(static_cast<int>(point.x), image.height - 1 - static_cast<int>(point.y));
    }

    TempFolder folder;
    Ref<SkeletonNode> node;
    int drawCalls = 0;
};

TEST_F(SkeletonDrawTest, TheRigIsOneDrawCallInItsPose) {
    const struct {
        std::string name;
        std::function<void()> change;
        std::vector<std::pair<Vec2, Color>> pixels;
    } cases[]{
        {"setup pose",
         [] {},
         {{{10, 34}, kRed},
          {{30, 34}, kDarkRed},
          {{54, 35}, kBlue},
          {{54, 29}, kDarkBlue},
          {{44, 32}, kNothing}}},
        {"mirrored",
         [&] {
             // Mirrored about x 44 instead of standing at 20, a point x lands at 64 - x: the red
             // at 10 moves to 54 and the hand at 54 to 10.
             node->setPosition({44, 32});
             node->setScaleX(-1);
         },
         {{{54, 34}, kRed},
          {{34, 34}, kDarkRed},
          {{10, 35}, kBlue},
          {{10, 29}, kDarkBlue},
          {{20, 32}, kNothing}}},
        {"half opacity",
         [&] { node->setOpacity(128); },
         {{{10, 34}, {128, 0, 0, 128}}, {{54, 35}, {0, 0, 128, 128}}}},
        {"hidden slots and a tint",
         [&] {
             node->setAlphaOfSlotsContaining("Shoes", 0);
             node->setSlotColor("hand", {255, 255, 255, 0});
             node->setColor({128, 255, 255, 255});
         },
         {{{10, 26}, {128, 0, 0, 255}}, {{54, 32}, kNothing}}},
        {"a turned arm",
         [&] {
             // Bone 1 is the arm, which turns counterclockwise about (10, 0). The hand moves from
             // (30, 0) to (10, 20), so its picture covers x 26 to 34 and y 52 to 60 on the canvas,
             // with the blue half now on the left. Writing to the pose moves nothing until the
             // world transforms are updated.
             node->skeleton().pose().bones[1].rotation = 90;
             node->updateWorldTransform();
         },
         {{{27, 56}, kBlue}, {{33, 56}, kDarkBlue}, {{54, 32}, kNothing}}},
    };
    for (const auto& [name, change, pixels] : cases) {
        // A fresh node for each case, because the changes are never undone.
        makeNode();
        change();
        const Image image = paint();
        EXPECT_EQ(drawCalls, 1) << name;
        for (const auto& [point, color] : pixels) {
            EXPECT_TRUE(near(at(image, point), color))
                << name << " at " << point.x << "," << point.y << ": " << describe(at(image, point));
        }
    }
}

TEST_F(SkeletonDrawTest, ChildrenDrawOverTheRig) {
    writePicture("leaf.png", 4, 4, [](int, int) { return kGreen; });
    // The leaf stands at 20 + 34 = 54, on the middle of the hand. The point (51, 35) is on the
    // hand but beyond the leaf, so it stays blue.
    node->addChild(Sprite::create("leaf.png"))->setPosition({34, 0});
    const Image image = paint();
    EXPECT_TRUE(near(at(image, {54, 32}), kGreen)) << describe(at(image, {54, 32}));
    EXPECT_TRUE(near(at(image, {51, 35}), kBlue)) << describe(at(image, {51, 35}));
    EXPECT_EQ(drawCalls, 2);
}

TEST_F(SkeletonDrawTest, AnEyeIsALoosePictureThatMovesByWholePixels) {
    // The hand's box is 8 x 8 about (4, 0) on the hand, which stands at (30, 0).
    ASSERT_TRUE(node->EyeRotation_setTexture("eye.png", "hand", 2.9f, -0.5f));
    const Rect box = node->getBoundingBox();
    // The hand's middle is at 20 + 30 + 4 = 54. The shift of 2.9 counts as 2, cut and not rounded,
    // and is drawn at 0.9 of its size, 1.8. The 10 pixel eye is likewise 9 wide, hence 4.5 to its
    // edge.
    EXPECT_NEAR(box.right(), 20 + 30 + 4 + 1.8f + 4.5f, 0.01f);
    EXPECT_NEAR(box.top(), 32 + 8, 0.01f) << "the body stands higher than the eye";
    EXPECT_EQ(node->getAttachment("hand"), "eye.png");

    Image image = paint();
    // The rig's own hand ends at x 58, so only the eye can colour this pixel; x 50 was the hand's
    // and is clear now that the eye has replaced it.
    EXPECT_TRUE(near(at(image, {58, 32}), kGreen)) << describe(at(image, {58, 32}));
    EXPECT_TRUE(near(at(image, {50, 32}), kNothing)) << "the eye's left edge is at 51.3";

    ASSERT_TRUE(node->EyeRotation_setTexture("eye.png", "hand", 0, 0));
    // The second eye is placed from the middle of the hand's own box again, not from the first
    // eye, so the earlier shift does not add up.
    EXPECT_NEAR(node->getBoundingBox().right(), 20 + 30 + 4 + 4.5f, 0.01f) << "the middle is kept";

    EXPECT_FALSE(node->EyeRotation_setTexture("eye.png", "tail", 0, 0));
    EXPECT_FALSE(node->EyeRotation_setTexture("no eye.png", "hand", 0, 0));
    node->setToSetupPose();
    image = paint();
    EXPECT_TRUE(near(at(image, {54, 35}), kBlue)) << "the setup pose brings back the rig's own picture";
    node->setAttachment("hand", "");
    EXPECT_FALSE(node->EyeRotation_setTexture("eye.png", "hand", 0, 0));
}

// The rigs that the build baked, which stand beside the test program's folder.
std::vector<std::string> bakedRigs(const std::filesystem::path& folder) {
    std::vector<std::string> rigs;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::filesystem::path& path = entry.path();
        // A .json file counts as a rig only with an .atlas of the same name beside it.
        if (path.extension() == ".json" &&
            std::filesystem::exists(std::filesystem::path(path).replace_extension(".atlas"))) {
            rigs.push_back(path.stem().string());
        }
    }
    // The order of a directory listing is unspecified; sorting makes runs alike.
    std::ranges::sort(rigs);
    return rigs;
}

TEST_F(SkeletonDrawTest, EveryBakedRigPlaysEachOfItsAnimationsInOneCall) {
    const auto assets = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
    if (!std::filesystem::exists(assets)) GTEST_SKIP() << "the assets are not baked";
    files().open(assets, folder.path());
    std::vector<std::string> missing;
    setMissingObserver([&](std::string_view name) { missing.emplace_back(name); });
    const auto rigs = bakedRigs(assets);
    // Without this, an assets folder holding no rigs would pass, as the loop would have nothing to
    // check.
    EXPECT_THAT(rigs, testing::Not(testing::IsEmpty()));

    constexpr int kSide = 128;
    for (const std::string& rig : rigs) {
        const Ref<SkeletonNode> baked = SkeletonNode::create(rig + ".json", rig + ".atlas");
        ASSERT_THAT(baked->data().bones, testing::Not(testing::IsEmpty())) << rig;
        for (const Animation& animation : baked->data().animations) {
            // An animation changes only what it keys, so the pose left by the previous one has to
            // be cleared first.
            baked->setToSetupPose();
            baked->setAnimation(1, animation.name, false);
            const Ref<Scene> stage = make<Scene>();
            stage->addChild(baked.get());
            director().runWithScene(stage);
            director().step(animation.length / 2);

            // The canvas shows the bounding box, so that some of it must be ink.
            const Rect box = baked->contentBox();
            ASSERT_GT(box.width * box.height, 0) << rig << " " << animation.name;
            const Ref<RenderTexture> canvas = make<RenderTexture>(kSide, kSide, box.size());
            // Moves the box's lower left corner to the canvas's origin: a box starting at (-16,
            // -8) puts the node at (16, 8).
            baked->setPosition(-box.origin());
            canvas->paint(*baked);
            EXPECT_EQ(renderer().drawCalls(), 1) << rig << " " << animation.name;
            const Image image = canvas->readImage();
            const auto inked = std::ranges::count_if(image.pixels, [](Color pixel) { return pixel.a > 0; });
            // More than a tenth of the canvas: 128 * 128 / 10 = 1638 pixels.
            EXPECT_GT(inked, kSide * kSide / 10) << rig << " " << animation.name;
            director().shutDown();
            // The node is used again for the next animation, so it must leave this scene before it
            // is added to another. The Ref above still keeps the scene alive here.
            baked->removeFromParent();
        }
    }
    EXPECT_THAT(missing, testing::IsEmpty());
    setMissingObserver({});
}

}  // namespace
}  // namespace engine
