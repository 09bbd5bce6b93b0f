/*
 * Exercises a three-bone skeleton, parsed from the JSON and atlas texts below, through posing,
 * playback on tracks and the refusal of damaged input. Advancing the animator writes bone and slot
 * values into the skeleton's pose, and the tests read back angles, positions, bounds and
 * visibility. Code that moves a bone by hand calls placeBones before it reads world transforms.
 * The expected numbers follow from the lengths, keys and boxes in the JSON, so a change there
 * shifts them.
 */
#include <gmock/gmock.h>

#include "engine/skeleton/pose/Animator.h"

namespace engine {
namespace {

constexpr std::string_view kAtlas =
    R"({"page": "p.png", "size": [64, 64], "regions": {"r": [0, 0, 20, 10]}})";
// In the setup pose the arm sits at x = 100 and the hand at 100 + 50 = 150. A curve key is a time,
// a value and an optional easing, and the value is added to the setup value: alpha 1 with a key of
// -1 ends at 0.
constexpr std::string_view kJson = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "position": [100, 0]},
            {"name": "hand", "parent": "arm", "position": [50, 0]}],
  "skins": ["Winter"],
  "slots": [{"name": "hand", "picture": "bare", "pictures": [
    {"name": "bare", "pieces": [{"bone": "hand", "region": "r", "box": [0, -5, 20, 10]}],
     "skins": [{"name": "Winter", "pieces": [{"bone": "hand", "region": "r", "box": [0, -5, 40, 10]}]}]}]}],
  "animations": [
    {"name": "raise", "length": 1,
     "channels": [{"target": "arm", "property": "rotation", "curves": [[[0, 0], [1, 90, "linear"]]]}]},
    {"name": "rest", "length": 1, "channels": [{"target": "arm", "property": "rotation"}]},
    {"name": "sway", "length": 1, "channels": [
      {"target": "arm", "property": "rotation", "curves": [[[0, 10]]]},
      {"target": "arm", "property": "y", "waves": [{"amplitude": 8}]}]},
    {"name": "vanish", "length": 1, "pictures": [{"target": "hand", "keys": [[0.5, null]]}],
     "channels": [{"target": "hand", "property": "alpha", "curves": [[[0, 0], [1, -1]]]}]}]})";

constexpr int kArm = 1;
constexpr int kHand = 2;
constexpr float kClose = 0.01f;

class SkeletonPose : public testing::Test {
protected:
    const Animation& named(std::string_view name) const { return *skeleton.data().findAnimation(name); }
    void run(float seconds) { animator.advance(seconds, skeleton); }
    float armAngle() const { return skeleton.bone(kArm).rotation; }

    Skeleton skeleton{std::make_shared<SkeletonData>(parseSkeleton(kJson, kAtlas))};
    Animator animator;
};

TEST_F(SkeletonPose, ChildrenAndBoundsFollowTheirBones) {
    EXPECT_EQ(skeleton.bounds(), (Rect{150, -5, 20, 10}));
    skeleton.pose().bones[kArm] = {{100, 0}, 90, {2, 2}};
    // World transforms are worked out here from the edited pose. The arm's turn of 90 degrees and
    // scale of 2 send the hand 50 * 2 = 100 straight up from (100, 0), and the box, 20 long,
    // reaches on from y = 100 to 140, so its centre is at 120.
    skeleton.placeBones();

    const Bone& hand = skeleton.bone(kHand);
    EXPECT_LT(distance(hand.worldPosition(), {100, 100}), kClose);
    EXPECT_NEAR(hand.worldRotation(), 90, kClose);
    EXPECT_LT(distance(hand.worldScale(), {2, 2}), kClose);
    EXPECT_EQ(hand.rotation, 0);
    EXPECT_LT(distance(skeleton.bounds().centre(), {100, 120}), kClose);

    skeleton.setSkin(*skeleton.data().findSkin("Winter"));
    EXPECT_NEAR(skeleton.bounds().height, 80, kClose);
    skeleton.pose().slots[0].alpha = 0;
    EXPECT_EQ(skeleton.bounds().size(), Size{});
}

