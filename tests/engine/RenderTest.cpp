// What the renderer puts on real pixels: blending, drawing order, custom triangles, render textures and
// the nodes that draw in their own ways.
#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

#include "engine/action/Actions.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/GridNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/RenderTexture.h"
#include "tests/engine/support/GlContext.h"
#include "tests/support/ScratchFiles.h"

namespace engine {
namespace {

constexpr Color kRed{255, 0, 0, 255};
constexpr Color kGreen{0, 255, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};
constexpr Color kClear{0, 0, 0, 0};

// A canvas of 64 by 48 pixels that shows 64 by 48 units, and reads back what was painted.
struct Canvas {
    // Pixels and units coincide, so a node's coordinates can be used directly to look up a pixel.
    Ref<RenderTexture> texture{new RenderTexture(64, 48, {64, 48})};

    Image paint(Node& node, Color background = kClear) {
        // Every painting starts from a known background, so nothing from an earlier one can show
        // through.
        texture->clear(background);
        texture->paint(node);
        return texture->readImage();
    }
};

// The pixel that lies over the point (x, y) of the canvas, with y up.
Color at(const Image& image, int x, int y) {
    // Image rows run from the top: y = 4 in a height of 48 is row 43.
    return image.at(x, image.height - 1 - y);
}

// A square of one colour, its lower left corner at `corner`.
Sprite* square(Color color, Vec2 corner, float side = 16) {
    auto* sprite = make<Sprite>();
    // Images hold premultiplied colours, while the tests give plain ones: {255, 0, 0, 128} is
    // stored as {128, 0, 0, 128}.
    sprite->setTexture(
        make<Texture>(Image(static_cast<int>(side), static_cast<int>(side), premultiplied(color))));
    // With the anchor in its corner the square covers exactly corner to corner + side, which lets
    // the tests work out by hand which pixels it touches.
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(corner);
    return sprite;
}

struct RenderTest : GlTest {
    Canvas canvas;
    // Painted straight into the canvas; these tests need no scene or director.
    Ref<Node> root{new Node};
};

TEST_F(RenderTest, BlendsEachWayOverWhatIsBelow) {
    struct Case {
        Blend blend;
        Color over;
        Color expected;
    };
    // Over opaque blue; colours in the image are premultiplied.
    for (const auto& [blend, over, expected] : {
             // Half red lets through 127/255 of the blue, giving 127. Adding sums the channels.
             // Erasing with alpha 192 leaves 63/255 of both colour and alpha. Clearing wipes the
             // pixel whatever the alpha of the picture, here only 10.
             Case{Blend::kNormal, {255, 0, 0, 128}, {128, 0, 127, 255}},
             Case{Blend::kAdditive, {255, 0, 0, 255}, {255, 0, 255, 255}},
             Case{Blend::kErase, {255, 255, 255, 192}, {0, 0, 63, 63}},
             Case{Blend::kClear, {255, 255, 255, 10}, kClear},
         }) {
        root->removeAllChildren();
        root->addChild(square(kBlue, {0, 0}, 32));
        root->addChild(square(over, {8, 8}))->setBlend(blend);
        const Image image = canvas.paint(*root);
        // (12, 12) lies under both squares. (4, 4) lies outside the upper one, which covers 8 to
        // 24, and so must stay untouched.
        EXPECT_TRUE(near(at(image, 12, 12), expected)) << describe(at(image, 12, 12));
        EXPECT_EQ(at(image, 4, 4), kBlue);
    }
}

TEST_F(RenderTest, GlobalZOrderLiftsANodeOverTheWholeTree) {
    // Red sits at local z 0 inside a node of z 5. Its parent's place puts it over green at 1 and
    // blue at -1.
    Node* low = root->addChild(make<Node>(), 5);
    Sprite* lifted = low->addChild(square(kRed, {0, 0}));
    root->addChild(square(kGreen, {0, 0}), 1);
    root->addChild(square(kBlue, {8, 0}), -1);

    Image image = canvas.paint(*root);
    EXPECT_EQ(at(image, 4, 4), kRed) << "a higher local z draws later";
    EXPECT_EQ(at(image, 12, 4), kRed);

    // Global order comes before the whole tree's order, so red now goes beneath nodes left at
    // global z 0, in spite of its parent's z of 5.
    lifted->setGlobalZOrder(-1);
    image = canvas.paint(*root);
    EXPECT_EQ(at(image, 4, 4), kGreen);
    // Green and blue overlap here, and their local order still holds between them.
    EXPECT_EQ(at(image, 12, 4), kGreen);
    EXPECT_EQ(at(image, 20, 4), kBlue);
}

TEST_F(RenderTest, AmongEqualZTheLaterAddedOrReorderedIsOnTop) {
    Sprite* first = root->addChild(square(kRed, {0, 0}));
    root->addChild(square(kGreen, {0, 0}));
    EXPECT_EQ(at(canvas.paint(*root), 4, 4), kGreen);

    // The value is the one it already had. Setting it still counts as a new arrival among equals
    // and moves the node to the top.
    first->setLocalZOrder(0);
    EXPECT_EQ(at(canvas.paint(*root), 4, 4), kRed);
}

// Draws a triangle of its own, as a blade trail or a textured polygon does.
class Wedge : public Node {
    void draw(Renderer& renderer, const Transform& transform) override {
        // Made at the first draw and kept for the later ones, by which time the GL context is
        // there. A white picture lets the vertex colour through unchanged.
        static const Ref<Texture> white(new Texture(Image(1, 1, {255, 255, 255, 255})));
        // Vertex colours must be premultiplied like the pictures.
        const Color color = premultiplied(getColor());
        // A right triangle with legs of 32 units along both axes; its long side runs where x + y =
        // 32.
        const Vertex corners[] = {
            {{0, 0}, {0, 0}, color}, {{32, 0}, {1, 0}, color}, {{0, 32}, {0, 1}, color}};
        renderer.drawTriangles(*white, transform, corners);
    }
};

TEST_F(RenderTest, CustomTrianglesDrawInTheirPlaceInTheOrder) {
    root->addChild(square(kRed, {0, 0}));
    root->addChild(make<Wedge>())->setColor(kGreen);
    root->addChild(square(kBlue, {8, 0}));

    const Image image = canvas.paint(*root);
    // The three points check the order from both sides: the wedge lies over red, which was added
    // before it, and under blue, which was added after it.
    EXPECT_EQ(at(image, 4, 4), kGreen);
    EXPECT_EQ(at(image, 12, 4), kBlue);
    // Above the red square, which ends at y = 16, so only the wedge can colour this pixel.
    EXPECT_EQ(at(image, 4, 24), kGreen);
    EXPECT_EQ(at(image, 30, 30), kClear) << "beyond the wedge's long side";
}

// Red on the left half, blue on the right.
Image stripes() {
    Image image(8, 2, kRed);
    // Pixels lie row by row, so 8 + column is the same column in the second row.
    for (const int column : {4, 5, 6, 7}) image.pixels[column] = image.pixels[8 + column] = kBlue;
    return image;
}

// A square of 32 units that shows its picture, made repeating, four times across.
struct TiledSquare : Node {
    void draw(Renderer& renderer, const Transform& transform) override {
        const auto corner = [](float x, float y) {
            // The picture is 8 units wide, so 32 units run through texture coordinates 0 to 4.
            // Everything beyond 1 shows the picture again only if the texture repeats.
            return Vertex{{x, y}, {x / 8, y / 8}, {255, 255, 255, 255}};
        };
        // Two triangles that share the diagonal from the lower left to the upper right.
        const Vertex corners[] = {corner(0, 0), corner(32, 0),  corner(32, 32),
                                  corner(0, 0), corner(32, 32), corner(0, 32)};
        renderer.drawTriangles(*picture, transform, corners);
    }
    // Must be set before the node is painted, as drawing dereferences it.
    Ref<Texture> picture;
};

void expectTiles(const Image& image) {
    // Column 1 of each 8-unit tile is in the red half and column 6 in the blue one; the four
    // columns tested fall in four different tiles.
    for (const int x : {1, 9, 17, 25}) EXPECT_EQ(at(image, x, 20), kRed) << x;
    for (const int x : {6, 14, 22, 30}) EXPECT_EQ(at(image, x, 20), kBlue) << x;
}

TEST_F(RenderTest, ARepeatingPictureTilesATexturedPolygon) {
    // The qualified name is needed because the local variable hides the function of the same name.
    const Image stripes = ::engine::stripes();
    auto* square = root->addChild(make<TiledSquare>());
    square->picture = make<Texture>(stripes);
    square->picture->setRepeating();
    expectTiles(canvas.paint(*root));
}

TEST_F(RenderTest, NeighboursThatShareATextureGoOutInOneCall) {
    // Half transparent, so the sprites have to be blended over what is below.
    const Ref<Texture> shared(new Texture(Image(4, 4, {255, 0, 0, 128})));
    for (int i = 0; i < 10; ++i) {
        auto* sprite = root->addChild(make<Sprite>());
        sprite->setTexture(shared);
        sprite->setPosition({4.f * i + 4, 8});
    }
    canvas.paint(*root);
    // The count is that of the last painting, not a running total, so it can be compared again
    // below.
    EXPECT_EQ(renderer().drawCalls(), 1);

    // Another texture now comes between the ten sprites and a last one that shares theirs. The
    // last may not join the first group without changing the order, which makes three calls.
    root->addChild(square({0, 255, 0, 128}, {0, 0}), 0);
    root->addChild(make<Sprite>())->setTexture(shared);
    canvas.paint(*root);
    EXPECT_EQ(renderer().drawCalls(), 3);
}

// A picture that covers the whole target without blending hides what came before it, the clear too; one that
// leaves a column uncovered leaves the clear there.
TEST_F(RenderTest, AnOpaquePictureOverTheWholeTargetIsAllThatIsDrawn) {
    // Lies beneath the cover; it must vanish from the picture and, with the full cover, from the
    // draw calls too.
    root->addChild(square({0, 255, 0, 128}, {0, 0}));
    Sprite* cover = root->addChild(make<Sprite>());
    cover->setAnchorPoint({0, 0});
    // At 64 the cover fills the target. At 63 it leaves column 63 bare.
    for (const int width : {64, 63}) {
        cover->setTexture(make<Texture>(Image(width, 48, kRed)));
        const Image image = canvas.paint(*root, kBlue);
        EXPECT_EQ(at(image, 4, 4), kRed) << width;
        EXPECT_EQ(at(image, 62, 40), kRed) << width;
        EXPECT_EQ(at(image, 63, 40), width == 64 ? kRed : kBlue) << width;
        // Once a column is bare the green square beneath must be drawn as well, although the cover
        // hides it.
        EXPECT_EQ(renderer().drawCalls(), width == 64 ? 1 : 2) << width;
    }
}

// What the benchmark reports of a frame: the share of the target drawn blended and unblended, and each call.
TEST_F(RenderTest, TheRendererCountsTheTargetsFullThatItBlendedAndDidNot) {
    // Opaque, so it counts in the unblended share: 256 of 3072 pixels, about 0.083.
    root->addChild(square(kRed, {0, 0}));
    root->addChild(square({0, 255, 0, 128}, {16, 0}, 24));
    Sprite* turned = root->addChild(square({0, 0, 255, 128}, {40, 24}));
    turned->setAnchorPoint({0.5f, 0.5f});
    // Turning keeps the area at 16 x 16, though the upright box round the square doubles to 512.
    // Centred on (40, 24), the square reaches about 11.3 units each way and stays inside the
    // target.
    turned->setRotation(45);
    canvas.paint(*root);
    const double target = 64.0 * 48;
    EXPECT_NEAR(renderer().coverage().opaque, 16 * 16 / target, 1e-4);
    // 576 and 256 pixels out of 3072, about 0.271. A count by bounding boxes would miss this.
    EXPECT_NEAR(renderer().coverage().blended, (24 * 24 + 16 * 16) / target, 1e-4);

    // An observer that does nothing is set for this painting alone, and the list of calls is read
    // after it.
    renderer().setSubmitObserver([](const RenderTarget&) {});
    canvas.paint(*root);
    // Taken off again because the renderer is shared with other tests.
    renderer().setSubmitObserver({});
    ASSERT_EQ(renderer().calls().size(), 3u);
    // The red square keeps its default blend, but being opaque it is drawn by plain replacement.
    EXPECT_EQ(renderer().calls()[0].blend, Blend::kReplace);
    EXPECT_NEAR(renderer().calls()[2].covered, 16 * 16 / target, 1e-4);
}

TEST_F(RenderTest, APaintedNodeUsesItsOwnTransformOnly) {
    Node* parent = root->addChild(make<Node>());
    parent->setPosition({30, 20});
    parent->setScale(2);
    // Within its parent the square would stand at (38, 28) and be 16 wide.
    Sprite* child = parent->addChild(square(kRed, {4, 4}, 8));

    const Image image = canvas.paint(*child);
    EXPECT_EQ(at(image, 6, 6), kRed);
    // By its own transform the square covers 4 to 12. If the parent's scale were applied, x = 14
    // would be red.
    EXPECT_EQ(at(image, 14, 6), kClear);
}

TEST_F(RenderTest, ARenderTextureShowsItsPictureTheRightWayUp) {
    // The painting differs in each corner that is looked at, so a flipped picture would show:
    // turned upside down, (4, 4) would be blue.
    Canvas cover;
    Ref<Node> painting(new Node);
    painting->addChild(square(kRed, {0, 0}));
    painting->addChild(square(kGreen, {40, 24}));
    cover.paint(*painting, kBlue);
    // Places the texture's lower left corner at the canvas's own, so the same coordinates hold in
    // both.
    cover.texture->setAnchorPoint({0, 0});
    root->addChild(cover.texture.get());

    const Image image = canvas.paint(*root);
    EXPECT_EQ(at(image, 4, 4), kRed);
    EXPECT_EQ(at(image, 44, 28), kGreen);
    EXPECT_EQ(at(image, 44, 4), kBlue);
}

TEST_F(RenderTest, ARenderTextureWritesThePngThatItShows) {
    TempFolder folder;
    files().open(folder.path(), folder.path());
    // Stored premultiplied as {0, 64, 0, 128}, since 128 x 128 / 255 is about 64.
    root->addChild(square({0, 128, 0, 128}, {0, 0}));
    root->addChild(square(kBlue, {16, 0}));
    canvas.paint(*root);

    // The same file is written twice, so the second format must replace the first.
    for (const PngFormat format : {PngFormat::kRgba, PngFormat::kRgb}) {
        ASSERT_TRUE(canvas.texture->saveToFile(files().writablePath("photo.png"), format));
        const auto bytes = files().read(files().writablePath("photo.png"));
        ASSERT_TRUE(bytes);
        const auto image = decodePng(*bytes);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width, 64);
        EXPECT_EQ(image->height, 48);
        EXPECT_EQ(at(*image, 20, 4), kBlue);
        const Color halfGreen = at(*image, 4, 4);
        // With alpha the pixel comes back as it was painted. Without it the colour keeps its
        // premultiplied value of 64, as if laid over black, and reads as opaque.
        const Color expected = format == PngFormat::kRgba ? Color{0, 64, 0, 128} : Color{0, 64, 0, 255};
        EXPECT_TRUE(near(halfGreen, expected)) << describe(halfGreen);
    }
}

TEST_F(RenderTest, AProgressTimerShowsItsShareFromOneEdge) {
    auto* bar = make<ProgressTimer>("", ProgressTimer::Growth::kRightward);
    bar->setTexture(make<Texture>(Image(40, 10, kRed)));
    bar->setAnchorPoint({0, 0});
    // A quarter of 40 units ends the bar at x = 10, between the points 8 and 12 that are tested.
    bar->setPercentage(25);
    root->addChild(bar);
    auto* column = make<ProgressTimer>("", ProgressTimer::Growth::kUpward);
    column->setTexture(make<Texture>(Image(10, 20, kGreen)));
    column->setAnchorPoint({0, 0});
    column->setPosition({50, 0});
    // Half of 20 units ends the column at y = 10, again between the two points tested.
    column->setPercentage(50);
    root->addChild(column);

    const Image image = canvas.paint(*root);
    EXPECT_EQ(at(image, 8, 5), kRed);
    EXPECT_EQ(at(image, 12, 5), kClear);
    EXPECT_EQ(at(image, 55, 8), kGreen);
    EXPECT_EQ(at(image, 55, 12), kClear);
}

TEST_F(RenderTest, AGridNodeDrawsItsTargetAgainUnderItsOwnTransform) {
    Sprite* water = root->addChild(square(kBlue, {0, 0}, 8));
    // The target stays in the tree and is drawn there as usual; this node draws it a second time,
    // 40 to the right and 20 up.
    root->addChild(make<GridNode>(water))->setPosition({40, 20});

    const Image image = canvas.paint(*root);
    EXPECT_EQ(at(image, 4, 4), kBlue);
    EXPECT_EQ(at(image, 44, 24), kBlue);
    // Half-way between the two squares, where neither copy may leave anything.
    EXPECT_EQ(at(image, 24, 14), kClear);
}

TEST_F(RenderTest, ALabelSetsItsTextInItsColour) {
    auto* label = root->addChild(Label::create("Hello", "Quicksand", 24));
    label->setColor(kGreen);
    label->setPosition({32, 24});
    // A text without width would leave nothing to look at below.
    ASSERT_GT(label->getContentSize().width, 30);

    const Image image = canvas.paint(*root);
    int inked = 0;
    for (const Color pixel : image.pixels) {
        // Faint pixels at the edges of the letters are passed over; the rest must be pure green.
        if (pixel.a > 128) {
            ++inked;
            EXPECT_EQ(pixel.r, 0);
            EXPECT_EQ(pixel.b, 0);
        }
    }
    // Without this an empty picture would pass the colour checks.
    EXPECT_GT(inked, 50);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

struct PictureTest : GlTest {
    PictureTest() {
        setMissingObserver({});
        // Must come before the first writablePath below.
        files().open(folder.path(), folder.path());
        for (const auto& [name, color] :
             {std::pair{"red.png", kRed}, {"green.png", kGreen}, {"blue.png", kBlue}}) {
            savePng(Image(8, 4, color), files().writablePath(name), PngFormat::kRgba);
        }
        const std::string png = encodePng(Image(8, 8, kRed), PngFormat::kRgba);
        // Begins as a proper PNG and breaks off half-way.
        files().write("cut.png", png.substr(0, png.size() / 2));
        std::string flipped = png;
        // Changes a single bit and leaves the length as it was. PNG chunks carry checksums, so
        // even so small a change can be noticed.
        flipped[flipped.size() / 2] ^= 0x10;
        files().write("flipped.png", flipped);
        files().write("text.png", "not a picture");
    }

    TempFolder folder;
};

// The number of lines that `action` logs, and whether each names `file`.
int linesNaming(const std::string& file, const auto& action) {
    const std::string log = logOf(action);
    int lines = 0;
    // Steps from one line break to the next; text after the last break would not count as a line.
    for (std::size_t start = 0, end; (end = log.find('\n', start)) != log.npos; start = end + 1, ++lines) {
        EXPECT_NE(log.substr(start, end - start).find(file), std::string::npos) << log;
    }
    return lines;
}

TEST_F(PictureTest, AMissingOrDamagedPictureIsLoggedOnceByNameAndShowsNothing) {
    for (const char* file : {"absent.png", "cut.png", "flipped.png", "text.png"}) {
        Sprite* sprite = nullptr;
        EXPECT_EQ(linesNaming(file, [&] { sprite = Sprite::create(file); }), 1) << file;
        EXPECT_EQ(sprite->getContentSize(), Size{});
        // A second request for the same file stays silent, so the failure must have been
        // remembered from the first.
        EXPECT_EQ(linesNaming(file, [&] { Sprite::create(file); }), 0) << file;
        Ref<Node> root(new Node);
        root->addChild(sprite);
        // Anchored at its centre, the 8 x 4 picture has its lower left corner at (0, 0) and covers
        // the pixel looked at.
        root->addChild(Sprite::create("red.png"))->setPosition({4, 2});
        // The sprite without a picture comes first in the tree, and must not keep its neighbour
        // from being drawn.
        EXPECT_EQ(at(Canvas().paint(*root), 1, 1), kRed);
    }
}

TEST_F(PictureTest, TheCacheLoadsEachPictureOnceAndDropsWhatNoNodeShows) {
    Texture* red = textures().get("red.png");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(textures().get("red.png"), red);
    Ref<Sprite> sprite(Sprite::create("red.png"));
    EXPECT_EQ(sprite->getTexture(), red);
    EXPECT_EQ(sprite->getContentSize(), (Size{8, 4}));
    // Asked for but shown by no sprite, so the clearing below has something to drop.
    textures().get("green.png");

    textures().removeUnused();
    EXPECT_EQ(textures().get("red.png"), red) << "a sprite still shows it";
    // Unlike removeUnused, this also lets go of what is still shown.
    textures().removeAll();
    EXPECT_EQ(sprite->file(), "red.png") << "the sprite keeps its own";
    // The sprite keeps the old texture alive, so its address cannot be used again. A different
    // pointer therefore proves that the picture was loaded anew.
    EXPECT_NE(textures().get("red.png"), red);
}

TEST_F(PictureTest, AsAScenePassesTheCacheKeepsOnlyTheUnusedPicturesAskedForLast) {
    // At 16 x 16 x 4 = 1024 bytes it is larger than the whole allowance below, which must not
    // matter as long as a sprite shows it.
    savePng(Image(16, 16, kRed), files().writablePath("big.png"), PngFormat::kRgba);
    Ref<Sprite> shown(Sprite::create("big.png"));
    // The order of asking decides who stays: each picture takes 8 x 4 x 4 = 128 bytes, and the 256
    // allowed hold the last two.
    for (const char* file : {"green.png", "blue.png", "red.png"}) textures().get(file);
    // Room for two pictures of 8 x 4 that no node shows: green, asked for longest ago, goes.
    textures().trimUnused(2 * 8 * 4 * 4);
    // What the cache still holds it hands out without the file.
    for (const char* file : {"big.png", "green.png", "blue.png", "red.png"}) {
        // With the files gone, a picture that the cache has dropped cannot be loaded again and
        // comes back null.
        std::filesystem::remove(files().writablePath(file));
    }
    EXPECT_EQ(textures().get("big.png"), shown->getTexture()) << "a sprite shows it";
    EXPECT_NE(textures().get("red.png"), nullptr);
    EXPECT_NE(textures().get("blue.png"), nullptr);
    EXPECT_EQ(textures().get("green.png"), nullptr);
}

TEST_F(PictureTest, APictureSentAFewRowsAFrameArrivesWholeAndIsCountedOnce) {
    // Blue above green, in more rows than go to the card at once.
    Image tall(64, 8192, kBlue);
    // Rows run from the top, so the second half of the pixels is the lower half of the picture.
    std::fill(tall.pixels.begin() + static_cast<std::ptrdiff_t>(tall.pixels.size() / 2), tall.pixels.end(),
              kGreen);
    savePng(tall, files().writablePath("tall.png"), PngFormat::kRgba);
    // Other textures may be on the card already, so the test compares with this figure and not
    // with zero.
    const std::size_t before = Texture::bytesOnCard();
    // Four bytes a pixel: 64 x 8192 x 4 = 2,097,152.
    const std::size_t bytes = tall.pixels.size() * 4;
    Ref<Sprite> sprite(Sprite::create("tall.png"));
    const Texture& texture = *sprite->getTexture();
    // A deadline already past does nothing at all.
    EXPECT_FALSE(texture.settleBy(std::chrono::steady_clock::now()));
    EXPECT_EQ(Texture::bytesOnCard(), before);
    // Then a few rows at a time: the room on the card is made once, and the rows take more than one go.
    int goesWithRoomMade = 0;
    // False means that rows are still to be sent. Each go gets a deadline ten microseconds ahead,
    // and the loop ends when the whole picture is there.
    while (!texture.settleBy(std::chrono::steady_clock::now() + std::chrono::microseconds(10))) {
        // Checked at every go, because counting the picture again with each batch of rows would
        // run past this sum.
        ASSERT_LE(Texture::bytesOnCard(), before + bytes);
        // Counts the goes that left the picture unfinished although its room on the card was
        // already made.
        if (Texture::bytesOnCard() == before + bytes) ++goesWithRoomMade;
    }
    EXPECT_GT(goesWithRoomMade, 0) << "sent in one go";
    EXPECT_EQ(Texture::bytesOnCard(), before + bytes);

    sprite->setAnchorPoint({0, 0});
    // Squeezes 8192 rows into the canvas's 48, which puts the border between blue and green at y =
    // 24.
    sprite->setScaleY(48.f / 8192);
    Ref<Node> root(new Node);
    root->addChild(sprite.get());
    const Image image = Canvas().paint(*root);
    EXPECT_EQ(at(image, 10, 40), kBlue);
    EXPECT_EQ(at(image, 10, 5), kGreen);
}

TEST_F(PictureTest, APictureMadeRepeatingBeforeItIsDecodedRepeats) {
    savePng(stripes(), files().writablePath("stripes.png"), PngFormat::kRgba);
    Ref<Node> root(new Node);
    auto* square = root->addChild(make<TiledSquare>());
    square->picture = textures().get("stripes.png");
    // Asked for straight after the cache hands out the texture and before anything has drawn it,
    // so the wish must be kept until the pixels arrive.
    square->picture->setRepeating();
    expectTiles(Canvas().paint(*root));
}

TEST_F(PictureTest, AFrameAnimationShowsThePicturesInTurnAndLeavesTheLast) {
    Ref<Scene> scene(new Scene);
    director().runWithScene(scene);
    Sprite* sprite = scene->addChild(Sprite::create("blue.png"));
    std::vector<std::string> shown;
    const auto note = [&] { shown.push_back(sprite->file()); };
    // Each picture stands for 0.1 s, six frames of 1/60 s, and the three take 18 of the 24 frames.
    sprite->runAction(animate({"red.png", "absent.png", "green.png"}, 0.1f));
    for (int frame = 0; frame < 24; ++frame) {
        director().step(1. / 60);
        // Notes the third frame of every six, well away from the changes, where rounding of the
        // times could decide.
        if (frame % 6 == 2) note();
    }
    // The second slot belongs to the absent picture, and red stays on through it. The fourth note
    // falls after the end, where green remains.
    EXPECT_THAT(shown, testing::ElementsAre("red.png", "red.png", "green.png", "green.png"));

    shown.clear();
    // Three frames for each picture, so two rounds of two pictures fill the 12 frames exactly.
    sprite->runAction(repeat(2, animate({"blue.png", "red.png"}, 0.05f)));
    for (int frame = 0; frame < 12; ++frame) {
        director().step(1. / 60);
        // The middle frame of each three, again away from the changes.
        if (frame % 3 == 1) note();
    }
    EXPECT_THAT(shown, testing::ElementsAre("blue.png", "red.png", "blue.png", "red.png"));
}

}  // namespace
}  // namespace engine
