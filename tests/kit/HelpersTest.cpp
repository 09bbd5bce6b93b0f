// The scene helpers, the shape files behind the slicing board's body, and the sprite that rides a bone.
#include <box2d/box2d.h>
#include <gmock/gmock.h>

#include "Classes/kit/KxSkeletonSprite.h"
#include "Classes/kit/Motions.h"
#include "Classes/kit/SceneHelpers.h"
#include "Classes/kit/ShapeCache.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "tests/kit/KitFixture.h"

namespace game {
namespace {

using engine::director;
using engine::Vec2;
using testing::Contains;
using testing::ElementsAre;

// Puts a running scene with one layer under each test, and empties the shape cache afterwards.
struct HelpersTest : KitTest {
    HelpersTest() {
        director().runWithScene(scene);
        play(1.0 / 60);
    }
    // The cache is shared by the whole process, so shapes loaded in one test would otherwise still
    // be there in the next.
    ~HelpersTest() override { ShapeCache::shared().clear(); }

    engine::Scene* scene = engine::make<engine::Scene>("Stage");
    // Must stay below the scene: members are initialised in the order they are declared, and this
    // one uses the scene.
    engine::Layer* layer = scene->addChild(engine::make<engine::Layer>());
};

TEST_F(HelpersTest, SpritesAndLabelsArePlacedAndScaledForTheirParent) {
    engine::Sprite* onLayer = createSprite(layer, "Setting_1.png", 100, 200, 4);
    engine::Sprite* onSprite = createSprite(onLayer, "Setting_2.png", Vec2{10, 20});
    // Scaling the parent leaves the child's own scale at 1.
    onLayer->setScale(2);
    EXPECT_EQ(onLayer->getPosition(), (Vec2{100, 200}));
    EXPECT_EQ(onLayer->getLocalZOrder(), 4);
    EXPECT_EQ(onSprite->getScaleX(), 1);
    EXPECT_EQ(onSprite->getParent(), onLayer);

    // With a rectangle the sprite takes the size of that part, 10 x 12, and not of the whole
    // picture.
    engine::Sprite* part = createSprite(layer, "Setting_1.png", engine::Rect{0, 0, 10, 12}, 5, 5);
    EXPECT_EQ(part->getContentSize(), (engine::Size{10, 12}));

    engine::Sprite* background = createBackground(layer, "loding-main.png");
    EXPECT_EQ(background->getPosition(), engine::kWindowCentre);

    engine::Label* label = createLabelSystem(layer, "Bath", "Quicksand", 300, 400, 45, {255, 0, 0}, 0);
    // The anchor, which sits at y 400, is 0.7 of the way up the label, so the middle of the text
    // lies 0.2 of its height lower.
    EXPECT_EQ(label->getAnchorPoint(), (Vec2{0.5f, 0.7f}));
    EXPECT_EQ(label->getLocalZOrder(), 1);
    EXPECT_EQ(label->getColor().r, 255);
    EXPECT_LT(label->getBoundingBox().centre().y, 400) << "the text sits a little below y";
}

TEST_F(HelpersTest, SlotsHideByPartOfTheirNameAndShowByName) {
    // This test writes neither of the two skeleton files, and still a node comes back with its
    // scale set.
    engine::SkeletonNode* girl = createSkeletonAnimation(layer, engine::files().writablePath("none.json"),
                                                         "none.atlas", 0.5f, {400, 300}, 3);
    EXPECT_EQ(girl->getScaleX(), 0.5f);
    girl->removeFromParent();

    engine::SkeletonNode* rig = layer->addChild(makeRig());
    rig->setAnimation(1, "Idle", true);
    // One call hides both slots with "Shoes" in their names; ShowSlot below takes a full name and
    // brings back just that one.
    HideSlotSubStr(rig, "Shoes");
    EXPECT_EQ(rig->getSlotAlpha("Shoes/water_1_0009_1"), 0);
    EXPECT_EQ(rig->getSlotAlpha("Shoes/right"), 0);
    EXPECT_EQ(rig->getSlotAlpha("Bottoms/skirt"), 1);
    ShowSlot(rig, "Shoes/right");
    ShowSlot(rig, "Gloveas/none");
    EXPECT_EQ(rig->getSlotAlpha("Shoes/right"), 1);
    EXPECT_EQ(rig->getSlotAlpha("Shoes/water_1_0009_1"), 0);
}

TEST_F(HelpersTest, APulseStartsOnceAfterItsDelayAndRepeats) {
    engine::Sprite* cloud = createSprite(layer, "Setting_1.png", 100, 100);
    cloud->setScale(2, 1);
    ScaleInOutEffect(cloud, 0.3f);
    // Without a delay this pulse would begin at once, so the width still being 2 at 0.3 s already
    // shows that it was refused.
    ScaleInOutEffect(cloud, 0);
    play(0.3);
    EXPECT_FLOAT_EQ(cloud->getScaleX(), 2);
    // Half a second of growth adds 0.1 to each axis whatever its scale: 2 becomes 2.1 and 1
    // becomes 1.1. The next half second takes it back.
    play(0.5);
    EXPECT_NEAR(cloud->getScaleX(), 2.1, 1e-3);
    EXPECT_NEAR(cloud->getScaleY(), 1.1, 1e-3);
    play(0.5);
    EXPECT_NEAR(cloud->getScaleX(), 2, 1e-3);
    play(0.5);
    EXPECT_NEAR(cloud->getScaleX(), 2.1, 1e-3) << "the second call started no second pulse";
}

TEST_F(HelpersTest, WobblesTurnAndComeBackWithoutEndAndAPressReturnsToTheWindowScale) {
    engine::Sprite* thumb = createSprite(layer, "Setting_1.png", 100, 100);
    engine::Sprite* button = createSprite(layer, "Setting_2.png", 200, 100);
    // The turns are relative and last 0.3 s each, so the angle goes 5, 0, -5, 0 over 1.2 s. They
    // must add up to 0, or the sprite would lean further with every round.
    thumb->runAction(wobble({5, -5, -5, 5}, 0.3f));
    button->runAction(idleWobble(1.5f));
    // Runs beside the idle wobble: one changes the scale, the other the rotation, so neither
    // disturbs the other.
    button->runAction(pressPulse(0.9f, 0.1f));
    play(0.1);
    EXPECT_NEAR(button->getScaleX(), 0.9, 1e-3);
    play(0.2);
    EXPECT_NEAR(thumb->getRotation(), 5, 1e-3);
    EXPECT_EQ(button->getScaleX(), 1);
    // The button's checks fall at 0.8, 2.4, 3.9 and 4.7 s. The same -5 at 0.8 and 4.7 fits a round
    // of 3.9 s: 2.4 s of turning and the 1.5 s of rest passed in.
    play(0.5);
    EXPECT_NEAR(button->getRotation(), -5, 1e-3);
    play(1.6);
    EXPECT_NEAR(button->getRotation(), 0, 1e-3);
    play(1.5);
    EXPECT_NEAR(button->getRotation(), 0, 1e-3) << "resting";
    play(0.8);
    EXPECT_NEAR(button->getRotation(), -5, 1e-3) << "and again";
    // 4.7 s have passed; at 100 wobbles of 1.2 s and 0.3 s more, the thumbnail has made its first turn again.
    play(100 * 1.2 + 0.3 - 4.7);
    EXPECT_NEAR(thumb->getRotation(), 5, 1e-2) << "a whole number of wobbles later, the same turn";
}

TEST_F(HelpersTest, ParticlesCanStopAtOnceAndLeaveByThemselves) {
    // The first flag stops the emission at once and the second asks for removal when the particles
    // are done. Without the second, the system stays a child of the layer even though it emits
    // nothing.
    engine::ParticleSystem* stopped =
        AddParticle(layer, "ToolCompleteParticle.plist", {10, 10}, true, false, 2);
    EXPECT_FALSE(stopped->isEmitting());
    EXPECT_EQ(stopped->getLocalZOrder(), 2);

    engine::ParticleSystem* burst =
        AddParticle(layer, "ToolCompleteParticle.plist", {10, 10}, false, true, 0);
    // A system that emits for ever has no end to wait for, so the time played below would mean
    // nothing.
    ASSERT_NE(burst->getDuration(), engine::ParticleSettings::kForever);
    // Keeps the burst alive once the layer has let go of it; the parent is read after that.
    const engine::Ref<engine::ParticleSystem> held(burst);
    play(burst->getDuration() + 10);
    EXPECT_EQ(burst->getParent(), nullptr);
    EXPECT_EQ(stopped->getParent(), layer);
}

// Of the five polygons just the first can be used. The others have their points on one line, are a
// thousandth of a pixel wide, have two corners, or have nine where Box2D takes eight by default.
// The circle's fixture names no category, mask or group, so it shows the defaults.
constexpr std::string_view kShapes = R"(<plist><dict>
  <key>pixelsPerMetre</key><real>32</real>
  <key>shapes</key><dict>
    <key>board</key><dict><key>fixtures</key><array>
      <dict>
        <key>density</key><real>2</real><key>friction</key><real>0.5</real>
        <key>category</key><integer>4</integer><key>mask</key><integer>2</integer>
        <key>group</key><integer>-1</integer>
        <key>polygons</key><array>
          <array><string>{0, 0}</string><string>{64, 0}</string><string>{64, 32}</string></array>
          <array><string>{0, 0}</string><string>{32, 0}</string><string>{64, 0}</string></array>
          <array><string>{0, 0}</string><string>{0.001, 0}</string><string>{0, 0.001}</string></array>
          <array><string>{0, 0}</string><string>{10, 0}</string></array>
          <array><string>{10, 0}</string><string>{7, 7}</string><string>{0, 10}</string><string>{-7, 7}</string>
                 <string>{-10, 0}</string><string>{-7, -7}</string><string>{0, -10}</string>
                 <string>{7, -7}</string><string>{9, -4}</string></array>
        </array>
      </dict>
      <dict><key>circle</key><dict><key>centre</key><string>{32, 0}</string><key>radius</key><real>16</real></dict></dict>
    </array></dict>
  </dict>
</dict></plist>)";

// Box2D aborts the process on a polygon it cannot use, so those are left out with a report.
TEST_F(HelpersTest, ABodyTakesTheShapesFixturesAndNoPolygonThatWouldAbort) {
    ASSERT_TRUE(engine::files().write("Shapes.plist", kShapes));
    AddShapeFile(engine::files().writablePath("Shapes.plist"));
    // The report names the shape, so the entry to look at can be found in its file.
    EXPECT_THAT(missing, Contains(testing::HasSubstr("board")));

    b2World world({0, -10});
    engine::Sprite* board = createSprite(layer, "Setting_1.png", 512, 384);
    b2Body* body = AddBodyUsingShapes(&world, board, "board", 512, 384, false);
    ASSERT_NE(body, nullptr);
    // Pixels become metres by the file's own 32 to the metre: 512 / 32 = 16 and 384 / 32 = 12.
    EXPECT_EQ(body->GetPosition(), b2Vec2(16, 12));
    EXPECT_EQ(body->GetType(), b2_staticBody);
    EXPECT_TRUE(body->IsBullet());
    // The body carries the sprite's address as a bare number, which leads from a body back to its
    // node but does not keep the node alive.
    EXPECT_EQ(reinterpret_cast<engine::Node*>(body->GetUserData().pointer), board);

    std::vector<b2Shape::Type> types;
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        types.push_back(fixture->GetType());
        // 1 is Box2D's default category, kept by the circle; 4 comes from the polygon fixture's
        // entry.
        EXPECT_EQ(fixture->GetFilterData().categoryBits, fixture->GetType() == b2Shape::e_circle ? 1 : 4);
        if (fixture->GetType() != b2Shape::e_polygon) continue;
        EXPECT_EQ(fixture->GetDensity(), 2);
        EXPECT_EQ(fixture->GetFilterData().groupIndex, -1);
        const auto* polygon = dynamic_cast<const b2PolygonShape*>(fixture->GetShape());
        // Three corners, as in the file's first triangle, so it was taken over whole.
        EXPECT_EQ(polygon->m_count, 3);
    }
    EXPECT_THAT(types, testing::UnorderedElementsAre(b2Shape::e_polygon, b2Shape::e_circle));

