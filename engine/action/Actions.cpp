// The actions that change a node. Those that arrange other actions are in Composition.cpp.
#include "engine/action/Actions.h"

#include <algorithm>

#include "engine/render/TextureCache.h"
#include "engine/scene/ProgressTimer.h"

namespace engine {
namespace {

// Blends a value from what `read` gives at the start to what `aim` makes of that.
template <typename Read, typename Aim, typename Write>
class Tween : public Action {
public:
    Tween(float seconds, Read read, Aim aim, Write write)
        : Action(seconds), read_(read), aim_(aim), write_(write) {}

private:
    // Reading here and not in the constructor lets a step in a sequence start from what the step
    // before it left. A repeat calls it again each round, so relative turns add up.
    void start() override {
        from_ = std::invoke(read_, target());
        to_ = aim_(from_);
    }
    void update(float progress) override { std::invoke(write_, target(), mix(from_, to_, progress)); }

    Read read_;
    Aim aim_;
    Write write_;
    // Both ends have the type that `read` returns, and the result of `aim` must convert to it.
    std::invoke_result_t<Read, Node&> from_{}, to_{};
};

template <typename Read, typename Aim, typename Write>
ActionPtr tween(float seconds, Read read, Aim aim, Write write) {
    return std::make_unique<Tween<Read, Aim, Write>>(seconds, read, aim, write);
}

// Ignores its argument, so it can stand in for `read`, which is given the node, or for `aim`,
// which is given the starting value.
template <typename Value>
auto always(Value value) {
    return [value](const auto&) { return value; };
}

struct Route {
    Vec2 goal;
    bool relative = false;
    float jumpHeight = 0;
    int jumps = 0;
};

class Move : public Action {
public:
    Move(float seconds, Route route) : Action(seconds), route_(route) {}

private:
    void start() override {
        // `last_` must match the node's position before the first update, or the gap left from an
        // earlier round would count as movement by others.
        from_ = last_ = target().getPosition();
        to_ = route_.relative ? from_ + route_.goal : route_.goal;
    }
    void update(float progress) override {
        // Whatever lies between the last written position and the present one came from elsewhere,
        // so the whole path shifts by it. Say a move from 0 to 100 wrote 50 and another action
        // pushed the node on to 60: the path becomes 10 to 110, and progress 0.6 then writes 70.
        const Vec2 movedByOthers = target().getPosition() - last_;
        from_ += movedByOthers;
        to_ += movedByOthers;
        // The fraction of the current jump. 4 * hop * (1 - hop) is a parabola that is 0 at both
        // ends and 1 in the middle: with two jumps, progress 0.25 gives hop 0.5 and the full
        // height. Progress 1 gives hop 0, so the node lands on its goal, and zero jumps leave a
        // straight line.
        const float hop = std::fmod(progress * static_cast<float>(route_.jumps), 1.f);
        last_ = mix(from_, to_, progress) + Vec2{0, route_.jumpHeight * 4 * hop * (1 - hop)};
        target().setPosition(last_);
    }

    Route route_;
    Vec2 from_, to_, last_;
};

class Animate : public Action {
public:
    Animate(const std::vector<std::string>& files, float secondsPerFrame)
        : Action(static_cast<double>(files.size()) * exactSeconds(secondsPerFrame)) {
        // Textures are fetched when the action is built, so playing it asks the cache for nothing.
        for (const std::string& file : files) frames_.emplace_back(textures().get(file));
    }

private:
    void update(float progress) override {
        if (frames_.empty()) return;
        const int count = static_cast<int>(frames_.size());
        // With four pictures, progress 0.5 shows index 2. Progress 1 would give index 4, and an
        // easing can go below 0 or above 1, hence the clamp.
        const int frame = std::clamp(static_cast<int>(progress * static_cast<float>(count)), 0, count - 1);
        // A picture without a texture leaves the one before it on show. The target must be a
        // Sprite, as the cast to a reference throws otherwise.
        if (frames_[frame]) dynamic_cast<Sprite&>(target()).setTexture(frames_[frame]);
    }

    std::vector<Ref<Texture>> frames_;
};

class Change : public Action {
public:
    explicit Change(std::function<void(Node&)> edit) : edit_(std::move(edit)) {}

private:
    // The action has no duration, so `seek` skips this and `finish` runs the edit once per
    // performance.
    void update(float) override { edit_(target()); }

    std::function<void(Node&)> edit_;
};

void writePercentage(Node& node, float value) {
    dynamic_cast<ProgressTimer&>(node).setPercentage(value);
}

}  // namespace

ActionPtr delay(float seconds) {
    return std::make_unique<Action>(seconds);
}

ActionPtr moveTo(float seconds, Vec2 position) {
    return std::make_unique<Move>(seconds, Route{position});
}

ActionPtr moveBy(float seconds, Vec2 offset) {
    return std::make_unique<Move>(seconds, Route{offset, true});
}

ActionPtr jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return std::make_unique<Move>(seconds, Route{offset, true, height, jumps});
}

ActionPtr scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

ActionPtr scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(
        seconds,
        [](Node& node) {
            return Vec2{node.getScaleX(), node.getScaleY()};
        },
        always(Vec2{scaleX, scaleY}), [](Node& node, Vec2 scale) { node.setScale(scale.x, scale.y); });
}

ActionPtr skewTo(float seconds, float degreesX, float degreesY) {
    return tween(seconds, &Node::getSkew, always(Vec2{degreesX, degreesY}), &Node::setSkew);
}

ActionPtr rotateTo(float seconds, float degrees) {
    const auto nearestStart = [degrees](Node& node) {
        // The remainder lies between -180 and 180, and the start is moved by whole turns, which
        // look the same. From 350 to 10 the difference of -340 becomes 20, so the node turns from
        // -10 to 10.
        return degrees - std::remainder(degrees - node.getRotation(), 360.f);
    };
    return tween(seconds, nearestStart, always(degrees), &Node::setRotation);
}

ActionPtr rotateBy(float seconds, float degrees) {
    // Whole turns are dropped, or an endless spin would outgrow a float's precision.
    return tween(
        seconds, [](Node& node) { return std::fmod(node.getRotation(), 360.f); },
        [degrees](float from) { return from + degrees; }, &Node::setRotation);
}

ActionPtr fadeTo(float seconds, int opacity) {
    return tween(
        seconds, [](Node& node) { return static_cast<float>(node.getOpacity()); },
        always(static_cast<float>(opacity)),
        [](Node& node, float value) { node.setOpacity(static_cast<int>(value)); });
}

ActionPtr fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

ActionPtr fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

ActionPtr progressFromTo(float seconds, float from, float to) {
    // The start is given and not read from the node, so each repeat begins at `from` again.
    return tween(seconds, always(from), always(to), writePercentage);
}

ActionPtr animate(const std::vector<std::string>& files, float secondsPerFrame) {
    return std::make_unique<Animate>(files, secondsPerFrame);
}

ActionPtr change(std::function<void(Node&)> edit) {
    return std::make_unique<Change>(std::move(edit));
}

ActionPtr place(Vec2 position) {
    return change([position](Node& node) { node.setPosition(position); });
}

ActionPtr show() {
    return change([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
    return change([](Node& node) { node.setVisible(false); });
}

ActionPtr removeSelf() {
    return change(&Node::removeFromParent);
}

ActionPtr call(std::function<void()> step) {
    return change([step = std::move(step)](Node& node) {
        if (!node.isRetired()) step();
    });
}

}  // namespace engine
