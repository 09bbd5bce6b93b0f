// The bath level's second scene: Tavinka stands with wet hair. A dryer slides in, and held against her hair
// it brings out seven blond strands while the drops fade; a comb clears the strands again; a curtain sweeps
// across while she changes into her hero suit; and the comb, back again, builds her styled hair strand by
// strand. Each of the three steps adds 4 to the bar, and the jewellery follows.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Classes/bath/BathShared.h"
#include "Classes/kit/SceneFrame.h"
#include "engine/audio/AudioOutput.h"

namespace game {

class KxSkeletonSprite;

class BathView1 : public SceneFrame<BathView1> {
public:
    static constexpr SceneValues kValues =
        bath::sceneValues({.name = "BathView1",
                           .startVocal = "IT'S TIME TO DRY THE WET HAIR .mp3",
                           .startVocalDelay = 0.6f,
                           .updatesEachFrame = true});

    static constexpr int kDrops = 4;
    static constexpr int kStrands = 7;

    using enum bath::ToolState;

    void Create_PlayArea();
    void Random_Animation();
    void Neckless_show();
    void Reset_sound();
    void view_Complete();

private:
    void build() override;
    bool onTouchesBegan(const engine::Touch& touch) override;
    void onTouchesMoved(const engine::Touch& touch) override;
    void onTouchesEnded(const engine::Touch& touch) override;
    void update(float seconds) override;

    void addStrands();
    void addTools();
    bool toolsAnswer() const;
    void takeDryer();
    void takeComb();
    void moveDryer();
    void comb(std::size_t strand);
    void combSound();
    void dried();
    void firstCombingDone();
    void secondCombingDone();

    engine::SkeletonNode* girl_ = nullptr;
    bath::IdleVariety idle_;
    engine::Vec2 home_;
    engine::Sprite* dryer_ = nullptr;
    engine::Sprite* comb_ = nullptr;
    engine::Sprite* toolProbe_ = nullptr;
    std::array<engine::Sprite*, kStrands> combTargets_{};
    engine::Sprite* curtain_ = nullptr;
    engine::ParticleSystem* airStream_ = nullptr;
    std::array<KxSkeletonSprite*, kDrops> drops_{};
    std::array<KxSkeletonSprite*, kStrands> blondStrands_{};
    std::array<KxSkeletonSprite*, kStrands> styledStrands_{};
    int dryerState_ = kIdle;
    int combState_ = kIdle;
    int cleared_ = 0;
    int styled_ = 0;
    bool secondCombing_ = false;
    engine::EffectId blowerSound_ = engine::kNoEffect;
    engine::EffectId combSound_ = engine::kNoEffect;
    bool combSoundGate_ = false;
    bool brushPromptPlayed_ = false;
    bool brushProperlyPlayed_ = false;
    bath::Eyes eyes_;
    engine::Sprite* background_ = nullptr;
};

}  // namespace game
