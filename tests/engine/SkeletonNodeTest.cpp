/*
 * Checks what a skeleton node does with names, files, time and poses, by reading its state and
 * drawing nothing. The fixture writes a good rig to scratch files and loads a node from them.
 * Tests of playback put that node into a scene, run the scene and advance it with
 * director().step(), since setting an animation does not move the pose by itself. Other tests
 * write to the pose directly and then update the world transforms. Loader and director are shared
 * by the whole program, so the fixture resets both after each test.
 */
#include <gmock/gmock.h>

#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonFiles.h"
#include "engine/skeleton/SkeletonNode.h"
#include "tests/engine/SkeletonTestRig.h"
#include "tests/support/ScratchFiles.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr float kClose = 0.01f;

struct SkeletonNodeTest : ScratchFiles {
    SkeletonNodeTest() {
        files().write("rig.json", kRigJson);
        files().write("rig.atlas", kRigAtlas);
        node = SkeletonNode::create("rig.json", "rig.atlas");
    }
    ~SkeletonNodeTest() override {
        // A test's loader refers to that test's local variables, which are gone by now, so it must
        // not stay installed. The node is a member and outlives this body, so it is still there
        // when the director shuts down.
        setSkeletonLoader({});
        director().shutDown();
    }

    // The arm's turn, which "wave" keys from 0 to 90 degrees over a second.
    float armAngle() const { return node->findBone("arm")->rotation; }

    Ref<SkeletonNode> node;
};

TEST_F(SkeletonNodeTest, NamesThatTheRigLacksAreReportedOnceAndChangeNothing) {
    // A known state on the track and the slot, so that the end of the test can tell that the
    // failed requests left it alone.
    ASSERT_TRUE(node->setAnimation(1, "wave", true));
    node->setSlotAlpha("hand", 0.5f);
    const auto asks = [&] {
        // Names are matched by case: the rig has "wave" but not "Wave".
        EXPECT_FALSE(node->setAnimation(1, "Wave", false));
        EXPECT_FALSE(node->addAnimation(1, "jump", false));
        EXPECT_EQ(node->findBone("leg"), nullptr);
        EXPECT_FALSE(node->setSlotAlpha("tail", 0));
        EXPECT_FALSE(node->setAttachment("hand", "glove"));
        EXPECT_FALSE(node->setSkin("Summer"));
    };
    const std::string log = logOf([&] {
        asks();
        asks();
    });
    for (const char* name : {"Wave", "jump", "leg", "tail", "glove", "Summer"}) {
        // The observer hears of each failed request, twice here, while the log mentions a name
        // only the first time.
        EXPECT_EQ(std::ranges::count(missing, name), 2) << name;
        const std::string quoted = fmt::format("\"{}\"", name);
        EXPECT_THAT(log, HasSubstr(quoted + ": no "));
        // First and last occurrence are the same place. They would also be equal if the name were
        // absent, which the check before rules out.
        EXPECT_EQ(log.find(quoted), log.rfind(quoted)) << name << " is logged once";
    }
    EXPECT_THAT(log, HasSubstr("rig.json"));
    EXPECT_EQ(node->getCurrent(1)->name, "wave");
    EXPECT_EQ(node->getAttachment("hand"), "open");
    EXPECT_EQ(node->getSlotAlpha("hand"), 0.5f);
}

