// Reading a sprite sheet's frames: where each lies on the sheet's texture, in the sheet's formats.
#include <gmock/gmock.h>

#include "Classes/slicing/PolygonSprite.h"
#include "Classes/slicing/TextureHelper.h"
#include "engine/render/Image.h"
#include "tests/kit/KitFixture.h"

namespace game {
namespace {

// Checks how sheets written as property lists become named frame rectangles, and how a sprite is
// built from one such frame. The constructor empties the shared helper and writes the texture
// image; each test then writes a sheet that points at that image, loads it through the helper and
// looks frames up by name. Because the helper keeps frames between loads, it is emptied before and
// after each test, or one test's places would carry into the next.
struct SpriteSheetTest : KitTest {
    SpriteSheetTest() {
        TextureHelper::shareTextureHelper().clear();
        // The sides differ, so a rectangle flipped by the width instead of the height of 256 would
        // show up as a wrong y.
        engine::files().write("sheet.png",
                              engine::encodePng(engine::Image(128, 256, engine::Color{200, 90, 60, 255}),
                                                engine::PngFormat::kRgba));
    }
    ~SpriteSheetTest() override { TextureHelper::shareTextureHelper().clear(); }

    std::string sheet(int format, const std::string& frames) {
        // The name depends on the format alone: a second sheet of the same format in one test
        // would overwrite the first.
        const std::string file = fmt::format("sheet{}.plist", format);
        // Only this template's braces are placeholders. The frames go in as an argument, so their
        // doubled braces reach the file unchanged.
        engine::files().write(file, fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>{}</dict>
  <key>metadata</key><dict>
    <key>format</key><integer>{}</integer>
    <key>realTextureFileName</key><string>{}</string>
  </dict>
</dict></plist>)",
                                                frames, format, engine::files().writablePath("sheet.png")));
        return engine::files().writablePath(file);
    }
};

TEST_F(SpriteSheetTest, FramesAreMeasuredFromTheTextureInEachFormatAndKeepTheirFirstPlace) {
    TextureHelper& helper = TextureHelper::shareTextureHelper();
    const std::string byCorner = sheet(0, R"(
        <key>slice</key><dict>
          <key>x</key><real>10</real><key>y</key><real>20</real>
          <key>offsetX</key><real>0</real><key>offsetY</key><real>0</real>
          <key>originalWidth</key><integer>30</integer><key>originalHeight</key><integer>-40</integer>
        </dict>)");
    ASSERT_NE(helper.addImageFromPlist(byCorner), nullptr);
    // The y is taken from the texture's height, 256 - 20 = 236, and the height of -40 comes out as
    // 40.
    EXPECT_EQ(helper.getRectByName("slice"), (engine::Rect{10, 236, 30, 40}));

    // A frame that is already known keeps its place, and the same sheet again changes nothing.
    helper.addImageFromPlist(sheet(1, R"(
        <key>slice</key><dict><key>frame</key><string>{{1, 2}, {3, 4}}</string></dict>
        <key>wedge</key><dict><key>frame</key><string>{{5, 6}, {7, 8}}</string></dict>)"));
    helper.addImageFromPlist(byCorner);
    // Had the format 1 sheet replaced it, this would be {1, 254, 3, 4}.
    EXPECT_EQ(helper.getRectByName("slice"), (engine::Rect{10, 236, 30, 40}));
    // A new name in that same sheet is still added, at 256 - 6 = 250.
    EXPECT_EQ(helper.getRectByName("wedge"), (engine::Rect{5, 250, 7, 8}));

    helper.addImageFromPlist(sheet(3, R"(
        <key>ring</key><dict><key>textureRect</key><string>{{9, 10}, {11, 12}}</string></dict>)"));
    EXPECT_EQ(helper.getRectByName("ring"), (engine::Rect{9, 10, 11, 12}))
        << "measured from the bottom already";

    helper.addImageFromPlist(sheet(7, R"(
        <key>odd</key><dict><key>textureRect</key><string>{{9, 10}, {11, 12}}</string></dict>)"));
    EXPECT_EQ(helper.getRectByName("odd"), engine::Rect{}) << "an unknown format gives empty frames";
    EXPECT_EQ(helper.getRectByName("nowhere"), engine::Rect{});
}

// A vegetable made from one frame shows that frame and stands with the frame's middle where it was put.
TEST_F(SpriteSheetTest, AVegetableFromAFrameShowsThatFrameWhereItWasPut) {
    const std::string file = sheet(3, R"(
        <key>clove</key><dict><key>textureRect</key><string>{{64, 128}, {64, 32}}</string></dict>)");
    engine::Texture* texture = TextureHelper::shareTextureHelper().addImageFromPlist(file);
    ASSERT_NE(texture, nullptr);
    b2World world({0, 0});
    Wood* clove = Wood::createWithTexture(&world, texture, {300, 200}, 0, "clove");
    ASSERT_NE(clove, nullptr);
    EXPECT_TRUE(clove->getOriginal());
    // The body's position is in the physics world's units, so PTM_RATIO scales it back before the
    // comparison.
    const b2Vec2 middle = clove->getBody()->GetWorldCenter();
    EXPECT_NEAR(middle.x * PTM_RATIO, 300, 0.01f);
    EXPECT_NEAR(middle.y * PTM_RATIO, 200, 0.01f);
    const engine::Rect drawn = clove->contentBox();
    // Counted from the lower left, the frame starts at 256 - 128 - 32 = 96.
    EXPECT_EQ(drawn, (engine::Rect{64, 96, 64, 32})) << "the frame, in the sheet's units from its lower left";
    // An unknown frame name yields no sprite at all, though its rectangle lookup gives an empty
    // one.
    EXPECT_EQ(Wood::createWithTexture(&world, texture, {0, 0}, 0, "nowhere"), nullptr);
}

}  // namespace
}  // namespace game
