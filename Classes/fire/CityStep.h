// One sub-scene of the city, 1 to 8: what it builds, what it says first, and what each touch does. Each is a
// short file of its own; what they share is FireMonstar_CityClean's, and the fish bowl is Aquarium.h's.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Classes/fire/FireMonstar_CityClean.h"
#include "Classes/kit/Layout.h"
#include "engine/input/Touch.h"

namespace game {

class CityStep {
public:
    explicit CityStep(FireMonstar_CityClean& scene) : scene(scene) {}
    virtual ~CityStep() = default;
    CityStep(const CityStep&) = delete;
    CityStep& operator=(const CityStep&) = delete;

    // The sub-scene's nodes and its own timers. The shared layers are there.
    virtual void build() = 0;
    virtual void startVocal() {}
    // A cut-scene takes no touches at all, not even their ends.
    virtual bool takesTouches() const { return true; }
    // After the gate, with no finger holding a tool. True when the touch took one, which then follows that
    // finger alone until it lifts.
    virtual bool began() { return false; }
    // Only for the finger that holds the tool, or for any finger while none does.
    virtual void moved() {}
    virtual void ended() {}

protected:
    FireMonstar_CityClean& scene;
};

// "FireMonster_tree3.png" from "FireMonster_tree" and 3.
inline std::string numbered(std::string_view stem, std::size_t n) {
    return std::string(stem) + std::to_string(n) + ".png";
}
// The frames stem1.png to stemN.png of an animation.
inline std::vector<std::string> framesOf(std::string_view stem, std::size_t count) {
    std::vector<std::string> frames;
    for (std::size_t n = 1; n <= count; ++n) frames.push_back(numbered(stem, n));
    return frames;
}

// The sub-scene of that number, 1 to 8; null for any other.
std::unique_ptr<CityStep> makeCityStep(int subScene, FireMonstar_CityClean& scene);

std::unique_ptr<CityStep> makeBurningCity(FireMonstar_CityClean& scene);
std::unique_ptr<CityStep> makeDriedRiver(FireMonstar_CityClean& scene);
std::unique_ptr<CityStep> makeFishBowl(FireMonstar_CityClean& scene);
std::unique_ptr<CityStep> makeFeeding(FireMonstar_CityClean& scene);
std::unique_ptr<CityStep> makeRiverRefill(FireMonstar_CityClean& scene);
std::unique_ptr<CityStep> makeFishHome(FireMonstar_CityClean& scene);
std::unique_ptr<CityStep> makeCelebration(FireMonstar_CityClean& scene);
std::unique_ptr<CityStep> makeMonsterHome(FireMonstar_CityClean& scene);

}  // namespace game
