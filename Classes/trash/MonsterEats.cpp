// Trash hub, phase 1: the grubby monster eats among piles of trash and sour smells while Tavinka flies down
// to see. Ends by itself 2.87 s after its line.
#include <array>

#include "Classes/kit/Sound.h"
#include "Classes/trash/HubPhase.h"
#include "Classes/trash/TrashPiles.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace game {
namespace {

constexpr std::array<engine::Vec2, 2> kSmells{{{356, 367}, {600, 242}}};
constexpr engine::Vec2 kMonsterAt{465, 131};
constexpr engine::Vec2 kGirlAt{895, 765};
constexpr engine::Vec2 kGirlFlight{0, -500};
constexpr float kGirlSets = 0.5f;
constexpr float kGirlFlies = 1.5f;
constexpr float kVocalAt = 1;
constexpr float kLeavesAfterVocal = 2.87f;

class MonsterEats : public HubPhase {
public:
    using HubPhase::HubPhase;

    void build() override {
        hub.addBackground("Monster_1_bg.png");
        monster_ = hub.addSkeleton("monster_2_first_green", kMonsterAt, 1, TrashPiles::kMonsterZ);
        monster_->setSkin("Default");
        monster_->setAnimation(0, "Idle_EB", false);
        for (engine::Vec2 smell : kSmells)
            hub.addParticles("Smell_particle.plist", smell, TrashPiles::kSmellZ);
        girl_ = hub.addSkeleton("Main_Girl_Flying", kGirlAt, TrashPiles::kGirlScale, TrashPiles::kGirlZ);
        girl_->setSkin("Default");
        girl_->setAnimation(0, "Idle_EB", false);
        TrashPiles::lay(hub);
        girl_->runAction(
            engine::sequence(engine::delay(kGirlSets), engine::moveBy(kGirlFlies, at(kGirlFlight))));
        hub.scheduleOnce(&Dust_MonsterView::Start_Vocal, kVocalAt);
    }

    void startVocal() override {
        monster_->setAnimation(0, "Eat", false);
        playSound("Dust_monster_first_Eat.mp3");
        playSound("OH NO THE TRASH MONSTER IS BACK.mp3");
        hub.scheduleOnce(&Dust_MonsterView::ReplaceScene, kLeavesAfterVocal);
    }

private:
    engine::SkeletonNode* monster_ = nullptr;
    engine::SkeletonNode* girl_ = nullptr;
};

}  // namespace

std::unique_ptr<HubPhase> makeMonsterEats(Dust_MonsterView& hub) {
    return std::make_unique<MonsterEats>(hub);
}

}  // namespace game
