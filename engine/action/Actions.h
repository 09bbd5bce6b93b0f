// The ready-made actions, written to be read aloud:
//     tool->runAction(sequence(delay(0.5f), easeBackOut(moveTo(0.45f, home)), call([this] { done(); })));
// An action reads its starting values when its turn comes, and ends exactly on its target.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"

namespace engine {

ActionPtr delay(float seconds);

// Moves and jumps add to whatever else moves the node meanwhile.
ActionPtr moveTo(float seconds, Vec2 position);
ActionPtr moveBy(float seconds, Vec2 offset);
ActionPtr jumpBy(float seconds, Vec2 offset, float height, int jumps);

ActionPtr scaleTo(float seconds, float scale);
ActionPtr scaleTo(float seconds, float scaleX, float scaleY);
ActionPtr skewTo(float seconds, float degreesX, float degreesY);
// Turns the short way round. Degrees count clockwise.
ActionPtr rotateTo(float seconds, float degrees);
ActionPtr rotateBy(float seconds, float degrees);

ActionPtr fadeTo(float seconds, int opacity);
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);

// For a ProgressTimer.
ActionPtr progressFromTo(float seconds, float from, float to);
// For a Sprite: shows the pictures in turn and leaves the last one.
ActionPtr animate(const std::vector<std::string>& files, float secondsPerFrame);

// These take no time.
ActionPtr place(Vec2 position);
ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();
// Changes the node that runs it.
ActionPtr change(std::function<void(Node&)> edit);
// A step of the game. It is skipped once the node has been retired.
ActionPtr call(std::function<void()> step);

// One after the other.
ActionPtr sequence(std::vector<ActionPtr> steps);
// All at once, for as long as the longest takes.
ActionPtr spawn(std::vector<ActionPtr> parts);

template <typename... Rest>
std::vector<ActionPtr> actionList(Rest... actions) {
    std::vector<ActionPtr> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}
template <typename... Rest>
ActionPtr sequence(ActionPtr first, Rest... rest) {
    return sequence(actionList(std::move(first), std::move(rest)...));
}
template <typename... Rest>
ActionPtr spawn(ActionPtr first, Rest... rest) {
    return spawn(actionList(std::move(first), std::move(rest)...));
}

constexpr std::uint32_t kEndless = 4294967295;

ActionPtr repeat(std::uint32_t times, ActionPtr action);
// Repeats the steps in sequence for the rest of the node's life. It can be the last step of a sequence.
template <typename... Rest>
ActionPtr forever(ActionPtr first, Rest... rest) {
    return repeat(kEndless, sequence(std::move(first), std::move(rest)...));
}

ActionPtr easeOut(ActionPtr action, float rate);
ActionPtr easeInOut(ActionPtr action, float rate);
ActionPtr easeBackIn(ActionPtr action);
ActionPtr easeBackOut(ActionPtr action);
ActionPtr easeBackInOut(ActionPtr action);
ActionPtr easeBounceInOut(ActionPtr action);

}  // namespace engine
