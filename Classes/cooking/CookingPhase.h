// One phase of the cooking level: what it builds, what it says first, and what each touch and frame does.
// Each phase is a short file of its own; what they share is CookingPlayarea's.
#pragma once

#include <memory>
#include <string>

#include "Classes/cooking/CookingPlayarea.h"
#include "Classes/kit/Layout.h"
#include "engine/core/Geometry.h"

namespace game {

// A zone given in design units, in the layer's units.
constexpr engine::Rect inLayer(engine::Rect design) {
    return {design.x * POSX, design.y * POSY, design.width * POSX, design.height * POSY};
}
// "Cookingview2_Food1.png" from "Cookingview2_Food%d.png" and 1.
std::string numbered(const char* pattern, int n);

class CookingPhase {
public:
    explicit CookingPhase(CookingPlayarea& scene) : scene(scene) {}
    virtual ~CookingPhase() = default;
    CookingPhase(const CookingPhase&) = delete;
    CookingPhase& operator=(const CookingPhase&) = delete;

    // The phase's pictures, its opening line's timer and its input lock. The shared layers are there.
    virtual void build() = 0;
    virtual void startVocal() {}
    // After the frame has stored the touch point, with no full bar handing over.
    virtual void began() {}
    virtual void moved() {}
    // After the panel is shown again and the drag's sounds and their cool-down are stopped.
    virtual void ended() {}
    virtual void update() {}
    // The nodes of one of the scene's bakes; a phase that bakes nothing names none.
    virtual CookingPlayarea::BakeRow bakeRow(CookingPlayarea::Bake) { return {}; }

protected:
    engine::Vec2 finger() const { return scene.Touch_Location; }

    CookingPlayarea& scene;
};

// The phase of that number, 1 to 12; null for any other.
std::unique_ptr<CookingPhase> makeCookingPhase(int phase, CookingPlayarea& scene);

// The stove: Mirna at the left and the big pan, which the oil, the frying and the sauce share.
void addStove(CookingPlayarea& scene);
// The point of a stirring tool that must lie over the work: parked, hidden, at the held tools' z-order.
engine::Sprite* addStirTip(CookingPlayarea& scene);
// Mirna's close-up behind the bowl of water, which the pasta's stirring and waiting share.
void addPastaBowl(CookingPlayarea& scene);
// The dinner table with its candle holder and four candles, which the laying and the garnish share.
void addDiningTable(CookingPlayarea& scene);

std::unique_ptr<CookingPhase> makeOilPhase(CookingPlayarea& scene);
std::unique_ptr<CookingPhase> makeOnionGarlicPhase(CookingPlayarea& scene);
std::unique_ptr<CookingPhase> makeFryingStirPhase(CookingPlayarea& scene);
std::unique_ptr<CookingPhase> makeMeatPhase(CookingPlayarea& scene);
std::unique_ptr<CookingPhase> makeSaucePhase(CookingPlayarea& scene);
std::unique_ptr<CookingPhase> makeSpaghettiPhase(CookingPlayarea& scene);
std::unique_ptr<CookingPhase> makePastaStirPhase(CookingPlayarea& scene);
std::unique_ptr<CookingPhase> makeWaitingPhase(CookingPlayarea& scene);
std::unique_ptr<CookingPhase> makeTablePhase(CookingPlayarea& scene);
std::unique_ptr<CookingPhase> makeCandlePhase(CookingPlayarea& scene);
std::unique_ptr<CookingPhase> makeGarnishPhase(CookingPlayarea& scene);
std::unique_ptr<CookingPhase> makeServedPhase(CookingPlayarea& scene);

}  // namespace game
