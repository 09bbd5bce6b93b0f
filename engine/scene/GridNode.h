// Draws another node a second time, under its own transform. Skewing it makes water shimmer.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class GridNode : public Node {
public:
    explicit GridNode(Node* target) : target_(target) {}

    static GridNode* create(Node* target) { return make<GridNode>(target); }

private:
    void draw(Renderer& renderer, const Transform& transform) override {
        target_->render(renderer, transform);
    }

    Ref<Node> target_;
};

}  // namespace engine
