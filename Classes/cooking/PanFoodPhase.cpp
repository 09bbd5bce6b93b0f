/*
 * Turns touches into carrying: began() records the taken piece in the scene's Drag_State and
 * Drag_Index, moved() follows the finger, and a derived phase's ended() judges the drop. The
 * derived phase must call setFoods() before a touch can find anything. It must also call
 * dropsInPan() before intoPan(), because parking the piece moves the box being tested.
 */
#include "Classes/cooking/PanFoodPhase.h"

#include "Classes/kit/ParticleSetup.h"
#include "Classes/kit/SceneHelpers.h"
#include "engine/scene/Sprite.h"

namespace game {
namespace {

using engine::Vec2;

constexpr engine::Rect kPanBottom{436, 265, 268, 62};
constexpr Vec2 kAboveFinger{0, 80};
constexpr Vec2 kIntoPan{566, 293};
constexpr Vec2 kPlate{774, 499};

}  // namespace

void PanFoodPhase::addPanAndPlate() {
    scene.addBackground("cookingview2_pansmall_Bgipad.png");
    scene.Character_Skeleton = scene.addCharacter("Final.json", {336, -910}, 1.4f, "One_Hand_Idle_EB");
    scene.Plate_Sprite = scene.addSlidingIn("Cookingview2_UsePlate.png", kPlate, kFromRight, 0.5f, 1.2f);
}

void PanFoodPhase::began() {
    if (scene.Drag_State != 0) return;
    for (std::size_t i = 0; i < foods_.size(); ++i) {
        if (!scene.canPickUp(foods_[i])) continue;
        scene.Drag_State = 1;
        scene.Drag_Index = static_cast<int>(i) + 1;
        scene.pickUp(foods_[i]);
        return;
    }
}

void PanFoodPhase::moved() {
    if (scene.Drag_State == 1) held()->setPosition(finger() + kAboveFinger);
}

engine::Sprite* PanFoodPhase::held() const {
    // Drag_Index counts from 1, so 1 reads foods_[0]. Call this only after began() has taken a
    // piece.
    return foods_[static_cast<std::size_t>(scene.Drag_Index - 1)];
}

bool PanFoodPhase::dropsInPan() {
    if (inLayer(kPanBottom).intersects(held()->getBoundingBox())) return true;
    scene.returnTool(held());
    return false;
}

void PanFoodPhase::intoPan() {
    ++scene.Placed_Count;
    held()->setPosition(CookingPlayarea::kParked);
    scene.Touch_Method(0.2f);
    scene.Particle_Layer->ResetParticle(false, at(kIntoPan), 0.01f);
    PutSound();
}

}  // namespace game
