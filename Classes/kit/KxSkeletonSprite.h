// A picture that rides one bone of a character, drawn over it: drops on wet hair, a flower on a monster. It
// follows the bone's position, and unless told not to its scale and rotation, every frame.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Sprite.h"

namespace engine {
struct Bone;
class SkeletonNode;
}  // namespace engine

namespace game {

class KxSkeletonSprite : public engine::Sprite {
public:
    explicit KxSkeletonSprite(engine::SkeletonNode* skeleton) : skeleton_(skeleton) {}

    // Added to the skeleton at local z 0. Null, after a report, for a missing name or picture.
    static KxSkeletonSprite* create(const char* file, engine::SkeletonNode* skeleton);
    static KxSkeletonSprite* create(const char* file, engine::Rect texels, engine::SkeletonNode* skeleton);

    // Offsets are in the skeleton's units. An unknown bone is reported and leaves the sprite where it is.
    void AttachBone(const std::string& bone, float offsetX = 0, float offsetY = 0);
    void AttachBone(const std::string& bone, float offsetX, float offsetY, float offsetScaleX,
                    float offsetScaleY, float offsetRotation);

    void CanUpdateScaling(bool follows) { followScale_ = follows; }
    void CanUpdateRotation(bool follows) { followRotation_ = follows; }
    void CanUpdatePosition(bool follows) { followPosition_ = follows; }
    bool GetAttachedScaling() const { return followScale_; }
    bool GetAttachedRotation() const { return followRotation_; }
    bool GetAttachedPosition() const { return followPosition_; }

    void SetOffsetPosition(float x, float y) {
        offsetX_ = x;
        offsetY_ = y;
    }
    float GetOffsetX() const { return offsetX_; }
    float GetOffsetY() const { return offsetY_; }
    const engine::Bone* GetBone() const { return bone_; }
    engine::SkeletonNode* getSkeletonNode() const { return skeleton_; }

protected:
    void update(float seconds) override;

private:
    bool initWithFile(const char* file, const engine::Rect* texels);

    engine::SkeletonNode* skeleton_;
    const engine::Bone* bone_ = nullptr;
    float offsetX_ = 0;
    float offsetY_ = 0;
    float offsetScaleX_ = 0;
    float offsetScaleY_ = 0;
    float offsetRotation_ = 0;
    bool followScale_ = true;
    bool followRotation_ = true;
    bool followPosition_ = true;
};

}  // namespace game
