/*
 * Cuts a polygon into triangles by testing three neighbouring corners at a time and removing the
 * middle one whenever Snip accepts it. Process keeps the corners still in play as a list of
 * indices into the contour, so the points themselves stay untouched. It puts that list in
 * counter-clockwise order first, because Snip and InsideTriangle take a positive cross product to
 * mean the left-hand side. triangulateVertices wraps this for engine points.
 */
#include "Classes/slicing/Triangulate.h"

namespace game {
namespace {

// Below this a corner counts as straight or reflex.
constexpr float kConvexEpsilon = 1e-10f;

}  // namespace

// Shoelace sum, with p trailing q by one and starting at the last point to close the contour. The
// unit square (0,0), (1,0), (1,1), (0,1) sums to 2 and gives 1. An empty contour skips the loop
// and gives 0.
float Triangulate::Area(const std::vector<Vector2d>& contour) {
    const std::size_t n = contour.size();
    float sum = 0;
    for (std::size_t p = n - 1, q = 0; q < n; p = q++) {
        sum += contour[p].GetX() * contour[q].GetY() - contour[q].GetX() * contour[p].GetY();
    }
    return sum * 0.5f;
}

bool Triangulate::InsideTriangle(float Ax, float Ay, float Bx, float By, float Cx, float Cy, float Px,
                                 float Py) {
    const float aCrossBp = (Cx - Bx) * (Py - By) - (Cy - By) * (Px - Bx);
    const float bCrossCp = (Ax - Cx) * (Py - Cy) - (Ay - Cy) * (Px - Cx);
    const float cCrossAp = (Bx - Ax) * (Py - Ay) - (By - Ay) * (Px - Ax);
    return aCrossBp >= 0 && bCrossCp >= 0 && cCrossAp >= 0;
}

bool Triangulate::Snip(const std::vector<Vector2d>& contour, int u, int v, int w, int n,
                       const std::vector<int>& V) {
    const Vector2d A = contour[V[u]];
    const Vector2d B = contour[V[v]];
    const Vector2d C = contour[V[w]];
    // Twice the signed area of ABC; passing this test also guarantees the counter-clockwise order
    // that InsideTriangle needs.
    if ((B.GetX() - A.GetX()) * (C.GetY() - A.GetY()) - (B.GetY() - A.GetY()) * (C.GetX() - A.GetX()) <
        kConvexEpsilon)
        return false;
    for (int p = 0; p < n; ++p) {
        if (p == u || p == v || p == w) continue;
        const Vector2d P = contour[V[p]];
        if (InsideTriangle(A.GetX(), A.GetY(), B.GetX(), B.GetY(), C.GetX(), C.GetY(), P.GetX(), P.GetY()))
            return false;
    }
    return true;
}

bool Triangulate::Process(const std::vector<Vector2d>& contour, std::vector<Vector2d>& result) {
    const int n = static_cast<int>(contour.size());
    if (n < 3) return false;

    // Walk the polygon counter-clockwise whichever way it was given.
    std::vector<int> V(n);
    const bool counterClockwise = Area(contour) > 0;
    for (int k = 0; k < n; ++k) V[k] = counterClockwise ? k : n - 1 - k;

    int nv = n;
    // Each ear that is cut gives the rest another two rounds; a simple polygon never runs out of them.
    int count = 2 * nv;
    for (int v = nv - 1; nv > 2;) {
        if (count-- <= 0) return false;
        // After a cut, v already points at the corner behind the removed one, so the next try
        // starts there. A square 0, 1, 2, 3 gives the triangles 3, 0, 1 and then 1, 2, 3.
        int u = v;
        if (u >= nv) u = 0;
        v = u + 1;
        if (v >= nv) v = 0;
        int w = v + 1;
        if (w >= nv) w = 0;
        if (Snip(contour, u, v, w, nv, V)) {
            result.push_back(contour[V[u]]);
            result.push_back(contour[V[v]]);
            result.push_back(contour[V[w]]);
            V.erase(V.begin() + v);
            --nv;
            count = 2 * nv;
        }
    }
    return true;
}

std::vector<engine::Vec2> EarClipTriangulator::triangulateVertices(const std::vector<engine::Vec2>& points) {
    std::vector<Vector2d> contour;
    for (engine::Vec2 point : points) contour.emplace_back(point.x, point.y);
    std::vector<Vector2d> triangles;
    Triangulate::Process(contour, triangles);
    std::vector<engine::Vec2> corners;
    for (const Vector2d& corner : triangles) corners.push_back({corner.GetX(), corner.GetY()});
    return corners;
}

}  // namespace game
