/*
 * Holds the longer box and transform arithmetic, worked out from a transform's two axes and its
 * origin.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::united(const Rect& other) const {
    return between({std::min(x, other.x), std::min(y, other.y)},
                   {std::max(right(), other.right()), std::max(top(), other.top())});
}

Transform Transform::from(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(toRadians(degrees));
    const float sine = std::sin(toRadians(degrees));
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Rect Transform::operator()(const Rect& box) const {
    const Vec2 corner = (*this)(box.origin());
    const Vec2 across = xAxis * box.width;
    const Vec2 up = yAxis * box.height;
    // An edge shifts the lower left corner just where it points left or down. A box 2 wide and 1
    // high at the origin, turned by 90 degrees, spans x from -1 to 0 and y from 0 to 2.
    return {corner.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
            corner.y + std::min(across.y, 0.f) + std::min(up.y, 0.f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::inverse() const {
    if (!invertible()) return {};
    const float determinant = cross(xAxis, yAxis);
    Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // The origin is still zero here, so result(origin) applies the inverse axes alone.
    result.origin = -result(origin);
    return result;
}

}  // namespace engine
