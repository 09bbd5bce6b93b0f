// Cooking, fifth phase: gravy stirred in, then tomato sauce, salt and pepper rubbed in under a frozen copy
// of the pan, then everything mixed. Each step's tool comes in from the right when the one before is done.
#include <array>

#include "Classes/cooking/CookingPhase.h"
#include "Classes/kit/Sound.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"

namespace game {
namespace {

using engine::Vec2;

constexpr Vec2 kFromRight{700, 0};
constexpr Vec2 kGravyTipFromFinger{200, 170};
constexpr Vec2 kMixTipFromFinger{300, 220};
constexpr engine::Rect kMixingZone{298, 231, 420, 208};
// Where the tin's sauce and the bottles' grains land, from the finger.
constexpr Vec2 kTinPourFromFinger{220, 80};
constexpr Vec2 kShakeFromFinger{120, 60};
// The shaker's holes, from the finger that holds the bottle by its anchor, tipped over the pan.
constexpr Vec2 kShakerMouthFromFinger{-108, -36};
constexpr Vec2 kSpots[] = {{534, 248}, {627, 278}, {448, 276}, {402, 341}, {436, 404},
                           {505, 415}, {576, 427}, {654, 387}, {668, 336}, {549, 343}};
constexpr int kSpotCount = static_cast<int>(std::size(kSpots));
constexpr int kHalfway = 150;
constexpr float kStep = 2;
constexpr int kToolZ = 20;
constexpr int kLayerZ = 3;
constexpr int kHeld = 1;
constexpr int kFinished = 5;
constexpr int kStirredAway = 3;
constexpr const char* kMixLines[] = {"MIX IT WELL .mp3", "MIX EVERYTHING WELL .mp3"};

class SaucePhase : public CookingPhase {
public:
    using CookingPhase::CookingPhase;

    void build() override {
        addStove(scene);
        gravy_ = scene.addSprite("CookingView5_Grevi.png", {521, 339});
        gravy_->setOpacity(0);
        final_ = scene.addSprite("cookingfinalgrevi2.png", {521, 339}, 5);
        final_->setOpacity(0);
        mixture_ = scene.addSprite("oil-onion-garlic-mixed.png", {549, 328});
        meat_ = scene.addSprite("cookingview4_food.png", {544, 338});
        meat_->setScale(1.3f * POSX, 1.3f * POSY);
        spoon_ = scene.addSlidingIn("cookingview3_useTool.png", {947, 667}, kFromRight, 0.5f, 1.2f, kToolZ);
        spoon_->setAnchorPoint({0.9f, 0.9f});
        sauce_ = hiddenLayer("cooking_use_Sauce.png", {538, 358});
        salt_ = hiddenLayer("cookingview5_papersault_Salt.png", {538, 345});
        pepper_ = hiddenLayer("cookingview5_papersault_Papper.png", {538, 345});
        scene.addCover("cookingtin-tomato-part.png");
        scene.Eraser_Brush->setScale(POSX, 0.65f * POSY);
        // Turned anew every frame, so that the rubbed edge is ragged rather than a stamped rectangle.
        scene.Eraser_Brush->runAction(engine::repeat(engine::kEndless, engine::rotateBy(0.01f, 360)));
        tin_ = waitingTool("cooking_tin-tomato.png", {947, 592}, {0.85f, 0.5f});
        saltBottle_ = waitingTool("cookingview5_papersault_Salt-bottle.png", {871, 552}, {0.85f, 0.5f});
        pepperBottle_ = waitingTool("cookingview5_papersault_Papper-bottle.png", {871, 552}, {0.85f, 0.5f});
        stirSpoon_ = waitingTool("Cookingview_use_spoon.png", {955, 550}, {0.9f, 0.9f});
        tip_ = addStirTip(scene);
        for (int i = 0; i < kSpotCount; ++i) {
            spots_[static_cast<std::size_t>(i)] =
                scene.addSprite("cookingtin-tomato-part.png", kSpots[i], kToolZ);
            spots_[static_cast<std::size_t>(i)]->setScale(0.5f * POSX, 0.35f * POSY);
            spots_[static_cast<std::size_t>(i)]->setVisible(false);
        }
        mixing_ = scene.addParticles("TavaMixing.plist", CookingPlayarea::kParked, 22, false);
        stirParticle_ = scene.addParticles("TavaMixing1.plist", CookingPlayarea::kParked, 22, false);
        scene.addParticles("Steam.plist", {479, 370}, 25, true);
        sprinkle_ = scene.addParticles("SaltParticle.plist", CookingPlayarea::kParked, 21, false);
        gravyStirring_ = {.tool = spoon_,
                          .tip = tip_,
                          .tipFromFinger = kGravyTipFromFinger,
                          .sizzle = mixing_,
                          .work = gravy_,
                          .fading = {mixture_, meat_},
                          .growing = gravy_};
        mixingStirring_ = {.tool = stirSpoon_,
                           .tip = tip_,
                           .tipFromFinger = kMixTipFromFinger,
                           .sizzle = stirParticle_,
                           .workZone = kMixingZone,
                           .fading = {gravy_, sauce_, salt_, pepper_},
                           .growing = final_,
                           .soundEntry = 4};
        scene.Touch_Method(2);
    }

