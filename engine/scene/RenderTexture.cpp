/*
 * Opens a pass on the sprite's own texture, draws into it and closes it again, once for each clear
 * or paint. The pass is given space_ as well as the pixel size, so drawing is measured in units,
 * not pixels.
 */
#include "engine/scene/RenderTexture.h"

namespace engine {

RenderTexture* RenderTexture::create() {
    auto* canvas = make<RenderTexture>(static_cast<int>(kWindowSize.width),
                                       static_cast<int>(kWindowSize.height), kWindowSize);
    canvas->setPosition(kWindowCentre);
    return canvas;
}

void RenderTexture::beginDrawing() {
    const Size size = getTexture()->size();
    renderer().begin({getTexture(), static_cast<int>(size.width), static_cast<int>(size.height), space_});
}

void RenderTexture::clear(Color color) {
    beginDrawing();
    renderer().clear(color);
    renderer().end();
}

void RenderTexture::paint(Node& node, const Transform& transform) {
    beginDrawing();
    node.render(renderer(), transform);
    renderer().end();
}

}  // namespace engine
