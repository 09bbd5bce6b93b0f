// One sub-scene of the hot dogs, 9 to 12: what it builds, what it says first, and what each touch does.
#pragma once

#include <memory>

#include "Classes/fire/FireMonster_HotDog.h"
#include "Classes/kit/Layout.h"

namespace game {

class HotDogStep {
public:
    explicit HotDogStep(FireMonster_HotDog& scene) : scene(scene) {}
    virtual ~HotDogStep() = default;
    HotDogStep(const HotDogStep&) = delete;
    HotDogStep& operator=(const HotDogStep&) = delete;

    virtual void build() = 0;
    virtual void startVocal() {}
    // As in the city: true when the touch took a tool, which then follows that finger alone.
    virtual bool began() { return false; }
    virtual void moved() {}
    virtual void ended() {}

protected:
    FireMonster_HotDog& scene;
};

std::unique_ptr<HotDogStep> makeMonsterHi(FireMonster_HotDog& scene);
std::unique_ptr<HotDogStep> makeSausages(FireMonster_HotDog& scene);
std::unique_ptr<HotDogStep> makeSauces(FireMonster_HotDog& scene);
std::unique_ptr<HotDogStep> makeFinale(FireMonster_HotDog& scene);

}  // namespace game
