// Cooking, eleventh phase: on the laid table, the spoon rubs the pan's sauce onto the three plates of
// noodles, the cheese is grated over plate 1, 2 and 3 in turn, and a leaf goes on each plate.
#include <array>

#include "Classes/cooking/CookingPhase.h"
#include "Classes/kit/KxActions.h"
#include "Classes/kit/ParticleSetup.h"
#include "Classes/kit/SceneHelpers.h"
#include "Classes/kit/Sound.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace game {
namespace {

using engine::Vec2;

constexpr int kPlates = 3;
constexpr Vec2 kFlames[] = {{464, 651}, {576, 652}, {450, 546}, {598, 539}};
constexpr Vec2 kTableItems[] = {{176, 343}, {477, 240}, {841, 365}, {831, 472}, {665, 241}, {149, 454}};
constexpr Vec2 kNoodles[kPlates] = {{173, 360}, {476, 255}, {828, 382}};
constexpr float kGravyAbove = 5;
constexpr float kCheeseAbove = 8;
constexpr Vec2 kSpots[] = {{86, 360},  {160, 321}, {264, 355}, {168, 422}, {177, 374}, {380, 254},
                           {454, 208}, {563, 237}, {480, 321}, {475, 266}, {725, 377}, {812, 334},
                           {897, 374}, {799, 433}, {814, 386}, {759, 562}, {795, 565}, {834, 562}};
constexpr int kSpotCount = static_cast<int>(std::size(kSpots));
struct CheesePlate {
    engine::Rect zone;
    Vec2 sprinkle;
    Vec2 tool;
    Vec2 cube;
};
constexpr CheesePlate kCheese[kPlates] = {
    {{108, 470, 130, 80}, {165, 480}, {97, 528}, {187, 560}},
    {{425, 357, 130, 80}, {478, 369}, {406, 410}, {495, 445}},
    {{771, 477, 130, 80}, {818, 501}, {745, 528}, {834, 567}},
};
constexpr Vec2 kLeaves[kPlates] = {{836, 249}, {811, 214}, {784, 191}};
// The spoon's bowl, from the finger that holds the spoon by its upper right.
constexpr Vec2 kBowlFromFinger{120, 80};
constexpr float kLeafAbove = 70;
constexpr int kStillGrating = 252;
constexpr int kHasLeaf = 252;
constexpr int kLeafPlaced = 254;
constexpr int kSauceDone = 5;
constexpr float kFarRight = 1500;
constexpr float kRight = 700;

class GarnishPhase : public CookingPhase {
public:
    using CookingPhase::CookingPhase;

    void build() override {
        using namespace engine;
        scene.scheduleVocal(0.5f);
        scene.addBackground("Cookingview_9i-pad.png");
        addDiningTable(scene);
        for (Vec2 place : kFlames) {
            SkeletonNode* flame = scene.addCharacter("Candle1flammed.json", place, 1.25f, "Idle");
            flame->setTimeScale(randomBetween(0.5f, 1.0f));
        }
        for (int n = 1; n <= 6; ++n) {
            plates_[static_cast<std::size_t>(n - 1)] =
                scene.addSprite(numbered("cookingview9_UseSpoonDish_%d.png", n), kTableItems[n - 1]);
        }
        for (std::size_t n = 0; n < kPlates; ++n) {
            rings_[n] = scene.addRing(kTableItems[n], 5);
            rings_[n]->setVisible(false);
        }
        for (std::size_t n = 0; n < kPlates; ++n) {
            noodles_[n] = scene.addSprite("cookingview_noodle1.png", kNoodles[n], 1);
            gravy_[n] = scene.addSprite("cooking_gravyon_noodle.png", kNoodles[n] + Vec2{0, kGravyAbove}, 1);
            gravy_[n]->setScale(0.85f * POSX, 0.85f * POSY);
            gravy_[n]->setVisible(false);
            cheese_[n] = scene.addSprite("cookinCheeseOndish.png", kNoodles[n] + Vec2{0, kCheeseAbove}, 1);
            cheese_[n]->setScale(0.9f * POSX, 0.9f * POSY);
            cheese_[n]->setOpacity(0);
        }
        pan_ = scene.addSprite("cooking_usePan.png", {826, 562});
        pan_->setScale(0.8f * POSX, 0.8f * POSY);
        panFood_ = scene.addSprite("cookingFoodOndish.png", {798, 565}, 1);
        panFood_->setScale(0.8f * POSX, 0.8f * POSY);
        scene.addCover("cookingtin-tomato-part.png");
        scene.Eraser_Brush->setScale(0.9f * POSX, 0.45f * POSY);
        spoon_ = scene.addSprite("Cookingview_use_spoon11.png", {955, 700}, CookingPlayarea::kHeldZ);
        spoon_->setPosition(spoon_->getPosition() + Vec2{kRight, 0});
        spoon_->setScale(0.37f * POSX, 0.37f * POSY);
        spoon_->setAnchorPoint({0.85f, 0.85f});
        spoon_->runAction(moveBy(0.8f, at(-kRight, 0)));
        for (std::size_t n = 0; n < kSpotCount; ++n) {
            spots_[n] = scene.addSprite("cookingtin-tomato-part.png", kSpots[n], CookingPlayarea::kHeldZ);
            spots_[n]->setScale(0.5f * POSX, 0.35f * POSY);
            spots_[n]->setVisible(false);
        }
        scene.scheduleOnce("Create_Render_lastview", 0.1f, [this] { bake(); });
        tool_ = offRight("cooking_lastuse_Tool.png", kCheese[0].tool, kFarRight, 4);
        cube_ = offRight("cookingCheese-cube.png", kCheese[0].cube, kFarRight, CookingPlayarea::kHeldZ);
        leafPlate_ = offRight("cooking_Plate_use_v11.png", {805, 218}, kRight, 4);
        leafPlate_->setScale(0.65f * POSX, 0.65f * POSY);
        for (std::size_t n = 0; n < kPlates; ++n)
            leaves_[n] = offRight("cookingleafe.png", kLeaves[n], kRight, 15);
        sprinkle_ = scene.addParticles("SaltParticle.plist", CookingPlayarea::kParked, 3, false);
        scene.Touch_Method(2);
    }

