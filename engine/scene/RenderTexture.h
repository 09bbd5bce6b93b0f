// A sprite whose picture is a canvas that nodes can be drawn into. It starts transparent.
#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

class RenderTexture : public Sprite {
public:
    // A canvas of that many pixels, showing `space` units.
    RenderTexture(int width, int height, Size space) : space_(space) {
        setTexture(make<Texture>(width, height));
    }

    // Window-sized and placed over the window, so that a pixel lies over the point of the same coordinates.
    static RenderTexture* create();

    void clear(Color color = {0, 0, 0, 0});
    // Draws the node with its children at once, under its own transform and none of its parents'. A hidden
    // node draws nothing.
    void paint(Node& node, const Transform& transform = {});

    Image readImage() const { return renderer().readPixels(*getTexture()); }
    bool saveToFile(const std::string& path, PngFormat format) const {
        return savePng(readImage(), path, format);
    }

private:
    void beginDrawing();

    Size space_;
};

}  // namespace engine
