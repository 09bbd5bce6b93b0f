/*
 * Makes the object for the current sub-scene and passes the layer's touches on to it. A touch must
 * first get through ignoresTouches; if began then returns true, its finger is bound to the tool,
 * and other fingers are turned away until it lifts or the sub-scene lets go.
 */
#include "Classes/fire/ChainScene.h"

#include "Classes/app/Globals.h"
#include "Classes/fire/CityStep.h"
#include "Classes/fire/HotDogStep.h"
#include "engine/scene/Sprite.h"

namespace game {

template <typename Self, typename Step>
ChainScene<Self, Step>::ChainScene() = default;

template <typename Self, typename Step>
ChainScene<Self, Step>::~ChainScene() = default;

template <typename Self, typename Step>
void ChainScene<Self, Step>::buildStep(StepMaker make, int burstLayers) {
    Counter = 0;
    this->addMonsterLayers(burstLayers);
    layersAdded();
    step_ = make(globals.MonsterView_Count, static_cast<Self&>(*this));
    // The maker may give null; ignoresTouches, unless overridden, then keeps the handlers from
    // using step_.
    if (step_) step_->build();
}

template <typename Self, typename Step>
engine::Sprite* ChainScene<Self, Step>::addBackground(const std::string& file) {
    BG_Sprite = MonsterFrame::addBackground(file);
    this->stretch(BG_Sprite);
    return BG_Sprite;
}

template <typename Self, typename Step>
void ChainScene<Self, Step>::Start_Vocal() {
    if (step_) step_->startVocal();
}

template <typename Self, typename Step>
bool ChainScene<Self, Step>::onTouchesBegan(const engine::Touch& touch) {
    if (ignoresTouches() || this->fingerHolds()) return true;
    if (step_->began()) this->takes(touch);
    return true;
}

template <typename Self, typename Step>
void ChainScene<Self, Step>::onTouchesMoved(const engine::Touch& touch) {
    if (ignoresTouches() || (this->fingerHolds() && !this->holds(touch))) return;
    step_->moved();
}

template <typename Self, typename Step>
void ChainScene<Self, Step>::onTouchesEnded(const engine::Touch& touch) {
    if (ignoresTouches() || (this->fingerHolds() && !this->holds(touch))) return;
    step_->ended();
    this->showPanel();
    // Cleared only after ended, which reads it to learn which tool to put back.
    Selected_Index = 0;
    this->letGo();
}

// The template bodies are in this file alone, so each pair of scene and step needs its
// instantiation here to link.
template class ChainScene<FireMonstar_CityClean, CityStep>;
template class ChainScene<FireMonster_HotDog, HotDogStep>;

}  // namespace game
