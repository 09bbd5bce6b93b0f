// Cooking, eighth phase: the clock's pin makes one turn to its ticking while the spaghetti cooks, and the
// table follows by itself.
#include "Classes/cooking/CookingPhase.h"
#include "Classes/kit/KxActions.h"
#include "Classes/kit/Sound.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"

namespace game {
namespace {

constexpr int kOverBowlZ = 2;
constexpr float kStart = 0.4f;
// In the pin's sequence View_Complete comes at 0.4 + 4.5 + 1.8 = 6.7 s, so changing one of these
// three times moves the end of the phase.
constexpr float kTurnSeconds = 4.5f;
constexpr float kAfterTurn = 1.8f;
constexpr float kTickSeconds = 1.64f;
constexpr float kFinishSeconds = 2.14f;

// This class handles no touch: build() starts two timelines, one on the pin and one on the scene,
// and only the pin's calls View_Complete.
class WaitingPhase : public CookingPhase {
public:
    using CookingPhase::CookingPhase;

    void build() override {
        using namespace engine;
        scene.scheduleVocal(kStart);
        scene.addBackground("CookingView1_bgipad.png");
        Popup_Backdrop = scene.addSprite("Complete_PopupBg.png", kWindowCentre, kOverBowlZ);
        Popup_Backdrop->setScale(2 * POSX, 2 * POSY);
        addPastaBowl(scene);
        scene.Noodles_Sprite = scene.addSprite("Cookingview_use_noodle.png", {521, 334}, 1);
        Clock_Face = scene.addSprite("cookingview_clock_digits.png", {512, 384}, kOverBowlZ);
        Clock_Pin = scene.addSprite("cookingview_clock_pin.png", {504, 335}, kOverBowlZ);
        // The pin turns about its anchor, a point near one end; with the anchor in the middle both
        // ends would swing round.
        Clock_Pin->setAnchorPoint({0.5f, 0.17f});
        // The callback holds a bare this, so the phase must live as long as the pin's sequence can
        // still run.
        Clock_Pin->runAction(sequence(delay(kStart), rotateBy(kTurnSeconds, 360), delay(kAfterTurn),
                                      call([this] { scene.View_Complete(); })));
        // The sounds share only kStart with the pin, so a new kTurnSeconds leaves the ticking as
        // it is.
        scene.runAction(sequence(delay(kStart), KxSoundAction::create("Clock Timer.mp3", kTickSeconds, 0),
                                 KxSoundAction::create("Clock Timer.mp3", kTickSeconds, 0),
                                 KxSoundAction::create("Clock Timer.mp3", kTickSeconds, 0),
                                 KxSoundAction::create("Clock time Finish.mp3", kFinishSeconds, 0)));
    }

    void startVocal() override { playSound("WAIT FOR A WHILE .mp3"); }

private:
    engine::Sprite* Popup_Backdrop = nullptr;
    engine::Sprite* Clock_Face = nullptr;
    engine::Sprite* Clock_Pin = nullptr;
};

}  // namespace

std::unique_ptr<CookingPhase> makeWaitingPhase(CookingPlayarea& scene) {
    return std::make_unique<WaitingPhase>(scene);
}

}  // namespace game
