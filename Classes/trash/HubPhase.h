// One phase of the trash hub: what it builds, what it says first, how it closes, and what each touch does.
// Only the play phase takes touches.
#pragma once

#include <memory>

#include "Classes/trash/Dust_MonsterView.h"
#include "engine/input/Touch.h"

namespace game {

class HubPhase {
public:
    explicit HubPhase(Dust_MonsterView& hub) : hub(hub) {}
    virtual ~HubPhase() = default;
    HubPhase(const HubPhase&) = delete;
    HubPhase& operator=(const HubPhase&) = delete;

    virtual void build() = 0;
    virtual void startVocal() {}
    virtual void phaseComplete() {}
    // Called with the touch point stored and the full-bar gate passed; the finger that holds a tool is the
    // only one heard until it lifts.
    // True when the touch took a tool, which then follows that finger alone.
    virtual bool began() { return false; }
    virtual void moved() {}
    virtual void ended() {}

protected:
    Dust_MonsterView& hub;
};

std::unique_ptr<HubPhase> makeMonsterEats(Dust_MonsterView& hub);
std::unique_ptr<HubPhase> makeTreeGrowth(Dust_MonsterView& hub);
std::unique_ptr<HubPhase> makeCreeper(Dust_MonsterView& hub);
std::unique_ptr<HubPhase> makeMonsterMadeGood(Dust_MonsterView& hub);
std::unique_ptr<HubPhase> makeHubFinale(Dust_MonsterView& hub);

}  // namespace game
