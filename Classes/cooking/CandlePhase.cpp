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
struct Candle {
    const char* picture;
    Vec2 place;
    Vec2 wick;
    Vec2 flame;
    Vec2 arrow;
    float arrowTurn;
};
constexpr Candle kCandleTable[kCandles] = {
    {"cooking_candleview_candle1.png", {420, 575}, {425, 641}, {426, 596}, {364, 675}, -30},
    {"cooking_candleview_candle1.png", {607, 577}, {612, 642}, {614, 597}, {676, 667}, 30},
    {"cooking_candleview_candle2.png", {394, 407}, {397, 452}, {399, 409}, {353, 460}, -30},
    {"cooking_candleview_candle2.png", {643, 404}, {647, 448}, {647, 404}, {713, 460}, 30},
};
// The wick's marker counts the lighting up to kLit, a step a frame under the flame.
constexpr int kLightStep = 25;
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
        scene.addSprite("cooking_candleview_Candle-big.png", {522, 341});
        for (const Candle& candle : kCandleTable) scene.addSprite(candle.picture, candle.place);
        for (std::size_t n = 0; n < kCandles; ++n) {
            markers_[n] = scene.addSprite("candle_ani_1.png", kCandleTable[n].wick);
            markers_[n]->setScale(0);
            markers_[n]->setOpacity(0);
            flames_[n] = scene.addCharacter("Candle1flammed.json", kCandleTable[n].flame, 1.6f, "Idle");
            flames_[n]->setTimeScale(randomBetween(0.5f, 1.0f));
            flames_[n]->setOpacity(0);
        }
        hand_ = scene.addSprite("cooking_candleview_hand.png", {871, 152}, CookingPlayarea::kHeldZ);
        hand_->setAnchorPoint({0.2f, 0.3f});
        hand_->runAction(forever(scaleTo(0.6f, 1.07f * POSX, 1.07f * POSY), scaleTo(0.6f, POSX, POSY)));
        Sprite* handFlame = hand_->addChild(Sprite::create(kFlameFrames[0]));
        handFlame->setPosition({0, 180});
        handFlame->setRotation(-20);
        handFlame->runAction(
            repeat(kEndless, animate({std::begin(kFlameFrames), std::end(kFlameFrames)}, 0.2f)));
        flame_ = scene.addSprite(kFlameFrames[0], CookingPlayarea::kParked, -25);
        flame_->setRotation(-20);
        for (std::size_t n = 0; n < kCandles; ++n) {
            arrows_[n] = scene.addSprite("p1_arrow1.png", kCandleTable[n].arrow, 2);
            arrows_[n]->setRotation(kCandleTable[n].arrowTurn);
            arrows_[n]->runAction(
                forever(scaleTo(0.7f, 0.9f * POSX, 0.9f * POSY), scaleTo(0.7f, POSX, POSY)));
        }
        scene.Touch_Method(2);
    }

    void startVocal() override { playSound("LIGHT THE CANDLE .mp3"); }

    void began() override {
        if (!scene.touches(hand_)) return;
        scene.Drag_State = 1;
        scene.pickUp(hand_, CookingPlayarea::kHeldZ, true);
    }

    void moved() override {
        if (scene.Drag_State != 1) return;
        if (finger().x > kReachX) {
            flame_->setPosition(finger() + kFlameFromFinger);
            hand_->setPosition(finger());
        } else {
            flame_->setPosition({flame_->getPosition().x, finger().y + kFlameFromFinger.y});
            hand_->setPosition({hand_->getPosition().x, finger().y});
        }
    }

    void ended() override {
        if (scene.Drag_State != 1) return;
        flame_->setPosition(CookingPlayarea::kParked);
        scene.returnTool(hand_);
        scene.Drag_State = 0;
    }

    void update() override {
        if (scene.Drag_State != 1) return;
        for (std::size_t n = 0; n < kCandles; ++n) {
            engine::Sprite* marker = markers_[n];
            if (!flame_->getBoundingBox().intersects(marker->getBoundingBox())) continue;
            if (marker->getOpacity() > kLastStepFrom) continue;
            marker->setOpacity(marker->getOpacity() + kLightStep);
            flames_[n]->setOpacity(marker->getOpacity());
            if (marker->getOpacity() >= kLit) light(n);
        }
    }

private:
    void light(std::size_t n) {
        arrows_[n]->setVisible(false);
        playSound("candle burn On.mp3");
        ++scene.Placed_Count;
        scene.addParticles("ToolComplete.plist", kCandleTable[n].wick, 22, true);
        scene.addProgress(3);
        if (scene.Placed_Count == 2) playSound("GOING GOD .mp3");
        if (scene.Placed_Count < kCandles) return;
        CookingPlayarea::Touch_Disable();
        hand_->runAction(engine::moveBy(1, at(1500, 0)));
        scene.scheduleOnce(&CookingPlayarea::View_Complete, 1.2f);
        engine::logDebug("done");
        flame_->setPosition(CookingPlayarea::kParked);
        scene.Drag_State = 2;
    }

    std::array<engine::Sprite*, kCandles> markers_{};
    std::array<engine::SkeletonNode*, kCandles> flames_{};
    std::array<engine::Sprite*, kCandles> arrows_{};
    engine::Sprite* hand_ = nullptr;
    engine::Sprite* flame_ = nullptr;
};

}  // namespace

std::unique_ptr<CookingPhase> makeCandlePhase(CookingPlayarea& scene) {
    return std::make_unique<CandlePhase>(scene);
}

}  // namespace game