    // An unknown shape name gives null, so a caller has to check before using the body.
    EXPECT_EQ(AddBodyUsingShapes(&world, board, "missing", 0, 0, true), nullptr);
}

TEST_F(HelpersTest, ABoneRiderFollowsItsBoneWithOffsetsAndKeepsItsOwnScaleAndTurn) {
    engine::SkeletonNode* rig = layer->addChild(makeRig());
    KxSkeletonSprite* drop = KxSkeletonSprite::create("Setting_1.png", rig);
    ASSERT_NE(drop, nullptr);
    // Created with a skeleton, the sprite has already been added to it as a child.
    EXPECT_EQ(drop->getParent(), rig);
    // With both switched off only the position follows the bone; the scale of 0.5 and the turn of
    // 10 set next have to outlast the swing.
    drop->CanUpdateRotation(false);
    drop->CanUpdateScaling(false);
    drop->setScale(0.5f);
    drop->setRotation(10);
    // An invisible sprite still has to follow its bone.
    drop->setOpacity(0);
    drop->setPosition({5, 5});
    play(0.1);
    EXPECT_EQ(drop->getPosition(), (Vec2{5, 5})) << "not attached yet";

    drop->AttachBone("hair2", -210, 25);
    play(1.0 / 60);
    // The bone rests at (300, 400), so the offsets give 300 - 210 = 90 and 400 + 25 = 425.
    EXPECT_EQ(drop->getPosition(), (Vec2{90, 425}));

    rig->setAnimation(1, "swing", false);
    play(0.5);
    const Vec2 bone = rig->findBone("hair2")->worldPosition();
    EXPECT_GT(bone.x, 320);
    EXPECT_NEAR(drop->getPosition().x, bone.x - 210, 1e-3);
    EXPECT_EQ(drop->getScaleX(), 0.5f);
    EXPECT_EQ(drop->getRotation(), 10);

    // This rider keeps the default of following turn and scale too, so it takes on those of the
    // swung bone once attached.
    KxSkeletonSprite* flower = KxSkeletonSprite::create("Setting_2.png", rig);
    play(1.0 / 60);
    EXPECT_EQ(flower->getRotation(), 0) << "unattached, it follows nothing";
    flower->AttachBone("hair2");
    play(1.0 / 60);
    EXPECT_LT(flower->getRotation(), -10) << "the bone turns counter-clockwise, the sprite clockwise";
    EXPECT_GT(flower->getScaleX(), 1.5);

    flower->AttachBone("no such bone", 1, 1);
    EXPECT_THAT(missing, Contains("no such bone"));
    // No picture name, or one that cannot be found, gives null instead of an empty sprite.
    EXPECT_EQ(KxSkeletonSprite::create(nullptr, rig), nullptr);
    EXPECT_EQ(KxSkeletonSprite::create("no such picture.png", rig), nullptr);
}

