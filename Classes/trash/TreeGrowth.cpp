// Trash hub, phase 2: Tavinka's friend, standing at the side under a sparkling sky, decides to stop the
// monster and pours growth into a tree. Ends by itself 1 s after the growth starts.
#include "Classes/kit/Sound.h"
#include "Classes/trash/HubPhase.h"
#include "engine/skeleton/SkeletonNode.h"

namespace game {
namespace {

constexpr engine::Vec2 kSkyAt{512, 630};
constexpr engine::Vec2 kGirlAt{554, 0};
constexpr float kGirlScale = 0.78f;
constexpr int kGirlZ = 50;
constexpr int kTrack = 1;
constexpr float kVocalAt = 0.5f;
constexpr float kGrowthAfterVocal = 2;
constexpr float kLeavesAfterGrowth = 1;

class TreeGrowth : public HubPhase {
public:
    using HubPhase::HubPhase;

    void build() override {
        hub.addBackground("DustMonster_bg_3.png");
        hub.sky_particle = hub.addParticles("SkyParticle.plist", kSkyAt, 0);
        hub.girl = hub.addSkeleton("side_Girl", kGirlAt, kGirlScale, kGirlZ);
        hub.girl->setAnimation(kTrack, "Idle_EB", true);
        for (const char* idle : {"Idle", "Idle_EB", "Idle"}) hub.girl->addAnimation(kTrack, idle, false);
        hub.scheduleOnce(&Dust_MonsterView::Start_Vocal, kVocalAt);
    }

    void startVocal() override {
        playSound("I NEED TO STOP HIM .mp3");
        hub.scheduleOnce(&Dust_MonsterView::Phase_Complete, kGrowthAfterVocal);
    }

    void phaseComplete() override {
        hub.girl->setAnimation(kTrack, "Give_Growth_to_Tree", true);
        playSound("Side Girl_Give_Growth_to_Tree.mp3");
        hub.scheduleOnce(&Dust_MonsterView::ReplaceScene, kLeavesAfterGrowth);
    }
};

}  // namespace

std::unique_ptr<HubPhase> makeTreeGrowth(Dust_MonsterView& hub) {
    return std::make_unique<TreeGrowth>(hub);
}

}  // namespace game
