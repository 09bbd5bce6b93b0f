// The trail behind the knife: a textured ribbon through the latest cut points, widest just behind the blade
// and narrowing to a point at its tail. Points further apart than 10 units are filled in, so the ribbon
// bends smoothly. A dimmed trail takes no more points and loses one each drawn frame until it is empty.
#pragma once

#include <deque>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace game {

void KxPointSet(engine::Vec2* p, float x, float y);
// The direction of v in radians; 0 for (0, 0). Equals atan2 up to a whole turn.
float fangle(engine::Vec2 v);
// The two points beside p2, `d` to the left and to the right of the direction from p1 to p2.
void f1(engine::Vec2 p1, engine::Vec2 p2, float d, engine::Vec2* left, engine::Vec2* right);

class KxBlade : public engine::Node {
public:
    static constexpr float kStartWidth = 5;
    // Consecutive points are never further apart than this.
    static constexpr float kPointSpacing = 10;

    static KxBlade* bladeWithMaximumPoint(int limit);
    bool initWithMaximumPoint(int limit);

    // Adds a point at the head, filling in the gap from the last one.
    void push(engine::Vec2 point);
    // Drops up to `count` points from the tail.
    void pop(int count);
    void clear();
    void reset() { dimming_ = true; }
    void dim(bool on) { dimming_ = on; }
    // Leaves its parent once it has emptied.
    void finish() { finish_ = true; }
    void shift();
    void populateVertices();

    // Newest first.
    const std::deque<engine::Vec2>& getPath() const { return path_; }
    void setPath(std::deque<engine::Vec2> path) { path_ = std::move(path); }
    int getPointLimit() const { return limit_; }
    engine::Texture* getTexture() const { return texture_; }
    void setTexture(engine::Texture* texture) { texture_ = texture; }
    float getWidth() const { return width_; }
    void setWidth(float width) { width_ = width; }
    bool getAutoDim() const { return autoDim_; }
    void setAutoDim(bool autoDim) { autoDim_ = autoDim; }

    // The strip's vertices: 2 (n - 1) of them for n points.
    int vertexCount() const { return path_.size() < 2 ? 0 : 2 * (static_cast<int>(path_.size()) - 1); }

protected:
    void draw(engine::Renderer& renderer, const engine::Transform& transform) override;
    // Once a drawn frame: a dimmed trail loses a point, and what is left is handed to the renderer.
    void onDraw(engine::Renderer& renderer, const engine::Transform& transform);

private:
    std::deque<engine::Vec2> path_;
    int limit_ = 0;
    engine::Ref<engine::Texture> texture_;
    float width_ = kStartWidth;
    bool autoDim_ = false;
    std::vector<engine::Vec2> vertices_;
    std::vector<engine::Vec2> coordinates_;
    bool dimming_ = false;
    bool finish_ = false;
    // A frame has been drawn since the last push.
    bool willPop_ = true;
    std::vector<engine::Vertex> triangles_;
};

}  // namespace game
