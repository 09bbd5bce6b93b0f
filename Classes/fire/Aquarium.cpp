/*
 * Shows the fish bowl as stacked sprites and keeps the state of a fish carried by the finger. A
 * carry starts when waitingUnder finds a fish and lift takes it; follow then moves it until drop
 * lets go. In between, the sub-scene may mark it arrived or send it home, and both of those must
 * come before drop, because they index the arrays with held - 1.
 */
#include "Classes/fire/Aquarium.h"

#include "Classes/fire/CityStep.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace game {

void Aquarium::addShadow(FireMonstar_CityClean& scene, const Places& places) {
    Aquarium_Shadow = scene.addSprite("FireMonster_aquarium-shedow.png", places.shadow);
}

void Aquarium::addBowl(FireMonstar_CityClean& scene, const Places& places) {
    Aquarium_Sprite = scene.addSprite("FireMonster_aquarium.png", places.bowl);
    Aquarium_Water = scene.addSprite("firemonster_aqurium_water1.png", places.water);
    Aquarium_Water->runAction(engine::repeat(
        engine::kEndless,
        engine::animate(framesOf("firemonster_aqurium_water", kWaterFrames), kWaterFrameSeconds)));
    Aquarium_Top = scene.addSprite("Firemonster_upper-part.png", places.top);
}

int FishCarry::waitingUnder(engine::Vec2 point) const {
    // Only waiting fish count, so one that is gliding back or has arrived cannot be taken. The
    // result is one-based, as fish[2] gives 3, which leaves 0 free for none.
    for (std::size_t n = 0; n < fish.size(); ++n) {
        if (places[n] == Place::kWaiting && fish[n]->getBoundingBox().contains(point))
            return static_cast<int>(n) + 1;
    }
    return 0;
}

void FishCarry::lift(int which) {
    held = which;
    places[static_cast<std::size_t>(held - 1)] = Place::kHeld;
    heldFish().setLocalZOrder(kHeldZ);
}

void FishCarry::follow(engine::Vec2 finger) const {
    if (held) heldFish().setPosition(finger + kAboveFinger);
}

bool FishCarry::heldOver(const engine::Node& dropBox) const {
    return held && heldFish().getBoundingBox().intersects(dropBox.getBoundingBox());
}

void FishCarry::sendHome(engine::Vec2 home) {
    const std::size_t n = static_cast<std::size_t>(held - 1);
    places[n] = Place::kReturning;
    // The callback keeps its own n, since drop sets held to 0 before the glide ends.
    heldFish().runAction(engine::sequence(engine::moveTo(0.3f, home), engine::call([this, n] {
                                              if (places[n] == Place::kReturning) places[n] = Place::kWaiting;
                                          })));
}

void FishCarry::drop() {
    if (!held) return;
    heldFish().setLocalZOrder(kRestingZ);
    Place& place = places[static_cast<std::size_t>(held - 1)];
    if (place == Place::kHeld) place = Place::kWaiting;
    held = 0;
}

}  // namespace game
