// Turns what a window reports of its mouse and fingers into the engine's touches: design units, points kept
// inside the window, small finger numbers, and no more than one move a finger between two frames.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/input/Touch.h"

namespace engine {

// A point of a window of `windowSize` (origin at the top left, y down) in the stretched 1024 x 768 design
// space (origin at the lower left), kept inside it. The two axes scale independently: no letterbox.
Vec2 toDesignUnits(Vec2 windowPoint, Size windowSize);

// The touches of one frame, as they wait to be delivered.
class TouchQueue {
public:
    // A mouse, a touch screen or any other source, and one of its fingers.
    using Pointer = std::pair<std::int64_t, std::int64_t>;

    struct Event {
        TouchPhase phase = TouchPhase::kBegan;
        int finger = 0;
        Vec2 location;
    };

    // With multi-touch off, a pointer that comes down while another is down is ignored until it lifts.
    void setMultiTouch(bool enabled) { multiTouch_ = enabled; }

    // Locations are in design units. Reports of a pointer that is not down are ignored, and so is a second
    // press of one that is.
    void press(Pointer pointer, Vec2 location);
    void move(Pointer pointer, Vec2 location);
    void release(Pointer pointer, Vec2 location);
    // Ends every touch that is down as cancelled, where it last was: the window lost the fingers.
    void cancelAll();

    // Hands over the events in the order that they happened, each finger's moves since its last press or
    // lift merged into one at the latest place, and forgets them.
    void drain(const std::function<void(const Event&)>& sink);
    bool isDown(Pointer pointer) const;

private:
    struct Down {
        Pointer pointer;
        int finger = 0;
        Vec2 location;
    };

    std::vector<Down>::iterator find(Pointer pointer);
    void end(Pointer pointer, Vec2 location, TouchPhase phase);

    std::vector<Down> down_;
    std::vector<Event> queued_;
    bool multiTouch_ = true;
};

}  // namespace engine
