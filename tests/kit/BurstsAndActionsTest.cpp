// The reward bursts and the game's own sequence steps, on a scene that runs under the director.
#include <gmock/gmock.h>

#include "Classes/kit/KxActions.h"
#include "Classes/kit/ParticleSetup.h"
#include "engine/action/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "tests/kit/KitFixture.h"

namespace game {
namespace {

using engine::director;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

// Hands the scene to the director and plays a sixtieth of a second before a test begins, so the
// times in a test count from a scene that already runs.
struct BurstsAndActionsTest : KitTest {
    BurstsAndActionsTest() {
        director().runWithScene(scene);
        play(1.0 / 60);
    }
    // Looks at the layer's direct children only and keeps their order. That order follows z, so
    // front() is the burst drawn lowest, not the one added first.
    std::vector<engine::ParticleSystem*> bursts(const engine::Node& layer) const {
        std::vector<engine::ParticleSystem*> found;
        for (const auto& child : layer.getChildren()) {
            if (auto* burst = dynamic_cast<engine::ParticleSystem*>(child.get())) found.push_back(burst);
        }
        return found;
    }

    // Initialised before the constructor's body runs, which is why the body can already hand it to
    // the director.
    engine::Scene* scene = engine::make<engine::Scene>("Stage");
};

TEST_F(BurstsAndActionsTest, ABurstComesAfterItsDelayWithItsSoundAboveEverythingElse) {
    ParticleSetup* layer = scene->addChild(ParticleSetup::create(), 50);
    // A sibling at a high z, so that the later check of the last child shows the burst placed
    // above something.
    layer->addChild(engine::Sprite::create("Indication_Hand.png"), 500);
    layer->ResetParticle(false, {300, 200}, 0.1f);
    play(0.05);
    EXPECT_THAT(bursts(*layer), IsEmpty());
    // 0.05 + 0.06 = 0.11 s, just past the delay of 0.1 s.
    play(0.06);
    ASSERT_EQ(bursts(*layer).size(), 1u);
    engine::ParticleSystem* tool = bursts(*layer).front();
    EXPECT_EQ(tool->file(), "ToolCompleteParticle.plist");
    EXPECT_EQ(tool->getPosition(), (Vec2{300, 200}));
    EXPECT_EQ(tool->getLocalZOrder(), 10000);
    EXPECT_EQ(layer->getChildren().back().get(), tool);
    EXPECT_THAT(effects(), ElementsAre("PARTICLE 1.mp3"));

    // With true the given place is not used: (300, 200) goes in and the burst stands at (512,
    // 768).
    layer->ResetParticle(true, {300, 200}, 1);
    play(1.05);
    ASSERT_EQ(bursts(*layer).size(), 2u) << "the first burst stays a child";
    engine::ParticleSystem* phase = bursts(*layer).front();
    EXPECT_EQ(phase->file(), "PhaseCompleteParticle.plist") << "below the tool burst";
    EXPECT_EQ(phase->getPosition(), (Vec2{512, 768})) << "the phase burst rains from the top edge's middle";
    EXPECT_EQ(phase->getLocalZOrder(), 9990);
}

TEST_F(BurstsAndActionsTest, TwoRequestsInADelayGiveOneBurstAtTheFirstTimeOfTheLastKind) {
    ParticleSetup* layer = scene->addChild(ParticleSetup::create());
    layer->ResetParticle(true, {0, 0}, 0.1f);
    play(0.05);
    // Asked for halfway through the first delay. Had this restarted the wait, the burst would be
    // due at 0.15 s, but it is there at 0.11 s. The place (400, 100) shows that the second
    // request's kind and position won.
    layer->ResetParticle(false, {400, 100}, 0.1f);
    play(0.06);
    ASSERT_EQ(bursts(*layer).size(), 1u);
    EXPECT_EQ(bursts(*layer).front()->getPosition(), (Vec2{400, 100}));
    // Goes on to 0.31 s, past the time at which a separate second burst would have come.
    play(0.2);
    EXPECT_EQ(bursts(*layer).size(), 1u);
}

// A looping sound shows in the recording output until it is stopped.
TEST_F(BurstsAndActionsTest, ASoundStepSoundsWhenReachedAndStopsWhenItsTimeIsUp) {
    engine::Node* node = scene->addChild(engine::make<engine::Node>());
    // The sound runs from 2 s to 2.55 s. The checks fall at 1.9, 2.1 and 2.6 s, on either side of
    // both ends.
    node->runAction(engine::sequence(engine::delay(2), KxSoundAction::create("put sound.mp3", 0.55f, 1)));
    play(1.9);
    EXPECT_THAT(sounds->loopingEffects(), IsEmpty());
    play(0.2);
    EXPECT_THAT(sounds->loopingEffects(), ElementsAre("put sound.mp3"));
    play(0.5);
    EXPECT_THAT(sounds->loopingEffects(), IsEmpty());

    // Removed before its time, the step leaves its sound to end by itself.
    node->runAction(KxSoundAction::create("put sound.mp3", 2, 1));
    play(0.5);
    node->stopAllActions();
    // 2.5 s after the start, beyond the step's own 2 s: the removed step no longer gets to stop
    // its loop.
    play(2);
    EXPECT_THAT(sounds->loopingEffects(), ElementsAre("put sound.mp3"));
}

TEST_F(BurstsAndActionsTest, AChangeOfPictureShowsNextFrameWhileTheSequenceGoesOn) {
    engine::Sprite* bottle = scene->addChild(engine::Sprite::create("Setting_1.png"));
    bottle->runAction(
        engine::sequence(KxImageChange::create("Setting_6.png", 0), engine::rotateBy(0.5f, -90)));
    // Two frames are enough for the change of length 0 to show and for the turn after it to have
    // begun. The 0.5 s played later takes the turn past its end, so it rests at -90.
    play(1.0 / 60);
    play(1.0 / 60);
    EXPECT_EQ(bottle->file(), "Setting_6.png");
    EXPECT_LT(bottle->getRotation(), 0);
    play(0.5);
    EXPECT_FLOAT_EQ(bottle->getRotation(), -90);
}

TEST_F(BurstsAndActionsTest, ValueStepsChangeTheNodeWhenTheSequenceReachesThem) {
    engine::Node* node = scene->addChild(engine::make<engine::Node>());
    // Added later and at z 5, this sibling starts out behind the node in the list, so the node can
    // only become the last child by being sorted again.
    scene->addChild(engine::make<engine::Node>(), 5);
    node->runAction(engine::sequence(engine::delay(0.5f), KxZorderLocal::create(7), KxTagChange::create(42),
                                     KxZorderGlobal::create(3)));
    // At 0.4 s the delay of 0.5 s still holds the steps back; by 0.6 s the three value steps,
    // which take no time, have run.
    play(0.4);
    EXPECT_EQ(node->getLocalZOrder(), 0);
    play(0.2);
    EXPECT_EQ(node->getLocalZOrder(), 7);
    EXPECT_EQ(node->getTag(), 42);
    EXPECT_EQ(node->getGlobalZOrder(), 3);
    EXPECT_EQ(scene->getChildren().back().get(), node) << "re-ordered above the node at z 5";
}

TEST_F(BurstsAndActionsTest, SettingAnAnimationStartsFromTheSetupPose) {
    auto* skeleton = scene->addChild(makeRig());
    skeleton->setAnimation(1, "hide", true);
    // The skirt is now hidden. Setting "swing" below must bring it back to 1, which a change that
    // kept the current pose would not do by itself.
    play(0.2);
    EXPECT_EQ(skeleton->getSlotAlpha("Bottoms/skirt"), 0);

    // Run by another node, the step still acts on its skeleton.
    engine::Node* other = scene->addChild(engine::make<engine::Node>());
    other->runAction(engine::sequence(engine::delay(0.1f), KxSetAnimation::create(skeleton, "swing", true)));
    play(0.15);
    // The step is given no track number; its animation turns up on track 1, in place of "hide".
    EXPECT_EQ(skeleton->getCurrent(1)->name, "swing");
    EXPECT_EQ(skeleton->getSlotAlpha("Bottoms/skirt"), 1);

    // "swing" was set to loop, yet the queued animation gets its turn within the second played.
    other->runAction(KxAddAnimation::create(skeleton, "hide", false));
    play(1.0);
    EXPECT_EQ(skeleton->getCurrent(1)->name, "hide") << "queued after the loop of swing";
}

TEST_F(BurstsAndActionsTest, ACopiedStepDoesWhatItsOriginalDoes) {
    const auto original = KxSoundAction::create("put sound.mp3", 0.55f, 1);
    engine::Node* node = scene->addChild(engine::make<engine::Node>());
    // The loop list is empty again at the end of the first pass, so the reversed copy's sound
    // cannot be mistaken for the clone's.
    for (bool reversed : {false, true}) {
        node->runAction(reversed ? original->reverse() : original->clone());
        play(0.3);
        EXPECT_THAT(sounds->loopingEffects(), ElementsAre("put sound.mp3"));
        play(0.3);
        EXPECT_THAT(sounds->loopingEffects(), IsEmpty()) << "stopped after the original's 0.55 s";
    }

    engine::Sprite* bottle = scene->addChild(engine::Sprite::create("Setting_1.png"));
    // The duration comes before the change: at 0.4 s the old picture still shows, at 0.6 s the new
    // one.
    bottle->runAction(KxImageChange::create("Setting_6.png", 0.5f)->clone());
    play(0.4);
    EXPECT_EQ(bottle->file(), "Setting_1.png");
    play(0.2);
    EXPECT_EQ(bottle->file(), "Setting_6.png");
}

}  // namespace
}  // namespace game
