// A transparent layer that shows the child what to do next: a hand that blinks on the thing to tap, a ring
// that pulses on a target, an arrow that bobs towards it, and two rings that spin in, pulse and spin out.
// Positions are in the layer's space, which is that of the scene's layer holding it (window units).
// A sprite not in use is parked far outside the screen with its actions stopped.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Layer.h"

namespace engine {
class Node;
class Scene;
class Sprite;
}  // namespace engine

namespace game {

class HintAnimation : public engine::Layer {
public:
    static constexpr const char* kHandPicture = "Indication_Hand.png";
    static constexpr const char* kRingPicture = "round-dindication.png";
    static constexpr const char* kArrowPicture = "ArrowIndication2.png";

    static HintAnimation* create();
    // A scene that holds one hint layer, to try the hints out on their own.
    static engine::Scene* scene();
    bool init();

    // After `delay`, the hand blinks at `position` `times` times, 1.2 s a blink; -1 blinks for good.
    void BlinkHint(engine::Vec2 position, float delay, int times);
    // The same from now on.
    void BlinkHint(engine::Vec2 position, int times);
    void HideHint();
    // After `delay`, the hand slides from one point to the other in `seconds`, `times` times (-1: for
    // good); one way it fades in at the start and out at the end, two ways it comes back before it fades.
    void OneWayHintAnimation(float delay, float fromX, float fromY, float toX, float toY, int times,
                             float seconds);
    void TwoWayHintAnimation(float delay, float fromX, float fromY, float toX, float toY, int times,
                             float seconds);
    // After `delay`, the second hand or the arrow, turned by `rotation`, taps at `position`: it shrinks to
    // 0.8 of its size and grows back, for good. HideHint parks both.
    void ShowTapHintHand(engine::Vec2 position, float rotation, float delay);
    void ShowTapHintArrow(engine::Vec2 position, float rotation, float delay);
    // After `delay`, the ring pulses at `position` between 0.45 and 0.3 of its size.
    void RoundHint(engine::Vec2 position, float delay);
    // The same small, between 0.4 and 0.1 of its size, for a little target.
    void RoundHint_small(engine::Vec2 position, float delay);
    void HideRoundHint();
    // After `delay`, the arrow turned by `rotation` bobs from `position` 15 units the way `direction` says
    // (0 down, 1 up, 2 right, 3 left, 4 to 7 the diagonals) and back, every second.
    void ShowArrowHint(engine::Vec2 position, float rotation, float delay, int direction);
    void HideArrowHint();
    // Two rings, the second 20 units to the left: wait `delay`, spin in, pulse three times, spin out, again.
    void Show_DoubleRoundHint(engine::Vec2 position, float delay);
    void Hide_DoubleRoundHint();

    // Any node of the scene grows to 1.1 of the window's scale and back, for good; the stop leaves it at
    // the window's scale. Other actions of the node run on.
    static constexpr int kScalingTag = 0x5CA1;
    static void setScalingEffect(engine::Node* node);
    static void StopScalingEffect(engine::Node* node);

    // Where hidden hints wait.
    static constexpr engine::Vec2 kParked{1000000, 1000000};
    static constexpr engine::Vec2 kHandParked{10000, 100000};
    static constexpr engine::Vec2 kArrowParked{10000, 10000};
    static constexpr engine::Vec2 kArrowStart{100000, 100000};

private:
    engine::Sprite* hand_ = nullptr;
    engine::Sprite* ring_ = nullptr;
    engine::Sprite* secondHand_ = nullptr;
    engine::Sprite* arrow_ = nullptr;
    engine::Sprite* doubleA_ = nullptr;
    engine::Sprite* doubleB_ = nullptr;
    // The hand and the ring are shown upright.
    static constexpr float kHintRotation = 0;
};

// The smaller hint layer of the monster levels: one hand that blinks where the child should tap or drag.
class HintAnimation1 : public engine::Layer {
public:
    static HintAnimation1* create();
    // A scene that holds one hint layer, to try the hints out on their own.
    static engine::Scene* scene();
    bool init();

    // The hand blinks from now on, 1.5 s a blink, but shows only once `delay` has passed.
    void BlinkHint(engine::Vec2 position, float delay);
    // The hand blinks from now on, shown at once.
    void BlinkHint(engine::Vec2 position);
    void HideHint();

    // After `delay` the pointing hand shows at `position`, turned by `rotation`, and hops 5 units every
    // 0.5 s; Arrow_hint1 shows it mirrored, pointing the other way, and may shift it by (shiftX, shiftY).
    void Arrow_hint(engine::Vec2 position, float rotation, float delay);
    void Arrow_hint1(engine::Vec2 position, float rotation, float delay);
    void Arrow_hint1(engine::Vec2 position, float rotation, float delay, float shiftX, float shiftY);
    // Parks both pointing hands.
    void Hide_Arrow_hint();
    // After `delay`, a hand slides from one point to the other in `seconds`, `times` times (-1: for good):
    // the large hand one way or there and back, the pointing hand that lies on its side one way.
    void OneWayHintAnimation1(float delay, float fromX, float fromY, float toX, float toY, int times,
                              float seconds);
    void OneWayHintAnimation1Arrow(float delay, float fromX, float fromY, float toX, float toY, int times,
                                   float seconds);
    void TwoWayHintAnimation1(float delay, float fromX, float fromY, float toX, float toY, int times,
                              float seconds);
    // After `delay`, the small hand pulses at `position` between 0.8 and 0.3 of its size.
    void RoundHint(engine::Vec2 position, float delay);
    void HideRoundHint();

private:
    engine::Sprite* hands_[4] = {};
    // The hand and the ring are shown upright.
    static constexpr float kHintRotation = 0;
};

}  // namespace game
