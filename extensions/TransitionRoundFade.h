// A change of scene in which a round hole closes over the old screen and opens again on the new one.
#pragma once

#include "engine/scene/Transition.h"

namespace game {

class TransitionRoundFade : public engine::Transition {
public:
    static constexpr const char* kMaskPicture = "KxTransitionRoundFade.png";
    // At this scale the mask's hole clears the window's corners; at 1 the mask covers the window.
    static constexpr float kOpenScale = 17;
    static constexpr float kClosedScale = 1;
    static constexpr int kMaskTag = static_cast<int>(0xFADEFADEu);

    // Made whole by its constructor, with a colour or with black. The colour is kept, at alpha 0, for
    // callers that ask for one; the mask's own picture gives what is seen.
    TransitionRoundFade(float seconds, engine::Scene* incoming, engine::Color color = {0, 0, 0, 255});

    static TransitionRoundFade* create(float seconds, engine::Scene* incoming) {
        return engine::make<TransitionRoundFade>(seconds, incoming);
    }
    static TransitionRoundFade* create(float seconds, engine::Scene* incoming, engine::Color color) {
        return engine::make<TransitionRoundFade>(seconds, incoming, color);
    }

protected:
    void onEnter() override;
    void onExit() override;

private:
    engine::Color color_;
};

}  // namespace game