TEST_F(SkeletonNodeTest, ADamagedRigGivesAnEmptyNodeAfterOneReport) {
    const std::vector<std::array<std::string, 3>> damages{
        {"cut short", "", ""},
        {"its own parent", R"("name": "arm", "parent": "root")", R"("name": "arm", "parent": "arm")"},
        {"unknown region", R"("region": "blue")", R"("region": "green")"}};
    for (const auto& [damage, good, bad] : damages) {
        std::string json(kRigJson);
        if (good.empty()) {
            json.resize(json.size() / 2);
        } else {
            // The text must occur in the rig's json exactly as the table spells it: if find()
            // fails, replace() throws.
            json.replace(json.find(good), good.size(), bad);
        }
        files().write("damaged.json", json);
        missing.clear();
        const Ref<SkeletonNode> damaged = SkeletonNode::create("damaged.json", "rig.atlas");
        EXPECT_THAT(missing, ElementsAre("damaged.json")) << damage;
        EXPECT_TRUE(damaged->data().bones.empty()) << damage;

        // On a node left empty by a damaged file, requests fail without a report of their own, so
        // the list still holds just the file.
        EXPECT_FALSE(damaged->setAnimation(1, "wave", true));
        EXPECT_FALSE(damaged->setSlotAlpha("hand", 1));
        EXPECT_EQ(damaged->findBone("arm"), nullptr);
        EXPECT_THAT(missing, ElementsAre("damaged.json")) << "the file is at fault, not the names";
        EXPECT_EQ(damaged->getBoundingBox().size(), Size{}) << damage;
        EXPECT_THAT(damaged->describe().slots, IsEmpty()) << damage;
    }
    missing.clear();
    EXPECT_TRUE(SkeletonNode::create("rig.json", "none.atlas")->data().bones.empty());
    // The report names the file that is at fault, here the atlas and not the json.
    EXPECT_THAT(missing, ElementsAre("none.atlas"));
}

TEST_F(SkeletonNodeTest, NodesFromTheLoaderShareItsData) {
    std::vector<std::string> asked;
    setSkeletonLoader([&](std::string_view json, std::string_view atlas, float scale) {
        // Static, so it is parsed in the first call and both nodes get the same pointer.
        static const auto kShared = std::make_shared<const SkeletonData>(parseSkeleton(kRigJson, kRigAtlas));
        asked.push_back(fmt::format("{} {} {}", json, atlas, scale));
        return kShared;
    });
    const Ref<SkeletonNode> first = SkeletonNode::create("a.json", "a.atlas");
    const Ref<SkeletonNode> second = SkeletonNode::create("a.json", "a.atlas", 0.5f);
    // The loader is asked for each node, even for a file it has already given, so any sharing is
    // up to the loader. A scale left out arrives as 1.
    EXPECT_THAT(asked, ElementsAre("a.json a.atlas 1", "a.json a.atlas 0.5"));
    EXPECT_EQ(&first->data(), &second->data());
    EXPECT_EQ(second->file(), "a.json");
}

TEST_F(SkeletonNodeTest, AnimatesWhileOnTheStageAndWaitsUnderAPushedScene) {
    Scene* scene = make<Scene>();
    scene->addChild(node.get());
    director().runWithScene(scene);
    node->setAnimation(1, "wave", false);
    node->setTimeScale(0.5f);
    director().step(0.5);
    // Half a second at half speed is 0.25 s of the animation: 0.25 * 90 = 22.5 degrees.
    EXPECT_NEAR(armAngle(), 22.5f, kClose);

    director().pushScene(make<Scene>());
    // A step of zero gives the director a turn after the change of scene without letting any time
    // pass.
    director().step(0);
    director().step(0.5);
    EXPECT_NEAR(armAngle(), 22.5f, kClose);

    director().popScene();
    director().step(0);
    node->setTimeScale(1);
    director().step(0.5);
    // The time under the other scene did not count: 22.5 degrees plus half a second at full speed,
    // 45, makes 67.5.
    EXPECT_NEAR(armAngle(), 67.5f, kClose);
    director().step(1);
    // The step runs to 1.75 s, past the end at 1 s. The arm stops exactly on the last key, and the
    // track is free since the animation does not loop.
    EXPECT_EQ(armAngle(), 90) << "the last pose stays";
    EXPECT_EQ(node->getCurrent(1), nullptr);
}

