/*
 * Shows touch hints on two layers, using hands, rings and an arrow that init() creates once and
 * that are then moved about, not made anew. A show method aims a sprite and starts a timed chain
 * of actions on it; a hide method stops the chain and puts the sprite at a parking place. Several
 * hints share a sprite, as the blinking and the sliding hand do, so a new hint takes over from the
 * last one on that sprite. What one hint leaves behind in scale, opacity or flip therefore matters
 * to the next.
 */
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
// Two less than 2 to the power of 32. One bob takes a second, so the count lasts for some 136
// years.
constexpr std::uint32_t kArrowBobs = 4294967294;
// The point of the picture that setPosition() places and setRotation() turns about: a corner, so
// the tip and not the middle sits at the given place.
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
// A hand sliding between two points fades in at the start and out at the end of each slide.
constexpr float kSlideFade = 0.2f;
// A tapping hand or arrow, and a node that asks to be touched.
constexpr float kTapSmall = 0.8f;
constexpr float kTapSeconds = 0.3f;
constexpr float kScalingLarge = 1.1f;
constexpr float kScalingSeconds = 0.5f;
// The small ring.
constexpr float kSmallRingLarge = 0.4f;
constexpr float kSmallRingSmall = 0.1f;
// The second layer's pointing hand and its pulsing hand.
constexpr float kHopSeconds = 0.5f;
constexpr float kHop = 5;
constexpr float kPulse1Large = 0.8f;
constexpr float kPulse1Small = 0.3f;
// The values index hands_ and also the scale and rotation tables in HintAnimation1::init(), so the
// order here and there has to stay the same.
enum HandOfLayer1 { kBlinkingHand, kPulsingHand, kPointingHand, kLyingHand };

// Gives the far end of a bob relative to the arrow's place: 0 to 3 go straight, 4 to 7 diagonally,
// so 4 gives (-15, -15). Another number gives (0, 0), and the arrow then stands still.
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

// Scales each axis by its own window factor, unlike the hints that use UniformScale and keep the
// picture's proportions.
ActionPtr scaleToWindow(float seconds, float factor) {
    return scaleTo(seconds, factor * POSX, factor * POSY);
}

// The hand waits at `from`, unseen, for the delay; each repetition then shows it sliding to `to` (and back,
// `twoWay`) and fades it out. The count is unsigned: -1 slides for good.
void slide(Sprite& hand, float wait, Vec2 from, Vec2 to, int times, float seconds, bool twoWay) {
    hand.stopAllActions();
    hand.setVisible(true);
    hand.setOpacity(0);
    hand.setPosition(from);
    // place() opens each pass, so a one-way slide starts again from `from` and not from where it
    // ended. With `seconds` at 1 a pass takes 1.4 s one way, 2.4 s both ways.
    std::vector<ActionPtr> once = actionList(place(from), fadeIn(kSlideFade), moveTo(seconds, to));
    if (twoWay) once.push_back(moveTo(seconds, from));
    once.push_back(fadeOut(kSlideFade));
    hand.runAction(
        sequence(delay(wait), repeat(static_cast<std::uint32_t>(times), sequence(std::move(once)))));
}

// Shown after the delay, then shrinking and growing between two sizes for good.
void pulseAfter(Sprite& sprite, float wait, float large, float small, float seconds) {
    // Doesn't stop what the sprite was doing; the callers do that first, or two chains would work
    // on one scale.
    sprite.setOpacity(0);
    sprite.setVisible(true);
    // The steps of zero length make the sprite appear at once, at its large size, when the wait is
    // over. forever() has to stand last, as it never ends. With 0.3 s a shrink and a growth take
    // 0.6 s together.
    sprite.runAction(
        sequence(delay(wait), fadeIn(0), scaleTo(0, large * UniformScale),
                 forever(scaleTo(seconds, small * UniformScale), scaleTo(seconds, large * UniformScale))));
}

// Shared by the second hand and the arrow: the sprite taps between full size and 0.8, starting
// from full size.
void showTap(Sprite& sprite, Vec2 position, float rotation, float wait) {
    sprite.stopAllActions();
    sprite.setRotation(rotation);
    sprite.setPosition(position);
    pulseAfter(sprite, wait, 1, kTapSmall, kTapSeconds);
}

// Takes the sprite out of sight by place and opacity, but leaves scale, rotation and flip as they
// are for the next hint to deal with.
void park(Sprite& sprite, Vec2 where) {
    sprite.stopAllActions();
    sprite.setPosition(where);
    sprite.setOpacity(0);
}

