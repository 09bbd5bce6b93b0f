/*
 * Animates a rig and draws it slot by slot. Each update lets the animator write into the
 * skeleton's pose; draw then reads that pose and gathers triangles in vertices_, sending them off
 * whenever the texture changes. Setters write to the same pose, while loose_ holds pictures from
 * separate files that stand in for a slot's own. Lookups by name go through the shared data, and a
 * failed one is reported only if the rig has bones, so a rig that did not load brings no further
 * reports.
 */
#include "engine/skeleton/SkeletonNode.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonFiles.h"

namespace engine {
namespace {

// Puts an empty rig in place of a null one, so the methods can use data() without a check: loops
// over slots do nothing and lookups find nothing.
std::shared_ptr<const SkeletonData> orEmpty(std::shared_ptr<const SkeletonData> data) {
    return data ? std::move(data) : std::make_shared<const SkeletonData>();
}

// A share of a colour channel, held to the byte's range: eases that overshoot may leave 0..1.
std::uint8_t channel(float share, int full) {
    // Rounds to the nearest step before clamping: a share of 1.2 of 255 gives 306, held to 255,
    // where a bare cast to a byte would wrap round.
    return static_cast<std::uint8_t>(std::clamp(std::lround(share * static_cast<float>(full)), 0L, 255L));
}

float share(std::uint8_t byte) {
    return static_cast<float>(byte) / 255;
}

}  // namespace

// The parameter `data` hides the method of that name and has been moved from by the time the body
// runs, hence `this->data()` there.
SkeletonNode::SkeletonNode(std::shared_ptr<const SkeletonData> data, std::string jsonFile)
    : file_(std::move(jsonFile)), skeleton_(orEmpty(std::move(data))) {
    // Without this, update is not called and the animations stand still.
    scheduleUpdate();
    // Asked for now, so that it is decoded while the scene is still being built.
    if (!this->data().page.empty()) page_ = textures().get(this->data().page);
}

SkeletonNode* SkeletonNode::create(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    return create(loadSkeletonForNode(jsonFile, atlasFile, scale), jsonFile);
}

bool SkeletonNode::setAnimation(int track, std::string_view name, bool loop) {
    const Animation* animation = animationNamed(name);
    // An unknown name leaves the track playing what it had.
    if (animation) animator_.set(track, *animation, loop);
    return animation;
}

bool SkeletonNode::addAnimation(int track, std::string_view name, bool loop) {
    const Animation* animation = animationNamed(name);
    if (animation) animator_.queue(track, *animation, loop);
    return animation;
}

std::vector<std::string> SkeletonNode::hiddenOnTrack(int track) const {
    std::vector<std::string> names;
    for (const Keyed& keyed : animator_.hiddenOn(track, data().setup)) names.push_back(data().nameOf(keyed));
    return names;
}

void SkeletonNode::clearTracks() {
    // The skeleton is not touched, so it stays in the pose it had; setToSetupPose is a separate
    // step.
    animator_.clearAll();
}

void SkeletonNode::setToSetupPose() {
    skeleton_.setToSetupPose();
    // Otherwise loose pictures would go on covering the setup pose's own.
    loose_.clear();
}

// Resets the bones alone: slot colours, chosen pictures and loose pictures stay. The pose is
// written directly, so placeBones has to follow.
void SkeletonNode::setBonesToSetupPose() {
    skeleton_.pose().bones = data().setup.bones;
    skeleton_.placeBones();
}

// The pointer leads into this node's skeleton, so it must not be kept longer than the node.
const Bone* SkeletonNode::findBone(std::string_view name) const {
    if (const auto index = data().findBone(name)) return &skeleton_.bone(*index);
    if (!data().bones.empty()) reportMissing(name, fmt::format("no bone of that name in {}", file_));
    return nullptr;
}

std::optional<int> SkeletonNode::findSlot(std::string_view name) const {
    return data().findSlot(name);
}

bool SkeletonNode::setSkin(std::string_view name) {
    const auto skin = data().findSkin(name);
    if (skin) {
        skeleton_.setSkin(*skin);
    } else if (!data().bones.empty()) {
        reportMissing(name, fmt::format("no skin of that name in {}", file_));
    }
    return skin.has_value();
}

bool SkeletonNode::setSlotColor(std::string_view slot, Color color) {
    const auto index = slotNamed(slot);
    if (!index) return false;
    SlotPose& pose = skeleton_.pose().slots[*index];
    pose.red = share(color.r);
    pose.green = share(color.g);
    pose.blue = share(color.b);
    pose.alpha = share(color.a);
    return true;
}

bool SkeletonNode::setSlotAlpha(std::string_view slot, float alpha) {
    const auto index = slotNamed(slot);
    if (index) skeleton_.pose().slots[*index].alpha = alpha;
    return index.has_value();
}

// Uses findSlot, not slotNamed, so asking about a slot that the rig lacks is not reported.
std::optional<float> SkeletonNode::getSlotAlpha(std::string_view slot) const {
    const auto index = findSlot(slot);
    if (!index) return std::nullopt;
    return skeleton_.pose().slots[*index].alpha;
}

int SkeletonNode::setAlphaOfSlotsContaining(std::string_view text, float alpha) {
    int count = 0;
    for (std::size_t slot = 0; slot < data().slots.size(); ++slot) {
        // An empty text is found in any name, so it selects all slots.
        if (data().slots[slot].name.find(text) == std::string::npos) continue;
        skeleton_.pose().slots[slot].alpha = alpha;
        ++count;
    }
    return count;
}

bool SkeletonNode::setAttachment(std::string_view slot, std::string_view picture) {
    const auto index = slotNamed(slot);
    if (!index) return false;
    // An empty picture name keeps this value and so empties the slot. An unknown name returns
    // before the pose is changed.
    int shown = kNoPicture;
    if (!picture.empty()) {
        const auto found = indexOfName(data().slots[*index].pictures, picture);
        if (!found) {
            reportMissing(picture, fmt::format("no picture of that name in slot \"{}\" of {}", slot, file_));
            return false;
        }
        shown = *found;
    }
    skeleton_.pose().slots[*index].picture = shown;
    // A loose picture takes precedence when drawing, so it has to go for the chosen one to be
    // seen.
    loose_.erase(*index);
    return true;
}

std::string SkeletonNode::getAttachment(std::string_view slot) const {
    const auto index = findSlot(slot);
    if (!index) return {};
    const int picture = skeleton_.pose().slots[*index].picture;
    // Tested before the loose picture, as in draw: a loose one stays in loose_ but is not shown
    // while the pose has the slot empty.
    if (picture == kNoPicture) return {};
    if (const auto loose = loose_.find(*index); loose != loose_.end()) return loose->second.texture->file();
    return data().slots[*index].pictures[picture].name;
}

// Swaps a slot's picture for a file of its own, centred where the slot's first piece was and moved
// by that piece's bone. The slot must be showing a picture, since bone and middle are taken from
// it.
bool SkeletonNode::setLoosePicture(std::string_view slot, const std::string& file, Vec2 shift) {
    const auto index = slotNamed(slot);
    if (!index || skeleton_.pose().slots[*index].picture == kNoPicture) return false;

    LoosePicture picture;
    if (const auto earlier = loose_.find(*index); earlier != loose_.end()) {
        // Keeps the first bone and middle, so shifts do not add up: a shift of 10 and later one of
        // 15 end at 15 from the start, not 25.
        picture = earlier->second;
    } else {
        const auto pieces = skeleton_.piecesOf(*index);
        if (pieces.empty()) return false;
        picture.bone = pieces.front().bone;
        picture.middle = pieces.front().box.centre();
    }
    picture.texture = textures().get(file);
    // `picture` is a copy, so a failed load leaves the earlier loose picture in place.
    if (!picture.texture) return false;
    const Size size = picture.texture->size();
    picture.box = Rect::around(picture.middle + shift * kLooseUnitsPerPixel,
                               {size.width * kLooseUnitsPerPixel, size.height * kLooseUnitsPerPixel});
    loose_[*index] = std::move(picture);
    return true;
}

bool SkeletonNode::EyeRotation_setTexture(const std::string& imageFile, const std::string& slotName, float dx,
                                          float dy) {
    // Truncation goes towards zero: 2.7 becomes 2 and -2.7 becomes -2.
    return setLoosePicture(slotName, imageFile, {std::trunc(dx), std::trunc(dy)});
}

std::vector<std::string> SkeletonNode::drawnSlots() const {
    std::vector<std::string> names;
    for (int slot = 0; slot < std::ssize(data().slots); ++slot) {
        if (isDrawn(slot)) names.push_back(data().slots[slot].name);
    }
    return names;
}

NodeDescription SkeletonNode::describe() const {
    return {.kind = NodeDescription::Kind::kSkeleton, .file = file_, .slots = drawnSlots()};
}

// Measures what the current pose shows, so the box changes as the rig moves and ignores the
// content size set on the node.
Rect SkeletonNode::contentBox() const {
    // Starts unset, so that no default box is united with the real ones. With nothing drawn the
    // result is an empty box at the origin.
    std::optional<Rect> all;
    const auto add = [&](int bone, const Rect& box) {
        const Rect placed = skeleton_.bone(bone).world(box);
        all = all ? all->united(placed) : placed;
    };
    for (int slot = 0; slot < std::ssize(data().slots); ++slot) {
        if (!isDrawn(slot)) continue;
        if (const auto loose = loose_.find(slot); loose != loose_.end()) {
            add(loose->second.bone, loose->second.box);
            continue;
        }
        for (const Piece& piece : skeleton_.piecesOf(slot)) add(piece.bone, piece.box);
    }
    return all.value_or(Rect{});
}

void SkeletonNode::update(float seconds) {
    animator_.advance(seconds * timeScale_, skeleton_);
}

void SkeletonNode::draw(Renderer& renderer, const Transform& transform) {
    const int opacity = getOpacity();
    if (opacity == 0 || data().slots.empty()) return;

    const Color tint = getColor();
    const Size page = data().pageSize;
    // The texture of the vertices gathered so far. Slots must be drawn in order, so only
    // neighbours share a call: page, page, loose, page makes three.
    const Texture* batch = nullptr;
    for (int slot = 0; slot < std::ssize(data().slots); ++slot) {
        const SlotPose& pose = skeleton_.pose().slots[slot];
        if (pose.alpha <= 0 || pose.picture == kNoPicture) continue;
        // The pose's colour scales the node's: a slot alpha of 0.5 at opacity 128 gives 64. A
        // faint slot may round to 0 and is then skipped.
        const Color color = premultiplied({channel(pose.red, tint.r), channel(pose.green, tint.g),
                                           channel(pose.blue, tint.b), channel(pose.alpha, opacity)});
        if (color.a == 0) continue;

        const auto use = [&](const Texture* texture) {
            // The exchange passes the old texture to flush, so the waiting vertices are drawn with
            // it before any for the new one are added.
            if (texture != batch) flush(renderer, transform, std::exchange(batch, texture));
        };
        if (const auto loose = loose_.find(slot); loose != loose_.end()) {
            use(loose->second.texture);
            addPiece({0, 0}, {1, 1}, skeleton_.bone(loose->second.bone).world, loose->second.box, color);
            continue;
        }
        const auto pieces = skeleton_.piecesOf(slot);
        // Only the rig's own pieces need the page; loose pictures are drawn without it.
        if (pieces.empty() || !page_) continue;
        use(page_);
        for (const Piece& piece : pieces) {
            // Regions are in the atlas page's units: an x of 64 on a page 256 wide becomes 0.25.
            const Rect& region = piece.region;
            addPiece({region.x / page.width, region.y / page.height},
                     {region.right() / page.width, region.top() / page.height},
                     skeleton_.bone(piece.bone).world, piece.box, color);
        }
    }
    // The loop flushes only on a change of texture, so the last batch is still waiting here.
    flush(renderer, transform, batch);
}

std::optional<int> SkeletonNode::slotNamed(std::string_view name) const {
    const auto index = findSlot(name);
    if (!index && !data().bones.empty()) {
        reportMissing(name, fmt::format("no slot of that name in {}", file_));
    }
    return index;
}

const Animation* SkeletonNode::animationNamed(std::string_view name) const {
    const Animation* animation = data().findAnimation(name);
    if (!animation && !data().bones.empty()) {
        reportMissing(name, fmt::format("no animation of that name in {}", file_));
    }
    return animation;
}

// Looks at the pose, not at the node's opacity, so a node that has been faded out keeps its box
// and its list of drawn slots.
bool SkeletonNode::isDrawn(int slot) const {
    const SlotPose& pose = skeleton_.pose().slots[slot];
    if (pose.alpha <= 0 || pose.picture == kNoPicture) return false;
    return loose_.contains(slot) || !skeleton_.piecesOf(slot).empty();
}

// `uvLow` is the picture's top left and `uvHigh` its bottom right, as the renderer counts them.
void SkeletonNode::addPiece(Vec2 uvLow, Vec2 uvHigh, const Transform& toSkeleton, const Rect& box,
                            Color color) {
    const auto corner = [&](float x, float y, float u, float v) {
        // Places the corner in the skeleton's space; the node's own transform is applied later, by
        // drawTriangles.
        return Vertex{toSkeleton(Vec2{x, y}), {u, v}, color};
    };
    // y grows upwards in the box but v downwards in the picture, so the bottom corners take
    // uvHigh.y.
    const Vertex bottomLeft = corner(box.x, box.y, uvLow.x, uvHigh.y);
    const Vertex bottomRight = corner(box.right(), box.y, uvHigh.x, uvHigh.y);
    const Vertex topLeft = corner(box.x, box.top(), uvLow.x, uvLow.y);
    const Vertex topRight = corner(box.right(), box.top(), uvHigh.x, uvLow.y);
    // Two triangles that share the edge from bottom right to top left.
    vertices_.insert(vertices_.end(), {bottomLeft, bottomRight, topLeft, topLeft, bottomRight, topRight});
}

void SkeletonNode::flush(Renderer& renderer, const Transform& transform, const Texture* texture) {
    // The texture is null on a frame's first flush, when nothing has been gathered yet.
    if (texture && !vertices_.empty()) renderer.drawTriangles(*texture, transform, vertices_);
    // Clearing keeps the capacity, so later frames can reuse the memory.
    vertices_.clear();
}

}  // namespace engine
