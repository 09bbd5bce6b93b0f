// Cooking, tenth phase: the flame in Mirna's hand lights the four candles, each a little more for every
// frame that its wick stays under the flame.
#include <array>

#include "Classes/cooking/CookingPhase.h"
#include "Classes/kit/Sound.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace game {
namespace {

using engine::Vec2;

constexpr int kCandles = 4;
// Places are in design units, which the scene's add methods scale. The dragged flame is tested
// against wick, while the burning picture stands at flame.
struct Candle {
    const char* picture;
    Vec2 place;
    Vec2 wick;
    Vec2 flame;
    Vec2 arrow;
    float arrowTurn;
};
// Row n also indexes Candle_Sprites, Wick_Markers, Flame_Skeletons and Hint_Sprites, so the order
// must be the same in all of them.
constexpr Candle kCandleTable[kCandles] = {
    {"cooking_candleview_candle1.png", {420, 575}, {425, 641}, {426, 596}, {364, 675}, -30},
    {"cooking_candleview_candle1.png", {607, 577}, {612, 642}, {614, 597}, {676, 667}, 30},
    {"cooking_candleview_candle2.png", {394, 407}, {397, 452}, {399, 409}, {353, 460}, -30},
    {"cooking_candleview_candle2.png", {643, 404}, {647, 448}, {647, 404}, {713, 460}, 30},
};
// The wick's marker counts the lighting up to kLit, a step a frame under the flame.
constexpr int kLightStep = 25;
// One step below kLit. A marker goes 25, 50 and so on to 225, gets its last step to 250 there and
// is skipped afterwards, so a candle takes ten frames and light runs once for it.
constexpr int kLastStepFrom = 225;
constexpr int kLit = 250;
// Left of this the hand only moves up and down, so that it never covers Mirna.
constexpr float kReachX = 350;
constexpr Vec2 kFlameFromFinger{-200, 100};
constexpr const char* kFlameFrames[] = {"p10_fireplace_fire_00.png", "p10_fireplace_fire_01.png",
                                        "p10_fireplace_fire_02.png", "p10_fireplace_fire_03.png"};

class CandlePhase : public CookingPhase {
public:
    using CookingPhase::CookingPhase;

    void build() override {
        using namespace engine;
        scene.scheduleVocal(0.5f);
        scene.addBackground("cooking_candleview_Bgipad.png");
        scene.CandleHolder_Sprite = scene.addSprite("cooking_candleview_Candle-big.png", {522, 341});
        for (std::size_t n = 0; n < kCandles; ++n) {
            scene.Candle_Sprites[n] = scene.addSprite(kCandleTable[n].picture, kCandleTable[n].place);
        }
        for (std::size_t n = 0; n < kCandles; ++n) {
            // The marker shows nothing: scaled to 0, its box shrinks to the wick's point, and its
            // opacity is the counter that update raises.
            Wick_Markers[n] = scene.addSprite("candle_ani_1.png", kCandleTable[n].wick);
            Wick_Markers[n]->setScale(0);
            Wick_Markers[n]->setOpacity(0);
            scene.Flame_Skeletons[n] =
                scene.addCharacter("Candle1flammed.json", kCandleTable[n].flame, 1.6f, "Idle");
            scene.Flame_Skeletons[n]->setTimeScale(randomBetween(0.5f, 1.0f));
            scene.Flame_Skeletons[n]->setOpacity(0);
        }
        Hand_Sprite = scene.addSprite("cooking_candleview_hand.png", {871, 152}, CookingPlayarea::kHeldZ);
        Hand_Sprite->setAnchorPoint({0.2f, 0.3f});
        Hand_Sprite->runAction(forever(scaleTo(0.6f, 1.07f * POSX, 1.07f * POSY), scaleTo(0.6f, POSX, POSY)));
        // Hand_Flame is the hand's child and moves with it. Drag_Flame is a separate sprite on the
        // scene, so its bounding box is in the same units as the wick markers' boxes and can be
        // compared with them.
        Hand_Flame = Hand_Sprite->addChild(Sprite::create(kFlameFrames[0]));
        Hand_Flame->setPosition({0, 180});
        Hand_Flame->setRotation(-20);
        Hand_Flame->runAction(
            repeat(kEndless, animate({std::begin(kFlameFrames), std::end(kFlameFrames)}, 0.2f)));
        Drag_Flame = scene.addSprite(kFlameFrames[0], CookingPlayarea::kParked, -25);
        Drag_Flame->setRotation(-20);
        for (const Candle& candle : kCandleTable) {
            Sprite* arrow = scene.addSprite("p1_arrow1.png", candle.arrow, 2);
            arrow->setRotation(candle.arrowTurn);
            arrow->runAction(forever(scaleTo(0.7f, 0.9f * POSX, 0.9f * POSY), scaleTo(0.7f, POSX, POSY)));
            scene.Hint_Sprites.push_back(arrow);
        }
        scene.Touch_Method(2);
    }