    void startVocal() override { playSound("ADD SOME SAUCE ON TOP OF IT .mp3"); }

    // The plain noodles, each over its plate's gravy, and the sauce in the pan, which lives on only here.
    void bake() {
        scene.cover().clear();
        for (std::size_t n = 0; n < kPlates; ++n) {
            scene.cover().add(*noodles_[n]);
            gravy_[n]->setVisible(true);
        }
        scene.cover().add(*panFood_);
        panFood_->setVisible(false);
    }

    void began() override {
        for (std::size_t n = 0; n < kPlates; ++n) {
            engine::Sprite* leaf = leaves_[n];
            if (leafHeld_ || !scene.canPickUp(leaf) || leaf->getOpacity() != 255) continue;
            leafIndex_ = n;
            leafHeld_ = true;
            scene.pickUp(leaf, 25, true);
            return;
        }
        if (scene.Drag_State == 0 && scene.canPickUp(spoon_)) {
            scene.Drag_State = 1;
            scene.pickUp(spoon_);
        }
        if (!cheeseHeld_ && scene.canPickUp(cube_)) {
            cheeseHeld_ = true;
            scene.pickUp(cube_);
        }
    }

    void moved() override {
        if (scene.Drag_State == 1) rubSauce();
        if (cheeseHeld_) grate();
        if (leafHeld_) leaves_[leafIndex_]->setPosition(finger() + Vec2{0, kLeafAbove});
    }

    void ended() override {
        if (scene.Drag_State == 1) {
            scene.Drag_State = 0;
            scene.returnTool(spoon_);
        }
        if (cheeseHeld_) {
            cheeseHeld_ = false;
            scene.returnTool(cube_, 10);
        }
        if (leafHeld_) dropLeaf();
    }

private:
    engine::Sprite* offRight(const char* file, Vec2 place, float by, int z) {
        engine::Sprite* sprite = scene.addSprite(file, place, z);
        sprite->setPosition(sprite->getPosition() + Vec2{by, 0});
        return sprite;
    }

    void rubSauce() {
        spoon_->setPosition(finger());
        scene.cover().rub(finger() - at(kBowlFromFinger));
        scene.reachSpots(spots_, [this](engine::Sprite&) {
            ++sauceHits_;
            scene.playWithCooldown("Mixture Put On Noodles Plate.mp3", 1.2f, 1);
            if (sauceHits_ == kSpotCount) sauceDone();
        });
    }

    void sauceDone() {
        using namespace engine;
        scene.addProgress(3);
        cheeseStage_ = 1;
        scene.stopEffect(1);
        scene.showPanel(true);
        scene.cover().clear();
        scene.Touch_Method(2.5f);
        scene.Drag_State = kSauceDone;
        scene.cover().parkBrush();
        spoon_->runAction(moveBy(0.8f, at(kFarRight, 0)));
        pan_->runAction(moveBy(0.8f, at(kFarRight, 0)));
        tool_->runAction(sequence(delay(0.8f), moveBy(1.5f, at(-kFarRight, 0))));
        cube_->runAction(sequence(delay(0.8f), moveBy(1.5f, at(-kFarRight, 0))));
        scene.runAction(sequence(delay(1.5f), KxSoundAction::create("YUMMY CHEESE.mp3", 1.59f, 0)));
    }

