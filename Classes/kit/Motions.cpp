/*
 * Builds endless and one-shot actions from the engine's basic ones and returns them for the caller
 * to run on a node. Scales are absolute and already multiplied for the window, so they replace
 * whatever scale the node had.
 */
#include "Classes/kit/Motions.h"

#include <vector>

#include "Classes/kit/Layout.h"
#include "engine/action/Actions.h"

namespace game {
namespace {

constexpr float kIdleTurn = 5;
constexpr float kIdleSeconds = 0.8f;

// The ring's sizes, as fractions of the window scale, and its times.
constexpr float kRingSmall = 0.2f;
constexpr float kRingShown = 0.4f;
constexpr float kRingBreath = 0.48f;
constexpr float kRingGone = 0.62f;
constexpr float kRingRest = 2.6f;
constexpr float kRingSpinIn = -1420;
constexpr float kRingSpinOut = -720;

}  // namespace

engine::ActionPtr wobble(std::initializer_list<float> degrees, float secondsEach) {
    std::vector<engine::ActionPtr> turns;
    // Each turn is relative, so degrees that do not add up to 0 make the node drift further every
    // round: 5, -5, -5, 5 passes through 5, 0, -5 and 0.
    for (float turn : degrees) turns.push_back(engine::rotateBy(secondsEach, turn));
    return engine::repeat(engine::kEndless, engine::sequence(std::move(turns)));
}

engine::ActionPtr idleWobble(float pause) {
    return engine::forever(engine::rotateTo(kIdleSeconds, -kIdleTurn),
                           engine::rotateTo(kIdleSeconds, kIdleTurn), engine::rotateTo(kIdleSeconds, 0),
                           engine::delay(pause));
}

engine::ActionPtr pressPulse(float factor, float secondsEach) {
    return engine::sequence(engine::scaleTo(secondsEach, factor * POSX, factor * POSY),
                            engine::scaleTo(secondsEach, POSX, POSY));
}

engine::ActionPtr spinningRing() {
    using namespace engine;
    // The zero-length scale shrinks the ring while it is still transparent from the last round.
    // One round is 2.6 + 0.5 + 2 * (0.5 + 0.5) + 0.5 = 5.6 s.
    return forever(
        delay(kRingRest), scaleTo(0, kRingSmall * UniformScale),
        spawn(scaleTo(0.5f, kRingShown * UniformScale), fadeTo(0.1f, 255), rotateBy(0.5f, kRingSpinIn)),
        repeat(2,
               sequence(scaleTo(0.5f, kRingBreath * UniformScale), scaleTo(0.5f, kRingShown * UniformScale))),
        spawn(scaleTo(0.4f, kRingGone * UniformScale), rotateBy(0.4f, kRingSpinOut), fadeTo(0.5f, 0)));
}

}  // namespace game
