// How a knife swipe finds what it cuts. The swipe is cast as straight segments, each forward and then
// backward: the first hit on a piece is where the swipe entered it, a later hit where it left. A swipe that
// stays inside a piece for more than a second is forgotten. `splitSides` then divides the piece along the
// line from entry to exit.
#pragma once

#include <box2d/box2d.h>

#include <vector>

namespace game {

class PolygonSprite;

// Whole milliseconds of the game's clock, which the playtest's simulated time drives.
long millisecondNow();

// The sprite that a body shows, or null for a body that shows none or only a plain node.
PolygonSprite* polygonSpriteOf(b2Body* body);

class RaycastCallback : public b2RayCastCallback {
public:
    // A swipe must leave a piece this long after it entered.
    static constexpr long kSliceMilliseconds = 1000;

    // Records the entry or the exit; always 1, so that every ray runs its whole length.
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override;

    static long millisecondNow() { return game::millisecondNow(); }
};

// The two sides of a convex polygon cut along the line from `entry` to `exit`, both points on its boundary,
// each in counter-clockwise order. `first` lies left of the line.
struct SplitSides {
    std::vector<b2Vec2> first;
    std::vector<b2Vec2> second;
    // Both sides make bodies that Box2D takes.
    bool acceptable = false;
};
SplitSides splitSides(const b2PolygonShape& shape, b2Vec2 entry, b2Vec2 exit);

}  // namespace game