    void grate() {
        cube_->setPosition(finger());
        const auto plate = static_cast<std::size_t>(cheeseStage_ - 1);
        if (cheeseStage_ < 1 || !inLayer(kCheese[plate].zone).intersects(cube_->getBoundingBox()) ||
            cheese_[plate]->getOpacity() > kStillGrating) {
            sprinkle_->stopSystem();
            return;
        }
        engine::Sprite* cheese = cheese_[plate];
        cheese->setOpacity(cheese->getOpacity() + 2);
        if (scene.playWithCooldown("Cheese Spread On Noodle Plate.mp3", 1.72f, cheeseStage_ + 1)) {
            sprinkle_->resetSystem();
            sprinkle_->setPosition(at(kCheese[plate].sprinkle));
        }
        if (cheese->getOpacity() > kStillGrating) plateCheesed(cheeseStage_);
    }

    void plateCheesed(int n) {
        using namespace engine;
        sprinkle_->stopSystem();
        scene.Background_Sprite->stopAllActions();
        scene.stopEffect(n + 1);
        scene.showPanel(true);
        if (n < kPlates) {
            cheeseStage_ = n + 1;
        } else {
            playSound("NOW GARNISH IT .mp3");
        }
        scene.addProgress(3);
        cheeseHeld_ = false;
        scene.Touch_Method(n < kPlates ? 2 : 2.2f);
        if (n < kPlates) {
            const CheesePlate& next = kCheese[static_cast<std::size_t>(n)];
            hop(tool_, next.tool);
            hop(cube_, next.cube);
            return;
        }
        for (Sprite* leaving : {tool_, cube_}) {
            leaving->runAction(sequence(delay(0.1f), moveBy(1, at(kFarRight, 0)), fadeTo(0.3f, 255)));
        }
        for (Sprite* ring : rings_) ring->runAction(sequence(delay(1), show()));
        for (Sprite* arriving : {leafPlate_, leaves_[0], leaves_[1], leaves_[2]}) {
            arriving->runAction(sequence(delay(1), moveBy(1, at(-kRight, 0))));
        }
    }

    // The cheese tool and cube fade out and show again at the next plate.
    static void hop(engine::Sprite* sprite, Vec2 to) {
        using namespace engine;
        sprite->stopAllActions();
        sprite->runAction(sequence(delay(0.1f), fadeTo(0.3f, 0), place(at(to)), fadeTo(0.3f, 255)));
    }

    void dropLeaf() {
        using namespace engine;
        leafHeld_ = false;
        Sprite* leaf = leaves_[leafIndex_];
        for (std::size_t k = 0; k < kPlates; ++k) {
            Sprite* plate = plates_[k];
            if (!plate->getBoundingBox().intersects(leaf->getBoundingBox()) ||
                plate->getOpacity() == kHasLeaf)
                continue;
            scene.Touch_Method(0.5f);
            plate->setOpacity(kHasLeaf);
            rings_[k]->setVisible(false);
            leaf->setOpacity(kLeafPlaced);
            leaf->runAction(easeBackOut(moveTo(0.3f, cheese_[k]->getPosition())));
            scene.Particle_Layer->ResetParticle(false, cheese_[k]->getPosition(), 0.2f);
            ++leavesPlaced_;
            PutSound();
            if (k != 1 && leavesPlaced_ == 1) playSound("ALMOST COMPLETED.mp3");
            if (k == 0) scene.addProgress(3);
            if (leavesPlaced_ == kPlates) served(k);
            return;
        }
        scene.Touch_Method(0.5f);
        leaf->runAction(sequence(easeBackOut(moveTo(0.45f, scene.Home_Position)), KxZorderLocal::create(10)));
    }

    void served(std::size_t lastPlate) {
        leafPlate_->runAction(engine::moveBy(1, at(kFarRight, 0)));
        scene.scheduleOnce(&CookingPlayarea::View_Complete, 2.7f);
        const bool ready = lastPlate == 0 || engine::randomBelow(2) == 1;
        playSound(ready ? "IT;S READY .mp3" : "WOW IT'S READY TO EAT .mp3");
    }

    std::array<engine::Sprite*, 6> plates_{};
    std::array<engine::Sprite*, kPlates> rings_{};
    std::array<engine::Sprite*, kPlates> noodles_{};
    std::array<engine::Sprite*, kPlates> gravy_{};
    std::array<engine::Sprite*, kPlates> cheese_{};
    std::array<engine::Sprite*, kSpotCount> spots_{};
    std::array<engine::Sprite*, kPlates> leaves_{};
    engine::Sprite* pan_ = nullptr;
    engine::Sprite* panFood_ = nullptr;
    engine::Sprite* spoon_ = nullptr;
    engine::Sprite* tool_ = nullptr;
    engine::Sprite* cube_ = nullptr;
    engine::Sprite* leafPlate_ = nullptr;
    engine::ParticleSystem* sprinkle_ = nullptr;
    int sauceHits_ = 0;
    int cheeseStage_ = 0;
    bool cheeseHeld_ = false;
    bool leafHeld_ = false;
    std::size_t leafIndex_ = 0;
    int leavesPlaced_ = 0;
};

}  // namespace

std::unique_ptr<CookingPhase> makeGarnishPhase(CookingPlayarea& scene) {
    return std::make_unique<GarnishPhase>(scene);
}

}  // namespace game