TEST_F(SkeletonNodeTest, TheBoxFollowsThePoseTheSkinAndTheMirror) {
    // The body is 32 wide about the root; the hand's picture lies 30 to 38 along the arm.
    EXPECT_EQ(node->getBoundingBox(), (Rect{-16, -8, 54, 16}));
    node->setPosition({100, 50});
    node->setScaleX(-1);
    // Mirrored, the box runs from -38 to 16 instead of -16 to 38, which about x 100 is 62 to 116.
    EXPECT_EQ(node->getBoundingBox(), (Rect{62, 42, 54, 16}));

    node->setScaleX(1);
    node->setAnimation(0, "wave", false);
    // The animation just set has no part in this, as the director takes no step; the angle is
    // written by hand.
    node->skeleton().pose().bones[1].rotation = 90;
    node->updateWorldTransform();
    // The hand now points up from (10, 0) and ends at 20 + 8 = 28, so the box is as wide as the
    // body, 32, and runs from -8 to 28, which is 36 high.
    EXPECT_EQ(node->getBoundingBox(), (Rect{84, 42, 32, 36}));
    const Bone* hand = node->findBone("hand");
    // A bone's world is the skeleton's own space: the node's (100, 50) is not in it.
    EXPECT_LT(distance(hand->worldPosition(), {10, 20}), kClose);
    EXPECT_NEAR(hand->worldRotation(), 90, kClose);

    ASSERT_TRUE(node->setSkin("Winter"));
    EXPECT_NEAR(node->getBoundingBox().top(), 50 + 36, kClose) << "the winter hand is 16 long";
    node->setBonesToSetupPose();
    // Only the bones go back, the skin stays: the arm lies flat again and the winter hand ends at
    // 30 + 16 = 46.
    EXPECT_NEAR(node->getBoundingBox().right(), 100 + 46, kClose);
}

TEST_F(SkeletonNodeTest, SlotsShowAndHideByNameUntilTheSetupPose) {
    EXPECT_THAT(node->drawnSlots(), ElementsAre("body", "Shoes/left", "Shoes/right", "hand"));
    // Returns how many slots matched, so a part of a name that fits none gives 0 and is no
    // failure.
    EXPECT_EQ(node->setAlphaOfSlotsContaining("Shoes", 0), 2);
    EXPECT_EQ(node->setAlphaOfSlotsContaining("Hat", 0), 0);
    EXPECT_TRUE(node->setSlotAlpha("Crown/gold", 1));
    EXPECT_TRUE(node->setAttachment("hand", "fist"));
    EXPECT_EQ(node->getAttachment("hand"), "fist");
    const NodeDescription description = node->describe();
    EXPECT_EQ(description.kind, NodeDescription::Kind::kSkeleton);
    EXPECT_EQ(description.file, "rig.json");
    // The description lists just the slots that are drawn: the shoes have dropped out and the
    // crown, hidden in the setup pose, has come in.
    EXPECT_THAT(description.slots, ElementsAre("body", "hand", "Crown/gold"));

    EXPECT_TRUE(node->setAttachment("hand", ""));
    EXPECT_EQ(node->getAttachment("hand"), "");
    // The alpha of 0 is what hides the body, whatever its colour.
    EXPECT_TRUE(node->setSlotColor("body", {255, 0, 0, 0}));
    EXPECT_THAT(node->drawnSlots(), ElementsAre("Crown/gold"));

    node->setToSetupPose();
    EXPECT_THAT(node->drawnSlots(), ElementsAre("body", "Shoes/left", "Shoes/right", "hand"));
    EXPECT_EQ(node->getAttachment("hand"), "open");
}

TEST_F(SkeletonNodeTest, AnAnimationChangesOnlyWhatItKeys) {
    Scene* scene = make<Scene>();
    scene->addChild(node.get());
    director().runWithScene(scene);
    node->setSlotAlpha("Crown/gold", 1);
    node->setAnimation(1, "fade", false);
    director().step(1.5);
    // The fade has taken the hand away. The crown, shown by hand and not keyed, stays.
    EXPECT_THAT(node->drawnSlots(), ElementsAre("body", "Shoes/left", "Shoes/right", "Crown/gold"));
    EXPECT_EQ(armAngle(), 0);

    node->addAnimation(1, "wave", true);
    // Waits behind the looping wave; clearTracks() must drop it along with the one that plays.
    node->addAnimation(1, "fade", false);
    director().step(0.5);
    EXPECT_NEAR(armAngle(), 45, kClose) << "queued on a free track, it plays at once";
    node->clearTracks();
    director().step(3);
    EXPECT_NEAR(armAngle(), 45, kClose) << "a cleared track leaves the pose";
    EXPECT_EQ(node->getCurrent(1), nullptr);
}

}  // namespace
}  // namespace engine
