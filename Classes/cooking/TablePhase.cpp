// Cooking, ninth phase: three plates and three spoons go from the pile onto their shadows on the table. A
// plate fits any plate's shadow, a spoon only its own.
#include <array>

#include "Classes/cooking/CookingPhase.h"
#include "Classes/kit/KxActions.h"
#include "Classes/kit/ParticleSetup.h"
#include "Classes/kit/SceneHelpers.h"
#include "Classes/kit/Sound.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"

namespace game {
namespace {

using engine::Vec2;

constexpr int kItems = 6;
// Items 1 to 3 are plates and 4 to 6 are spoons; ended() tells them apart only by comparing with
// this number, so the rows of kItemTable must keep that order.
constexpr int kPlates = 3;
struct Item {
    Vec2 start;
    Vec2 shadow;
};
constexpr Item kItemTable[kItems] = {
    {{864, 119}, {176, 343}}, {{864, 138}, {477, 240}}, {{864, 157}, {841, 365}},
    {{834, 143}, {831, 472}}, {{859, 164}, {665, 241}}, {{878, 197}, {149, 454}},
};
// Opacity doubles as an item's state: place() lowers it from 255 to 254, a change the eye cannot
// see, and began() picks up only items still at 255.
constexpr int kInPile = 255;
constexpr int kPlaced = 254;
constexpr float kAboveFinger = 70;
// The finger decides where the item lands: a small square at its tip.
constexpr float kFingerTip = 20;

// One drag runs through began(), moved() and ended(). Drag_State is 1 while an item is held, and
// Drag_Index keeps its number, counted from 1, even after the drop, because place() and
// wrongDrop() still need it.
class TablePhase : public CookingPhase {
public:
    using CookingPhase::CookingPhase;

    void build() override {
        scene.scheduleVocal(0.5f);
        scene.addBackground("Cookingview_9i-pad.png");
        addDiningTable(scene);
        for (int n = 1; n <= kItems; ++n) {
            scene.TableItem_Sprites[index(n)] =
                scene.addSprite(numbered("cookingview9_UseSpoonDish_%d.png", n), kItemTable[n - 1].start);
        }
        for (int n = 1; n <= kItems; ++n) {
            Shadow_Sprites[index(n)] =
                scene.addSprite(numbered("cookingview9_ShadowpoonDish_%d.png", n), kItemTable[n - 1].shadow);
        }
        // place() looks for ring k at position k - 1, so Hint_Sprites must be empty when this loop
        // starts.
        for (int n = 1; n <= kItems; ++n)
            scene.Hint_Sprites.push_back(scene.addRing(kItemTable[n - 1].shadow, 2));
        scene.Touch_Method(1.5f);
    }

    void startVocal() override { playSound("ARRANGE THE TABLE .mp3"); }

    void began() override {
        if (scene.Drag_State != 0) return;
        // The items lie close together in the pile, and wrongDrop() gives a higher number a higher
        // z-order, so the search runs from 6 down to 1 and the topmost item under the finger wins.
        for (int n = kItems; n >= 1; --n) {
            engine::Sprite* item = scene.TableItem_Sprites[index(n)];
            if (!scene.canPickUp(item) || item->getOpacity() != kInPile) continue;
            scene.Drag_State = 1;
            scene.Drag_Index = n;
            scene.pickUp(item);
            return;
        }
    }

    void moved() override {
        if (scene.Drag_State == 1) held()->setPosition(finger() + Vec2{0, kAboveFinger * POSY});
    }

    void ended() override {
        if (scene.Drag_State != 1) return;
        scene.Drag_State = 0;
        const engine::Rect tip{finger().x, finger().y, kFingerTip, kFingerTip};
        // place() hides a shadow 0.3 s after filling it, and from then on that shadow fits
        // nothing.
        const auto fits = [&](int k) {
            return Shadow_Sprites[index(k)]->isVisible() &&
                   Shadow_Sprites[index(k)]->getBoundingBox().intersects(tip);
        };
        const int n = scene.Drag_Index;
        if (n > kPlates && fits(n)) return place(n, "Spoon Put On Table.mp3");
        if (n <= kPlates) {
            // The lowest-numbered visible shadow under the finger wins. Plate 2 dropped on shadow
            // 3 fails k = 1 and k = 2, then goes to place() with 3, while Drag_Index stays 2.
            for (int k = 1; k <= kPlates; ++k) {
                if (!fits(k)) continue;
                if (k == 1) playSound("WELL DONE .mp3");
                return place(k, "Plates Put On Table.mp3");
            }
        }
        wrongDrop();
    }

private:
    static std::size_t index(int n) { return static_cast<std::size_t>(n - 1); }
    engine::Sprite* held() const { return scene.TableItem_Sprites[index(scene.Drag_Index)]; }

    // k is the shadow's number, not the item's: for a plate the two can differ, so the item is
    // reached through held().
    void place(int k, const char* sound) {
        using namespace engine;
        playSound(sound);
        // The sixth item brings View_Complete after 1 s, which leaves time for its 0.3 s move.
        if (++scene.Placed_Count == kItems) scene.scheduleOnce(&CookingPlayarea::View_Complete, 1.0f);
        scene.addProgress(3);
        Sprite* shadow = Shadow_Sprites[index(k)];
        // The shadow stays for the 0.3 s that the item needs to reach it.
        shadow->runAction(sequence(delay(0.3f), hide()));
        held()->runAction(
            sequence(easeBackOut(moveTo(0.3f, shadow->getPosition())), KxZorderLocal::create(1)));
        scene.Touch_Method(0.4f);
        scene.Particle_Layer->ResetParticle(false, shadow->getPosition(), 0.3f);
        held()->setOpacity(kPlaced);
        scene.Hint_Sprites[index(k)]->setVisible(false);
    }

    void wrongDrop() {
        playSound("wrong tap.mp3");
        // The pile is stacked anew with the last item on top.
        for (int n = 1; n <= kItems; ++n) scene.TableItem_Sprites[index(n)]->setLocalZOrder(n);
        scene.Touch_Method(0.5f);
        held()->runAction(engine::easeBackOut(engine::moveTo(0.15f, scene.Home_Position)));
    }

    std::array<engine::Sprite*, kItems> Shadow_Sprites{};
};

}  // namespace

void addDiningTable(CookingPlayarea& scene) {
    scene.Table_Sprite = scene.addSprite("cookingview9_table.png", {512, 114});
    scene.CandleHolder_Sprite = scene.addSprite("cookingview9_Candle-small.png", {521, 500});
    scene.Candle_Sprites[0] = scene.addSprite("cookingview9_Candle1.png", {461, 641});
    scene.Candle_Sprites[1] = scene.addSprite("cookingview9_Candle1.png", {574, 642});
    scene.Candle_Sprites[2] = scene.addSprite("cookingview9_Candle2.png", {445, 541});
    scene.Candle_Sprites[3] = scene.addSprite("cookingview9_Candle2.png", {595, 541});
}

std::unique_ptr<CookingPhase> makeTablePhase(CookingPlayarea& scene) {
    return std::make_unique<TablePhase>(scene);
}

}  // namespace game
