/*
 * Carries out the steps when a sequence reaches them: sounds go through the audio engine, while
 * values and animations go through plain functions that the step templates call. The sound step
 * keeps the effect's id from its start so that its stop ends that same effect.
 */
#include "Classes/kit/KxActions.h"

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonNode.h"

namespace game {
namespace {

// Shared by set and add, so a queued animation follows the one set before it.
constexpr int kAnimationTrack = 1;
constexpr float kFrameSeconds = 0.1f;

}  // namespace

void KxSoundAction::start() {
    id_ = engine::audio().playEffect(file_, loop_ != 0);
}

void KxSoundAction::stop() {
    engine::audio().stopEffect(id_);
}

void setLocalZOrderOf(engine::Node& node, unsigned order) {
    node.setLocalZOrder(static_cast<int>(order));
}

void setGlobalZOrderOf(engine::Node& node, unsigned order) {
    node.setGlobalZOrder(static_cast<float>(order));
}

void setTagOf(engine::Node& node, unsigned tag) {
    node.setTag(static_cast<int>(tag));
}

void KxImageChange::start() {
    // The wait runs as an action of the node itself, so stopping the node's actions before it ends
    // cancels the change.
    target().runAction(engine::sequence(engine::delay(delay_), engine::animate({file_}, kFrameSeconds)));
}

void setAnimationOf(engine::SkeletonNode& skeleton, const std::string& animation, bool loop) {
    skeleton.setToSetupPose();
    skeleton.setAnimation(kAnimationTrack, animation, loop);
}

void addAnimationOf(engine::SkeletonNode& skeleton, const std::string& animation, bool loop) {
    skeleton.addAnimation(kAnimationTrack, animation, loop);
}

}  // namespace game