// Wraps either layer in a scene of its own. If the layer can't be created the scene is still
// returned, empty.
template <typename HintLayer>
Scene* sceneOf() {
    auto* scene = make<Scene>();
    if (HintLayer* layer = HintLayer::create()) scene->addChild(layer);
    return scene;
}

}  // namespace

// Gives null when init() reports failure, so callers have to check, as sceneOf() does.
HintAnimation* HintAnimation::create() {
    auto* layer = make<HintAnimation>();
    return layer->init() ? layer : nullptr;
}

Scene* HintAnimation::scene() {
    return sceneOf<HintAnimation>();
}

bool HintAnimation::init() {
    hand_ = addSprite(*this, kHandPicture);
    ring_ = addSprite(*this, kRingPicture);
    secondHand_ = addChild(Sprite::create(kHandPicture));
    // The second hand and the arrow hang by the corner; the other sprites keep their default
    // anchor.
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
    // The second hand is hidden by visibility, not by opacity; pulseAfter() makes it visible when
    // a tap hint needs it.
    secondHand_->setVisible(false);
    // The arrow stays visible and opaque, so its place alone keeps it out of view.
    arrow_->setPosition(kArrowStart);
    for (Sprite* ring : {doubleA_, doubleB_}) {
        ring->setScale(kDoubleStart * UniformScale);
        ring->setPosition(kParked);
        ring->setOpacity(0);
    }
    return true;
}

void HintAnimation::BlinkHint(Vec2 position, float delay, int times) {
    // Scale 0 keeps the hand unseen during the delay, whatever opacity the last hint left it with.
    // The step of zero length after the delay brings it to full size just before the first blink.
    hand_->setScale(0);
    hand_->stopAllActions();
    hand_->setRotation(kHintRotation);
    hand_->setVisible(true);
    hand_->setPosition(position);
    // One blink lasts 0.3 + 0.5 + 0.2 + 0.2 = 1.2 s, so three take 3.6 s. `times` is turned into
    // an unsigned count: -1 becomes 4294967295 and in practice never ends.
    hand_->runAction(sequence(
        engine::delay(delay), scaleToWindow(0, 1),
        repeat(static_cast<std::uint32_t>(times), sequence(fadeIn(kBlinkIn), engine::delay(kBlinkHold),
                                                           fadeOut(kBlinkOut), engine::delay(kBlinkRest)))));
}

// The form without a delay: full scale is set directly and the first blink begins at once.
void HintAnimation::BlinkHint(Vec2 position, int times) {
    hand_->stopAllActions();
    hand_->setScale(POSX, POSY);
    hand_->setRotation(kHintRotation);
    hand_->setVisible(true);
    hand_->setPosition(position);
    hand_->runAction(
        repeat(static_cast<std::uint32_t>(times), sequence(fadeIn(kBlinkIn), engine::delay(kBlinkHold),
                                                           fadeOut(kBlinkOut), engine::delay(kBlinkRest))));
}

void HintAnimation::OneWayHintAnimation(float delay, float fromX, float fromY, float toX, float toY,
                                        int times, float seconds) {
    // The same hand may come from a blink, which scales the axes separately or, if cut short in
    // its delay, leaves the scale at 0. slide() doesn't set the scale, so it must be done here.
    hand_->setScale(UniformScale);
    slide(*hand_, delay, {fromX, fromY}, {toX, toY}, times, seconds, false);
}

void HintAnimation::TwoWayHintAnimation(float delay, float fromX, float fromY, float toX, float toY,
                                        int times, float seconds) {
    // As above, the scale is put right before the hand is used; the `true` at the end of the call
    // adds the way back to each pass.
    hand_->setScale(UniformScale);
    slide(*hand_, delay, {fromX, fromY}, {toX, toY}, times, seconds, true);
}

void HintAnimation::ShowTapHintHand(Vec2 position, float rotation, float delay) {
    showTap(*secondHand_, position, rotation, delay);
}

// Uses the same arrow as ShowArrowHint(), so the two can't be shown together.
void HintAnimation::ShowTapHintArrow(Vec2 position, float rotation, float delay) {
    showTap(*arrow_, position, rotation, delay);
}

void HintAnimation::RoundHint_small(Vec2 position, float delay) {
    ring_->stopAllActions();
    // Puts the ring above its siblings in this layer; the layer's own order among others is not
    // changed.
    ring_->setLocalZOrder(kRingOnTop);
    ring_->setRotation(kHintRotation);
    ring_->setVisible(true);
    ring_->setPosition(position);
    pulseAfter(*ring_, delay, kSmallRingLarge, kSmallRingSmall, kRingSeconds);
}

