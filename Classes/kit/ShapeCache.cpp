/*
 * Loads physics shapes from property lists, keeps them by name in metres, and later stamps them
 * onto bodies. The checking happens at load time: each polygon passes through usablePolygon(), and
 * only the hull it returns is stored, so addFixturesToBody() hands corners to Box2D without
 * testing them again. Both halves meet in the one map of the shared cache, so a file has to be
 * loaded before a body asks for one of its shapes. A name that was not loaded gives false and
 * leaves the body as it was.
 */
#include "Classes/kit/ShapeCache.h"

#include <box2d/box2d.h>
#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/Plist.h"

namespace game {
namespace {

using engine::Vec2;

// Twice the signed area of the triangle: positive when the turn from a to b about origin is
// counter-clockwise, zero when the three are in line. Origin (0, 0), a (1, 0) and b (0, 1) give 1.
float crossOf(Vec2 origin, Vec2 a, Vec2 b) {
    return (a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x);
}

}  // namespace

ShapeCache& ShapeCache::shared() {
    static ShapeCache cache;
    return cache;
}

// Expects metres, because the welding distance is a length in metres. An empty result is the only
// sign of failure.
std::vector<Vec2> usablePolygon(const std::vector<Vec2>& points) {
    // Box2D welds corners closer than half its linear slop, and needs three that remain.
    constexpr float kWeld = 0.5f * b2_linearSlop;
    std::vector<Vec2> distinct;
    // The first of several close corners is the one kept. Distances are compared squared, which
    // saves the root.
    for (Vec2 point : points) {
        const bool close = std::ranges::any_of(distinct, [&](Vec2 other) {
            const Vec2 d = point - other;
            return d.x * d.x + d.y * d.y < kWeld * kWeld;
        });
        if (!close) distinct.push_back(point);
    }
    if (distinct.size() < 3) return {};

    // The convex hull, counter-clockwise, without collinear corners.
    std::ranges::sort(distinct, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // The two chains together write fewer than 2n entries, so the indexed writes below stay in
    // range.
    std::vector<Vec2> hull(2 * distinct.size());
    std::size_t count = 0;
    // The lower chain, left to right. Testing for <= 0 drops right turns and corners in line
    // alike: at (2, 0) after (0, 0) and (1, 0) the product is 0, so (1, 0) goes.
    for (Vec2 point : distinct) {
        while (count >= 2 && crossOf(hull[count - 2], hull[count - 1], point) <= 0) --count;
        hull[count++] = point;
    }
    // The upper chain, walking back from the last corner but one. `lower` stops the popping before
    // it eats into the finished lower chain.
    for (std::size_t i = distinct.size() - 1, lower = count + 1; i-- > 0;) {
        while (count >= lower && crossOf(hull[count - 2], hull[count - 1], distinct[i]) <= 0) --count;
        hull[count++] = distinct[i];
    }
    // The walk back ends on the leftmost corner, where the hull began, so the last entry is a
    // duplicate.
    hull.resize(count - 1);
    if (hull.size() < 3 || hull.size() > b2_maxPolygonVertices) return {};

    float twiceArea = 0;
    // A fan of triangles from corner 0. A unit square gives 1 + 1 = 2, hence an area of 1.
    for (std::size_t i = 1; i + 1 < hull.size(); ++i) twiceArea += crossOf(hull[0], hull[i], hull[i + 1]);
    if (twiceArea / 2 <= 10 * b2_epsilon) return {};
    return hull;
}

// True means that the file held shapes, not that each polygon in it was kept.
bool ShapeCache::addShapesWithFile(std::string_view plistFile) {
    const auto file = engine::Plist::load(plistFile);
    if (!file) return false;
    // With 32 pixels to the metre, the point {64, 16} becomes (2, 0.5).
    const float ratio = (*file)["pixelsPerMetre"].asFloat(kPixelsPerMetre);
    const engine::Plist& shapes = (*file)["shapes"];
    if (shapes.items().empty()) {
        engine::reportMissing(plistFile, "holds no shapes");
        return false;
    }
    for (const engine::Plist& shape : shapes.items()) {
        std::vector<Fixture> fixtures;
        for (const engine::Plist& entry : shape["fixtures"].items()) {
            Fixture fixture;
            // The struct's own defaults serve as fallbacks, so an entry needs to name only what
            // differs.
            fixture.density = entry["density"].asFloat(fixture.density);
            fixture.friction = entry["friction"].asFloat(fixture.friction);
            fixture.restitution = entry["restitution"].asFloat(fixture.restitution);
            fixture.sensor = entry["sensor"].asBool();
            fixture.category = entry["category"].asInt(fixture.category);
            fixture.mask = entry["mask"].asInt(fixture.mask);
            fixture.group = entry["group"].asInt(fixture.group);
            for (const engine::Plist& polygon : entry["polygons"].items()) {
                std::vector<Vec2> corners;
                for (const engine::Plist& corner : polygon.items()) {
                    const Vec2 pixels = engine::pointFromString(corner.asString());
                    corners.push_back({pixels.x / ratio, pixels.y / ratio});
                }
                std::vector<Vec2> usable = usablePolygon(corners);
                if (usable.empty()) {
                    engine::reportMissing(fmt::format("{}: {}", plistFile, shape.key()),
                                          "a polygon that physics cannot use is left out");
                    // Only this polygon is skipped; the fixture's other polygons and its circle
                    // still load.
                    continue;
                }
                fixture.polygons.push_back(std::move(usable));
            }
            if (const engine::Plist& circle = entry["circle"]; circle.exists()) {
                fixture.radius = circle["radius"].asFloat() / ratio;
                const Vec2 centre = engine::pointFromString(circle["centre"].asString());
                fixture.centre = {centre.x / ratio, centre.y / ratio};
            }
            fixtures.push_back(std::move(fixture));
        }
        // A shape whose name is already known is replaced whole, not added to.
        shapes_[shape.key()] = std::move(fixtures);
    }
    return true;
}

// The pointer leads into the map. Loading other shapes leaves it valid; clear() does not.
const std::vector<ShapeCache::Fixture>* ShapeCache::fixturesOf(std::string_view shape) const {
    const auto found = shapes_.find(shape);
    return found == shapes_.end() ? nullptr : &found->second;
}

bool ShapeCache::addFixturesToBody(b2Body& body, std::string_view shape) const {
    const std::vector<Fixture>* fixtures = fixturesOf(shape);
    if (!fixtures) return false;
    for (const Fixture& fixture : *fixtures) {
        // One definition serves the whole entry: three polygons and a circle become four Box2D
        // fixtures with the same material and filter.
        b2FixtureDef definition;
        definition.density = fixture.density;
        definition.friction = fixture.friction;
        definition.restitution = fixture.restitution;
        definition.isSensor = fixture.sensor;
        // Box2D keeps these in 16 bits, so higher bits are cut off. The group alone is signed,
        // since its sign decides whether members always or never collide.
        definition.filter.categoryBits = static_cast<uint16>(fixture.category);
        definition.filter.maskBits = static_cast<uint16>(fixture.mask);
        definition.filter.groupIndex = static_cast<int16>(fixture.group);
        for (const auto& polygon : fixture.polygons) {
            std::vector<b2Vec2> corners;
            for (Vec2 corner : polygon) corners.emplace_back(corner.x, corner.y);
            b2PolygonShape convex;
            convex.Set(corners.data(), static_cast<int32>(corners.size()));
            definition.shape = &convex;
            // Box2D clones the shape here, so the local one may go out of scope afterwards.
            body.CreateFixture(&definition);
        }
        if (fixture.radius > 0) {
            b2CircleShape circle;
            circle.m_radius = fixture.radius;
            circle.m_p.Set(fixture.centre.x, fixture.centre.y);
            definition.shape = &circle;
            body.CreateFixture(&definition);
        }
    }
    return true;
}

}  // namespace game
