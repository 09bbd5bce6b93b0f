// What the title screen and the town share: their buttons are plain pictures that answer only at rest, dip
// when pressed and wobble while they wait, and their language pop-up hangs on the screen under one tag.
#pragma once

#include "Classes/kit/Layout.h"
#include "Classes/kit/Motions.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"

namespace game {

// The language pop-up on its host screen.
inline constexpr int kLanguagePopupZ = 5465654;
inline constexpr int kLanguagePopupTag = 2373;

// The squeeze of a screen less wide than the usual wide one, which start-up never chooses today.
inline constexpr WideSqueeze kNarrowSqueeze{0.9f, 1.15f};

inline constexpr float kButtonPressSeconds = 0.2f;
inline constexpr float kButtonPressScale = 0.9f;
inline constexpr float kWobbleRestSeconds = 1;
inline constexpr float kTwoTo32 = 4294967296.0f;

// A button is at rest at its full width: a tap during its entrance or its own press effect is ignored.
inline bool isAtRest(const engine::Node& button) {
    return button.getScaleX() == POSX;
}

inline bool tappedAtRest(const engine::Node& button, engine::Vec2 point) {
    return button.getBoundingBox().contains(point) && isAtRest(button);
}

// Dips and comes back in 0.4 s; `then` follows.
inline engine::ActionPtr pressEffect(engine::ActionPtr then = nullptr) {
    auto steps = engine::actionList(engine::scaleTo(kButtonPressSeconds, kButtonPressScale * UniformScale),
                                    engine::scaleTo(kButtonPressSeconds, UniformScale));
    if (then) steps.push_back(std::move(then));
    return engine::sequence(std::move(steps));
}

// Rocks to either side and back, then rests between 1 and 2 s, a pause of its own drawn once per button so
// that buttons side by side do not rock in step.
inline void wobble(engine::Node& button) {
    const float rest = kWobbleRestSeconds + static_cast<float>(engine::randomUint32()) / kTwoTo32;
    button.runAction(idleWobble(rest));
}

}  // namespace game