TEST_F(SkeletonPose, AFinishedAnimationLeavesItsLastPoseAndFreesItsTrack) {
    animator.set(0, named("raise"), false);
    run(0.5f);
    EXPECT_NEAR(armAngle(), 45, kClose);
    // 0.5 + 0.7 passes the length of 1, so the track empties while the arm stays at its last key,
    // 90.
    run(0.7f);
    EXPECT_EQ(animator.current(0), nullptr);

    animator.set(0, named("vanish"), false);
    run(0.25f);
    // Without the linear mark the curve eases: a half cosine gives (1 - cos 45 degrees) / 2 =
    // 0.146 at a quarter of the way, where a straight line would give 0.25.
    EXPECT_NEAR(skeleton.pose().slots[0].alpha, 0.854f, kClose);
    EXPECT_TRUE(skeleton.isDrawn(0));
    run(0.3f);
    EXPECT_FALSE(skeleton.isDrawn(0));
    EXPECT_EQ(armAngle(), 90) << "it keys no bone";

    skeleton.setToSetupPose();
    EXPECT_TRUE(skeleton.isDrawn(0));
    EXPECT_EQ(armAngle(), 0);
}

TEST_F(SkeletonPose, AQueuedAnimationFollowsTheCurrentLoopAndSetDropsTheQueue) {
    animator.set(0, named("sway"), true);
    run(2.5f);
    animator.queue(0, named("raise"), false);
    animator.queue(0, named("rest"), false);
    // Time 2.9 still lies in the third loop, which ends at 3.0. The next step goes to 3.5, half a
    // second into raise, hence 45 degrees, with rest still waiting.
    run(0.4f);
    EXPECT_EQ(animator.current(0), &named("sway"));
    run(0.6f);
    EXPECT_NEAR(armAngle(), 45, kClose) << "the time left over carries into the next animation";
    EXPECT_EQ(animator.queuedCount(0), 1);

    animator.set(0, named("sway"), false);
    EXPECT_EQ(animator.queuedCount(0), 0);
}

TEST_F(SkeletonPose, TheHigherTrackWinsOnlyWhatItKeys) {
    animator.set(1, named("raise"), true);
    animator.set(0, named("sway"), true);
    run(0.25f);
    // At 0.25 s raise has reached 90 / 4 = 22.5 and overrides the constant 10 of sway. It has no
    // key for y, so the wave beneath shows through at its quarter-period peak of 8.
    EXPECT_NEAR(armAngle(), 22.5f, kClose);
    EXPECT_NEAR(skeleton.bone(kArm).worldPosition().y, 8, kClose);
}

// A higher track hides what it keys, unless it moves it the same way: rest keys hide a gesture, and a second
// copy of the same motion in step hides nothing.
TEST_F(SkeletonPose, TheHigherTrackReportsWhatItHidesOfTheOneBeneath) {
    const Keyed armTurn{kArm, Property::Rotation};
    const Keyed handAlpha{0, Property::Alpha};
    const Keyed handPicture{0, std::nullopt};
    // The higher animation starts this long before the lower one.
    const std::vector<std::tuple<std::string, std::string, float, std::vector<Keyed>>> cases{
        {"raise", "rest", 0, {armTurn}},
        {"raise", "raise", 0, {}},
        {"raise", "raise", 0.5f, {armTurn}},
        {"sway", "raise", 0, {armTurn}},
        {"rest", "sway", 0, {}},
        {"vanish", "raise", 0, {}},
        {"vanish", "vanish", 0, {}},
        {"vanish", "vanish", 0.5f, {handAlpha, handPicture}}};
    for (const auto& [lower, higher, lead, hidden] : cases) {
        animator = {};
        animator.set(1, named(higher), true);
        run(lead);
        animator.set(0, named(lower), false);
        EXPECT_EQ(animator.hiddenOn(0, skeleton.data().setup), hidden) << lower << " beneath " << higher;
        EXPECT_TRUE(animator.hiddenOn(1, skeleton.data().setup).empty()) << "nothing is above " << higher;
    }
}

