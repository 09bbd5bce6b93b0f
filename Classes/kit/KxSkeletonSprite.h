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
    explicit KxSkeletonSprite(engine::SkeletonNode* skeleton = nullptr) : skeleton_(skeleton) {}

    // A bare sprite with no picture and no skeleton: it has no bone to ride, so AttachBone only reports.
    static KxSkeletonSprite* create();
    // Added to the skeleton at local z 0. Null, after a report, for a missing name or picture.
    static KxSkeletonSprite* create(const char* file, engine::SkeletonNode* skeleton);
    static KxSkeletonSprite* create(const char* file, engine::Rect texels, engine::SkeletonNode* skeleton);
    // Gives the sprite its picture, or the part `texels` of it, and the skeleton whose bones it may ride;
    // the caller adds it to that skeleton. False, after a report, for a missing name or picture.
    bool initWithFile(const char* file, engine::SkeletonNode* skeleton);
    bool initWithFile(const char* file, engine::Rect texels, engine::SkeletonNode* skeleton);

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

    // Added to what the bone gives: its world position, its world scale, and its rotation in degrees.
    void SetOffsetPosition(float x, float y) {
        offsetX_ = x;
        offsetY_ = y;
    }
    void SetOffsetRotation(float degrees) { offsetRotation_ = degrees; }
    void SetOffsetScaleX(float scale) { offsetScaleX_ = scale; }
    void SetOffsetScaleY(float scale) { offsetScaleY_ = scale; }
    float GetOffsetX() const { return offsetX_; }
    float GetOffsetY() const { return offsetY_; }
    float GetOffsetRotation() const { return offsetRotation_; }
    float GetOffsetScaleX() const { return offsetScaleX_; }
    float GetOffsetScaleY() const { return offsetScaleY_; }
    // Null until a bone is attached.
    const engine::Bone* GetBone() const { return bone_; }
    engine::SkeletonNode* getSkeletonNode() const { return skeleton_; }

    // Kept for the scene that sets them; the sprite follows its bone the same whatever they hold.
    void SetTrack(int track) { track_ = track; }
    int GetTrack() const { return track_; }
    void SetForcedVisibility(bool forced) { forcedVisibility_ = forced; }
    bool GetForcedVisibility() const { return forcedVisibility_; }
    // Notes an animation by name, after a report when the skeleton has none of that name.
    void ExcludedAnimationInList(const std::string& animation);

protected:
    void update(float seconds) override;

private:
    bool initWithFile(const char* file, const engine::Rect* texels, engine::SkeletonNode* skeleton);

    int track_ = 0;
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
    bool forcedVisibility_ = false;
    std::vector<std::string> excluded_;
};

}  // namespace game
