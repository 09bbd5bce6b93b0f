// The geometry of a cut: ordering a side's corners, which polygons may become bodies, the ear clipping, and
// thousands of random cuts that must neither abort nor lose area.
#include <box2d/box2d.h>
#include <gmock/gmock.h>

#include <cmath>
#include <random>

#include "Classes/slicing/Box2dHelper.h"
#include "Classes/slicing/PolygonSprite.h"
#include "Classes/slicing/RaycastCallback.h"
#include "Classes/slicing/Triangulate.h"

namespace game {
namespace {

using engine::Vec2;
using testing::ElementsAre;

Vector2d corner(Vec2 point) {
    return {point.x, point.y};
}

float perimeterOf(const std::vector<b2Vec2>& corners) {
    float length = 0;
    for (std::size_t k = 0; k < corners.size(); ++k)
        length += (corners[(k + 1) % corners.size()] - corners[k]).Length();
    return length;
}

MATCHER_P2(NearPoint, x, y, "") {
    return std::abs(arg.x - x) < 1e-5f && std::abs(arg.y - y) < 1e-5f;
}

TEST(ArrangeVerticesTest, ARectangleInAnyOrderComesBackCounterClockwiseAndTheInputSorted) {
    std::vector<b2Vec2> corners{{2, 1}, {0, 0}, {0, 1}, {2, 0}};
    const std::vector<b2Vec2> arranged = Box2dHelper::arrangeVertices(corners);
    EXPECT_TRUE(std::is_sorted(corners.begin(), corners.end(), [](b2Vec2 a, b2Vec2 b) { return a.x < b.x; }));
    EXPECT_GT(polygonArea(arranged), 0);
    EXPECT_FLOAT_EQ(polygonArea(arranged), 2);
    // A point on the line from the leftmost to the rightmost joins the upper chain, after the rightmost.
    std::vector<b2Vec2> withMiddle{{0, 0}, {4, 0}, {2, 0}, {2, -1}};
    EXPECT_THAT(Box2dHelper::arrangeVertices(withMiddle),
                ElementsAre(NearPoint(0, 0), NearPoint(2, -1), NearPoint(4, 0), NearPoint(2, 0)));
}

TEST(AcceptableVerticesTest, OnlyPolygonsThatBox2DKeepsWholeBecomeBodies) {
    struct Case {
        const char* what;
        std::vector<b2Vec2> corners;
        bool acceptable;
    };
    const std::vector<b2Vec2> nine = [] {
        std::vector<b2Vec2> ring;
        for (int k = 0; k < 9; ++k) ring.push_back({std::cos(k * 0.698f), std::sin(k * 0.698f)});
        return ring;
    }();
    const Case cases[] = {
        {"a unit square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true},
        {"two corners at one place", {{0, 0}, {1, 0}, {1, 0}, {0, 1}}, false},
        {"clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, false},
        {"area 0.0001 exactly", {{0, 0}, {0.02f, 0}, {0, 0.01f}}, false},
        {"area 0.00011", {{0, 0}, {0.022f, 0}, {0, 0.01f}}, true},
        {"concave", {{0, 0}, {2, 0}, {1, 0.5f}, {2, 2}, {0, 2}}, false},
        {"nine corners of a convex ring", nine, false},
        {"two corners", {{0, 0}, {1, 0}}, false},
        // Passes the area, edge and turn tests, but Box2D welds the first two corners and aborts.
        {"a sliver that welds to a segment", {{0, 0}, {0.002f, 0}, {0, 2}}, false},
        // Big enough, but Box2D finds it no turning inertia so far from the body's origin, and aborts.
        {"a crumb far from the origin",
         {{7.65973997f, 6.92073727f},
          {7.67457485f, 6.92129707f},
          {7.67012453f, 6.93112183f},
          {7.65942049f, 6.93557215f}},
         false},
        {"the same crumb at the origin",
         {{0, 0}, {0.01483488f, 0.0005598f}, {0.01038456f, 0.01038456f}, {-0.00031948f, 0.01483488f}},
         true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Box2dHelper::areVerticesAcceptable(c.corners), c.acceptable) << c.what;
}

TEST(SplitSidesTest, ACutThroughACornerKeepsOneCopyOfItOnEachSide) {
    b2PolygonShape square;
    square.SetAsBox(1, 1);
    const SplitSides diagonal = splitSides(square, {-1, -1}, {1, 1});
    ASSERT_TRUE(diagonal.acceptable);
    EXPECT_EQ(diagonal.first.size(), 3u);
    EXPECT_EQ(diagonal.second.size(), 3u);
    EXPECT_FLOAT_EQ(polygonArea(diagonal.first) + polygonArea(diagonal.second), 4);
    // Left of the line from entry to exit is the upper left half.
    EXPECT_THAT(diagonal.first, testing::Contains(NearPoint(-1, 1)));

    // A graze that takes off almost nothing is refused as a whole.
    EXPECT_FALSE(splitSides(square, {-1, -1}, {-0.999f, -1}).acceptable);
}

TEST(TriangulateTest, EarsAreCutCounterClockwiseAndABrokenPolygonKeepsWhatWasFound) {
    EarClipTriangulator triangulator;
    EXPECT_THAT(triangulator.triangulateVertices({{0, 0}, {4, 0}, {0, 3}}),
                ElementsAre(Vec2{0, 3}, Vec2{0, 0}, Vec2{4, 0}));

    const std::vector<Vec2> square = triangulator.triangulateVertices({{0, 0}, {0, 2}, {2, 2}, {2, 0}});
    ASSERT_EQ(square.size(), 6u);
    for (std::size_t k = 0; k < square.size(); k += 3) {
        EXPECT_GT(Triangulate::Area({corner(square[k]), corner(square[k + 1]), corner(square[k + 2])}), 0)
            << "triangle " << k / 3;
    }

    EXPECT_TRUE(triangulator.triangulateVertices({{0, 0}, {1, 1}, {2, 2}}).empty()) << "collinear";
    // A point on the edge of an ear counts as inside it, so that ear stays.
    EXPECT_TRUE(Triangulate::InsideTriangle(0, 0, 2, 0, 0, 2, 1, 0));

    // A bow tie cannot be finished; it stops instead of looping.
    std::vector<Vector2d> found;
    EXPECT_FALSE(Triangulate::Process({{0, 0}, {2, 2}, {2, 0}, {0, 2}}, found));
}

// Cuts pieces of a vegetable again and again along random lines, found by the slicing's own ray casts,
// as a child's swipes would: Box2D must take every piece that is accepted, each accepted cut must keep the
// area, and every piece must triangulate into that same area.
TEST(RandomCutsTest, ThousandsOfSeededCutsNeverAbortAndKeepTheirArea) {
    std::mt19937 random(20261229);
    std::uniform_real_distribution<float> unit(0, 1);
    int accepted = 0;
    int refused = 0;
    for (int vegetable = 0; vegetable < 40; ++vegetable) {
        b2World world({0, 0});
        RaycastCallback callback;
        const float side = vegetable % 2 ? 8 : 2;  // an onion's and a clove's box
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        definition.position = {unit(random) * 10, unit(random) * 10};
        definition.angle = unit(random) * 6.28f;
        b2Body* whole = world.CreateBody(&definition);
        b2PolygonShape box;
        const b2Vec2 corners[] = {{0, side}, {0, 0}, {side, 0}, {side, side}};
        box.Set(corners, 4);
        whole->CreateFixture(&box, 2);
        std::vector<engine::Ref<PolygonSprite>> sprites{
            PolygonSprite::spriteWithTexture(nullptr, whole, true)};

        for (int swipe = 0; swipe < 120 && !sprites.empty(); ++swipe) {
            const std::size_t pick = static_cast<std::size_t>(unit(random) * sprites.size()) % sprites.size();
            PolygonSprite* sprite = sprites[pick];
            b2Body* body = sprite->getBody();
            // A line through a random point of the piece, far enough either way to cross it whole.
            const b2Vec2 middle =
                body->GetWorldCenter() + b2Vec2{(unit(random) - 0.5f), (unit(random) - 0.5f)};
            const float angle = unit(random) * 6.2832f;
            const b2Vec2 reach{20 * std::cos(angle), 20 * std::sin(angle)};
            for (auto& other : sprites) {
                other->setSliceEntered(false);
                other->setSliceExited(false);
            }
            world.RayCast(&callback, middle - reach, middle + reach);
            world.RayCast(&callback, middle + reach, middle - reach);
            if (!sprite->getSliceEntered() || !sprite->getSliceExited()) continue;

            const auto& shape = *static_cast<const b2PolygonShape*>(body->GetFixtureList()->GetShape());
            std::vector<b2Vec2> outline(shape.m_vertices, shape.m_vertices + shape.m_count);
            const float wholeArea = polygonArea(outline);
            const SplitSides sides = splitSides(shape, sprite->getEntryPoint(), sprite->getExitPoint());
            if (!sides.acceptable) {
                ++refused;
                continue;
            }
            ++accepted;
            EXPECT_NEAR(polygonArea(sides.first) + polygonArea(sides.second), wholeArea,
                        1e-4f * wholeArea + 1e-5f);
            for (const auto* side : {&sides.first, &sides.second}) {
                b2Body* piece = Box2dHelper::createBodyX(&world, body->GetPosition(), body->GetAngle(), *side,
                                                         2, 0.7f, 0.2f);
                PolygonSprite* made = PolygonSprite::spriteWithTexture(nullptr, piece, false);
                ASSERT_NE(made, nullptr);
                std::vector<Vec2> triangles = made->trianglePoints();
                float drawn = 0;
                for (std::size_t k = 0; k + 2 < triangles.size(); k += 3) {
                    drawn += Triangulate::Area(
                        {corner(triangles[k]), corner(triangles[k + 1]), corner(triangles[k + 2])});
                }
                const auto& kept = *static_cast<const b2PolygonShape*>(piece->GetFixtureList()->GetShape());
                const float keptArea =
                    polygonArea(std::vector<b2Vec2>(kept.m_vertices, kept.m_vertices + kept.m_count));
                // Box2D welds corners closer than half its linear slop, which may shave a sliver off.
                EXPECT_NEAR(keptArea, polygonArea(*side), 0.5f * b2_linearSlop * perimeterOf(*side))
                    << "Box2D kept the outline";
                EXPECT_NEAR(drawn, keptArea * PTM_RATIO * PTM_RATIO, 0.01f * drawn + 0.05f)
                    << kept.m_count << " corners, " << triangles.size() / 3 << " triangles";
                sprites.emplace_back(made);
            }
            world.DestroyBody(body);
            sprites.erase(sprites.begin() + static_cast<std::ptrdiff_t>(pick));
            // Pieces too light to cut go, as crumbs do on the board.
            std::erase_if(sprites, [&](const engine::Ref<PolygonSprite>& piece) {
                if (piece->getBody()->GetMass() > 0.2f) return false;
                world.DestroyBody(piece->getBody());
                return true;
            });
        }
        sprites.clear();
        engine::drainReleasePool();
    }
    EXPECT_GT(accepted, 2000);
    EXPECT_GT(refused, 0) << "random cuts should meet slivers that are refused";
}

}  // namespace
}  // namespace game
