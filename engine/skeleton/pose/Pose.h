// Everything about a skeleton that an animation can change.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

// Relative to the parent bone. The rotation is in degrees, counter-clockwise.
struct BonePose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
};

constexpr int kNoPicture = -1;

struct SlotPose {
    float red = 1;
    float green = 1;
    float blue = 1;
    float alpha = 1;
    int picture = kNoPicture;  // an index into SlotData::pictures
};

enum class Property { X, Y, Rotation, ScaleX, ScaleY, Red, Green, Blue, Alpha };

constexpr bool belongsToBone(Property property) {
    return property < Property::Red;
}

struct Pose {
    std::vector<BonePose> bones;
    std::vector<SlotPose> slots;

    // `target` counts bones or slots, whichever has that property.
    float& at(int target, Property property) {
        switch (property) {
            case Property::X: return bones[target].position.x;
            case Property::Y: return bones[target].position.y;
            case Property::Rotation: return bones[target].rotation;
            case Property::ScaleX: return bones[target].scale.x;
            case Property::ScaleY: return bones[target].scale.y;
            case Property::Red: return slots[target].red;
            case Property::Green: return slots[target].green;
            case Property::Blue: return slots[target].blue;
            case Property::Alpha: break;
        }
        return slots[target].alpha;
    }
};

}  // namespace engine
