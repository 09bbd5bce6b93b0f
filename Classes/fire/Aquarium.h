// The fish bowl of the fire level, written once for the three sub-scenes that show it (the rescue, the
// feeding and the fish going home), and the carrying of a fish by the finger that two of them share.
#pragma once

#include <array>
#include <span>

#include "Classes/fire/FireMonstar_CityClean.h"
#include "engine/core/Geometry.h"

namespace engine {
class Node;
class SkeletonNode;
class Sprite;
}  // namespace engine

namespace game {

class Aquarium {
public:
    // Design positions of the bowl's four pictures.
    struct Places {
        engine::Vec2 shadow;
        engine::Vec2 bowl;
        engine::Vec2 water;
        engine::Vec2 top;
    };
    static constexpr int kWaterFrames = 14;
    static constexpr float kWaterFrameSeconds = 0.05f;

    // The shadow first: some sub-scenes put their cues between it and the bowl.
    void addShadow(FireMonstar_CityClean& scene, const Places& places);
    // The bowl, its rippling water and its rim.
    void addBowl(FireMonstar_CityClean& scene, const Places& places);

private:
    engine::Sprite* Aquarium_Shadow = nullptr;
    engine::Sprite* Aquarium_Sprite = nullptr;
    engine::Sprite* Aquarium_Water = nullptr;
    engine::Sprite* Aquarium_Top = nullptr;
};

// Four fish, of which the finger carries one at a time, held above it so that the child sees where it goes.
// Where each fish is lives here rather than in its opacity, which the skeleton would draw: the fish stay
// bright in the bowl.
struct FishCarry {
    static constexpr int kFish = 4;
    static constexpr engine::Vec2 kAboveFinger{0, 150};
    static constexpr int kRestingZ = 4;
    static constexpr int kHeldZ = 10;
    enum class Place { kWaiting, kHeld, kReturning, kArrived };

    // The sub-scene's fish, which the carrying reads.
    std::span<engine::SkeletonNode* const> fish;
    std::array<Place, kFish> places{};
    // 1 to 4 while a fish is held, else 0.
    int held = 0;

    engine::SkeletonNode& heldFish() const { return *fish[static_cast<std::size_t>(held - 1)]; }
    // The first waiting fish, 1 to 4, under the point; 0 for none.
    int waitingUnder(engine::Vec2 point) const;
    // The held fish has reached the bowl or the lake, and cannot be taken again.
    void arrived() { places[static_cast<std::size_t>(held - 1)] = Place::kArrived; }
    // Takes that fish over the others.
    void lift(int which);
    void follow(engine::Vec2 finger) const;
    bool heldOver(const engine::Node& dropBox) const;
    // The held fish glides back to `home` in 0.3 s, and waits there to be taken again.
    void sendHome(engine::Vec2 home);
    // Lets go: the fish sinks back among the others, and waits again unless it has arrived.
    void drop();
};

}  // namespace game
