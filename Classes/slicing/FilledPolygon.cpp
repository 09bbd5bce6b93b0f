#include "Classes/slicing/FilledPolygon.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Image.h"

namespace game {
namespace {

using engine::Vec2;

constexpr engine::Color kCutLine{74, 44, 79, 255};
// Corners this close to the frame's border lie on it.
constexpr float kOnBorder = 0.5f;

bool alongBorder(Vec2 a, Vec2 b, engine::Size frame) {
    const auto both = [](float u, float v, float line) {
        return std::abs(u - line) < kOnBorder && std::abs(v - line) < kOnBorder;
    };
    return both(a.x, b.x, 0) || both(a.x, b.x, frame.width) || both(a.y, b.y, 0) ||
           both(a.y, b.y, frame.height);
}

// What of the convex `shape` lies on the left of the line from a to b, or on it.
std::vector<Vec2> keepLeftOf(const std::vector<Vec2>& shape, Vec2 a, Vec2 b) {
    std::vector<Vec2> kept;
    for (std::size_t k = 0; k < shape.size(); ++k) {
        const Vec2 p = shape[k];
        const Vec2 q = shape[(k + 1) % shape.size()];
        const float sideOfP = cross(b - a, p - a);
        const float sideOfQ = cross(b - a, q - a);
        if (sideOfP >= 0) kept.push_back(p);
        if ((sideOfP >= 0) != (sideOfQ >= 0)) kept.push_back(p + (q - p) * (sideOfP / (sideOfP - sideOfQ)));
    }
    return kept;
}

// The band `depth` deep inside the convex, counter-clockwise `outline` along its edge from corner k, added
// as triangles.
void addBand(const std::vector<Vec2>& outline, std::size_t k, float depth, std::vector<Vec2>& triangles) {
    const Vec2 a = outline[k];
    const Vec2 b = outline[(k + 1) % outline.size()];
    const float length = distance(a, b);
    if (length <= 0) return;
    const Vec2 inward = Vec2{a.y - b.y, b.x - a.x} * (depth / length);
    std::vector<Vec2> band{a, b, b + inward, a + inward};
    for (std::size_t edge = 0; edge < outline.size() && band.size() >= 3; ++edge) {
        band = keepLeftOf(band, outline[edge], outline[(edge + 1) % outline.size()]);
    }
    for (std::size_t t = 1; t + 1 < band.size(); ++t)
        triangles.insert(triangles.end(), {band[0], band[t], band[t + 1]});
}

}  // namespace

bool FilledPolygon::initWithMember(const std::vector<engine::Vec2>& points, engine::Texture* texture) {
    return initWithMember(points, texture, engine::make<EarClipTriangulator>());
}

bool FilledPolygon::initWithMember(const std::vector<engine::Vec2>& points, engine::Texture* texture,
                                   Triangulator* triangulator) {
    if (!triangulator) return false;
    trianglePoints_.clear();
    textureCoordinates_.clear();
    texture_ = nullptr;
    triangulator_ = nullptr;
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
    outline_ = points;
    trianglePoints_ =
        triangulator_ ? triangulator_->triangulateVertices(points) : std::vector<engine::Vec2>{};
    textureCoordinates_.assign(trianglePoints_.size(), {});
    calculateCutFaces();
}

void FilledPolygon::setTexture(engine::Texture* texture) {
    if (texture == texture_) return;
    texture_ = texture;
    if (texture) texture->setRepeating();
    calculateTextureCoordinates();
    calculateCutFaces();
}

void FilledPolygon::setCutFace(engine::Texture* inside) {
    cutFace_ = inside;
    calculateCutFaces();
}

void FilledPolygon::calculateCutFaces() {
    cutFacePoints_.clear();
    cutLinePoints_.clear();
    if (!cutFace_ || !texture_ || outline_.size() < 3) return;
    const engine::Size frame = texture_->size();
    std::vector<Vec2> outline = outline_;
    if (Triangulate::Area(outline) < 0) std::ranges::reverse(outline);
    const float face = std::max(kLeastCutFace, kCutFaceDepth * frame.width);
    const float line = std::max(kLeastCutLine, kCutLineDepth * frame.width);
    for (std::size_t k = 0; k < outline.size(); ++k) {
        if (alongBorder(outline[k], outline[(k + 1) % outline.size()], frame)) continue;
        addBand(outline, k, face, cutFacePoints_);
        addBand(outline, k, line, cutLinePoints_);
    }
}

void FilledPolygon::setTriangulator(Triangulator* triangulator) {
    triangulator_ = triangulator;
}

void FilledPolygon::calculateTextureCoordinates() {
    textureCoordinates_.assign(trianglePoints_.size(), {});
    if (!texture_ || texture_->size().width <= 0) return;
    // The width on both axes: vegetables are square, and a picture repeats only with power-of-two sides.
    const float perUnit = 1 / texture_->size().width;
    for (std::size_t k = 0; k < trianglePoints_.size(); ++k) {
        const engine::Vec2 p = trianglePoints_[k] * perUnit;
        textureCoordinates_[k] = {p.x, 1 - p.y};
    }
}

engine::Rect FilledPolygon::contentBox() const {
    if (trianglePoints_.empty()) return {};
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
    if (trianglePoints_.size() < 3 || !texture_) return;
    const engine::Color colour = engine::premultiplied(getColor());
    vertices_.resize(trianglePoints_.size());
    for (std::size_t k = 0; k < trianglePoints_.size(); ++k) {
        vertices_[k] = {trianglePoints_[k], textureCoordinates_[k], colour};
    }
    renderer.drawTriangles(*texture_, transform, vertices_);
    if (!cutFace_) return;
    drawWith(renderer, transform, *cutFace_, cutFacePoints_, colour);
    const engine::Color tint = getColor();
    const auto times = [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a * b / 255); };
    drawWith(renderer, transform, *cutFace_, cutLinePoints_,
             engine::premultiplied(
                 {times(tint.r, kCutLine.r), times(tint.g, kCutLine.g), times(tint.b, kCutLine.b), tint.a}));
}

void FilledPolygon::drawWith(engine::Renderer& renderer, const engine::Transform& transform,
                             const engine::Texture& texture, const std::vector<Vec2>& points,
                             engine::Color colour) {
    if (points.empty()) return;
    // The same frame as the main picture: one frame width is one repeat.
    const float perUnit = 1 / texture_->size().width;
    vertices_.resize(points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        vertices_[k] = {points[k], {points[k].x * perUnit, 1 - points[k].y * perUnit}, colour};
    }
    renderer.drawTriangles(texture, transform, vertices_);
}

}  // namespace game
