/*
 * Holds one character's pose and derives from it where bones and pictures lie. placeBones turns
 * the pose into world transforms, which bounds then uses, so a changed pose shows there after the
 * next placing.
 */
#include "engine/skeleton/pose/Skeleton.h"

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), bones_(data_->bones.size()) {
    setToSetupPose();
}

void Skeleton::setToSetupPose() {
    pose_ = data_->setup;
    placeBones();
}

void Skeleton::placeBones() {
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const BonePose& pose = pose_.bones[i];
        const Transform local = Transform::from(pose.position, pose.rotation, pose.scale);
        const int parent = data_->bones[i].parent;
        // The parent's world is already new here, because parents come earlier in the list.
        // Elements are overwritten in place, which keeps bone addresses stable.
        bones_[i] = {parent == kNoParent ? local : bones_[parent].world * local, pose.rotation};
    }
}

std::span<const Piece> Skeleton::piecesOf(int slot) const {
    const int picture = pose_.slots[slot].picture;
    if (picture == kNoPicture) return {};
    return data_->slots[slot].pictures[picture].piecesBySkin[skin_];
}

Rect Skeleton::bounds(const Transform& toSpace) const {
    // Starts without a box, as an empty one would pull the origin into the union.
    std::optional<Rect> all;
    for (int slot = 0; slot < std::ssize(pose_.slots); ++slot) {
        if (!isDrawn(slot)) continue;
        for (const Piece& piece : piecesOf(slot)) {
            const Rect box = (toSpace * bones_[piece.bone].world)(piece.box);
            all = all ? all->united(box) : box;
        }
    }
    return all.value_or(Rect::around(toSpace.origin, {}));
}

}  // namespace engine