    void began() override {
        const std::array<std::pair<engine::Sprite*, int*>, 5> tools{{{spoon_, &scene.Drag_State},
                                                                     {tin_, &tinState_},
                                                                     {saltBottle_, &saltState_},
                                                                     {pepperBottle_, &pepperState_},
                                                                     {stirSpoon_, &spoonState_}}};
        for (auto [tool, state] : tools) {
            if (*state != 0 || !scene.canPickUp(tool)) continue;
            *state = kHeld;
            scene.pickUp(tool);
            return;
        }
    }

    void moved() override {
        if (scene.Drag_State == kHeld) return stirGravy();
        if (tinState_ == kHeld) return rubTomato();
        if (saltState_ == kHeld) return shake(*saltBottle_, saltHits_, 3, [this] { saltDone(); });
        if (pepperState_ == kHeld) return shake(*pepperBottle_, pepperHits_, 4, [this] { pepperDone(); });
        if (spoonState_ == kHeld) mix();
    }

    void ended() override {
        mixing_->stopSystem();
        stirParticle_->stopSystem();
        if (scene.Drag_State == kHeld) {
            scene.Drag_State = 0;
            tip_->setPosition(CookingPlayarea::kParked);
            scene.returnTool(spoon_);
        } else if (tinState_ == kHeld) {
            tinState_ = 0;
            scene.returnTool(tin_);
        } else if (saltState_ == kHeld) {
            saltState_ = 0;
            scene.returnTool(saltBottle_);
        } else if (pepperState_ == kHeld) {
            pepperState_ = 0;
            scene.returnTool(pepperBottle_);
        } else if (spoonState_ == kHeld) {
            tip_->setPosition(CookingPlayarea::kParked);
            spoonState_ = 0;
            scene.returnTool(stirSpoon_, 15);
        }
    }

    // The three copies of what the pan shows before a layer is rubbed in.
    void bakeGravy() {
        scene.cover().bake({gravy_});
        sauce_->setVisible(true);
    }
    void bakeSauce() {
        scene.cover().bake({gravy_, sauce_});
        salt_->setVisible(true);
    }
    void bakeSalt() {
        scene.cover().bake({gravy_, sauce_, salt_});
        pepper_->setVisible(true);
    }

private:
    engine::Sprite* hiddenLayer(const char* file, Vec2 design) {
        engine::Sprite* layer = scene.addSprite(file, design, kLayerZ);
        layer->setVisible(false);
        return layer;
    }
    engine::Sprite* waitingTool(const char* file, Vec2 design, Vec2 anchor) {
        engine::Sprite* tool = scene.addSprite(file, design, kToolZ);
        tool->setPosition(tool->getPosition() + kFromRight);
        tool->setAnchorPoint(anchor);
        return tool;
    }

    void stirGravy() {
        const int stirred = scene.stir(gravyStirring_);
        if (stirred < CookingPlayarea::kStirred) return;
        playSound("NOW IT'S TIME TO ADD THE TOMATO SAUCE .mp3");
        mixing_->stopSystem();
        scene.stopEffect(1);
        stepDone();
        scene.Drag_State = kStirredAway;
        scene.Touch_Method(2);
        scene.showPanel(true);
        CookingPlayarea::leave(spoon_);
        CookingPlayarea::enter(tin_, 0);
        scene.scheduleOnce("Create_renderText", 0.5f, [this] { bakeGravy(); });
    }

    void rubTomato() {
        tin_->setPosition(finger());
        scene.cover().rub(finger() - at(kTinPourFromFinger));
        scene.reachSpots(spots_, [this](engine::Sprite&) {
            ++sauceHits_;
            scene.releaseDrop("cookingtin-tomato-part.png", scene.Eraser_Brush->getPosition());
            scene.playWithCooldown("tomato catchup Put in Pan.mp3", 3.05f, 2);
            if (sauceHits_ == kSpotCount) tomatoDone();
        });
    }

