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
// Both constants mean full opacity, each for its own packet: the closed one can be tapped only
// before it fades, and the open one taken only when it has fully appeared.
constexpr int kClosed = 255;
constexpr int kOpen = 255;
constexpr float kOpenSeconds = 0.3f;

class SpaghettiPhase : public CookingPhase {
public:
    using CookingPhase::CookingPhase;

    void build() override {
        scene.scheduleVocal(0.6f);
        scene.addBackground("CookingView1_bgipad.png");
        scene.Character_Skeleton = scene.addCharacter("Final.json", {520, -1000}, 1.5f, "2_Hand_Idle_EB");
        // Needs the character just added, because the noodles are attached to a bone of her
        // skeleton and so move with the pan. The result may be null, and the phase then plays on
        // without them.
        Pan_Noodles = KxSkeletonSprite::create("coockingview_useNew.png", scene.Character_Skeleton);
        if (Pan_Noodles) {
            Pan_Noodles->CanUpdateRotation(false);
            Pan_Noodles->CanUpdateScaling(false);
            Pan_Noodles->setScale(0.7f * POSX, 0.7f * POSY);
            Pan_Noodles->setOpacity(0);
            Pan_Noodles->AttachBone("water/Pan", -210, 25);
        }
        Packet_Sprite = scene.addSprite("cookimg_pack-spageti.png", kPacketPlace);
        // Starts 700 below its place. After 0.4 seconds it rises for one second and then pulses.
        Packet_Sprite->setPosition(Packet_Sprite->getPosition() - Vec2{0, kRiseBy});
        Packet_Sprite->runAction(engine::sequence(
            engine::delay(0.4f), engine::moveBy(1, at(0, kRiseBy)),
            engine::repeat(engine::kEndless,
                           engine::sequence(engine::scaleTo(0.7f, 1.1f), engine::scaleTo(0.7f, 1)))));
        // Lies in the same place as the closed packet, but at opacity 0 it cannot be taken by
        // began().
        Open_Packet_Sprite = scene.addSprite("cookimg_open--spageti.png", kPacketPlace, 10);
        Open_Packet_Sprite->setOpacity(0);
        Arrow_Sprite = scene.addSprite("p1_arrow1.png", {355, 284}, 1);
        Arrow_Sprite->setVisible(false);
        Arrow_Sprite->setRotation(-25);
        Arrow_Sprite->runAction(engine::forever(engine::scaleTo(0.7f, 0.9f * POSX, 0.9f * POSY),
                                                engine::scaleTo(0.7f, POSX, POSY)));
        scene.Steam_Particle = scene.addParticles("Steam.plist", {461, 210}, 25, true);
        scene.Steam_Particle->setScale(0.5f * POSX, POSY);
        scene.Hint_Layer->BlinkHint(at(kHint), 1.4f, -1);
        scene.Touch_Method(2);
    }

    void startVocal() override { playSound("TAP TO OPEN THE SPAGHETTI.mp3"); }

    void began() override {
        // The fade begun by the first tap takes the opacity below 255, so further taps do not open
        // the packet again. The return keeps the opening tap from also picking up the open packet.
        if (scene.touches(Packet_Sprite) && Packet_Sprite->getOpacity() == kClosed) return openPacket();
        if (scene.touches(Open_Packet_Sprite) && Open_Packet_Sprite->getOpacity() == kOpen &&
            scene.Drag_State == 0) {
            scene.Drag_State = 1;
            scene.pickUp(Open_Packet_Sprite);
        }
    }

    void moved() override {
        if (scene.Drag_State == 1) Open_Packet_Sprite->setPosition(finger());
    }

    void ended() override {
        if (scene.Drag_State != 1) return;
        scene.Drag_State = 0;
        // It is enough for the packet's box to overlap the narrow zone. The packet need not lie
        // inside it.
        if (!inLayer(kPanZone).intersects(Open_Packet_Sprite->getBoundingBox())) {
            scene.returnTool(Open_Packet_Sprite);
            return;
        }
        scene.addProgress(3);
        scene.lockInputForGood();
        Open_Packet_Sprite->setVisible(false);
        // The noodles fade in over 0.4 seconds, well before View_Complete comes at one second.
        if (Pan_Noodles) Pan_Noodles->runAction(engine::fadeTo(0.4f, 255));
        Arrow_Sprite->setVisible(false);
        Arrow_Sprite->setPosition(CookingPlayarea::kParked);
        scene.scheduleOnce(&CookingPlayarea::View_Complete, 1.0f);
        playSound("Noodle put in water.mp3");
    }

private:
    void openPacket() {
        scene.addProgress(3);
        scene.toolBurst(Packet_Sprite->getPosition());
        // The frying that began with the meat ends here.
        engine::audio().stopAllEffects();
        // Must come after the stop above, which could otherwise cut this line off.
        playSound("WE NEED TO BOIL THE SPAGHETTI.mp3");
        scene.Hint_Layer->HideHint();
        Packet_Sprite->runAction(engine::fadeTo(kOpenSeconds, 0));
        Open_Packet_Sprite->runAction(engine::fadeTo(kOpenSeconds, 255));
        // The arrow waits out the 0.3-second fade, so it appears at about the moment the open
        // packet can be taken.
        Arrow_Sprite->runAction(engine::sequence(engine::delay(kOpenSeconds), engine::show()));
        playSound("Noodle packet Tap.mp3");
    }

    // May stay null after build(), so check it before each use.
    KxSkeletonSprite* Pan_Noodles = nullptr;
    engine::Sprite* Packet_Sprite = nullptr;
    engine::Sprite* Open_Packet_Sprite = nullptr;
    engine::Sprite* Arrow_Sprite = nullptr;
};

}  // namespace

std::unique_ptr<CookingPhase> makeSpaghettiPhase(CookingPlayarea& scene) {
    return std::make_unique<SpaghettiPhase>(scene);
}

}  // namespace game
