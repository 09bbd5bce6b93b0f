// Trash hub, phase 5: the monster, good now and decked with his five flowers, and Tavinka are happy
// together under a sparkling sky. At the end the home button pulses and the scene stays.
#include "Classes/app/Globals.h"
#include "Classes/kit/Layout.h"
#include "Classes/kit/ParticleSetup.h"
#include "Classes/kit/Sound.h"
#include "Classes/trash/HubPhase.h"
#include "Classes/trash/MonsterFlowers.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace game {
namespace {

constexpr engine::Vec2 kSkyAt{512, 750};
constexpr engine::Vec2 kMonsterAt{540, 118};
constexpr float kMonsterScale = 0.53f;
constexpr float kGirlScale = 1.5f;
constexpr int kGirlZ = 50;
constexpr int kTrack = 1;
constexpr float kVocalAt = 1;
constexpr float kCheerAfterVocal = 2.6f;
constexpr float kBurstAfterCheer = 0.5f;
constexpr float kEndAfterCheer = 3;

// Plays in three steps that the hub's timer calls in turn: build() schedules the spoken line at 1
// second, startVocal() schedules the cheer 2.6 seconds later, and phaseComplete() schedules the
// end 3 seconds after that, at about 6.6 seconds. A step that failed to schedule the next would
// stop the chain.
class Finale : public HubPhase {
public:
    using HubPhase::HubPhase;

    void build() override {
        hub.addBackground("DustMonster_bg_2.png");
        hub.sky_particle = hub.addParticles("SkyParticle.plist", kSkyAt, 0);
        hub.monster = hub.addSkeleton("Dust_monster_Hi", kMonsterAt, kMonsterScale, 0);
        // Four idles that do not loop are queued on one track to fill the time until the cheer.
        hub.monster->setAnimation(kTrack, "4_Body_Idle_EB", false);
        for (const char* idle : {"4_Body_Idle", "4_Body_Idle_EB", "4_Body_Idle"})
            hub.monster->addAnimation(kTrack, idle, false);
        // The flowers are grown on the monster's skeleton, so it has to be created first.
        hub.flower_sprite = MonsterFlowers::grow(*hub.monster, "DustMonster_flower_2.png", 255);
        const engine::Vec2 girlAt{731 * POSX + static_cast<float>(globals.I5_Width), -500 * POSY};
        hub.girl = hub.addSkeleton("Main_Girl", girlAt, kGirlScale, kGirlZ);
        hub.girl->setAnimation(kTrack, "Idle", false);
        for (const char* idle : {"Idle_EB", "Idle", "Idle_EB"}) hub.girl->addAnimation(kTrack, idle, false);
        hub.scheduleOnce(&Dust_MonsterView::Start_Vocal, kVocalAt);
    }

    void startVocal() override {
        playSound("YOU DID AN AMAZING JOB .mp3");
        hub.scheduleOnce(&Dust_MonsterView::Phase_Complete, kCheerAfterVocal);
    }

    void phaseComplete() override {
        // Using the same track as the idles makes the happy animation take over from them instead
        // of playing on top. Both animations and both sounds loop, so the cheering goes on after
        // the last scheduled step.
        hub.monster->setAnimation(kTrack, "4_Body_Happy", true);
        hub.girl->setAnimation(kTrack, "Final_Happy", true);
        engine::audio().playEffect("Main Girl (dust-monster-view)_Final_Happy.mp3", true);
        engine::audio().playEffect("Monster dust last For Hi_4_Body_Happy.mp3", true);
        hub.part_DM->ResetParticle(true, hub.bg_sprite->getPosition(), kBurstAfterCheer);
        hub.scheduleOnce(&Dust_MonsterView::ReplaceScene, kEndAfterCheer);
    }
};

}  // namespace

std::unique_ptr<HubPhase> makeHubFinale(Dust_MonsterView& hub) {
    return std::make_unique<Finale>(hub);
}

}  // namespace game
