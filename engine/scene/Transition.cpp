/*
 * Plays a change of scene with both scenes as children: the old one at z 0, the new at 1, a
 * curtain at 2. The curtain closes, the scenes swap visibility behind it, it opens, and the
 * director is asked to put the incoming scene in the transition's place.
 */
#include "engine/scene/Transition.h"

#include <limits>

#include "engine/action/Actions.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr int kCurtainZ = 2;

class Blackout : public Node {
    void draw(Renderer& renderer, const Transform& transform) override {
        renderer.fillRect(transform, {0, 0, kWindowSize.width, kWindowSize.height}, {0, 0, 0, getColor().a});
    }
};

}  // namespace

Transition::Transition(float seconds, Scene* incoming) : duration_(seconds), incoming_(incoming) {
    addChild(incoming, 1);
}

void Transition::onEnter() {
    director().dispatcher().setEnabled(false);
}

void Transition::onExit() {
    director().dispatcher().setEnabled(true);
}

void Transition::takeOver(Scene* outgoing) {
    outgoing_ = outgoing;
    if (outgoing) link(outgoing, 0);
}

void Transition::handOver(Scene* next) {
    if (next == incoming_) {
        // Unlinking, unlike removal, leaves the scene's stage, actions and timers alone, so it
        // runs on unbroken.
        incoming_->unlink();
    } else {
        // Another change came first. This one may still be seen, but it leads nowhere.
        retire();
    }
}

void Transition::playCurtain(Node* curtain, ActionPtr close, ActionPtr open) {
    incoming_->setVisible(false);
    // Over the scenes' own global z-orders too.
    curtain->setGlobalZOrder(std::numeric_limits<float>::max());
    const auto swapScenes = [this](Node&) {
        if (outgoing_) outgoing_->setVisible(false);
        incoming_->setVisible(true);
    };
    // Run as a `call`, which retire cuts off, so a retired transition still animates but does not
    // replace the scene.
    const auto finish = [this] {
        if (director().isOnTop(*this)) director().replaceScene(incoming_);
    };
    addChild(curtain, kCurtainZ)
        ->runAction(sequence(std::move(close), change(swapScenes), std::move(open), call(finish)));
}

void TransitionFade::onEnter() {
    Transition::onEnter();
    Node* blackout = make<Blackout>();
    // The fade in needs a clear start. Of a 1 second transition, each half gets 0.5.
    blackout->setOpacity(0);
    playCurtain(blackout, fadeIn(duration() / 2), fadeOut(duration() / 2));
}

}  // namespace engine
