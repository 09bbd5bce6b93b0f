// A node that fills a simple polygon with a repeating picture. It is cut into triangles once, when its
// corners are set, and each corner takes its texture coordinate from where it stands: one picture width in
// the node's units is one repeat, across and up alike. Two pieces cut from one picture, each keeping the
// picture's frame, therefore show the two parts of it that they cover. A cut face is a second picture of the
// same frame, the inside: it shows in a band along every edge that does not lie on the frame's border (the
// edges that a cut made), under a plum line at the edge itself.
#pragma once

#include <vector>

#include "Classes/slicing/Triangulate.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace game {

class FilledPolygon : public engine::Node {
public:
    // How deep a cut face shows, and its line, as parts of the frame's width; at least so many units.
    static constexpr float kCutFaceDepth = 0.065f;
    static constexpr float kCutLineDepth = 0.012f;
    static constexpr float kLeastCutFace = 4;
    static constexpr float kLeastCutLine = 2;

    // With the ear-clipping triangulator unless another is given. False when there is no triangulator.
    bool initWithMember(const std::vector<engine::Vec2>& points, engine::Texture* texture);
    bool initWithMember(const std::vector<engine::Vec2>& points, engine::Texture* texture,
                        Triangulator* triangulator);

    static FilledPolygon* filledPolygon(const std::vector<engine::Vec2>& points, engine::Texture* texture);

    // Triangulates anew. The texture coordinates follow with the next setTexture.
    void setPoints(const std::vector<engine::Vec2>& points);
    // Makes the picture repeat and maps the corners onto it; the same texture again changes nothing.
    void setTexture(engine::Texture* texture);
    engine::Texture* getTexture() const { return texture_; }
    void setTriangulator(Triangulator* triangulator);
    Triangulator* getTriangulator() const { return triangulator_; }
    void calculateTextureCoordinates();
    // The inside that a cut bares; none by default.
    void setCutFace(engine::Texture* inside);
    engine::Texture* getCutFace() const { return cutFace_; }

    // The corners of all the triangles, three a triangle, and one texture coordinate each.
    const std::vector<engine::Vec2>& trianglePoints() const { return trianglePoints_; }
    const std::vector<engine::Vec2>& textureCoordinates() const { return textureCoordinates_; }
    // The triangles of the cut faces' band, and of their line, three corners a triangle.
    const std::vector<engine::Vec2>& cutFacePoints() const { return cutFacePoints_; }
    const std::vector<engine::Vec2>& cutLinePoints() const { return cutLinePoints_; }

    // The box round the triangles.
    engine::Rect contentBox() const override;
    engine::NodeDescription describe() const override;

protected:
    void draw(engine::Renderer& renderer, const engine::Transform& transform) override;

private:
    void calculateCutFaces();
    void drawWith(engine::Renderer& renderer, const engine::Transform& transform,
                  const engine::Texture& texture, const std::vector<engine::Vec2>& points,
                  engine::Color colour);

    engine::Ref<engine::Texture> texture_;
    engine::Ref<engine::Texture> cutFace_;
    std::vector<engine::Vec2> outline_;
    std::vector<engine::Vec2> cutFacePoints_;
    std::vector<engine::Vec2> cutLinePoints_;
    engine::Ref<Triangulator> triangulator_;
    std::vector<engine::Vec2> trianglePoints_;
    std::vector<engine::Vec2> textureCoordinates_;
    std::vector<engine::Vertex> vertices_;
};

}  // namespace game