TEST_F(HelpersTest, ABoneRidersOffsetsAddToItsBoneAndARiderWithoutSkeletonRidesNothing) {
    engine::SkeletonNode* rig = layer->addChild(makeRig());
    KxSkeletonSprite* drop = KxSkeletonSprite::create("Setting_1.png", rig);
    // The offsets are x, y, scale x, scale y and turn. They are added to the resting bone's
    // values: 300 + 10, 400 + 20, 1 + 0.5, 1 - 0.25 and 0 + 30.
    drop->AttachBone("hair2", 10, 20, 0.5f, -0.25f, 30);
    play(1.0 / 60);
    EXPECT_EQ(drop->getPosition(), (Vec2{310, 420}));
    EXPECT_FLOAT_EQ(drop->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(drop->getScaleY(), 0.75f);
    EXPECT_FLOAT_EQ(drop->getRotation(), 30);
    // A setter replaces its offset: the turn becomes -15, not 30 - 15 = 15.
    drop->SetOffsetRotation(-15);
    drop->SetOffsetScaleX(0);
    drop->SetOffsetPosition(0, 0);
    play(1.0 / 60);
    EXPECT_FLOAT_EQ(drop->getRotation(), -15);
    EXPECT_FLOAT_EQ(drop->getScaleX(), 1);
    EXPECT_EQ(drop->getPosition(), (Vec2{300, 400}));

    // Reports pile up over a test; emptied here, the list can be checked for exactly one name.
    // "swing" exists in the rig and so adds none.
    missing.clear();
    drop->ExcludedAnimationInList("swing");
    drop->ExcludedAnimationInList("no such animation");
    EXPECT_THAT(missing, ElementsAre("no such animation"));

    // With no skeleton to search, the bone's name is reported, no bone is kept and the sprite
    // stays where it was put.
    KxSkeletonSprite* bare = layer->addChild(KxSkeletonSprite::create());
    bare->setPosition({7, 7});
    bare->AttachBone("hair2", 1, 1);
    play(1.0 / 60);
    EXPECT_EQ(bare->GetBone(), nullptr);
    EXPECT_EQ(bare->getPosition(), (Vec2{7, 7}));
    EXPECT_THAT(missing, Contains("hair2"));

    KxSkeletonSprite* late = KxSkeletonSprite::create();
    // The skeleton has to be given before AttachBone, which looks the bone up in it. Unlike create
    // with a skeleton, this way leaves adding the sprite to the caller.
    ASSERT_TRUE(late->initWithFile("Setting_2.png", rig));
    rig->addChild(late)->AttachBone("hair2");
    play(1.0 / 60);
    EXPECT_EQ(late->getPosition(), (Vec2{300, 400})) << "given its skeleton later, it rides its bones";
}

}  // namespace
}  // namespace game
