#include "Classes/kit/Motions.h"

#include <vector>

#include "Classes/kit/Layout.h"
#include "engine/action/Actions.h"

namespace game {
namespace {

constexpr float kIdleTurn = 5;
constexpr float kIdleSeconds = 0.8f;

}  // namespace

engine::ActionPtr wobble(std::initializer_list<float> degrees, float secondsEach) {
    std::vector<engine::ActionPtr> turns;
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

}  // namespace game
