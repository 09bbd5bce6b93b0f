/*
 * Scales window points to design units and queues touches between one drain and the next. Press,
 * move and release record changes against the list of pointers that are down, so a report from a
 * pointer missing there queues nothing. Drain empties the queue but leaves that list, so a held
 * finger keeps its number across frames.
 */
#include "engine/platform/Pointers.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

Vec2 toDesignUnits(Vec2 windowPoint, Size windowSize) {
    if (windowSize.width <= 0 || windowSize.height <= 0) return kWindowCentre;
    const float x = std::clamp(windowPoint.x / windowSize.width, 0.f, 1.f);
    // Flips y: in an 800 x 600 window, (200, 150) gives the fractions 0.25 and 0.75, which is
    // (256, 576).
    const float y = std::clamp(1 - windowPoint.y / windowSize.height, 0.f, 1.f);
    return {x * kWindowSize.width, y * kWindowSize.height};
}

std::vector<TouchQueue::Down>::iterator TouchQueue::find(Pointer pointer) {
    return std::ranges::find(down_, pointer, &Down::pointer);
}

bool TouchQueue::isDown(Pointer pointer) const {
    return std::ranges::find(down_, pointer, &Down::pointer) != down_.end();
}

void TouchQueue::press(Pointer pointer, Vec2 location) {
    if (isDown(pointer) || (!multiTouch_ && !down_.empty())) return;
    // The lowest number that no finger holds, so that a lone finger is always 0.
    int finger = 0;
    while (std::ranges::find(down_, finger, &Down::finger) != down_.end()) ++finger;
    down_.push_back({pointer, finger, location});
    queued_.push_back({TouchPhase::kBegan, finger, location});
}

void TouchQueue::move(Pointer pointer, Vec2 location) {
    const auto held = find(pointer);
    if (held == down_.end() || held->location == location) return;
    held->location = location;
    // Only the finger's latest event may absorb the move. After a lift and a new press that event
    // is a press, so the move is queued behind it.
    const auto last = std::ranges::find(queued_.rbegin(), queued_.rend(), held->finger, &Event::finger);
    if (last != queued_.rend() && last->phase == TouchPhase::kMoved) {
        last->location = location;
    } else {
        queued_.push_back({TouchPhase::kMoved, held->finger, location});
    }
}

void TouchQueue::release(Pointer pointer, Vec2 location) {
    end(pointer, location, TouchPhase::kEnded);
}

void TouchQueue::end(Pointer pointer, Vec2 location, TouchPhase phase) {
    const auto held = find(pointer);
    if (held == down_.end()) return;
    // Queued before the erase, which invalidates `held`.
    queued_.push_back({phase, held->finger, location});
    down_.erase(held);
}

void TouchQueue::cancelAll() {
    while (!down_.empty()) end(down_.front().pointer, down_.front().location, TouchPhase::kCancelled);
}

void TouchQueue::drain(const std::function<void(const Event&)>& sink) {
    // The sink may report more; those wait for the next frame.
    const std::vector<Event> events = std::exchange(queued_, {});
    for (const Event& event : events) sink(event);
}

}  // namespace engine
