/*
 * Keeps the kind and point of one pending burst, then plays its sound and adds its particles when
 * the timer fires.
 */
#include "Classes/kit/ParticleSetup.h"

#include "Classes/kit/Layout.h"
#include "Classes/kit/Sound.h"
#include "engine/particles/ParticleSystem.h"

namespace game {

void ParticleSetup::ResetParticle(bool phase, engine::Vec2 position, float delay) {
    // Overwriting is enough to change a pending burst, as ResetTimer reads these fields only when
    // it fires.
    phase_ = phase;
    burstPoint_ = position;
    scheduleOnce(&ParticleSetup::ResetTimer, delay);
}

void ParticleSetup::ResetTimer() {
    playSound(phase_ ? kPhaseSound : kToolSound);
    auto* burst = engine::ParticleSystem::create(phase_ ? kPhaseParticles : kToolParticles);
    scaleForWindow(*burst);
    burst->setPosition(phase_ ? engine::Vec2{engine::kWindowSize.width / 2, engine::kWindowSize.height}
                              : burstPoint_);
    addChild(burst, phase_ ? kPhaseZ : kToolZ);
}

}  // namespace game
