// A picture that the child rubs away to uncover what lies beneath: a window-sized canvas over the scene's
// layer holds a frozen copy of some of its nodes, and a brush drawn into it clears the canvas wherever the
// tool passes. The copy lies exactly over the live nodes, whatever the scene's squeeze or banner scale.
//
//     cover = RubAwayCover(*this, "brush.png", kCanvasZ, kBrushZ);
//     cover.bake({gravy});              // the gravy as it stands now, over the sauce that is shown beneath
//     cover.rub(Touch_Location - kBowlFromFinger);
#pragma once

#include <initializer_list>
#include <span>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
class RenderTexture;
class Sprite;
}  // namespace engine

namespace game {

class RubAwayCover {
public:
    static constexpr int kCanvasTag = 1;

    RubAwayCover() = default;
    // Adds the canvas, transparent, and the brush, parked and unseen at `brushZ` (below the background),
    // to `layer`, a scene's root layer whose space is the window's.
    RubAwayCover(engine::Node& layer, const std::string& brushFile, int canvasZ, int brushZ);

    // Clears the canvas and copies the nodes into it in this order, each as it stands in the layer now
    // (its opacity too); a hidden node copies nothing. What is rubbed away before is lost.
    void bake(std::span<engine::Node* const> nodes);
    void bake(std::initializer_list<engine::Node*> nodes) { bake(std::span(nodes.begin(), nodes.size())); }
    // Adds one more node to the copy, over what is there.
    void add(engine::Node& node);
    void clear();
    // Clears the canvas under the brush's quad, turned as the brush is now, centred on `point`.
    void rub(engine::Vec2 point);
    // The brush waits out of sight between rubs.
    void parkBrush();

    engine::RenderTexture* canvas() const { return canvas_; }
    engine::Sprite* brush() const { return brush_; }

private:
    engine::RenderTexture* canvas_ = nullptr;
    engine::Sprite* brush_ = nullptr;
};

}  // namespace game
