// Cuts a simple polygon into triangles by clipping ears, for the textured polygons of the slicing board.
// Single precision throughout; a polygon may run either way round, and its triangles come out
// counter-clockwise.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace game {

// A corner of a contour.
class Vector2d {
public:
    Vector2d() = default;
    Vector2d(float x, float y) : x_(x), y_(y) {}
    float GetX() const { return x_; }
    float GetY() const { return y_; }
    void Set(float x, float y) {
        x_ = x;
        y_ = y;
    }

private:
    float x_ = 0;
    float y_ = 0;
};

struct Triangulate {
    // Positive for a counter-clockwise contour.
    static float Area(const std::vector<Vector2d>& contour);
    // Points on the edges count as inside.
    static bool InsideTriangle(float Ax, float Ay, float Bx, float By, float Cx, float Cy, float Px,
                               float Py);
    // Whether the corner at V[v] is an ear that can be cut off: convex, and holding no other remaining point.
    static bool Snip(const std::vector<Vector2d>& contour, int u, int v, int w, int n,
                     const std::vector<int>& V);
    // Appends three corners a triangle. False when there are fewer than three points or the polygon is not
    // simple; the triangles found until then stay in `result`.
    static bool Process(const std::vector<Vector2d>& contour, std::vector<Vector2d>& result);
};

// Turns a polygon into a list of triangles, three corners each.
class Triangulator : public engine::RefCounted {
public:
    virtual std::vector<engine::Vec2> triangulateVertices(const std::vector<engine::Vec2>& points) {
        (void)points;
        return {};
    }
};

class EarClipTriangulator : public Triangulator {
public:
    // What the ear clipping found, even for a polygon that it could not finish.
    std::vector<engine::Vec2> triangulateVertices(const std::vector<engine::Vec2>& points) override;
};

}  // namespace game
