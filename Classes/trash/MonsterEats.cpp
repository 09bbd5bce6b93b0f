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

// The two entries fix how many smell clouds there are: smell_particle takes its size from this
// array, so a third point here needs no other change.
constexpr std::array<engine::Vec2, 2> kSmells{{{356, 367}, {600, 242}}};
constexpr engine::Vec2 kMonsterAt{465, 131};
constexpr engine::Vec2 kGirlAt{895, 765};
// Relative to kGirlAt: 765 - 500 = 265, so she comes to rest at {895, 265}.
constexpr engine::Vec2 kGirlFlight{0, -500};
constexpr float kGirlSets = 0.5f;
constexpr float kGirlFlies = 1.5f;
constexpr float kVocalAt = 1;
// Counted from startVocal, which is due at 1 s, so the phase lasts about 1 + 2.87 = 3.87 s. The
// girl lands at 0.5 + 1.5 = 2 s; a longer flight has to fit in here too.
constexpr float kLeavesAfterVocal = 2.87f;

// Touches do nothing here: began, moved and ended keep their empty defaults, and time alone drives
// the phase.
class MonsterEats : public HubPhase {
public:
    using HubPhase::HubPhase;

    void build() override {
        hub.addBackground("Monster_1_bg.png");
        first_monster = hub.addSkeleton("monster_2_first_green", kMonsterAt, 1, TrashPiles::kMonsterZ);
        first_monster->setSkin("Default");
        first_monster->setAnimation(0, "Idle_EB", false);
        for (std::size_t k = 0; k < smell_particle.size(); ++k)
            smell_particle[k] = hub.addParticles("Smell_particle.plist", kSmells[k], TrashPiles::kSmellZ);
        flying_girl =
            hub.addSkeleton("Main_Girl_Flying", kGirlAt, TrashPiles::kGirlScale, TrashPiles::kGirlZ);
        flying_girl->setSkin("Default");
        flying_girl->setAnimation(0, "Idle_EB", false);
        dust_sprite = TrashPiles::lay(hub);
        flying_girl->runAction(
            engine::sequence(engine::delay(kGirlSets), engine::moveBy(kGirlFlies, at(kGirlFlight))));
        hub.scheduleOnce(&Dust_MonsterView::Start_Vocal, kVocalAt);
    }

    void startVocal() override {
        first_monster->setAnimation(0, "Eat", false);
        playSound("Dust_monster_first_Eat.mp3");
        playSound("OH NO THE TRASH MONSTER IS BACK.mp3");
        // Nothing else in this phase leaves the scene, so its end depends on startVocal being run.
        hub.scheduleOnce(&Dust_MonsterView::ReplaceScene, kLeavesAfterVocal);
    }

private:
    // Plain pointers to what the hub's add calls returned; this class never deletes them.
    engine::SkeletonNode* first_monster = nullptr;
    engine::SkeletonNode* flying_girl = nullptr;
    std::array<engine::ParticleSystem*, kSmells.size()> smell_particle{};
    std::array<engine::Sprite*, TrashPiles::kCount> dust_sprite{};
};

}  // namespace

std::unique_ptr<HubPhase> makeMonsterEats(Dust_MonsterView& hub) {
    return std::make_unique<MonsterEats>(hub);
}

}  // namespace game