void HintAnimation::setScalingEffect(Node* node) {
    // The tag lets this stop an earlier pulse without touching other actions on the node, so a
    // second call doesn't stack two pulses. The node's resting scale has to be UniformScale: a
    // node with another scale is set to it here.
    node->stopActionByTag(kScalingTag);
    node->setScale(UniformScale);
    node->runAction(forever(scaleTo(kScalingSeconds, kScalingLarge * UniformScale),
                            scaleTo(kScalingSeconds, UniformScale)),
                    kScalingTag);
}

void HintAnimation::StopScalingEffect(Node* node) {
    node->stopActionByTag(kScalingTag);
    // A pulse can be stopped anywhere between 1 and 1.1, so the resting scale is set again.
    node->setScale(UniformScale);
}

// Clears the blinking and sliding hand, the ring, the second hand and the arrow. The double rings
// and the pulse of setScalingEffect() go on; they have hide methods of their own.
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
    // Two chains run side by side: this one makes the ring appear after the delay, the one below
    // pulses from the start. The wait thus works through opacity and counts on the ring being
    // transparent, as init() and HideRoundHint() leave it.
    ring_->runAction(
        sequence(engine::delay(delay), fadeIn(kRingPause), scaleTo(0, kRingLarge * UniformScale)));
    ring_->setRotation(kHintRotation);
    ring_->setVisible(true);
    ring_->setPosition(position);
    // One pulse goes from 0.45 to 0.3 and back in 0.62 s, the two short pauses included.
    ring_->runAction(forever(scaleTo(kRingSeconds, kRingSmall * UniformScale), engine::delay(kRingPause),
                             scaleTo(kRingSeconds, kRingLarge * UniformScale), engine::delay(kRingPause)));
}

void HintAnimation::HideRoundHint() {
    ring_->stopAllActions();
    ring_->setPosition(kHandParked);
    ring_->setOpacity(0);
}

// Until the delay is over the arrow stays where it was; place() then brings it to `position`. Both
// halves of the bob move to fixed points, so the arrow doesn't drift however often it repeats.
void HintAnimation::ShowArrowHint(Vec2 position, float rotation, float delay, int direction) {
    arrow_->stopAllActions();
    arrow_->setRotation(rotation);
    const Vec2 step = bobStep(direction);
    arrow_->runAction(sequence(
        engine::delay(delay), place(position),
        repeat(kArrowBobs, sequence(moveTo(kBobSeconds, position + step), moveTo(kBobSeconds, position)))));
}

// The arrow is moved away but keeps its opacity, because ShowArrowHint() brings it back by place
// alone.
void HintAnimation::HideArrowHint() {
    arrow_->stopAllActions();
    arrow_->setPosition(kArrowParked);
}

void HintAnimation::Show_DoubleRoundHint(Vec2 position, float delay) {
    doubleA_->setPosition(position);
    // The second ring lies 20 window-scaled units to the left: at POSX 1 and x 500 it is at 480.
    doubleB_->setPosition({position.x - kDoubleGap * POSX, position.y});
    for (Sprite* ring : {doubleA_, doubleB_}) {
        // The delay is part of the repeated cycle, so it comes back between rounds and not just
        // before the first. With a delay of 1 a round takes 1 + 0.3 + 3 + 0.3 = 4.6 s. The rings
        // spin in, pulse three times and spin out.
        std::vector<ActionPtr> cycle = actionList(engine::delay(delay), scaleToWindow(0, kDoubleSmall),
                                                  spawn(scaleToWindow(kSpinSeconds, kDoubleLarge),
                                                        rotateBy(kSpinSeconds, 360), fadeIn(kSpinSeconds)));
        for (int pulse = 0; pulse < kDoublePulses; ++pulse) {
            cycle.push_back(scaleToWindow(kDoublePulse, kDoubleSmall));
            cycle.push_back(scaleToWindow(kDoublePulse, kDoubleLarge));
        }
        cycle.push_back(spawn(scaleToWindow(kSpinSeconds, kDoubleSmall), rotateBy(kSpinSeconds, 360),
                              fadeOut(kSpinSeconds)));
        // The chain is built inside the loop, so each ring gets actions of its own and the two
        // don't share running state.
        ring->runAction(repeat(kEndless, sequence(std::move(cycle))));
    }
}

// The counterpart of Show_DoubleRoundHint(); HideHint() doesn't reach these two rings.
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

