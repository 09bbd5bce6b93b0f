// Where things stand on the screen: the design space's factors, and the wide-screen squeeze that every
// scene applies to its root layer and its full-screen backgrounds.
#pragma once

#include "Classes/app/Globals.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

namespace game {

// The engine stretches the 1024 x 768 design space over the window, so a design unit is a window unit.
inline constexpr float POSX = 1;
inline constexpr float POSY = 1;
inline constexpr float UniformScale = (POSX + POSY) / 2;

// A design position in window units: `at(512, 730)` is (512 * POSX, 730 * POSY).
constexpr engine::Vec2 at(float x, float y) {
    return {x * POSX, y * POSY};
}
constexpr engine::Vec2 at(engine::Vec2 design) {
    return at(design.x, design.y);
}

// Scales a node for the window, as sprites on a layer are.
inline void scaleForWindow(engine::Node& node) {
    node.setScale(POSX, POSY);
}

// The wide layout squeezes a scene's root layer and stretches its full-screen backgrounds back over the
// window, bringing the buttons that `I5_Width` moved outward into view.
struct WideSqueeze {
    float layer = 0.8f;
    float background = 1.3f;
};
inline constexpr WideSqueeze kWideSqueeze{};

}  // namespace game
