// One character's own pose of a rig, and where that puts its bones and pictures.
#pragma once

#include <memory>
#include <span>

#include "engine/skeleton/pose/SkeletonData.h"

namespace engine {

// A bone as it was last placed. "World" is the skeleton's own space.
struct Bone {
    Transform world;
    float rotation = 0;  // relative to its parent, degrees counter-clockwise

    Vec2 worldPosition() const { return world.origin; }
    float worldRotation() const { return toDegrees(std::atan2(world.xAxis.y, world.xAxis.x)); }
    // A mirrored bone has a negative y scale.
    Vec2 worldScale() const {
        return {world.xAxis.length(), std::copysign(world.yAxis.length(), cross(world.xAxis, world.yAxis))};
    }
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    // After changing a bone's pose, call placeBones.
    Pose& pose() { return pose_; }
    const Pose& pose() const { return pose_; }
    // Stays at one address for as long as the skeleton lives.
    const Bone& bone(int index) const { return bones_[index]; }

    void setToSetupPose();
    void setSkin(int skin) { skin_ = skin; }
    void placeBones();

    // What the slot shows, whatever its alpha.
    std::span<const Piece> piecesOf(int slot) const;
    bool isDrawn(int slot) const { return pose_.slots[slot].alpha > 0 && !piecesOf(slot).empty(); }
    // The upright box around all that is drawn, in the space that `toSpace` leads to.
    Rect bounds(const Transform& toSpace = {}) const;

private:
    std::shared_ptr<const SkeletonData> data_;
    Pose pose_;
    std::vector<Bone> bones_;
    int skin_ = kDefaultSkin;
};

}  // namespace engine
