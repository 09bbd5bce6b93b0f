// The trash level's first task: nine piles of trash pulse around the grubby monster, and each tap on one
// makes it shrink away under a tick, with a sparkle and a point on the bar. The ninth leads to the sorting.
#pragma once

#include <array>

#include "Classes/kit/MonsterScene.h"
#include "Classes/trash/TrashPiles.h"
#include "engine/audio/AudioOutput.h"

namespace game {

class MonsterView_1 : public MonsterScene<MonsterView_1> {
public:
    static constexpr SceneValues kValues = [] {
        SceneValues values = monsterValues("MonsterView_1");
        values.tapSound = "";
        values.tapHidesPanel = false;
        values.entrySoundDelay = 1;
        values.inputLock = InputLock::forSeconds(2.6f);
        values.updatesEachFrame = true;
        return values;
    }();

    void Entry_Sound() override;

    // The opening line, then the last praise: the next praise cuts it off.
    engine::EffectId vocal_id = engine::kNoEffect;

private:
    void build() override;
    void update(float seconds) override;
    void onTouchesEnded(const engine::Touch& touch) override;
    void Create_Dust_OBJ();
    void Idle_Expression();
    void tapPile(std::size_t pile);
    void Check_View_Done();

    std::array<engine::Sprite*, TrashPiles::kCount> piles_{};
    std::array<bool, TrashPiles::kCount> tapped_{};
    std::array<engine::ParticleSystem*, 3> smel_particle{};
    engine::SkeletonNode* girl_ = nullptr;
};

}  // namespace game
