// A scene that shows the change from the running scene to another, and then gives way to that one.
// Both scenes run meanwhile, and input is off.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class Transition : public Scene {
public:
    Transition(float seconds, Scene* incoming);

    float duration() const { return duration_; }

protected:
    void onEnter() override;
    void onExit() override;

    // Puts `curtain` over both scenes. It runs `close` over the old one, and `open` over the new one.
    void playCurtain(Node* curtain, ActionPtr close, ActionPtr open);

private:
    friend class Director;

    void takeOver(Scene* outgoing);
    void handOver(Scene* next);

    float duration_;
    Ref<Scene> incoming_;
    Scene* outgoing_ = nullptr;
};

// Fades to black and back.
class TransitionFade : public Transition {
public:
    using Transition::Transition;

    static TransitionFade* create(float seconds, Scene* incoming) {
        return make<TransitionFade>(seconds, incoming);
    }

private:
    void onEnter() override;
};

}  // namespace engine
