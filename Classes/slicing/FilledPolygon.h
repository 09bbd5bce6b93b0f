// A node that fills a simple polygon with a repeating picture. It is cut into triangles once, when its
// corners are set, and each corner takes its texture coordinate from where it stands: one picture width in
// the node's units is one repeat, across and up alike. Two pieces cut from one picture, each keeping the
// picture's frame, therefore show the two parts of it that they cover.
#pragma once

#include <vector>

#include "Classes/slicing/Triangulate.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace game {

class FilledPolygon : public engine::Node {
public:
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
    // The blend of the draw, from the picture's alpha: the picture's own colour in full (GL_ONE) over what
    // its alpha leaves of what lies beneath (GL_ONE_MINUS_SRC_ALPHA), as for a premultiplied picture.
    void updateBlendFunc();
    // Hands the node's colour and opacity to the draw, premultiplied as the renderer takes them. The engine's
    // node keeps its colour without telling anyone, so each draw takes it afresh.
    void updateColor();

    // The corners of all the triangles, three a triangle.
    const std::vector<engine::Vec2>& trianglePoints() const { return trianglePoints_; }

    // The box round the triangles.
    engine::Rect contentBox() const override;
    engine::NodeDescription describe() const override;

protected:
    // Hands the triangles to the renderer, once there are any.
    void draw(engine::Renderer& renderer, const engine::Transform& transform) override;
    void onDraw(engine::Renderer& renderer, const engine::Transform& transform);

private:
    engine::Ref<engine::Texture> texture_;
    engine::Ref<Triangulator> triangulator_;
    std::vector<engine::Vec2> trianglePoints_;
    std::vector<engine::Vec2> textureCoordinates_;
    std::vector<engine::Vertex> vertices_;
    engine::Blend blend_ = engine::Blend::kNormal;
    engine::Color drawColor_;
};

}  // namespace game