TEST_F(SkeletonPose, NoChangeOfAnimationJerks) {
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"set", [&] { animator.set(1, named("rest"), true); }},
        {"queue", [&] { animator.queue(1, named("rest"), true); }},
        {"the lower track is uncovered", [] {}},
        {"reset", [&] {
             skeleton.setToSetupPose();
             animator.set(1, named("rest"), true);
         }}};
    // Raise stands at 81 degrees after 0.9 s and ends 0.1 s later. A snap to 0 would change the
    // angle by 81 in one frame, far over the limit of 14, yet the 30 frames have to bring the arm
    // to exactly 0 within half a second.
    for (const auto& [name, change] : changes) {
        animator = {};
        animator.set(0, named("rest"), true);
        animator.set(1, named("raise"), false);
        run(0.9f);
        // Taken before the change, so a jump caused by the change itself counts, including one
        // from resetting the pose.
        float last = armAngle();
        change();
        for (int frame = 0; frame < 30; ++frame) {
            run(1 / 60.f);
            EXPECT_NEAR(armAngle(), last, 14) << name;
            last = armAngle();
        }
        EXPECT_EQ(armAngle(), 0) << name;
    }
}

TEST_F(SkeletonPose, QueuedLoopsJoinWithoutAHitch) {
    for (int i = 0; i < 2; ++i) animator.queue(0, named("sway"), false);
    for (int frame = 1; frame < 90; ++frame) {
        run(1 / 60.f);
        // A loop takes 60 frames, so each frame is 6 degrees of the wave. The most it moves in one
        // frame is 8 * sin 6 degrees = 0.84, so 0.9 allows a lag of about one frame, and the join
        // after frame 60 may add no more.
        EXPECT_NEAR(skeleton.bone(kArm).worldPosition().y, 8 * std::sin(toRadians(6.f * frame)), 0.9f);
    }
}

TEST(SkeletonParser, TheLoadScaleMultipliesLengthsOnly) {
    Skeleton skeleton(std::make_shared<SkeletonData>(parseSkeleton(kJson, kAtlas, 0.5f)));
    EXPECT_EQ(skeleton.bounds(), (Rect{75, -2.5f, 10, 5}));
    skeleton.data().findAnimation("sway")->apply(0.25f, skeleton.pose());
    EXPECT_NEAR(skeleton.pose().bones[kArm].position.y, 4, kClose);
    EXPECT_EQ(skeleton.pose().bones[kArm].rotation, 10);
}

TEST(SkeletonParser, DamageIsRefusedWithItsReason) {
    const std::vector<std::array<std::string, 3>> cases{
        {R"("parent": "arm")", R"("parent": "hand")", "unknown parent bone"},
        {R"("region": "r")", R"("region": "q")", "unknown region"},
        {R"("name": "rest")", R"("name": "raise")", "defined twice"},
        {R"("length": 1)", R"("length": 0)", "no length"},
        {R"("target": "arm")", R"("target": "leg")", "unknown bone"},
        {R"([1, 90, "linear"])", R"([-1, 90])", "out of order"},
        {R"([[[0, 10]]])", R"([[]])", "missing"},
        {R"([0.5, null])", R"([0.5, "glove"])", "unknown picture"},
        {R"([100, 0])", R"([1e300, 0])", "out of range"},
        {R"([100, 0])", R"("far")", "string"}};
    for (const auto& [good, bad, reason] : cases) {
        std::string json(kJson);
        // Only the first match changes, so the case for "length": 1 damages raise alone. A text
        // that kJson does not hold makes replace throw std::out_of_range, so a stale case cannot
        // pass unnoticed.
        json.replace(json.find(good), good.size(), bad);
        EXPECT_THAT([&] { parseSkeleton(json, kAtlas); },
                    testing::ThrowsMessage<SkeletonError>(testing::HasSubstr(reason)));
    }
    EXPECT_THROW(parseSkeleton(kJson.substr(0, 300), kAtlas), SkeletonError);
    EXPECT_THROW(parseSkeleton(kJson, kAtlas.substr(0, 30)), AtlasError);
    EXPECT_THROW(parseSkeleton(kJson, R"({"page": "p", "size": [8, 8], "regions": {"r": [0, 0, 20, 10]}})"),
                 AtlasError);
}

}  // namespace
}  // namespace engine
