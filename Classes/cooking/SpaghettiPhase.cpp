// Cooking, sixth phase: a tap opens the spaghetti packet, and the open packet goes into the pan of water
// that Mirna holds, where the noodles show.
#include "Classes/cooking/CookingPhase.h"
#include "Classes/kit/HintAnimation.h"
#include "Classes/kit/KxSkeletonSprite.h"
#include "Classes/kit/Sound.h"
#include "engine/action/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace game {
namespace {

using engine::Vec2;

constexpr engine::Rect kPanZone{354, 170, 222, 35};
constexpr Vec2 kPacketPlace{791, 308};
constexpr Vec2 kHint{840, 277};
constexpr float kRiseBy = 700;
constexpr int kClosed = 255;
constexpr int kOpen = 255;
constexpr float kOpenSeconds = 0.3f;

class SpaghettiPhase : public CookingPhase {
public:
    using CookingPhase::CookingPhase;

    void build() override {
        scene.scheduleVocal(0.6f);
        scene.addBackground("CookingView1_bgipad.png");
        engine::SkeletonNode* cook = scene.addCharacter("Final.json", {520, -1000}, 1.5f, "2_Hand_Idle_EB");
        noodles_ = KxSkeletonSprite::create("coockingview_useNew.png", cook);
        if (noodles_) {
            noodles_->CanUpdateRotation(false);
            noodles_->CanUpdateScaling(false);
            noodles_->setScale(0.7f * POSX, 0.7f * POSY);
            noodles_->setOpacity(0);
            noodles_->AttachBone("water/Pan", -210, 25);
        }
        packet_ = scene.addSprite("cookimg_pack-spageti.png", kPacketPlace);
        packet_->setPosition(packet_->getPosition() - Vec2{0, kRiseBy});
        packet_->runAction(engine::sequence(
            engine::delay(0.4f), engine::moveBy(1, at(0, kRiseBy)),
            engine::repeat(engine::kEndless,
                           engine::sequence(engine::scaleTo(0.7f, 1.1f), engine::scaleTo(0.7f, 1)))));
        open_ = scene.addSprite("cookimg_open--spageti.png", kPacketPlace, 10);
        open_->setOpacity(0);
        arrow_ = scene.addSprite("p1_arrow1.png", {355, 284}, 1);
        arrow_->setVisible(false);
        arrow_->setRotation(-25);
        arrow_->runAction(engine::forever(engine::scaleTo(0.7f, 0.9f * POSX, 0.9f * POSY),
                                          engine::scaleTo(0.7f, POSX, POSY)));
        auto* steam = scene.addParticles("Steam.plist", {461, 210}, 25, true);
        steam->setScale(0.5f * POSX, POSY);
        scene.Hint_Layer->BlinkHint(at(kHint), 1.4f, -1);
        scene.Touch_Method(2);
    }

    void startVocal() override { playSound("TAP TO OPEN THE SPAGHETTI.mp3"); }

    void began() override {
        if (scene.touches(packet_) && packet_->getOpacity() == kClosed) return openPacket();
        if (scene.touches(open_) && open_->getOpacity() == kOpen && scene.Drag_State == 0) {
            scene.Drag_State = 1;
            scene.pickUp(open_);
        }
    }

    void moved() override {
        if (scene.Drag_State == 1) open_->setPosition(finger());
    }

    void ended() override {
        if (scene.Drag_State != 1) return;
        scene.Drag_State = 0;
        if (!inLayer(kPanZone).intersects(open_->getBoundingBox())) {
            scene.returnTool(open_);
            return;
        }
        scene.addProgress(3);
        CookingPlayarea::Touch_Disable();
        open_->setVisible(false);
        if (noodles_) noodles_->runAction(engine::fadeTo(0.4f, 255));
        arrow_->setVisible(false);
        arrow_->setPosition(CookingPlayarea::kParked);
        scene.scheduleOnce(&CookingPlayarea::View_Complete, 1.0f);
        playSound("Noodle put in water.mp3");
    }

private:
    void openPacket() {
        scene.addProgress(3);
        scene.toolBurst(packet_->getPosition());
        // The frying that began with the meat ends here.
        engine::audio().stopAllEffects();
        playSound("WE NEED TO BOIL THE SPAGHETTI.mp3");
        scene.Hint_Layer->HideHint();
        packet_->runAction(engine::fadeTo(kOpenSeconds, 0));
        open_->runAction(engine::fadeTo(kOpenSeconds, 255));
        arrow_->runAction(engine::sequence(engine::delay(kOpenSeconds), engine::show()));
        playSound("Noodle packet Tap.mp3");
    }

    KxSkeletonSprite* noodles_ = nullptr;
    engine::Sprite* packet_ = nullptr;
    engine::Sprite* open_ = nullptr;
    engine::Sprite* arrow_ = nullptr;
};

}  // namespace

std::unique_ptr<CookingPhase> makeSpaghettiPhase(CookingPlayarea& scene) {
    return std::make_unique<SpaghettiPhase>(scene);
}

}  // namespace game
