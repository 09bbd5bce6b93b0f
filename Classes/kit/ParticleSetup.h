// The two reward bursts, each with its sound: one at a point when a tool or a step is done, and one that
// rains from the middle of the top edge when a phase is done.
#pragma once

#include "Classes/kit/SceneFrame.h"

namespace game {

class ParticleSetup : public SceneFrame<ParticleSetup> {
public:
    static constexpr SceneValues kValues{.name = "ParticleSetup",
                                         .back = BackKey::kNone,
                                         .reportsScreen = false,
                                         .hidesPromotion = false,
                                         .touches = false};

    static constexpr const char* kPhaseSound = "PARTICLE.mp3";
    static constexpr const char* kPhaseParticles = "PhaseCompleteParticle.plist";
    static constexpr int kPhaseZ = 9990;
    static constexpr const char* kToolSound = "PARTICLE 1.mp3";
    static constexpr const char* kToolParticles = "ToolCompleteParticle.plist";
    static constexpr int kToolZ = 10000;

    // One burst waits at a time: asked for again before it comes, it keeps its time and takes the latest
    // kind and point. `position` is in this layer's space and counts for a tool burst only.
    void ResetParticle(bool phase, engine::Vec2 position, float delay);
    void ResetTimer();

private:
    bool phase_ = false;
    engine::Vec2 burstPoint_;
};

}  // namespace game
