// Draws textured triangles with OpenGL ES 2.0. Neighbours in the drawing order that share a texture and a
// blend go out in one call. Colours are premultiplied by their alpha throughout.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace engine {

enum class Blend {
    kNormal,
    kAdditive,
    // Takes away as much as the picture's alpha.
    kErase,
    // Makes the whole quad transparent, whatever the picture holds.
    kClear,
    // No blending. The renderer chooses it by itself for an opaque picture.
    kReplace,
};

struct Vertex {
    Vec2 position;
    // (0, 0) is the top left of the picture and (1, 1) its bottom right.
    Vec2 uv;
    // Premultiplied: see `premultiplied`.
    Color color;
};

struct RenderTarget {
    // Null for the window.
    Texture* texture = nullptr;
    // In pixels. With none, whatever is drawn is thrown away.
    int width = 0;
    int height = 0;
    // The units that the target shows.
    Size space;
};

class Renderer {
public:
    // All drawing stands between these two; `end` carries it out. They do not nest.
    void begin(const RenderTarget& target);
    void end();

    void clear(Color color);
    // Shows `texels` of the picture, measured from its top left, in `box`. `tint` is not premultiplied.
    void drawPicture(const Texture& texture, const Transform& transform, Rect box, Rect texels, Color tint,
                     Blend blend = Blend::kNormal);
    // Three vertices a triangle.
    void drawTriangles(const Texture& texture, const Transform& transform, std::span<const Vertex> vertices,
                       Blend blend = Blend::kNormal);
    void fillRect(const Transform& transform, Rect box, Color color);

    Image readPixels(const Texture& target);
    // GL draw calls of the last begin and end.
    int drawCalls() const { return drawCalls_; }
    // Frees what lives in the GL context.
    void shutDown();

private:
    struct Batch {
        Ref<const Texture> texture;
        Blend blend;
        std::size_t vertexCount;
    };

    bool isDiscarding() const { return target_.width == 0; }
    Rect targetBox() const { return {0, 0, target_.space.width, target_.space.height}; }
    // Accounts for the last `count` vertices, which lie within `bounds`.
    void addToBatch(const Texture& texture, Blend blend, std::size_t count, Rect bounds);
    void dropQueued();
    void bindTarget();

    RenderTarget target_;
    std::optional<Color> clearColor_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    Ref<Texture> white_;
    unsigned program_ = 0;
    int drawCalls_ = 0;
};

Renderer& renderer();

}  // namespace engine
