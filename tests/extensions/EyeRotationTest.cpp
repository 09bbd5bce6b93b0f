// The eye built apart from its slot has the box that the one-call form gives the slot.
#include <gmock/gmock.h>

#include "extensions/EyeRotation.h"
#include "tests/kit/KitFixture.h"

namespace game {
namespace {

using EyeRotationTest = KitTest;

TEST_F(EyeRotationTest, ABuiltEyeHasTheBoxThatTheOneCallFormGivesAndMovesByWholePixels) {
    engine::SkeletonNode* built = makeRig();
    engine::SkeletonNode* direct = makeRig();
    // Fractions are cut toward zero, not rounded down: 2.9 gives 2 and -3.5 gives -3, where a
    // floor would give -4. The fixed 1.2 likewise becomes 1.
    for (float dx : {0.0f, 2.9f, -3.5f}) {
        SCOPED_TRACE(dx);
        const engine::Rect before = built->contentBox();
        const auto eye = EyeRotation_regionWithTexture2d(*built, "Setting_1.png", "body", dx, 1.2f);
        ASSERT_TRUE(eye);
        EXPECT_EQ(eye->offset, (engine::Vec2{std::trunc(dx), 1}));
        EXPECT_EQ(built->contentBox(), before) << "building the eye shows nothing";
        // The same rig takes the eye again on each pass, so the boxes agree only if a call places
        // the eye afresh instead of adding to the last offset.
        ASSERT_TRUE(direct->EyeRotation_setTexture("Setting_1.png", "body", dx, 1.2f));
        // The eye's box is in its bone's space; world() brings it into the space of contentBox().
        EXPECT_EQ(direct->contentBox(), built->skeleton().bone(eye->bone).world(eye->box));
    }

    EXPECT_FALSE(EyeRotation_regionWithTexture2d(*built, "Setting_1.png", "no such slot", 0, 0));
    EXPECT_FALSE(EyeRotation_regionWithTexture2d(*built, "no such picture.png", "body", 0, 0));
    built->setAttachment("body", "");
    EXPECT_FALSE(EyeRotation_regionWithTexture2d(*built, "Setting_1.png", "body", 0, 0));
}

}  // namespace
}  // namespace game
