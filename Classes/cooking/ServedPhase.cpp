// Cooking, last phase: the served meal, Mirna happy beside it, a shower of stars, and the next button.
#include "Classes/cooking/CookingPhase.h"
#include "Classes/kit/ParticleSetup.h"
#include "Classes/kit/Sound.h"
#include "engine/scene/Sprite.h"

namespace game {
namespace {

class ServedPhase : public CookingPhase {
public:
    using CookingPhase::CookingPhase;

    void build() override {
        scene.scheduleVocal(0.5f);
        // Kept, unseen, for what every touch end does to the background.
        scene.addBackground("CookingView1_bgipad.png")->setScale(0);
        scene.Character_Skeleton =
            scene.addCharacter("Last_Screen.json", {512, -750}, 1.1f, "One_Hand_Happy_EB");
        scene.Particle_Layer->ResetParticle(true, at(512, 384), 4);
        scene.scheduleOnce(&CookingPlayarea::View_Complete, 5);
    }

    void startVocal() override {
        playSound("WOW IT'S READY TO EAT .mp3");
        playSound("ending particle.mp3");
    }
};

}  // namespace

std::unique_ptr<CookingPhase> makeServedPhase(CookingPlayarea& scene) {
    return std::make_unique<ServedPhase>(scene);
}

}  // namespace game
