/*
 * Keeps the tree of nodes: their places, their order, their life on the stage and their drawing.
 * `children_` is kept sorted by `localZ_`, and both `collect` methods rely on that to put children
 * below zero before their parent and the others after it. `setStage` carries entering and leaving
 * down the tree.
 */
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

struct Node::Drawing {
    Node* node;
    Transform transform;
};

Node::~Node() {
    // Children may live on through other references and must not point to a parent that is gone.
    for (Node* child : children_) child->parent_ = nullptr;
}

Transform Node::localTransform() const {
    const Vec2 pivot{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    // The pivot lands on the position, and the origin is then moved back by the transformed pivot.
    // Placed by corner at (10, 20), a 100 by 50 node with its anchor at the centre has its pivot
    // at (60, 45); at scale 2 its origin becomes (-40, -5), so it grows about its centre.
    Transform transform =
        Transform::from(placedByCorner_ ? position_ + pivot : position_, -rotation_, scale_);
    if (skew_ != Vec2{}) {
        transform =
            transform * Transform{{1, std::tan(toRadians(skew_.y))}, {std::tan(toRadians(skew_.x)), 1}};
    }
    transform.origin = transform(-pivot);
    return transform;
}

Transform Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * localTransform() : localTransform();
}

void Node::setOpacity(int opacity) {
    // Without the clamp, 300 would wrap round to 44.
    color_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

void Node::attach(Node* child, int z) {
    link(child, z);
    // Comes after linking, so `onEnter` can already see the parent.
    child->setStage(stage_);
    if (retired_) child->retire();
}

void Node::link(Node* child, int z) {
    child->unlink();
    child->parent_ = this;
    child->localZ_ = z;
    // Goes behind siblings of equal z, and so is drawn over them.
    children_.emplace(std::ranges::upper_bound(children_, z, {}, &Node::localZ_), child);
}

void Node::unlink() {
    if (!parent_) return;
    // The parent's list may hold the last reference, so the pool takes one before the erasure.
    addToReleasePool(this);
    std::erase(std::exchange(parent_, nullptr)->children_, this);
}

void Node::removeFromParent() {
    setStage(Stage::kOff);
    unlink();
}

void Node::removeAllChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

Node* Node::getChildByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

void Node::setLocalZOrder(int z) {
    localZ_ = z;
    // Links anew even when z is unchanged, which brings the node to the front of its equals.
    if (parent_) parent_->link(this, z);
}

void Node::setStage(Stage stage) {
    const Stage before = std::exchange(stage_, stage);
    // A parent enters before its children and leaves after them. Going between `kOn` and
    // `kCovered` calls neither hook and keeps actions and timers.
    if (before == Stage::kOff && stage != Stage::kOff) onEnter();
    // A copy, because the hooks may add and remove children.
    for (Node* child : std::vector(children_)) {
        if (child->parent_ == this) child->setStage(stage_);
    }
    if (before != Stage::kOff && stage == Stage::kOff) {
        onExit();
        scheduler_.stopActions();
        scheduler_.cancelTimers();
    }
}

void Node::scheduleOnce(const TimerKey& key, float seconds, std::function<void()> step) {
    if (!retired_) scheduler_.addTimer(key.bytes, seconds, false, std::move(step));
}

void Node::schedule(const TimerKey& key, float interval, std::function<void()> step) {
    if (!retired_) scheduler_.addTimer(key.bytes, interval, true, std::move(step));
}

// Stops timers for good in this subtree, leaving out `spared` and all beneath it; actions go on.
// Children attached later are retired too.
void Node::retire(const Node* spared) {
    if (this == spared) return;
    retired_ = true;
    scheduler_.cancelTimers();
    for (Node* child : children_) child->retire(spared);
}

std::vector<Node*> Node::inDrawingOrder() {
    std::vector<Node*> nodes;
    collect(nodes);
    return nodes;
}

void Node::collect(std::vector<Node*>& nodes) {
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->localZ_ < 0; ++child) (*child)->collect(nodes);
    nodes.push_back(this);
    for (; child != children_.end(); ++child) (*child)->collect(nodes);
}

void Node::collect(std::vector<Drawing>& drawings, const Transform& parentTransform) {
    if (!visible_) return;
    const Transform transform = parentTransform * localTransform();
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->localZ_ < 0; ++child) (*child)->collect(drawings, transform);
    drawings.push_back({this, transform});
    for (; child != children_.end(); ++child) (*child)->collect(drawings, transform);
}

void Node::render(Renderer& renderer, const Transform& parentTransform) {
    std::vector<Drawing> drawings;
    collect(drawings, parentTransform);
    const auto globalZ = [](const Drawing& drawing) { return drawing.node->globalZ_; };
    // The stable sort keeps the tree's order among nodes of equal global z.
    if (!std::ranges::is_sorted(drawings, {}, globalZ)) std::ranges::stable_sort(drawings, {}, globalZ);
    for (const Drawing& drawing : drawings) drawing.node->draw(renderer, drawing.transform);
}

}  // namespace engine