Scene* HintAnimation1::scene() {
    return sceneOf<HintAnimation1>();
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
    // Runs beside the blinking below, which doesn't wait for the delay. Scale 0 hides the hand
    // until then, so it may appear in the middle of a blink: a blink is 0.5 in, 0.5 hold, 0.3 out
    // and 0.2 rest, and after a delay of 0.7 the hand shows up fully opaque.
    hand->runAction(sequence(engine::delay(delay), scaleToWindow(0, 1)));
    hand->setRotation(kHintRotation);
    hand->setVisible(true);
    hand->setPosition(position);
    hand->runAction(forever(fadeIn(kBlink1In), engine::delay(kBlink1Hold), fadeOut(kBlink1Out),
                            engine::delay(kBlink1Rest)));
}

// Without a delay scale and blink start together, so the hand fades in from the beginning of its
// first blink.
void HintAnimation1::BlinkHint(Vec2 position) {
    Sprite* hand = hands_[kBlinkingHand];
    hand->stopAllActions();
    hand->setScale(POSX, POSY);
    hand->setRotation(kHintRotation);
    hand->setVisible(true);
    hand->setPosition(position);
    hand->runAction(forever(fadeIn(kBlink1In), engine::delay(kBlink1Hold), fadeOut(kBlink1Out),
                            engine::delay(kBlink1Rest)));
}

// Also ends OneWayHintAnimation1() and TwoWayHintAnimation1(), which slide this same hand. The
// other three hands are left alone.
void HintAnimation1::HideHint() {
    park(*hands_[kBlinkingHand], HintAnimation::kHandParked);
}

void HintAnimation1::Arrow_hint(Vec2 position, float rotation, float delay) {
    Sprite* hand = hands_[kPointingHand];
    hand->stopAllActions();
    hand->setOpacity(0);
    // Arrow_hint1() may have left this shared hand mirrored, so the flip is undone.
    hand->setFlippedX(false);
    hand->setRotation(rotation);
    hand->setPosition(position);
    // The jump goes nowhere sideways and 5 up, so every half second the hand lands where it began.
    hand->runAction(sequence(engine::delay(delay), fadeIn(0), forever(jumpBy(kHopSeconds, {0, 0}, kHop, 1))));
}

void HintAnimation1::Arrow_hint1(Vec2 position, float rotation, float delay) {
    Arrow_hint1(position, rotation, delay, 0, 0);
}

void HintAnimation1::Arrow_hint1(Vec2 position, float rotation, float delay, float shiftX, float shiftY) {
    // Arrow_hint() does all the work at the shifted place, (100, 200) with a shift of (10, -5)
    // giving (110, 195), but it also clears the flip. Mirroring the hand therefore has to follow
    // the call.
    Arrow_hint({position.x + shiftX, position.y + shiftY}, rotation, delay);
    hands_[kPointingHand]->setFlippedX(true);
}

// Covers the pointing hand of both Arrow_hint methods and the lying hand of
// OneWayHintAnimation1Arrow().
void HintAnimation1::Hide_Arrow_hint() {
    for (int index : {kPointingHand, kLyingHand}) park(*hands_[index], HintAnimation::kHandParked);
}

void HintAnimation1::OneWayHintAnimation1(float delay, float fromX, float fromY, float toX, float toY,
                                          int times, float seconds) {
    // BlinkHint() leaves this hand with another scale, even 0 when cut short in its delay, so it
    // is set before the slide.
    hands_[kBlinkingHand]->setScale(UniformScale);
    slide(*hands_[kBlinkingHand], delay, {fromX, fromY}, {toX, toY}, times, seconds, false);
}

void HintAnimation1::OneWayHintAnimation1Arrow(float delay, float fromX, float fromY, float toX, float toY,
                                               int times, float seconds) {
    // Needs no scale set first: the lying hand is used by no other show method here and keeps the
    // 0.6 and -90 degrees from init().
    slide(*hands_[kLyingHand], delay, {fromX, fromY}, {toX, toY}, times, seconds, false);
}

void HintAnimation1::TwoWayHintAnimation1(float delay, float fromX, float fromY, float toX, float toY,
                                          int times, float seconds) {
    hands_[kBlinkingHand]->setScale(UniformScale);
    slide(*hands_[kBlinkingHand], delay, {fromX, fromY}, {toX, toY}, times, seconds, true);
}

void HintAnimation1::RoundHint(Vec2 position, float delay) {
    Sprite* hand = hands_[kPulsingHand];
    hand->stopAllActions();
    hand->setVisible(true);
    hand->setPosition(position);
    // The pulse sets its own sizes, 0.8 and 0.3 of the uniform scale, so the 0.5 from init() no
    // longer shows once it runs.
    pulseAfter(*hand, delay, kPulse1Large, kPulse1Small, kRingSeconds);
}

void HintAnimation1::HideRoundHint() {
    park(*hands_[kPulsingHand], HintAnimation::kHandParked);
}

}  // namespace game
