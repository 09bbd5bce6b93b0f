#include "Classes/kit/RubAwayCover.h"

#include "Classes/app/Globals.h"
#include "Classes/app/demoClass.h"
#include "Classes/kit/Layout.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"

namespace game {
namespace {

constexpr engine::Vec2 kParked{100000, 100000};

// The copy is taken at the scale at which the scene was laid out, and the banner's scale put back after.
class CaptureScale {
public:
    CaptureScale() {
        if (engine::Scene* scene = engine::director().getRunningScene()) {
            scene_ = scene;
            scene->setScaleY(1);
            if (globals.isIphone5) scene->setScaleX(kWideSqueeze.layer);
        }
    }
    ~CaptureScale() {
        if (!scene_) return;
        scene_->setScaleY(demoClass::GetAdScaleRatio());
        scene_->setScaleX(1);
    }
    CaptureScale(const CaptureScale&) = delete;
    CaptureScale& operator=(const CaptureScale&) = delete;

private:
    engine::Scene* scene_ = nullptr;
};

}  // namespace

RubAwayCover::RubAwayCover(engine::Node& layer, const std::string& brushFile, int canvasZ, int brushZ) {
    brush_ = layer.addChild(engine::Sprite::create(brushFile), brushZ);
    brush_->setPosition(kParked);
    brush_->setBlend(engine::Blend::kClear);
    canvas_ = layer.addChild(engine::RenderTexture::create(), canvasZ);
    canvas_->setPosition(at(engine::kWindowCentre));
    canvas_->setTag(kCanvasTag);
    canvas_->clear();
}

void RubAwayCover::bake(std::span<engine::Node* const> nodes) {
    const CaptureScale capture;
    canvas_->clear();
    // The nodes are the layer's children: drawn under their own transforms alone, they land on the canvas
    // where they stand in the layer, and the canvas lies over the layer point for point.
    for (engine::Node* node : nodes) canvas_->paint(*node, {});
}

void RubAwayCover::add(engine::Node& node) {
    const CaptureScale capture;
    canvas_->paint(node, {});
}

void RubAwayCover::clear() {
    canvas_->clear();
}

void RubAwayCover::rub(engine::Vec2 point) {
    brush_->setPosition(point);
    canvas_->paint(*brush_, {});
}

void RubAwayCover::parkBrush() {
    brush_->setPosition(kParked);
}

}  // namespace game
