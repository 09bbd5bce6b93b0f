// Small motions that several scenes give their buttons, tools and thumbnails, written once.
//
//     thumbnail->runAction(wobble({5, -5, -5, 5}, 0.3f));
//     playButton->runAction(idleWobble(1 + random.unit()));
//     button->runAction(pressPulse(0.9f, 0.1f));
#pragma once

#include <initializer_list>

#include "engine/action/Action.h"

namespace game {

// Forever: turns by each of `degrees` in turn, `secondsEach` for each turn.
engine::ActionPtr wobble(std::initializer_list<float> degrees, float secondsEach);
// Forever: turns to -5, 5 and 0 degrees, 0.8 s each, then rests `pause` seconds. Only rotates, so it runs
// beside a button's press and moves.
engine::ActionPtr idleWobble(float pause);
// Scales to `factor` of the window scale and back, `secondsEach` each way.
engine::ActionPtr pressPulse(float factor, float secondsEach);
// Forever, 5.6 s a turn, on a ring that starts small and transparent over a target: it waits, spins in,
// breathes twice and spins out, so that a drop spot keeps calling without covering what lies there.
engine::ActionPtr spinningRing();

}  // namespace game
