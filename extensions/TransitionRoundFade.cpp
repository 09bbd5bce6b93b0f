/*
 * Puts a tagged mask at the window's centre, gives it to the base class's curtain with two scale
 * actions, and removes it by that tag on exit.
 */
#include "extensions/TransitionRoundFade.h"

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"

namespace game {

TransitionRoundFade::TransitionRoundFade(float seconds, engine::Scene* incoming, engine::Color color)
    : Transition(seconds, incoming), color_{color.r, color.g, color.b, 0} {}

void TransitionRoundFade::onEnter() {
    Transition::onEnter();
    engine::Sprite* mask = engine::Sprite::create(kMaskPicture);
    mask->setPosition(engine::kWindowCentre);
    mask->setScale(kOpenScale);
    mask->setTag(kMaskTag);
    // A change of 1 second shrinks the mask from 17 to 1 in 0.5 s, then takes 0.5 s to grow back.
    playCurtain(mask, engine::scaleTo(duration() / 2, kClosedScale),
                engine::scaleTo(duration() / 2, kOpenScale));
}

void TransitionRoundFade::onExit() {
    Transition::onExit();
    if (engine::Node* mask = getChildByTag(kMaskTag)) mask->removeFromParent();
}

}  // namespace game
