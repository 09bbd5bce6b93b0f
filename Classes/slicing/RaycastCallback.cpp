#include "Classes/slicing/RaycastCallback.h"

#include <cmath>

#include "Classes/slicing/Box2dHelper.h"
#include "Classes/slicing/PolygonSprite.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

// How near a point must be to an edge's line to lie on it, in metres.
constexpr float kOnEdge = 0.00001f;

// Whether both points lie on one edge of the polygon: a ray that only grazed its side.
bool onOneEdge(const b2PolygonShape& shape, b2Vec2 entry, b2Vec2 exit) {
    for (int k = 0; k < shape.m_count; ++k) {
        const b2Vec2 V = shape.m_vertices[k];
        const b2Vec2 W = shape.m_vertices[(k + 1) % shape.m_count];
        const auto d = [&](b2Vec2 P) { return (V.y - P.y) * (V.x - W.x) - (V.y - W.y) * (V.x - P.x); };
        if (std::abs(d(entry)) <= kOnEdge) return std::abs(d(exit)) <= kOnEdge;
    }
    return false;
}

}  // namespace

long millisecondNow() {
    return static_cast<long>(engine::director().clock().seconds() * 1000);
}

PolygonSprite* polygonSpriteOf(b2Body* body) {
    auto* node = reinterpret_cast<engine::Node*>(body->GetUserData().pointer);
    return dynamic_cast<PolygonSprite*>(node);
}

float RaycastCallback::ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2&, float) {
    b2Body* body = fixture->GetBody();
    if (body->GetType() != b2_dynamicBody) return 1;
    PolygonSprite* sprite = polygonSpriteOf(body);
    if (!sprite) return 1;

    if (!sprite->getSliceEntered()) {
        sprite->setSliceEntered(true);
        sprite->setEntryPoint(body->GetLocalPoint(point));
        sprite->setSliceEntryTime(static_cast<double>(millisecondNow() + kSliceMilliseconds));
        return 1;
    }
    if (sprite->getSliceExited()) return 1;

    sprite->setExitPoint(body->GetLocalPoint(point));
    const b2Vec2 a = sprite->getEntryPoint() - sprite->getCentroid();
    const b2Vec2 b = sprite->getExitPoint() - sprite->getCentroid();
    if (a.x * b.x < 0 || a.y * b.y < 0) {
        sprite->setSliceExited(true);
        return 1;
    }
    const auto* shape = static_cast<const b2PolygonShape*>(body->GetFixtureList()->GetShape());
    if (onOneEdge(*shape, sprite->getEntryPoint(), sprite->getExitPoint())) {
        // Only grazed: where it left is where a real cut could begin.
        sprite->setEntryPoint(sprite->getExitPoint());
        sprite->setSliceEntryTime(static_cast<double>(millisecondNow() + kSliceMilliseconds));
        sprite->setSliceExited(false);
    } else {
        sprite->setSliceExited(true);
    }
    return 1;
}

SplitSides splitSides(const b2PolygonShape& shape, b2Vec2 entry, b2Vec2 exit) {
    SplitSides sides;
    sides.first = {entry, exit};
    sides.second = {entry, exit};
    for (int k = 0; k < shape.m_count; ++k) {
        const b2Vec2 v = shape.m_vertices[k];
        // A corner where the cut begins or ends is already in both lists.
        if (v == entry || v == exit) continue;
        const float det =
            entry.x * exit.y + exit.x * v.y + v.x * entry.y - entry.y * exit.x - exit.y * v.x - v.y * entry.x;
        (det > 0 ? sides.first : sides.second).push_back(v);
    }
    sides.first = Box2dHelper::arrangeVertices(sides.first);
    sides.second = Box2dHelper::arrangeVertices(sides.second);
    sides.acceptable =
        Box2dHelper::areVerticesAcceptable(sides.first) && Box2dHelper::areVerticesAcceptable(sides.second);
    return sides;
}

}  // namespace game
