/*
 * Collects drawing on the CPU between `begin` and `end`, then sends it to GL in one go. Each draw
 * call transforms its vertices into the target's units, leaves out what cannot show and extends
 * the last batch or starts another. Along the way the renderer records which part of a texture
 * target has been drawn on, its ink, and later uses that to trim quads that show the texture. It
 * also adds up the covered area, from which `end` works out the coverage.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/render/Program.h"

namespace engine {
namespace {

void useBlend(Blend blend) {
    if (blend == Blend::kReplace) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    switch (blend) {
        // Adds colour but leaves the target's alpha as it was.
        case Blend::kAdditive: return glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        case Blend::kErase: return glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::kClear: return glBlendFunc(GL_ZERO, GL_ZERO);
        // The source factor is one because colours already carry their alpha. Over 200, a
        // premultiplied 100 at alpha 128 gives about 100 + 200 * 127 / 255 = 200.
        default: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

// Without area when the two do not overlap.
Rect overlap(const Rect& a, const Rect& b) {
    return Rect::between({std::max(a.x, b.x), std::max(a.y, b.y)},
                         {std::min(a.right(), b.right()), std::min(a.top(), b.top())});
}

bool hasArea(const Rect& box) {
    return box.width > 0 && box.height > 0;
}

float areaOf(const Rect& box) {
    return box.width * box.height;
}

// Of the part of a shape of `area` within `bounds` that lies within `seen`, assuming it is spread evenly.
float seenArea(float area, const Rect& bounds, const Rect& seen) {
    // A shape of area 50 in bounds of 100, of which 25 are seen, counts as 50 * 25 / 100 = 12.5.
    return areaOf(bounds) > 0 ? area * areaOf(seen) / areaOf(bounds) : 0;
}

Rect enclosing(const Rect& a, const Rect& b) {
    return Rect::between({std::min(a.x, b.x), std::min(a.y, b.y)},
                         {std::max(a.right(), b.right()), std::max(a.top(), b.top())});
}

}  // namespace

Renderer& renderer() {
    static Renderer instance;
    return instance;
}

// Without a later `clear`, the target keeps what it held and the new drawing goes on top.
void Renderer::begin(const RenderTarget& target) {
    target_ = target;
    clearColor_.reset();
}

void Renderer::clear(Color color) {
    // Whatever was queued before would be wiped, so it is never sent. That is also why `end` can
    // clear first and draw all batches afterwards.
    dropQueued();
    clearColor_ = premultiplied(color);
    if (Texture* texture = target_.texture) {
        texture->ink_ = color.a ? Rect{0, 0, texture->size_.width, texture->size_.height} : Rect{};
    }
}

void Renderer::dropQueued() {
    vertices_.clear();
    batches_.clear();
    queued_ = {};
}

void Renderer::drawPicture(const Texture& texture, const Transform& transform, Rect box, Rect texels,
                           Color tint, Blend blend) {
    if (isDiscarding() || !transform.invertible()) return;
    // Trims the quad to the texels that hold ink, which saves covered pixels. `kClear` is left out
    // since it wipes the whole quad, empty texels included.
    if (blend != Blend::kClear) {
        const Rect ink = overlap(texels, texture.ink());
        if (tint.a == 0 || !hasArea(ink)) return;
        const Vec2 unit{box.width / texels.width, box.height / texels.height};
        // Texel rows run down while y runs up. With a 100 x 100 box showing 50 x 50 texels, ink in
        // the top 20 rows gives y = (50 - 20) * 2 = 60 and height 40.
        box = {box.x + (ink.x - texels.x) * unit.x, box.y + (texels.top() - ink.top()) * unit.y,
               ink.width * unit.x, ink.height * unit.y};
        texels = ink;
    }
    const Rect bounds = transform(box);
    const Rect seen = overlap(bounds, targetBox());
    if (!hasArea(seen)) return;

    if (blend == Blend::kNormal && tint.a == 255 && texture.isOpaque()) {
        blend = Blend::kReplace;
        // A turned quad may fill less than its bounds, so only an upright one proves that the
        // whole target is covered.
        const bool upright = transform.xAxis.y == 0 && transform.yAxis.x == 0;
        if (upright && seen == targetBox()) {
            // Nothing before it shows, not even the clear.
            dropQueued();
            clearColor_.reset();
        }
    }
    const Color color = premultiplied(tint);
    const auto corner = [&](float x, float y, float u, float v) {
        return Vertex{transform(Vec2{x, y}), {u / texture.size().width, v / texture.size().height}, color};
    };
    const Vertex bottomLeft = corner(box.x, box.y, texels.x, texels.top());
    const Vertex bottomRight = corner(box.right(), box.y, texels.right(), texels.top());
    const Vertex topLeft = corner(box.x, box.top(), texels.x, texels.y);
    const Vertex topRight = corner(box.right(), box.top(), texels.right(), texels.y);
    vertices_.insert(vertices_.end(), {bottomLeft, bottomRight, topLeft, topLeft, bottomRight, topRight});
    // The determinant of the transform scales the area: doubling both axes makes a 10 x 10 box
    // count 400.
    const float area = std::abs(cross(transform.xAxis, transform.yAxis)) * areaOf(box);
    addToBatch(texture, blend, 6, seen, seenArea(area, bounds, seen));
}

void Renderer::drawTriangles(const Texture& texture, const Transform& transform,
                             std::span<const Vertex> vertices, Blend blend) {
    if (isDiscarding() || vertices.empty() || !transform.invertible()) return;
    // Marks where this call's vertices start, so that they can be taken back if none of them
    // shows.
    const std::size_t first = vertices_.size();
    Vec2 low = transform(vertices.front().position);
    Vec2 high = low;
    for (Vertex vertex : vertices) {
        vertex.position = transform(vertex.position);
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
        vertices_.push_back(vertex);
    }
    const Rect bounds = Rect::between(low, high);
    const Rect seen = overlap(bounds, targetBox());
    if (!hasArea(seen)) return vertices_.resize(first);
    float area = 0;
    for (std::size_t k = first; k + 2 < vertices_.size(); k += 3) {
        const Vec2 a = vertices_[k].position;
        area += std::abs(cross(vertices_[k + 1].position - a, vertices_[k + 2].position - a)) / 2;
    }
    addToBatch(texture, blend, vertices.size(), seen, seenArea(area, bounds, seen));
}

void Renderer::fillRect(const Transform& transform, Rect box, Color color) {
    // Made on first use and then shared, so fills in a row with the same blend join one batch
    // whatever their colours, which travel as the tint.
    if (!white_) white_ = new Texture(Image(1, 1, Color{}));
    drawPicture(*white_, transform, box, {0, 0, 1, 1}, color);
}

void Renderer::addToBatch(const Texture& texture, Blend blend, std::size_t count, Rect bounds, float area) {
    texture.settle();
    // Only the last batch can grow, because joining an earlier one would change the drawing order.
    // Textures A, A, B, A make three batches.
    if (batches_.empty() || batches_.back().texture != &texture || batches_.back().blend != blend) {
        batches_.push_back({&texture, blend, 0});
    }
    batches_.back().vertexCount += count;
    batches_.back().area += area;
    (blend == Blend::kReplace ? queued_.opaque : queued_.blended) += area;

    Texture* canvas = target_.texture;
    // Erasing adds no ink. The recorded box does not shrink either, so it may be larger than what
    // is left.
    if (!canvas || blend == Blend::kErase || blend == Blend::kClear) return;
    const Size size = canvas->size_;
    // From the target's units, with y up, to texels, with rows down: y = 0 maps to the texture's
    // height and the top of the space to 0.
    const Transform toTexels{
        {size.width / target_.space.width, 0}, {0, -size.height / target_.space.height}, {0, size.height}};
    const Rect drawn = toTexels(bounds);
    // Rounds outwards with a margin of at least one texel, since `drawPicture` cuts off whatever
    // lies outside the ink. From x = 10.5 and width 4.2 it takes 9 to 17, then clips to the
    // texture.
    const Rect ink = overlap({std::floor(drawn.x) - 1, std::floor(drawn.y) - 1, std::ceil(drawn.width) + 3,
                              std::ceil(drawn.height) + 3},
                             {0, 0, size.width, size.height});
    // An empty ink box is replaced, not enclosed, or its corner would stretch the result.
    canvas->ink_ = hasArea(canvas->ink_) ? enclosing(canvas->ink_, ink) : ink;
}

void Renderer::bindTarget() {
    if (!program_) program_ = makeTriangleProgram();
    glUseProgram(program_);
    glBindFramebuffer(GL_FRAMEBUFFER, target_.texture ? target_.texture->framebuffer_ : 0);
    // `useVertices` passes plain memory addresses, which GL would read as offsets if a buffer were
    // bound.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glViewport(0, 0, target_.width, target_.height);
    // A texture's first row is the top of its picture, so it is drawn into upside down.
    const float up = target_.texture ? -1 : 1;
    // For the window, y = 0 goes to -1 and the top to 1; for a texture these two change places.
    glUniform4f(glGetUniformLocation(program_, "view"), 2 / target_.space.width,
                2 * up / target_.space.height, -1, -up);
}

void Renderer::end() {
    drawCalls_ = 0;
    const float targetArea = areaOf(targetBox());
    coverage_ =
        targetArea > 0 ? Coverage{queued_.blended / targetArea, queued_.opaque / targetArea} : Coverage{};
    if (isDiscarding()) return;
    if (submitObserver_) submitObserver_(target_);
    bindTarget();
    if (const auto color = clearColor_) {
        glClearColor(color->r / 255.f, color->g / 255.f, color->b / 255.f, color->a / 255.f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // `useVertices` reads the first vertex, so a frame that only clears must not reach it.
    if (!vertices_.empty()) useVertices(vertices_);
    calls_.clear();
    // Batches lie one after another in `vertices_`: counts of 6, 12 and 6 start at 0, 6 and 18.
    GLint first = 0;
    for (const Batch& batch : batches_) {
        if (submitObserver_) calls_.push_back({batch.texture->file(), batch.blend, batch.area / targetArea});
        glBindTexture(GL_TEXTURE_2D, batch.texture->name_);
        useBlend(batch.blend);
        glDrawArrays(GL_TRIANGLES, first, static_cast<GLsizei>(batch.vertexCount));
        first += static_cast<GLint>(batch.vertexCount);
        ++drawCalls_;
    }
    // Must follow the draw calls, which read `vertices_` in place and need the batches' textures.
    dropQueued();
}

void Renderer::finish() {
    glFinish();
}

// Needs no flipping, because textures are drawn upside down and GL's first row is thus the
// picture's top. The colours stay premultiplied, and the target's framebuffer stays bound until
// the next `end` binds its own.
Image Renderer::readPixels(const Texture& target) {
    Image image(static_cast<int>(target.size_.width), static_cast<int>(target.size_.height));
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer_);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

// The context must still be current. The program is deleted before the reset forgets its name;
// with that back at 0, the next `end` that draws builds a new one.
void Renderer::shutDown() {
    if (program_) glDeleteProgram(program_);
    auto observer = std::move(submitObserver_);
    *this = {};
    submitObserver_ = std::move(observer);
}

}  // namespace engine
