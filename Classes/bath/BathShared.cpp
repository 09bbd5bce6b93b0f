/*
 * Moves the girl's eyes and keeps her idle animations going, with small helpers for slots, the bar
 * and the fade. Eyes::takeBases() has to run before follow(), which measures the finger against
 * the positions stored there. IdleVariety relies on a step() each frame. Without a girl, both
 * classes do nothing.
 */
#include "Classes/bath/BathShared.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/Transition.h"
#include "engine/skeleton/SkeletonNode.h"

namespace game::bath {
namespace {

constexpr const char* kLeftEye = "eyeball left";
constexpr const char* kRightEye = "eyeball right";
constexpr int kIdleTrack = 1;

engine::Vec2 boneOf(engine::SkeletonNode* girl, const char* name) {
    const engine::Bone* bone = girl->findBone(name);
    // A rig without this bone gives the origin, and the eye's shift is then measured from there.
    return bone ? bone->worldPosition() : engine::Vec2{};
}

}  // namespace

void Eyes::takeBases() {
    if (!girl_) return;
    left_ = boneOf(girl_, kLeftEye);
    right_ = boneOf(girl_, kRightEye);
}

void Eyes::follow(engine::Vec2 touchPoint) {
    if (!girl_) return;
    // The bases are in the rig's own space, so the finger is brought there by undoing the girl's
    // transform.
    const engine::Vec2 finger = girl_->localTransform().inverse()(touchPoint);
    look(leftPicture_, kLeftEye, (finger - left_) * kFollow);
    look(rightPicture_, kRightEye, (finger - right_) * kFollow);
}

void Eyes::rest() {
    if (!girl_) return;
    look(leftPicture_, kLeftEye, {});
    look(rightPicture_, kRightEye, {});
}

void Eyes::look(const std::string& picture, const char* slot, engine::Vec2 shift) {
    // A finger far off moves the iris to the edge of the white, not beyond it.
    const float length = std::hypot(shift.x, shift.y);
    // A finger 1000 units off asks for a shift of 10, which is cut to 6 in the same direction. A
    // zero shift fails the test, so nothing is divided by zero.
    if (length > kFurthest) shift = shift * (kFurthest / length);
    girl_->EyeRotation_setTexture(picture, slot, shift.x, shift.y);
}

void IdleVariety::step() {
    if (!girl_ || names_.empty()) return;
    // One animation is kept waiting behind the current one, so the track does not run dry between
    // two.
    if (girl_->getCurrent(kIdleTrack) && girl_->getQueuedCount(kIdleTrack) > 0) return;
    girl_->addAnimation(kIdleTrack, engine::randomChoice(names_), false);
}

void setSlotAlphas(engine::SkeletonNode* girl, std::initializer_list<std::pair<const char*, float>> alphas) {
    for (const auto& [slot, alpha] : alphas) girl->setSlotAlpha(slot, alpha);
}

void shiftBar(engine::Node& bar, float dx) {
    // The parts move and the bar's own position does not. Calls add up: two with 50 move the parts
    // by 100.
    for (const auto& part : bar.getChildren()) part->setPosition(part->getPosition() + engine::Vec2{dx, 0});
}

void fadeTo(FrameLayer& from, engine::Scene* next) {
    replaceSceneFrom(from, engine::TransitionFade::create(kFadeSeconds, next));
}

}  // namespace game::bath
