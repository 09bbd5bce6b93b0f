/*
 * Turns a newest-first list of points into a strip of vertices and hands it to the renderer as
 * triangles. A push that joins an earlier point rebuilds the strip, and a drawn frame may first
 * drop a tail point, which rebuilds it while more than two remain. Path and strip must stay in
 * step, since drawing takes its vertex count from the path. Initialisation comes first, because it
 * sizes the strip from the point limit.
 */
#include "Classes/slicing/KxBlade.h"

#include <cmath>
#include <numbers>

namespace game {
namespace {

// Where the ribbon's picture is sampled: its tip, its sides and its tail.
constexpr engine::Vec2 kTipCoordinate{0, 0.5f};
constexpr engine::Vec2 kTailCoordinate{0.75f, 0.5f};
// Along the ribbon u is 0 at the tip, 0.25 at the first pair, 0.5 at each later pair and 0.75 at
// the tail.
constexpr float kFirstPairU = 0.25f;
constexpr float kPairU = 0.5f;

engine::Vec2 rotateAbout(engine::Vec2 q, engine::Vec2 pivot, float angle) {
    const engine::Vec2 d = q - pivot;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return pivot + engine::Vec2{c * d.x - s * d.y, s * d.x + c * d.y};
}

}  // namespace

void KxPointSet(engine::Vec2* p, float x, float y) {
    p->x = x;
    p->y = y;
}

float fangle(engine::Vec2 v) {
    if (v.x == 0 && v.y == 0) return 0;
    if (v.x == 0) return v.y > 0 ? std::numbers::pi_v<float> / 2 : -std::numbers::pi_v<float> / 2;
    if (v.y == 0 && v.x < 0) return -std::numbers::pi_v<float>;
    const float a = static_cast<float>(std::atan(static_cast<double>(v.y / v.x)));
    // atan covers only the right half-plane, so the left half is half a turn on: (-1, -1) gives
    // 5π/4 where atan2 gives -3π/4.
    return v.x < 0 ? static_cast<float>(a + std::numbers::pi) : a;
}

void f1(engine::Vec2 p1, engine::Vec2 p2, float d, engine::Vec2* left, engine::Vec2* right) {
    const float l = distance(p1, p2);
    // Both points are laid out as if p2 lay along x from p1, then turned by this angle.
    const float a = fangle(p2 - p1);
    *left = rotateAbout({p1.x + l, p1.y + d}, p1, a);
    *right = rotateAbout({p1.x + l, p1.y - d}, p1, a);
}

KxBlade* KxBlade::bladeWithMaximumPoint(int limit) {
    auto* blade = engine::make<KxBlade>();
    blade->initWithMaximumPoint(limit);
    return blade;
}

bool KxBlade::initWithMaximumPoint(int limit) {
    limit_ = limit;
    width_ = kStartWidth;
    // A path of n points fills 2n - 2 slots, so push trims the path to the limit before
    // rebuilding.
    vertices_.assign(2 * limit + 5, {});
    coordinates_.assign(2 * limit + 5, {});
    coordinates_[0] = kTipCoordinate;
    dimming_ = false;
    willPop_ = true;
    finish_ = false;
    path_.clear();
    return true;
}

void KxBlade::push(engine::Vec2 point) {
    willPop_ = false;
    if (dimming_) return;
    if (path_.empty()) {
        path_.push_front(point);
        return;
    }
    const engine::Vec2 first = path_.front();
    const float dist = distance(point, first);
    if (dist < kPointSpacing) {
        path_.push_front(point);
        if (static_cast<int>(path_.size()) > limit_) path_.pop_back();
    } else {
        // For a gap of 25, num is 2 and three steps of about 8.3 are added, the last landing on
        // the new point.
        const int num = static_cast<int>(dist / kPointSpacing);
        const engine::Vec2 step = (point - first) * (1.0f / static_cast<float>(num + 1));
        for (int k = 1; k <= num + 1; ++k) path_.push_front(first + step * static_cast<float>(k));
        while (static_cast<int>(path_.size()) > limit_) path_.pop_back();
    }
    populateVertices();
}

void KxBlade::pop(int count) {
    while (!path_.empty() && count > 0) {
        path_.pop_back();
        --count;
    }
    if (path_.size() > 2) populateVertices();
}

void KxBlade::clear() {
    path_.clear();
    // Lets an emptied trail take points again.
    dimming_ = false;
    if (finish_) removeFromParent();
}

void KxBlade::shift() {
    for (int k = 2 * limit_ - 1; k >= 5; k -= 2) {
        vertices_[k] = vertices_[k - 2];
        vertices_[k - 1] = vertices_[k - 3];
    }
}

void KxBlade::populateVertices() {
    const int n = static_cast<int>(path_.size());
    if (n < 2) return;
    vertices_[0] = path_[0];
    const float shrink = width_ / static_cast<float>(n);
    for (int i = 0; i < n - 2; ++i) {
        // With five points and width 5 the offsets are 5, 4 and 3, beside the second, third and
        // fourth points.
        f1(path_[i], path_[i + 1], width_ - static_cast<float>(i) * shrink, &vertices_[2 * i + 1],
           &vertices_[2 * i + 2]);
        coordinates_[2 * i + 1] = {kPairU, 1};
        coordinates_[2 * i + 2] = {kPairU, 0};
    }
    coordinates_[1] = {kFirstPairU, 1};
    coordinates_[2] = {kFirstPairU, 0};
    vertices_[2 * n - 3] = path_[n - 1];
    // Written last: with two points this is slot 1, which the first pair's coordinate has just
    // taken.
    coordinates_[2 * n - 3] = kTailCoordinate;
}

void KxBlade::draw(engine::Renderer& renderer, const engine::Transform& transform) {
    onDraw(renderer, transform);
}

void KxBlade::onDraw(engine::Renderer& renderer, const engine::Transform& transform) {
    if ((dimming_ && !path_.empty()) || (autoDim_ && willPop_)) {
        pop(1);
        if (path_.size() <= 2) clear();
    }
    if (path_.size() <= 2) return;
    willPop_ = true;
    // Tested after the popping, so a trail without a picture still shortens.
    if (!texture_) return;

    // The strip as a list of triangles, which is what the renderer batches.
    const int count = vertexCount();
    triangles_.clear();
    for (int k = 0; k + 2 < count; ++k) {
        for (int corner = k; corner < k + 3; ++corner) {
            triangles_.push_back({vertices_[corner], coordinates_[corner], getColor()});
        }
    }
    renderer.drawTriangles(*texture_, transform, triangles_);
}

}  // namespace game
