// What a host reports of fingers and keys.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {

enum class TouchPhase { kBegan, kMoved, kEnded, kCancelled };

struct Touch {
    int finger = 0;
    // In the window's design units.
    Vec2 location;
    Vec2 previousLocation;
    // At the end of a touch: the host cancelled it, or the finger lifted while the layer could not hear it.
    // Whatever it held must be let go, but it is no tap.
    bool cancelled = false;
};

enum class Key { kOther = 0, kBack = 6 };

}  // namespace engine