    void startVocal() override { playSound("LIGHT THE CANDLE .mp3"); }

    void began() override {
        // Tests the touch alone: canPickUp would refuse the hand, since its pulse is an action
        // that never ends.
        if (!scene.touches(Hand_Sprite)) return;
        scene.Drag_State = 1;
        scene.pickUp(Hand_Sprite, CookingPlayarea::kHeldZ, true);
    }

    void moved() override {
        if (scene.Drag_State != 1) return;
        if (finger().x > kReachX) {
            Drag_Flame->setPosition(finger() + kFlameFromFinger);
            Hand_Sprite->setPosition(finger());
        } else {
            Drag_Flame->setPosition({Drag_Flame->getPosition().x, finger().y + kFlameFromFinger.y});
            Hand_Sprite->setPosition({Hand_Sprite->getPosition().x, finger().y});
        }
    }

    void ended() override {
        // State 2, set when the last candle burns, leaves here at once, so the hand keeps sliding
        // out instead of being returned.
        if (scene.Drag_State != 1) return;
        Drag_Flame->setPosition(CookingPlayarea::kParked);
        scene.returnTool(Hand_Sprite);
        scene.Drag_State = 0;
    }

    // Runs per frame, so a candle also lights under a finger that rests. Drag_Flame stays parked
    // until moved has placed it, so picking up the hand is not enough to light a wick.
    void update() override {
        if (scene.Drag_State != 1) return;
        for (std::size_t n = 0; n < kCandles; ++n) {
            engine::Sprite* marker = Wick_Markers[n];
            if (!Drag_Flame->getBoundingBox().intersects(marker->getBoundingBox())) continue;
            if (marker->getOpacity() > kLastStepFrom) continue;
            marker->setOpacity(marker->getOpacity() + kLightStep);
            scene.Flame_Skeletons[n]->setOpacity(marker->getOpacity());
            if (marker->getOpacity() >= kLit) light(n);
        }
    }

private:
    // Placed_Count counts the burning candles, and the first three calls end at its comparison
    // with kCandles. The fourth locks input and sends the hand off; View_Complete follows after
    // 1.2 s, when that slide of 1 s is over.
    void light(std::size_t n) {
        scene.Hint_Sprites[n]->setVisible(false);
        playSound("candle burn On.mp3");
        ++scene.Placed_Count;
        scene.addParticles("ToolComplete.plist", kCandleTable[n].wick, 22, true);
        scene.addProgress(3);
        if (scene.Placed_Count == 2) playSound("GOING GOD .mp3");
        if (scene.Placed_Count < kCandles) return;
        scene.lockInputForGood();
        Hand_Sprite->runAction(engine::moveBy(1, at(1500, 0)));
        scene.scheduleOnce(&CookingPlayarea::View_Complete, 1.2f);
        engine::logDebug("done");
        Drag_Flame->setPosition(CookingPlayarea::kParked);
        // Set inside update's loop, which runs on; all markers are full by then, so it finds
        // nothing more to light.
        scene.Drag_State = 2;
    }

    std::array<engine::Sprite*, kCandles> Wick_Markers{};
    engine::Sprite* Hand_Sprite = nullptr;
    engine::Sprite* Hand_Flame = nullptr;
    engine::Sprite* Drag_Flame = nullptr;
};

}  // namespace

std::unique_ptr<CookingPhase> makeCandlePhase(CookingPlayarea& scene) {
    return std::make_unique<CandlePhase>(scene);
}

}  // namespace game
