// Draws textured triangles with OpenGL ES 2.0. Neighbours in the drawing order that share a texture and a
// blend go out in one call. Colours are premultiplied by their alpha throughout.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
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
    // Waits until GL has drawn all that `end` handed it.
    void finish();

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
    // How much the last begin and end covered, in targets full: with blending, and without. Software GL pays
    // for every pixel covered, and more for a blended one.
    struct Coverage {
        double blended = 0;
        double opaque = 0;
    };
    Coverage coverage() const { return coverage_; }
    // The draw calls of the last begin and end, in order, with the targets full that each covered: kept while
    // a submit observer listens.
    struct Call {
        std::string file;
        Blend blend = Blend::kNormal;
        double covered = 0;
    };
    const std::vector<Call>& calls() const { return calls_; }
    // Hears each `end` just before it hands the queued work to GL, so that a frame's own work can be timed
    // apart from its pixels. Kept across shutDown.
    void setSubmitObserver(std::function<void(const RenderTarget&)> observer) {
        submitObserver_ = std::move(observer);
    }
    // Frees what lives in the GL context.
    void shutDown();

private:
    struct Batch {
        Ref<const Texture> texture;
        Blend blend;
        std::size_t vertexCount;
        float area = 0;
    };

    bool isDiscarding() const { return target_.width == 0; }
    Rect targetBox() const { return {0, 0, target_.space.width, target_.space.height}; }
    // Accounts for the last `count` vertices, which lie within `bounds` and cover `area` of the target.
    void addToBatch(const Texture& texture, Blend blend, std::size_t count, Rect bounds, float area);
    void dropQueued();
    void bindTarget();

    RenderTarget target_;
    std::optional<Color> clearColor_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    Ref<Texture> white_;
    unsigned program_ = 0;
    int drawCalls_ = 0;
    Coverage queued_;
    Coverage coverage_;
    std::vector<Call> calls_;
    std::function<void(const RenderTarget&)> submitObserver_;
};

Renderer& renderer();

}  // namespace engine
