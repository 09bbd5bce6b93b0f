// The trash level's hub: one scene class built afresh for each of its five phases, chosen by
// `globals.DustMonster_Count`. Phases 1 to 3 are the opening cut-scenes (the monster eats, a friend grows a
// tree, a creeper climbs), phase 4 is the play in which the child makes the monster good, and phase 5 is the
// finale, at whose end the home button pulses. The layer keeps what the phases share and hands each phase to
// a small type of its own (HubPhase.h).
#pragma once

#include <array>
#include <memory>
#include <string>

#include "Classes/kit/MonsterScene.h"
#include "Classes/trash/MonsterFlowers.h"
#include "engine/core/Geometry.h"

namespace game {

class HubPhase;

class Dust_MonsterView : public MonsterScene<Dust_MonsterView> {
public:
    static constexpr SceneValues kValues = monsterValues("Dust_MonsterView");
    static constexpr engine::Vec2 kParked{100000, 100000};

    Dust_MonsterView();
    ~Dust_MonsterView() override;

    void Start_Vocal() override;
    void Phase_Complete();
    // Leaves the phase: every effect stops, and the next phase (or, after the third, the trash piles) fades
    // in. At the end of the chain the home button pulses instead.
    void ReplaceScene();

    // Building, in design units.
    engine::Sprite* addSprite(const std::string& file, engine::Vec2 design, int z = 0);
    // The phase's background, at the window's middle and stretched back over it by the wide layout.
    engine::Sprite* addBackground(const std::string& file);
    engine::ParticleSystem* addParticles(const std::string& file, engine::Vec2 design, int z);
    // In its setup pose; `scale` times the window's.
    engine::SkeletonNode* addSkeleton(const std::string& name, engine::Vec2 design, float scale, int z);
    bool touches(const engine::Node* node) const { return node->getBoundingBox().contains(touch_point); }
    void showPanel();
    void addProgress(float step);
    // The finger that held a tool is heard like any other again, as when a tool is taken from the hand.
    void dropTool() { letGo(); }

    // What the phases share, each valid while this hub runs: the blinking hand and the bursts, the sky (the
    // rain cloud's rain in the play phase) and the monster's five flowers.
    HintAnimation1* hint_DM = nullptr;
    ParticleSetup* part_DM = nullptr;
    engine::ParticleSystem* sky_particle = nullptr;
    std::array<KxSkeletonSprite*, MonsterFlowers::kCount> flower_sprite{};
    engine::Sprite* bg_sprite = nullptr;
    engine::SkeletonNode* monster = nullptr;
    engine::SkeletonNode* girl = nullptr;
    int monster_stage = 1;
    // The touch point of the frame, in the layer's space.
    const engine::Vec2& touch_point = Touch_Location;

private:
    void build() override;
    bool onTouchesBegan(const engine::Touch& touch) override;
    void onTouchesMoved(const engine::Touch& touch) override;
    void onTouchesEnded(const engine::Touch& touch) override;

    std::unique_ptr<HubPhase> step_;
};

}  // namespace game