    void shake(engine::Sprite& bottle, int& hits, int entry, const std::function<void()>& done) {
        bottle.setPosition(finger());
        sprinkle_->setPosition(finger() + at(kShakerMouthFromFinger));
        scene.cover().rub(finger() - at(kShakeFromFinger));
        scene.reachSpots(spots_, [&](engine::Sprite&) {
            if (scene.playWithCooldown("salt pour.mp3", 1.02f, entry)) sprinkle_->resetSystem();
            if (++hits == kSpotCount) done();
        });
    }

    void mix() {
        const int stirred = scene.stir(mixingStirring_);
        if (stirred == kHalfway) mixLine();
        if (stirred < CookingPlayarea::kStirred) return;
        stirParticle_->stopSystem();
        scene.stopEffect(4);
        scene.showPanel(true);
        stepDone();
        tip_->setPosition(CookingPlayarea::kParked);
        spoonState_ = kStirredAway;
        CookingPlayarea::Touch_Disable();
        stirSpoon_->runAction(engine::moveBy(1, {1500, 0}));
        scene.scheduleOnce(&CookingPlayarea::View_Complete, 1.2f);
    }

    void tomatoDone() {
        scene.Background_Sprite->stopAllActions();
        scene.stopEffect(2);
        playSound("add some salt.mp3");
        scene.showPanel(true);
        rubbedIn(tinState_, tin_, saltBottle_);
        scene.scheduleOnce("Create_renderText1", 1.0f, [this] { bakeSauce(); });
    }

    void saltDone() {
        // The same grains serve the pepper from now on.
        sprinkle_->stopSystem();
        sprinkle_->setTexture("SaltTexture11.png");
        sprinkle_->setScale(1.3f);
        sprinkle_->setStartColor({0, 0, 0, 255});
        sprinkle_->setEndColor({0, 0, 0, 255});
        scene.Background_Sprite->stopAllActions();
        scene.stopEffect(3);
        playSound("ADD SOME PEPER .mp3");
        scene.showPanel(true);
        rubbedIn(saltState_, saltBottle_, pepperBottle_);
        scene.scheduleOnce("Create_renderText2", 1.0f, [this] { bakeSalt(); });
    }

    void pepperDone() {
        sprinkle_->stopSystem();
        scene.Background_Sprite->stopAllActions();
        scene.stopEffect(4);
        mixLine();
        scene.showPanel(true);
        sprinkle_->setScale(1);
        rubbedIn(pepperState_, pepperBottle_, stirSpoon_);
    }

    // A rubbed-in layer is whole: the cover is lifted, the spots wait for the next layer, and the tools
    // change hands.
    void rubbedIn(int& state, engine::Sprite* tool, engine::Sprite* next) {
        stepDone();
        CookingPlayarea::reopenSpots(spots_);
        scene.cover().clear();
        scene.Touch_Method(2);
        state = kFinished;
        scene.cover().parkBrush();
        CookingPlayarea::leave(tool);
        CookingPlayarea::enter(next, 1);
    }

    void stepDone() {
        scene.toolBurst(gravy_->getPosition());
        scene.addProgress(kStep);
    }

    static void mixLine() { playSound(engine::randomChoice(kMixLines)); }

    engine::Sprite* gravy_ = nullptr;
    engine::Sprite* final_ = nullptr;
    engine::Sprite* mixture_ = nullptr;
    engine::Sprite* meat_ = nullptr;
    engine::Sprite* spoon_ = nullptr;
    engine::Sprite* sauce_ = nullptr;
    engine::Sprite* salt_ = nullptr;
    engine::Sprite* pepper_ = nullptr;
    engine::Sprite* tin_ = nullptr;
    engine::Sprite* saltBottle_ = nullptr;
    engine::Sprite* pepperBottle_ = nullptr;
    engine::Sprite* stirSpoon_ = nullptr;
    engine::Sprite* tip_ = nullptr;
    std::array<engine::Sprite*, kSpotCount> spots_{};
    engine::ParticleSystem* mixing_ = nullptr;
    engine::ParticleSystem* stirParticle_ = nullptr;
    engine::ParticleSystem* sprinkle_ = nullptr;
    CookingPlayarea::Stirring gravyStirring_;
    CookingPlayarea::Stirring mixingStirring_;
    int tinState_ = 0;
    int saltState_ = 0;
    int pepperState_ = 0;
    int spoonState_ = 0;
    int sauceHits_ = 0;
    int saltHits_ = 0;
    int pepperHits_ = 0;
};

}  // namespace

std::unique_ptr<CookingPhase> makeSaucePhase(CookingPlayarea& scene) {
    return std::make_unique<SaucePhase>(scene);
}

}  // namespace game
