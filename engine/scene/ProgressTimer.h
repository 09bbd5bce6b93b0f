// A sprite that shows a percentage of its picture, as a bar that grows from one edge.
#pragma once

#include <algorithm>

#include "engine/scene/Sprite.h"

namespace engine {

class ProgressTimer : public Sprite {
public:
    enum class Growth { kRightward, kUpward };

    ProgressTimer(const std::string& file, Growth growth) : Sprite(file), growth_(growth) {}

    static ProgressTimer* create(const std::string& file, Growth growth) {
        return make<ProgressTimer>(file, growth);
    }

    float getPercentage() const { return percentage_; }
    void setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.f, 100.f); }

private:
    void draw(Renderer& renderer, const Transform& transform) override {
        const float shown = percentage_ / 100;
        drawPart(renderer, transform,
                 growth_ == Growth::kRightward ? Rect{0, 0, shown, 1} : Rect{0, 0, 1, shown});
    }

    Growth growth_;
    float percentage_ = 0;
};

}  // namespace engine
