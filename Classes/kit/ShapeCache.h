// Reads physics shapes from property lists and puts their fixtures on Box2D bodies. A shape file is read
// once and its shapes are kept by name for the whole process. The file's form:
//
//     <dict>
//       <key>pixelsPerMetre</key><real>32</real>
//       <key>shapes</key>
//       <dict>
//         <key>CookingView_Cutting_BG_Ipad</key>
//         <dict><key>fixtures</key><array>
//           <dict>
//             <key>density</key><real>1</real> <key>friction</key><real>0.3</real>
//             <key>restitution</key><real>0</real> <key>sensor</key><false/>
//             <key>category</key><integer>1</integer> <key>mask</key><integer>65535</integer>
//             <key>group</key><integer>0</integer>
//             <key>polygons</key><array><array><string>{0, 0}</string>...</array></array>
//             <key>circle</key><dict><key>centre</key><string>{0,
//             0}</string><key>radius</key><real>8</real></dict>
//           </dict>
//         </array></dict>
//       </dict>
//     </dict>
//
// Points are in pixels about the body's origin. Box2D aborts on a polygon that it cannot use, so a polygon
// with fewer than three distinct corners, no area, or more corners than Box2D takes is reported and left out.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

class b2Body;

namespace game {

class ShapeCache {
public:
    static constexpr float kPixelsPerMetre = 32;

    static ShapeCache& shared();

    // False, after a report, for a file that is missing or holds no shapes.
    bool addShapesWithFile(std::string_view plistFile);
    bool has(std::string_view shape) const { return shapes_.contains(shape); }
    // Adds the named shape's fixtures; false for an unknown shape.
    bool addFixturesToBody(b2Body& body, std::string_view shape) const;
    // Forgets every shape, for tests.
    void clear() { shapes_.clear(); }

    struct Fixture {
        float density = 1;
        float friction = 0.2f;
        float restitution = 0;
        bool sensor = false;
        int category = 1;
        int mask = 0xFFFF;
        int group = 0;
        // In metres, each a convex polygon that Box2D accepts.
        std::vector<std::vector<engine::Vec2>> polygons;
        float radius = 0;  // No circle when 0.
        engine::Vec2 centre;
    };
    const std::vector<Fixture>* fixturesOf(std::string_view shape) const;

private:
    std::map<std::string, std::vector<Fixture>, std::less<>> shapes_;
};

// The corners of the convex polygon that Box2D would make of `points`, or none where it would fail.
std::vector<engine::Vec2> usablePolygon(const std::vector<engine::Vec2>& points);

}  // namespace game
