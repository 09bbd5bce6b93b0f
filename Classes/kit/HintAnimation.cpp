#include "Classes/kit/HintAnimation.h"

#include <cstdint>

#include "Classes/kit/Layout.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"

namespace game {
namespace {

using namespace engine;

// The blinking hand.
constexpr float kBlinkIn = 0.3f;
constexpr float kBlinkHold = 0.5f;
constexpr float kBlinkOut = 0.2f;
constexpr float kBlinkRest = 0.2f;
// The pulsing ring.
constexpr float kRingLarge = 0.45f;
constexpr float kRingSmall = 0.3f;
constexpr float kRingSeconds = 0.3f;
constexpr float kRingPause = 0.01f;
constexpr int kRingOnTop = 100000;
// The bobbing arrow.
constexpr float kBobSeconds = 0.5f;
constexpr float kBob = 15;
constexpr std::uint32_t kArrowBobs = 4294967294;
constexpr Vec2 kArrowCorner{0, 1};
// The double rings.
constexpr float kDoubleStart = 0.8f;
constexpr float kDoubleSmall = 0.4f;
constexpr float kDoubleLarge = 0.6f;
constexpr float kSpinSeconds = 0.3f;
constexpr float kDoublePulse = 0.5f;
constexpr int kDoublePulses = 3;
constexpr float kDoubleGap = 20;
// The second layer's blink.
constexpr float kBlink1In = 0.5f;
constexpr float kBlink1Hold = 0.5f;
constexpr float kBlink1Out = 0.3f;
constexpr float kBlink1Rest = 0.2f;

Vec2 bobStep(int direction) {
    switch (direction) {
        case 0: return {0, -kBob};
        case 1: return {0, kBob};
        case 2: return {kBob, 0};
        case 3: return {-kBob, 0};
        case 4: return {-kBob, -kBob};
        case 5: return {kBob, kBob};
        case 6: return {kBob, -kBob};
        case 7: return {-kBob, kBob};
        default: return {};
    }
}

Sprite* addSprite(Layer& layer, const char* file) {
    return layer.addChild(Sprite::create(file));
}

ActionPtr scaleToWindow(float seconds, float factor) {
    return scaleTo(seconds, factor * POSX, factor * POSY);
}

}  // namespace

HintAnimation* HintAnimation::create() {
    auto* layer = make<HintAnimation>();
    return layer->init() ? layer : nullptr;
}

bool HintAnimation::init() {
    hand_ = addSprite(*this, kHandPicture);
    ring_ = addSprite(*this, kRingPicture);
    secondHand_ = addChild(Sprite::create(kHandPicture));
    secondHand_->setAnchorPoint(kArrowCorner);
    arrow_ = addSprite(*this, kArrowPicture);
    arrow_->setAnchorPoint(kArrowCorner);
    doubleA_ = addSprite(*this, kRingPicture);
    doubleB_ = addSprite(*this, kRingPicture);

    for (Sprite* sprite : {hand_, ring_, secondHand_, arrow_}) sprite->setScale(UniformScale);
    hand_->setPosition(kParked);
    hand_->setOpacity(0);
    ring_->setPosition(kParked);
    ring_->setOpacity(0);
    secondHand_->setVisible(false);
    arrow_->setPosition(kArrowStart);
    for (Sprite* ring : {doubleA_, doubleB_}) {
        ring->setScale(kDoubleStart * UniformScale);
        ring->setPosition(kParked);
        ring->setOpacity(0);
    }
    return true;
}

void HintAnimation::BlinkHint(Vec2 position, float delay, int times) {
    hand_->setScale(0);
    hand_->stopAllActions();
    hand_->setRotation(kHintRotation);
    hand_->setVisible(true);
    hand_->setPosition(position);
    hand_->runAction(sequence(
        engine::delay(delay), scaleToWindow(0, 1),
        repeat(static_cast<std::uint32_t>(times), sequence(fadeIn(kBlinkIn), engine::delay(kBlinkHold),
                                                           fadeOut(kBlinkOut), engine::delay(kBlinkRest)))));
}

void HintAnimation::HideHint() {
    for (Sprite* sprite : {hand_, ring_, arrow_, secondHand_}) sprite->stopAllActions();
    hand_->setPosition(kHandParked);
    hand_->setOpacity(0);
    ring_->setPosition(kHandParked);
    ring_->setOpacity(0);
    arrow_->setPosition(kArrowParked);
    arrow_->setAnchorPoint({0.5f, 0.5f});
    secondHand_->setPosition(kArrowParked);
}

void HintAnimation::RoundHint(Vec2 position, float delay) {
    ring_->setScale(kRingLarge * UniformScale);
    ring_->stopAllActions();
    ring_->setLocalZOrder(kRingOnTop);
    ring_->runAction(
        sequence(engine::delay(delay), fadeIn(kRingPause), scaleTo(0, kRingLarge * UniformScale)));
    ring_->setRotation(kHintRotation);
    ring_->setVisible(true);
    ring_->setPosition(position);
    ring_->runAction(forever(scaleTo(kRingSeconds, kRingSmall * UniformScale), engine::delay(kRingPause),
                             scaleTo(kRingSeconds, kRingLarge * UniformScale), engine::delay(kRingPause)));
}

void HintAnimation::HideRoundHint() {
    ring_->stopAllActions();
    ring_->setPosition(kHandParked);
    ring_->setOpacity(0);
}

void HintAnimation::ShowArrowHint(Vec2 position, float rotation, float delay, int direction) {
    arrow_->stopAllActions();
    arrow_->setRotation(rotation);
    const Vec2 step = bobStep(direction);
    arrow_->runAction(sequence(
        engine::delay(delay), place(position),
        repeat(kArrowBobs, sequence(moveTo(kBobSeconds, position + step), moveTo(kBobSeconds, position)))));
}

void HintAnimation::HideArrowHint() {
    arrow_->stopAllActions();
    arrow_->setPosition(kArrowParked);
}

void HintAnimation::Show_DoubleRoundHint(Vec2 position, float delay) {
    doubleA_->setPosition(position);
    doubleB_->setPosition({position.x - kDoubleGap * POSX, position.y});
    for (Sprite* ring : {doubleA_, doubleB_}) {
        std::vector<ActionPtr> cycle = actionList(engine::delay(delay), scaleToWindow(0, kDoubleSmall),
                                                  spawn(scaleToWindow(kSpinSeconds, kDoubleLarge),
                                                        rotateBy(kSpinSeconds, 360), fadeIn(kSpinSeconds)));
        for (int pulse = 0; pulse < kDoublePulses; ++pulse) {
            cycle.push_back(scaleToWindow(kDoublePulse, kDoubleSmall));
            cycle.push_back(scaleToWindow(kDoublePulse, kDoubleLarge));
        }
        cycle.push_back(spawn(scaleToWindow(kSpinSeconds, kDoubleSmall), rotateBy(kSpinSeconds, 360),
                              fadeOut(kSpinSeconds)));
        ring->runAction(repeat(kEndless, sequence(std::move(cycle))));
    }
}

void HintAnimation::Hide_DoubleRoundHint() {
    for (Sprite* ring : {doubleA_, doubleB_}) {
        ring->stopAllActions();
        ring->setPosition(kParked);
    }
}

HintAnimation1* HintAnimation1::create() {
    auto* layer = make<HintAnimation1>();
    return layer->init() ? layer : nullptr;
}

bool HintAnimation1::init() {
    constexpr float kScales[] = {1, 0.5f, 0.6f, 0.6f};
    constexpr float kRotations[] = {0, 0, 30, -90};
    for (int index = 0; index < 4; ++index) {
        Sprite* hand = addSprite(*this, HintAnimation::kHandPicture);
        hand->setPosition(HintAnimation::kParked);
        hand->setOpacity(0);
        hand->setScale(kScales[index] * UniformScale);
        hand->setRotation(kRotations[index]);
        hands_[index] = hand;
    }
    return true;
}

void HintAnimation1::BlinkHint(Vec2 position, float delay) {
    Sprite* hand = hands_[0];
    hand->setScale(0);
    hand->stopAllActions();
    hand->runAction(sequence(engine::delay(delay), scaleToWindow(0, 1)));
    hand->setRotation(kHintRotation);
    hand->setVisible(true);
    hand->setPosition(position);
    hand->runAction(forever(fadeIn(kBlink1In), engine::delay(kBlink1Hold), fadeOut(kBlink1Out),
                            engine::delay(kBlink1Rest)));
}

void HintAnimation1::HideHint() {
    Sprite* hand = hands_[0];
    hand->stopAllActions();
    hand->setPosition(HintAnimation::kHandParked);
    hand->setOpacity(0);
}

}  // namespace game
