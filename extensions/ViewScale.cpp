#include "extensions/ViewScale.h"

#include <memory>

#include "engine/scene/Director.h"
#include "engine/storage/Store.h"

namespace game {
namespace {

using engine::Scene;
using engine::store;

// The scene that gives way loses whatever squeeze it was running, so that it cannot finish off-screen.
void releaseScale(Scene& leaving) {
    leaving.stopAllActions();
    leaving.setScaleY(1);
}

void takeScale(Scene& scene, float scale) {
    scene.setScaleY(1);
    scene.setScaleY(scale);
    // Squeezed about the edge away from the banner, as the running scene was, so the banner's strip stays
    // free.
    if (scale != 1) {
        const Anchor anchor = bannerAnchor();
        scene.setAnchorPoint({anchor.x, anchor.y});
    }
}

class ViewScaleHook : public engine::SceneChangeHook {
    void replacing(Scene& running, Scene& next) override {
        releaseScale(running);
        takeScale(next, store().getFloat(kSceneScaleKey));
    }

    void pushing(Scene& running, Scene& next) override {
        if (!store().getBool(kPushesScaleKey)) return;
        releaseScale(running);
        takeScale(next, store().getFloat(kPushedScaleKey));
    }

    void popping(Scene& running, Scene& next) override {
        if (!store().getBool(kPushesScaleKey)) return;
        releaseScale(running);
        if (store().getBool(kPoppedScaleKey)) takeScale(next, store().getFloat(kPushedScaleKey));
    }
};

}  // namespace

Anchor bannerAnchor() {
    return store().getBool(kBannerAtBottomKey) ? Anchor{0.5f, 1} : Anchor{0.5f, 0};
}

void installViewScale() {
    engine::director().setSceneChangeHook(std::make_unique<ViewScaleHook>());
}

}  // namespace game
