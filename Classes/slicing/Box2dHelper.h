// The geometry that a cut stands on: putting the loose corners of one side of a cut into polygon order,
// deciding whether such a polygon can become a body, and making the body of a piece. Points are Box2D
// vectors in metres, in the local space of the body being cut.
#pragma once

#include <box2d/box2d.h>

#include <vector>

namespace game {

// The ordering of the points of a cut: 1 when a lies right of b, -1 when left of it, 0 at the same x; y is
// not looked at. Both point to a b2Vec2.
int comparator(const void* a, const void* b);

class Box2dHelper {
public:
    // The fewest and the most corners that a piece may have; Box2D takes no more than 8.
    static constexpr int kMinCorners = 3;
    static constexpr int kMaxCorners = b2_maxPolygonVertices;
    // A piece needs more area than this, in square metres.
    static constexpr float kMinArea = 0.0001f;

    // Sorts `vertices` in place by x, and answers with the same points counter-clockwise: from the leftmost
    // along the lower chain to the rightmost and back along the upper chain. A point on the line from the
    // leftmost to the rightmost joins the upper chain. Needs at least two points.
    static std::vector<b2Vec2> arrangeVertices(std::vector<b2Vec2>& vertices);

    // 3 to 8 corners, counter-clockwise, no edge of zero length, more than kMinArea of area, convex, and a
    // shape that Box2D keeps whole: it welds corners closer than half its linear slop and aborts when fewer
    // than three remain, and it aborts on a body whose turning inertia about its centre comes out as none.
    static bool areVerticesAcceptable(const std::vector<b2Vec2>& vertices);

    // A dynamic body at `position`, turned by `angle` radians, with one polygon fixture of the given material
    // in collision group -2, so that no two pieces ever collide.
    static b2Body* createBodyX(b2World* world, b2Vec2 position, float angle,
                               const std::vector<b2Vec2>& vertices, float density, float friction,
                               float restitution);
};

// A dynamic body at `position`, turned by `angle` radians, with one polygon fixture of the given material and
// collision filter: what every piece's body is made of.
b2Body* makePolygonBody(b2World* world, b2Vec2 position, float angle, const std::vector<b2Vec2>& vertices,
                        float density, float friction, float restitution, const b2Filter& filter);

// The shoelace area of a polygon, positive when it runs counter-clockwise.
float polygonArea(const std::vector<b2Vec2>& vertices);

}  // namespace game
