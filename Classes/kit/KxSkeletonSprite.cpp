/*
 * Makes a sprite follow one bone of a skeleton. Initialising stores the skeleton and schedules the
 * frame update, AttachBone then looks the bone up by name, and each update takes the bone's world
 * scale, rotation and position, combined with the offsets. Without a bone the update does nothing,
 * so initialise first and attach after.
 */
#include "Classes/kit/KxSkeletonSprite.h"

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonNode.h"

namespace game {

KxSkeletonSprite* KxSkeletonSprite::create() {
    return engine::make<KxSkeletonSprite>();
}

KxSkeletonSprite* KxSkeletonSprite::create(const char* file, engine::SkeletonNode* skeleton) {
    auto* sprite = engine::make<KxSkeletonSprite>();
    // initWithFile fails on a null skeleton, so addChild is reached only with a real one.
    return sprite->initWithFile(file, skeleton) ? skeleton->addChild(sprite, 0) : nullptr;
}

KxSkeletonSprite* KxSkeletonSprite::create(const char* file, engine::Rect texels,
                                           engine::SkeletonNode* skeleton) {
    auto* sprite = engine::make<KxSkeletonSprite>();
    return sprite->initWithFile(file, texels, skeleton) ? skeleton->addChild(sprite, 0) : nullptr;
}

bool KxSkeletonSprite::initWithFile(const char* file, engine::SkeletonNode* skeleton) {
    return initWithFile(file, nullptr, skeleton);
}

bool KxSkeletonSprite::initWithFile(const char* file, engine::Rect texels, engine::SkeletonNode* skeleton) {
    return initWithFile(file, &texels, skeleton);
}

bool KxSkeletonSprite::initWithFile(const char* file, const engine::Rect* texels,
                                    engine::SkeletonNode* skeleton) {
    if (!file) {
        engine::reportMissing("(null)", "Invalid filename for sprite");
        return false;
    }
    engine::Texture* texture = engine::textures().get(file);
    // The checks come before any member changes, so a failed call leaves the sprite as it was.
    if (!texture || !skeleton) return false;
    skeleton_ = skeleton;
    setTexture(texture);
    if (texels) setTextureRect(*texels);
    scheduleUpdate();
    return true;
}

void KxSkeletonSprite::AttachBone(const std::string& bone, float offsetX, float offsetY) {
    // Passes the current scale and rotation offsets back in, so values set earlier survive.
    AttachBone(bone, offsetX, offsetY, offsetScaleX_, offsetScaleY_, offsetRotation_);
}

void KxSkeletonSprite::AttachBone(const std::string& bone, float offsetX, float offsetY, float offsetScaleX,
                                  float offsetScaleY, float offsetRotation) {
    // A failed lookup also drops the bone followed before: the sprite stops following, and the
    // offsets keep their old values.
    bone_ = skeleton_ ? skeleton_->findBone(bone) : nullptr;
    if (!bone_) {
        engine::reportMissing(bone, "Argument must be non-NULL, Can not find Bone");
        return;
    }
    offsetX_ = offsetX;
    offsetY_ = offsetY;
    offsetScaleX_ = offsetScaleX;
    offsetScaleY_ = offsetScaleY;
    offsetRotation_ = offsetRotation;
}

void KxSkeletonSprite::ExcludedAnimationInList(const std::string& animation) {
    if (!skeleton_ || !skeleton_->data().findAnimation(animation)) {
        engine::reportMissing(animation, "Invalid Animation Name");
    }
    excluded_.push_back(animation);
}

void KxSkeletonSprite::update(float /*seconds*/) {
    if (!bone_) return;
    if (followScale_) {
        const engine::Vec2 scale = bone_->worldScale();
        // Scale offsets are added, not multiplied: a bone scale of 1 with an offset of 0.2 gives
        // 1.2, and an offset of 0 keeps the bone's scale.
        setScale(scale.x + offsetScaleX_, scale.y + offsetScaleY_);
    }
    // The sprite turns clockwise, the bone counter-clockwise.
    if (followRotation_) setRotation(offsetRotation_ - bone_->rotation);
    if (followPosition_) {
        const engine::Vec2 world = bone_->worldPosition();
        setPosition({world.x + offsetX_, world.y + offsetY_});
    }
}

}  // namespace game
