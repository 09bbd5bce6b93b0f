#include "Classes/slicing/Box2dHelper.h"

#include <algorithm>

#include "Classes/kit/ShapeCache.h"

namespace game {
namespace {

constexpr int kPiecesGroup = -2;
// Of a piece's turning inertia about the body's origin, how much must remain about its own centre: far more
// than single precision loses, so that Box2D never finds none.
constexpr float kInertiaMargin = 1e-5f;
// The square of the single-precision epsilon.
constexpr float kShortestEdgeSquared = 1.4210855e-14f;

float crossOf(b2Vec2 a, b2Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Twice the signed area of the triangle a, b, v, as the ordering and the split both reckon it.
float sideOf(b2Vec2 a, b2Vec2 b, b2Vec2 v) {
    return a.x * b.y + b.x * v.y + v.x * a.y - a.y * b.x - b.y * v.x - v.y * a.x;
}

}  // namespace

float polygonArea(const std::vector<b2Vec2>& vertices) {
    float sum = 0;
    for (std::size_t k = 0; k < vertices.size(); ++k) {
        sum += crossOf(vertices[k], vertices[(k + 1) % vertices.size()]);
    }
    return sum / 2;
}

int comparator(const void* a, const void* b) {
    const float ax = static_cast<const b2Vec2*>(a)->x;
    const float bx = static_cast<const b2Vec2*>(b)->x;
    return ax > bx ? 1 : ax < bx ? -1 : 0;
}

std::vector<b2Vec2> Box2dHelper::arrangeVertices(std::vector<b2Vec2>& vertices) {
    std::stable_sort(vertices.begin(), vertices.end(),
                     [](const b2Vec2& a, const b2Vec2& b) { return comparator(&a, &b) < 0; });
    const std::size_t count = vertices.size();
    std::vector<b2Vec2> arranged(count);
    const b2Vec2 left = vertices.front();
    const b2Vec2 right = vertices.back();
    arranged[0] = left;
    std::size_t front = 1;
    std::size_t back = count - 1;
    for (std::size_t k = 1; k + 1 < count; ++k) {
        const b2Vec2 v = vertices[k];
        if (sideOf(left, right, v) < 0) {
            arranged[front++] = v;
        } else {
            arranged[back--] = v;
        }
    }
    arranged[front] = right;
    return arranged;
}

bool Box2dHelper::areVerticesAcceptable(const std::vector<b2Vec2>& vertices) {
    const std::size_t n = vertices.size();
    if (n < kMinCorners || n > kMaxCorners) return false;
    for (std::size_t k = 0; k < n; ++k) {
        const b2Vec2 edge = vertices[(k + 1) % n] - vertices[k];
        if (edge.LengthSquared() <= kShortestEdgeSquared) return false;
    }
    if (polygonArea(vertices) <= kMinArea) return false;

    const auto turnAt = [&](std::size_t k) {
        const b2Vec2 before = vertices[(k + n - 1) % n];
        const b2Vec2 after = vertices[(k + 1) % n];
        return crossOf(vertices[k] - before, after - vertices[k]);
    };
    const float first = turnAt(0);
    for (std::size_t k = 1; k < n; ++k) {
        if (first * turnAt(k) < 0) return false;
    }

    // What Box2D would make of the corners: a sliver can pass every test above and still weld down to a
    // segment, on which Box2D aborts the process.
    std::vector<engine::Vec2> corners;
    for (b2Vec2 v : vertices) corners.push_back({v.x, v.y});
    const std::vector<engine::Vec2> hull = usablePolygon(corners);
    if (hull.empty()) return false;

    // Box2D finds a body's turning inertia about its centre by taking two large numbers from each other
    // when the piece lies far from the body's origin; for a small piece there the difference can come out
    // as zero, on which it aborts too.
    std::vector<b2Vec2> kept;
    for (engine::Vec2 corner : hull) kept.emplace_back(corner.x, corner.y);
    b2PolygonShape shape;
    shape.Set(kept.data(), static_cast<int32>(kept.size()));
    b2MassData mass;
    shape.ComputeMass(&mass, 1);
    const float aboutCentre = mass.I - mass.mass * b2Dot(mass.center, mass.center);
    return aboutCentre > kInertiaMargin * mass.I;
}

b2Body* Box2dHelper::createBodyX(b2World* world, b2Vec2 position, float angle,
                                 const std::vector<b2Vec2>& vertices, float density, float friction,
                                 float restitution) {
    b2Filter filter;
    filter.groupIndex = kPiecesGroup;
    return makePolygonBody(world, position, angle, vertices, density, friction, restitution, filter);
}

b2Body* makePolygonBody(b2World* world, b2Vec2 position, float angle, const std::vector<b2Vec2>& vertices,
                        float density, float friction, float restitution, const b2Filter& filter) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = position;
    definition.angle = angle;
    b2Body* body = world->CreateBody(&definition);

    b2PolygonShape shape;
    shape.Set(vertices.data(), static_cast<int32>(vertices.size()));
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = density;
    fixture.friction = friction;
    fixture.restitution = restitution;
    fixture.filter = filter;
    body->CreateFixture(&fixture);
    return body;
}

}  // namespace game
