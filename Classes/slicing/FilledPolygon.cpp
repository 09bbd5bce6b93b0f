/*
 * Draws a polygon filled with a picture. A Triangulator turns the outline into a flat list of
 * triangle corners, calculateTextureCoordinates() derives a picture coordinate for each corner,
 * and onDraw() joins the two with the node's colour and passes them to the renderer.
 * trianglePoints_ and textureCoordinates_ are read with the same index, so their lengths have to
 * stay equal.
 */
#include "Classes/slicing/FilledPolygon.h"

#include <algorithm>

#include "engine/render/Image.h"

namespace game {

bool FilledPolygon::initWithMember(const std::vector<engine::Vec2>& points, engine::Texture* texture) {
    return initWithMember(points, texture, engine::make<EarClipTriangulator>());
}

bool FilledPolygon::initWithMember(const std::vector<engine::Vec2>& points, engine::Texture* texture,
                                   Triangulator* triangulator) {
    if (!triangulator) return false;
    trianglePoints_.clear();
    textureCoordinates_.clear();
    // Cleared so that setTexture() does not return early when the same picture is given again,
    // which would leave the coordinates at the zeros written by setPoints().
    texture_ = nullptr;
    triangulator_ = nullptr;
    // The order matters: setPoints() yields no triangles without a triangulator, and setTexture()
    // computes coordinates from the points already set.
    setTriangulator(triangulator);
    setPoints(points);
    setTexture(texture);
    return true;
}

FilledPolygon* FilledPolygon::filledPolygon(const std::vector<engine::Vec2>& points,
                                            engine::Texture* texture) {
    auto* polygon = engine::make<FilledPolygon>();
    polygon->initWithMember(points, texture);
    return polygon;
}

void FilledPolygon::setPoints(const std::vector<engine::Vec2>& points) {
    trianglePoints_ =
        triangulator_ ? triangulator_->triangulateVertices(points) : std::vector<engine::Vec2>{};
    // Settles only the length; the values come from calculateTextureCoordinates(), which
    // initWithMember() reaches through setTexture().
    textureCoordinates_.assign(trianglePoints_.size(), {});
}

void FilledPolygon::setTexture(engine::Texture* texture) {
    if (texture == texture_) return;
    texture_ = texture;
    if (texture) texture->setRepeating();
    updateBlendFunc();
    calculateTextureCoordinates();
}

void FilledPolygon::updateBlendFunc() {
    // Every picture the engine holds is premultiplied by its alpha, and that is the blend the renderer's
    // normal one is made for. A picture with its alpha apart would want GL_SRC_ALPHA for a source, but the
    // engine keeps none such; without a picture nothing is drawn.
    blend_ = engine::Blend::kNormal;
}

void FilledPolygon::updateColor() {
    drawColor_ = engine::premultiplied(getColor());
}

void FilledPolygon::setTriangulator(Triangulator* triangulator) {
    triangulator_ = triangulator;
}

void FilledPolygon::calculateTextureCoordinates() {
    textureCoordinates_.assign(trianglePoints_.size(), {});
    // Without a picture, or with one of no width, the coordinates stay zero and the division below
    // is avoided.
    if (!texture_ || texture_->size().width <= 0) return;
    // The width on both axes: vegetables are square, and a picture repeats only with power-of-two sides.
    const float perUnit = 1 / texture_->size().width;
    for (std::size_t k = 0; k < trianglePoints_.size(); ++k) {
        const engine::Vec2 p = trianglePoints_[k] * perUnit;
        // Turns y over. With a picture 256 wide, the point (64, 64) becomes (0.25, 0.75); a point
        // at x = -64 gives -0.25, which relies on the repeat set in setTexture().
        textureCoordinates_[k] = {p.x, 1 - p.y};
    }
}

engine::Rect FilledPolygon::contentBox() const {
    if (trianglePoints_.empty()) return {};
    // Starts from a real corner instead of zero, so a polygon lying away from the origin still
    // gets a tight box.
    engine::Vec2 low = trianglePoints_.front();
    engine::Vec2 high = low;
    for (engine::Vec2 p : trianglePoints_) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return engine::Rect::between(low, high);
}

engine::NodeDescription FilledPolygon::describe() const {
    return {.kind = engine::NodeDescription::Kind::kSprite, .file = texture_ ? texture_->file() : ""};
}

void FilledPolygon::draw(engine::Renderer& renderer, const engine::Transform& transform) {
    // Fewer than three corners make no triangle, and onDraw() dereferences texture_ without a
    // check of its own.
    if (trianglePoints_.size() < 3 || !texture_) return;
    onDraw(renderer, transform);
}

void FilledPolygon::onDraw(engine::Renderer& renderer, const engine::Transform& transform) {
    updateColor();
    // The buffer is a member, so its memory is reused from frame to frame while the number of
    // corners stays the same.
    vertices_.resize(trianglePoints_.size());
    for (std::size_t k = 0; k < trianglePoints_.size(); ++k) {
        vertices_[k] = {trianglePoints_[k], textureCoordinates_[k], drawColor_};
    }
    renderer.drawTriangles(*texture_, transform, vertices_, blend_);
}

}  // namespace game
