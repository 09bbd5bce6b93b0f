// What the two phases that carry food from the plate into the small pan share: Mirna by the pan, the plate
// sliding in beside her, taking a piece from the plate, carrying it above the finger, and letting it go into
// the pan with a burst and a put sound.
#pragma once

#include <span>

#include "Classes/cooking/CookingPhase.h"

namespace game {

class PanFoodPhase : public CookingPhase {
public:
    using CookingPhase::CookingPhase;

    // The touch takes the first of the pieces that is at rest under the finger; Drag_Index names it from 1.
    // A piece in the pan is parked out of reach.
    void began() override;
    // The held piece follows the finger, a little above it.
    void moved() override;

protected:
    static constexpr engine::Vec2 kFromRight{700, 0};

    // The background, Mirna by the pan, and the plate sliding in.
    void addPanAndPlate();
    // The pieces that can be taken, in their order.
    void setFoods(std::span<engine::Sprite* const> foods) { foods_ = foods; }
    engine::Sprite* held() const;
    // True when the held piece lies over the pan's floor; otherwise it goes back to the plate.
    bool dropsInPan();
    // The held piece goes into the pan, out of sight: counted, with a burst and a put sound.
    void intoPan();

private:
    std::span<engine::Sprite* const> foods_;
};

}  // namespace game
