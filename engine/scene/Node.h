// The scene graph's building block: a place, a size, children, and the actions and timers that run on it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/action/Scheduler.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Renderer;

// The design space, which the host stretches to its window.
constexpr Size kWindowSize{1024, 768};
constexpr Vec2 kWindowCentre = kWindowSize.centre();

// What a node shows, as tools that look at a scene from outside (the playtest driver) report it.
struct NodeDescription {
    enum class Kind { kOther, kSprite, kMenuItem, kSkeleton, kLabel, kParticles };
    Kind kind = Kind::kOther;
    // The picture that it shows now, its skeleton file or its particle file.
    std::string file;
    // A label's text.
    std::string text;
    // The slots that a skeleton draws.
    std::vector<std::string> slots;
};

// Names a timer, by a text or by the member function that it calls.
struct TimerKey {
    TimerKey(const char* name) : bytes(name) {}
    template <typename Class>
    TimerKey(void (Class::*member)()) : bytes(reinterpret_cast<const char*>(&member), sizeof member) {}

    std::string bytes;
};

class Node : public RefCounted {
public:
    ~Node() override;

    // Place and shape. The position is that of the anchor, in the parent's space.
    Vec2 getPosition() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float scale) { scale_.x = scale; }
    void setScaleY(float scale) { scale_.y = scale; }
    // Degrees, clockwise.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    Vec2 getSkew() const { return skew_; }
    void setSkew(Vec2 degrees) { skew_ = degrees; }
    // A fraction of the content size; the node scales and turns about it.
    Vec2 getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
    Size getContentSize() const { return contentSize_; }
    void setContentSize(Size size) { contentSize_ = size; }

    Transform localTransform() const;
    Transform worldTransform() const;
    Vec2 toWorld(Vec2 local) const { return worldTransform()(local); }
    Vec2 toLocal(Vec2 world) const { return worldTransform().inverse()(world); }
    // The box of the content, in the node's own space.
    virtual Rect contentBox() const { return {0, 0, contentSize_.width, contentSize_.height}; }
    // The upright box around the content, in the parent's space.
    Rect getBoundingBox() const { return localTransform()(contentBox()); }

    // Look. Opacity and colour are the node's own; children keep theirs.
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    // Visible, and so are all its ancestors.
    bool isShown() const { return visible_ && (!parent_ || parent_->isShown()); }
    int getOpacity() const { return color_.a; }
    // Held to 0..255.
    void setOpacity(int opacity);
    // The colour's alpha is the opacity, which setColor leaves alone.
    Color getColor() const { return color_; }
    void setColor(Color color) { color_ = {color.r, color.g, color.b, color_.a}; }

    // The tree. Children below z 0 draw under their parent; among equal z the later added or re-ordered is on
    // top. A removed node loses its actions and timers, and lives to the end of the frame.
    template <typename Child>
    Child* addChild(Child* child, int z = 0) {
        attach(child, z);
        return child;
    }
    void removeFromParent();
    void removeAllChildren();
    Node* getParent() const { return parent_; }
    const std::vector<Ref<Node>>& getChildren() const { return children_; }
    Node* getChildByTag(int tag) const;
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int getLocalZOrder() const { return localZ_; }
    void setLocalZOrder(int z);
    // Lifts this node alone over every node of a lower global z, wherever it is in the tree.
    float getGlobalZOrder() const { return globalZ_; }
    void setGlobalZOrder(float z) { globalZ_ = z; }
    // This node and all below it, hidden ones too, in the tree's drawing order.
    std::vector<Node*> inDrawingOrder();

    // Actions and timers run only while the node is on the stage, from the frame after they were asked for.
    void runAction(ActionPtr action, int tag = kNoTag) {
        scheduler_.addAction(*this, std::move(action), tag);
    }
    void stopAllActions() { scheduler_.stopActions(); }
    void stopActionByTag(int tag) { scheduler_.stopActions(tag); }
    // Without a tag: any action.
    bool isRunningAction(int tag = kNoTag) const { return scheduler_.countActions(tag) > 0; }
    int getNumberOfRunningActions() const { return scheduler_.countActions(); }
    void pauseActions() { scheduler_.setActionsPaused(true); }
    void resumeActions() { scheduler_.setActionsPaused(false); }

    // Asked for again while it is pending, a one-shot timer keeps its first time.
    void scheduleOnce(const TimerKey& key, float seconds, std::function<void()> step);
    template <typename Class>
    void scheduleOnce(void (Class::*member)(), float seconds) {
        scheduleOnce(member, seconds, bound(member));
    }
    // Asked for again, a repeating timer takes the new interval and keeps the time that has elapsed.
    void schedule(const TimerKey& key, float interval, std::function<void()> step);
    template <typename Class>
    void schedule(void (Class::*member)(), float interval) {
        schedule(member, interval, bound(member));
    }
    // A one-shot timer without a name: each call adds another.
    void after(float seconds, std::function<void()> step) { scheduleOnce("", seconds, std::move(step)); }
    void unschedule(const TimerKey& key) { scheduler_.cancelTimer(key.bytes); }
    bool isScheduled(const TimerKey& key) const { return scheduler_.hasTimer(key.bytes); }
    void scheduleUpdate() { wantsUpdate_ = true; }
    void unscheduleUpdate() { wantsUpdate_ = false; }

    // For a scene that is being left: this node and all below it, but for `spared`, go on animating, but no
    // timer, `call` action or input reaches them any more.
    void retire(const Node* spared = nullptr);
    bool isRetired() const { return retired_; }

    // A covered node waits under a pushed scene.
    enum class Stage { kOff, kOn, kCovered };
    Stage stage() const { return stage_; }

    // Each kind of node that shows something says what.
    virtual NodeDescription describe() const { return {}; }

    // Draws the node and its visible descendants.
    void render(Renderer& renderer, const Transform& parentTransform = {});

protected:
    // Draws the node itself; `transform` maps its own space to the target.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*transform*/) {}
    // Every frame, after scheduleUpdate.
    virtual void update(float /*seconds*/) {}
    // The node comes onto the stage (at the start of a transition), or leaves it for good.
    virtual void onEnter() {}
    virtual void onExit() {}
    // Its scene starts to run on its own: at launch, after a replacement or its transition, a push or a pop.
    virtual void onSceneStarted() {}

    // For layers, whose position is that of their lower left corner whatever the anchor.
    void placeByCorner() { placedByCorner_ = true; }

private:
    friend class Director;
    friend class Transition;
    struct Drawing;

    template <typename Class>
    std::function<void()> bound(void (Class::*member)()) {
        return [self = static_cast<Class*>(this), member] { (self->*member)(); };
    }
    void attach(Node* child, int z);
    // These two leave the child's stage, actions and timers alone.
    void link(Node* child, int z);
    void unlink();
    void setStage(Stage stage);
    void collect(std::vector<Node*>& nodes);
    void collect(std::vector<Drawing>& drawings, const Transform& parentTransform);

    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 skew_;
    Vec2 anchor_;
    Size contentSize_;
    float rotation_ = 0;
    float globalZ_ = 0;
    int localZ_ = 0;
    int tag_ = kNoTag;
    Color color_;
    Stage stage_ = Stage::kOff;
    bool visible_ = true;
    bool placedByCorner_ = false;
    bool wantsUpdate_ = false;
    bool retired_ = false;
    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    Scheduler scheduler_;
};

}  // namespace engine
