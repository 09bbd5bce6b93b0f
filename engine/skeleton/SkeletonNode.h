// A character on the stage: a rig that its animations pose every frame, drawn in one call. Children draw over
// it, and its bones' world values are in the node's own space, where a child that rides a bone lives.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/pose/Animator.h"

namespace engine {

class SkeletonNode : public Node {
public:
    // Loose pictures are drawn at this many rig units a pixel.
    static constexpr float kLooseUnitsPerPixel = 0.9f;

    // `jsonFile` names the rig in reports. Data that was not read (null) gives a node with nothing in it.
    SkeletonNode(std::shared_ptr<const SkeletonData> data, std::string jsonFile = {});

    // Reads the rig through the skeleton loader (SkeletonFiles.h). A rig that cannot be read is reported and
    // gives an empty node, so that the scene goes on.
    static SkeletonNode* create(const std::string& jsonFile, const std::string& atlasFile, float scale = 1);
    static SkeletonNode* create(std::shared_ptr<const SkeletonData> data, std::string jsonFile = {}) {
        return make<SkeletonNode>(std::move(data), std::move(jsonFile));
    }

    const SkeletonData& data() const { return skeleton_.data(); }
    // The rig's JSON file, as it was asked for.
    const std::string& file() const { return file_; }
    // The bare pose, for what the calls below do not cover. After moving bones, call updateWorldTransform.
    Skeleton& skeleton() { return skeleton_; }
    const Skeleton& skeleton() const { return skeleton_; }

    // Animations, by name. An unknown name is reported and changes nothing; the calls then return false.
    // Replaces the track's animation and drops its queue.
    bool setAnimation(int track, std::string_view name, bool loop);
    // Plays after what the track holds: at once on a free track, at the end of its current loop after a
    // looping one.
    bool addAnimation(int track, std::string_view name, bool loop);
    void clearTracks();
    // Null on a free track.
    const Animation* getCurrent(int track = 0) const { return animator_.current(track); }
    // How many animations wait behind the current one on the track.
    int getQueuedCount(int track = 0) const { return animator_.queuedCount(track); }
    // What the higher tracks hide of the rest of this track's animation, as "arm rotation" or "mouth
    // picture": an idle that loops above a gesture should leave it all to be seen.
    std::vector<std::string> hiddenOnTrack(int track) const;
    // 2 plays the animations twice as fast.
    void setTimeScale(float scale) { timeScale_ = scale; }

    // The setup pose of bones, or of bones and slots. Slots get back their setup pictures, loose ones
    // dropped.
    void setToSetupPose();
    void setBonesToSetupPose();
    // Places the bones after a change of the pose by hand; the next frame would do so anyway.
    void updateWorldTransform() { skeleton_.placeBones(); }

    // Null, and reported, when there is no bone of that name. The bone stays at its address.
    const Bone* findBone(std::string_view name) const;
    std::optional<int> findSlot(std::string_view name) const;
    // False, after a report, when the rig has no skin of that name.
    bool setSkin(std::string_view name);

    // Slots by name. An unknown slot is reported and changes nothing; the calls then return false.
    // The colour's alpha is the slot's alpha.
    bool setSlotColor(std::string_view slot, Color color);
    bool setSlotAlpha(std::string_view slot, float alpha);
    // Nothing for an unknown slot.
    std::optional<float> getSlotAlpha(std::string_view slot) const;
    // Gives every slot whose name holds `text` this alpha, and says how many there were; none is no fault.
    int setAlphaOfSlotsContaining(std::string_view text, float alpha);
    // One of the slot's own pictures by name, or none with an empty name.
    bool setAttachment(std::string_view slot, std::string_view picture);
    // The name of what the slot shows; empty for none.
    std::string getAttachment(std::string_view slot) const;

    // Shows the whole picture of `file` in place of what the slot shows now, at kLooseUnitsPerPixel, centred
    // on the middle of the slot's box and moved by `shift` pixels along the box's bone. Asked again, it
    // keeps that middle. False, changing nothing, when the slot shows nothing or the picture cannot be had.
    bool setLoosePicture(std::string_view slot, const std::string& file, Vec2 shift);
    // The eyes that follow the finger: a loose picture moved by the whole pixels of (dx, dy).
    bool EyeRotation_setTexture(const std::string& imageFile, const std::string& slotName, float dx,
                                float dy);

    // Slots in drawing order, for tools that list what the scene shows.
    std::vector<std::string> drawnSlots() const;
    NodeDescription describe() const override;
    // The box around the pictures of the current pose.
    Rect contentBox() const override;

protected:
    void update(float seconds) override;
    void draw(Renderer& renderer, const Transform& transform) override;

private:
    struct LoosePicture {
        Ref<Texture> texture;
        int bone = 0;
        Vec2 middle;  // of the slot's box, in the bone's space
        Rect box;
    };

    // The slot's index, after a report of a name that the rig lacks.
    std::optional<int> slotNamed(std::string_view name) const;
    const Animation* animationNamed(std::string_view name) const;
    bool isDrawn(int slot) const;
    void addPiece(Vec2 uvLow, Vec2 uvHigh, const Transform& toSkeleton, const Rect& box, Color color);
    void flush(Renderer& renderer, const Transform& transform, const Texture* texture);

    std::string file_;
    Skeleton skeleton_;
    Animator animator_;
    float timeScale_ = 1;
    std::map<int, LoosePicture> loose_;  // by slot
    Ref<Texture> page_;
    std::vector<Vertex> vertices_;  // kept from frame to frame, so that drawing allocates nothing
};

}  // namespace engine
