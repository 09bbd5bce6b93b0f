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
// Taken from the array, now 10, so that adding or removing a spot also changes when a layer counts
// as finished.
constexpr int kSpotCount = static_cast<int>(std::size(kSpots));
constexpr int kHalfway = 150;
constexpr float kStep = 2;
constexpr int kToolZ = 20;
constexpr int kLayerZ = 3;
constexpr int kHeld = 1;
// Like kStirredAway, any value other than 0 and kHeld retires a tool: began() will not take it,
// and moved() and ended() pass it by.
constexpr int kFinished = 5;
constexpr int kStirredAway = 3;
constexpr const char* kMixLines[] = {"MIX IT WELL .mp3", "MIX EVERYTHING WELL .mp3"};

// Five steps run in a chain: gravy, tomato, salt, pepper, mixing. Each tool has a state (0 free,
// kHeld in the hand, higher when finished), and the step that ends brings in the next tool. The
// first and last steps go through scene.stir(), and the three between rub the cover until all
// spots are reached.
class SaucePhase : public CookingPhase {
public:
    using CookingPhase::CookingPhase;

    void build() override {
        addStove(scene);
        Gravy_Sprite = scene.addSprite("CookingView5_Grevi.png", {521, 339});
        // Unseen through opacity and not through visibility, because the stirring raises this
        // picture's opacity as it grows. The final sauce below starts the same way.
        Gravy_Sprite->setOpacity(0);
        Final_Sauce_Sprite = scene.addSprite("cookingfinalgrevi2.png", {521, 339}, 5);
        Final_Sauce_Sprite->setOpacity(0);
        scene.Mixture_Sprite = scene.addSprite("oil-onion-garlic-mixed.png", {549, 328});
        Meat_Sprite = scene.addSprite("cookingview4_food.png", {544, 338});
        Meat_Sprite->setScale(1.3f * POSX, 1.3f * POSY);
        scene.Spoon_Sprite =
            scene.addSlidingIn("cookingview3_useTool.png", {947, 667}, kFromRight, 0.5f, 1.2f, kToolZ);
        scene.Spoon_Sprite->setAnchorPoint({0.9f, 0.9f});
        // These three layers start invisible, and bakeRow() names each of them as the layer shown
        // in its own rubbing step.
        Sauce_Sprite = hiddenLayer("cooking_use_Sauce.png", {538, 358});
        Salt_Sprite = hiddenLayer("cookingview5_papersault_Salt.png", {538, 345});
        Pepper_Sprite = hiddenLayer("cookingview5_papersault_Papper.png", {538, 345});
        scene.addCover("cookingtin-tomato-part.png");
        scene.Eraser_Brush->setScale(POSX, 0.65f * POSY);
        // Turned anew every frame, so that the rubbed edge is ragged rather than a stamped rectangle.
        scene.Eraser_Brush->runAction(engine::repeat(engine::kEndless, engine::rotateBy(0.01f, 360)));
        // The tin, both bottles and the mixing spoon are placed beyond their resting places now,
        // and enter() brings each in when its turn comes.
        Tomato_Tin = waitingTool("cooking_tin-tomato.png", {947, 592}, {0.85f, 0.5f});
        Salt_Bottle = waitingTool("cookingview5_papersault_Salt-bottle.png", {871, 552}, {0.85f, 0.5f});
        Pepper_Bottle = waitingTool("cookingview5_papersault_Papper-bottle.png", {871, 552}, {0.85f, 0.5f});
        scene.Stir_Spoon = waitingTool("Cookingview_use_spoon.png", {955, 550}, {0.9f, 0.9f});
        scene.Spoon_Tip = addStirTip(scene);
        for (const Vec2 place : kSpots) {
            // The spots are invisible marks for measuring how much has been rubbed. One set serves
            // tomato, salt and pepper in turn.
            engine::Sprite* spot = scene.addSprite("cookingtin-tomato-part.png", place, kToolZ);
            spot->setScale(0.5f * POSX, 0.35f * POSY);
            spot->setVisible(false);
            scene.Paint_Spots.push_back(spot);
        }
        scene.Mixing_Particle = scene.addParticles("TavaMixing.plist", CookingPlayarea::kParked, 22, false);
        Stir_Particle = scene.addParticles("TavaMixing1.plist", CookingPlayarea::kParked, 22, false);
        scene.Steam_Particle = scene.addParticles("Steam.plist", {479, 370}, 25, true);
        scene.Sprinkle_Particle =
            scene.addParticles("SaltParticle.plist", CookingPlayarea::kParked, 21, false);
        // The gravy appears while the fried mixture and the meat fade. Both stirring records take
        // sprite and particle pointers, so they are filled only after everything they name has
        // been created.
        gravyStirring_ = {.tool = scene.Spoon_Sprite,
                          .tip = scene.Spoon_Tip,
                          .tipFromFinger = kGravyTipFromFinger,
                          .sizzle = scene.Mixing_Particle,
                          .work = Gravy_Sprite,
                          .fading = {scene.Mixture_Sprite, Meat_Sprite},
                          .growing = Gravy_Sprite};
        // The gravy and the three rubbed-in layers fade together into the final sauce. The sound
        // entry 4 must match the stopEffect(4) in mix().
        mixingStirring_ = {.tool = scene.Stir_Spoon,
                           .tip = scene.Spoon_Tip,
                           .tipFromFinger = kMixTipFromFinger,
                           .sizzle = Stir_Particle,
                           .workZone = kMixingZone,
                           .fading = {Gravy_Sprite, Sauce_Sprite, Salt_Sprite, Pepper_Sprite},
                           .growing = Final_Sauce_Sprite,
                           .soundEntry = 4};
        scene.Touch_Method(2);
    }

    void began() override {
        // Pairs each tool with the address of its state, so that the loop can mark the one it
        // takes. The gravy spoon's state is the scene's Drag_State, and the other four are fields
        // of this class.
        const std::array<std::pair<engine::Sprite*, int*>, 5> tools{{{scene.Spoon_Sprite, &scene.Drag_State},
                                                                     {Tomato_Tin, &Tin_State},
                                                                     {Salt_Bottle, &Salt_State},
                                                                     {Pepper_Bottle, &Pepper_State},
                                                                     {scene.Stir_Spoon, &Spoon_State}}};
        for (auto [tool, state] : tools) {
            // A finished tool is skipped here by its state, even if it could still be picked up.
            if (*state != 0 || !scene.canPickUp(tool)) continue;
            *state = kHeld;
            scene.pickUp(tool);
            // One touch takes one tool, the first in the table's order that is free and can be
            // picked up.
            return;
        }
    }

    void moved() override {
        // The states are tried in the order of the steps, and the first held tool gets the move.
        // When a step ends in mid-drag its state is no longer kHeld, so the rest of that drag does
        // nothing.
        if (scene.Drag_State == kHeld) return stirGravy();
        if (Tin_State == kHeld) return rubTomato();
        // The numbers 3 and 4 are sound entries, and saltDone() and pepperDone() stop the same
        // ones.
        if (Salt_State == kHeld) return shake(*Salt_Bottle, Salt_Hits, 3, [this] { saltDone(); });
        if (Pepper_State == kHeld) return shake(*Pepper_Bottle, Pepper_Hits, 4, [this] { pepperDone(); });
        if (Spoon_State == kHeld) mix();
    }

    void ended() override {
        // Both stirring particles are stopped at every release, whichever tool was held, so
        // neither can run on without a finger.
        scene.Mixing_Particle->stopSystem();
        Stir_Particle->stopSystem();
        // A tool goes back only if it is still kHeld. One whose step ended during this touch is
        // already on its way out and must not be called home. The hit counts are left alone, so a
        // layer may be rubbed in over several touches.
        if (scene.Drag_State == kHeld) {
            scene.Drag_State = 0;
            scene.Spoon_Tip->setPosition(CookingPlayarea::kParked);
            scene.returnTool(scene.Spoon_Sprite);
        } else if (Tin_State == kHeld) {
            Tin_State = 0;
            scene.returnTool(Tomato_Tin);
        } else if (Salt_State == kHeld) {
            Salt_State = 0;
            scene.returnTool(Salt_Bottle);
        } else if (Pepper_State == kHeld) {
            Pepper_State = 0;
            scene.returnTool(Pepper_Bottle);
        } else if (Spoon_State == kHeld) {
            scene.Spoon_Tip->setPosition(CookingPlayarea::kParked);
            Spoon_State = 0;
            scene.returnTool(scene.Stir_Spoon, 15);
        }
    }

    // The three copies of what the pan shows before a layer is rubbed in, each over the layer it shows.
    CookingPlayarea::BakeRow bakeRow(CookingPlayarea::Bake which) override {
        // Each row copies what is already in the pan and shows the next layer beneath that copy.
        // For kSauce the copy holds gravy and sauce, and rubbing it away uncovers the salt.
        switch (which) {
            case CookingPlayarea::Bake::kGravy: return {.copied = {Gravy_Sprite}, .shown = {Sauce_Sprite}};
            case CookingPlayarea::Bake::kSauce:
                return {.copied = {Gravy_Sprite, Sauce_Sprite}, .shown = {Salt_Sprite}};
            case CookingPlayarea::Bake::kSalt:
                return {.copied = {Gravy_Sprite, Sauce_Sprite, Salt_Sprite}, .shown = {Pepper_Sprite}};
            // This phase has no plates, so the case falls through to the empty row.
            case CookingPlayarea::Bake::kPlates: break;
        }
        return {};
    }

private:
    engine::Sprite* hiddenLayer(const char* file, Vec2 design) {
        engine::Sprite* layer = scene.addSprite(file, design, kLayerZ);
        layer->setVisible(false);
        return layer;
    }
    engine::Sprite* waitingTool(const char* file, Vec2 design, Vec2 anchor) {
        engine::Sprite* tool = scene.addSprite(file, design, kToolZ);
        // Shifted by 700 from its resting place, so the design position given by the caller is
        // where the tool should stand after entering.
        tool->setPosition(tool->getPosition() + kFromRight);
        tool->setAnchorPoint(anchor);
        return tool;
    }

    void stirGravy() {
        const int stirred = scene.stir(gravyStirring_);
        // Moves before the stirring is complete end here, so what follows runs once, on the move
        // that completes it.
        if (stirred < CookingPlayarea::kStirred) return;
        playSound("NOW IT'S TIME TO ADD THE TOMATO SAUCE .mp3");
        scene.Mixing_Particle->stopSystem();
        scene.stopEffect(1);
        stepDone();
        // Retires the gravy spoon, so the next move of the same finger no longer reaches
        // stirGravy().
        scene.Drag_State = kStirredAway;
        scene.Touch_Method(2);
        scene.showPanel(true);
        CookingPlayarea::leave(scene.Spoon_Sprite);
        // The tin is brought in here and not through rubbedIn(), because the gravy was stirred and
        // there is no cover or set of spots to reset.
        CookingPlayarea::enter(Tomato_Tin, 0);
        scene.scheduleOnce(&CookingPlayarea::Create_renderText, 0.5f);
    }

    void rubTomato() {
        Tomato_Tin->setPosition(finger());
        // The rubbing happens where the sauce lands, not under the finger. In design units a
        // finger at (754, 328) rubs at (534, 248), the first of kSpots.
        scene.cover().rub(finger() - at(kTinPourFromFinger));
        scene.reachSpots(scene.Paint_Spots, [this](engine::Sprite&) {
            ++scene.Sauce_Hits;
            scene.releaseDrop("cookingtin-tomato-part.png", scene.Eraser_Brush->getPosition());
            scene.playWithCooldown("tomato catchup Put in Pan.mp3", 3.05f, 2);
            // Tested for equality after the increment, so the tenth spot, and no other, ends the
            // step.
            if (scene.Sauce_Hits == kSpotCount) tomatoDone();
        });
    }

    // Serves both salt and pepper. The count comes in by reference and so lasts from one move to
    // the next, and done is the step's own ending.
    void shake(engine::Sprite& bottle, int& hits, int entry, const std::function<void()>& done) {
        bottle.setPosition(finger());
        scene.Sprinkle_Particle->setPosition(finger() + at(kShakerMouthFromFinger));
        scene.cover().rub(finger() - at(kShakeFromFinger));
        scene.reachSpots(scene.Paint_Spots, [&](engine::Sprite&) {
            // The burst of grains restarts only when the sound does, at most once in 1.02 seconds,
            // however many spots are reached meanwhile.
            if (scene.playWithCooldown("salt pour.mp3", 1.02f, entry)) scene.Sprinkle_Particle->resetSystem();
            if (++hits == kSpotCount) done();
        });
    }

    void mix() {
        const int stirred = scene.stir(mixingStirring_);
        // The spoken line comes only on a move whose result is exactly 150, so a later move does
        // not repeat it.
        if (stirred == kHalfway) mixLine();
        if (stirred < CookingPlayarea::kStirred) return;
        Stir_Particle->stopSystem();
        scene.stopEffect(4);
        scene.showPanel(true);
        stepDone();
        scene.Spoon_Tip->setPosition(CookingPlayarea::kParked);
        // Retires the mixing spoon before it leaves, so that ended() does not send it back to its
        // place.
        Spoon_State = kStirredAway;
        scene.lockInputForGood();
        scene.Stir_Spoon->runAction(engine::moveBy(1, {1500, 0}));
        scene.scheduleOnce(&CookingPlayarea::View_Complete, 1.2f);
    }

    void tomatoDone() {
        scene.Background_Sprite->stopAllActions();
        scene.stopEffect(2);
        playSound("add some salt.mp3");
        scene.showPanel(true);
        rubbedIn(Tin_State, Tomato_Tin, Salt_Bottle);
        // Scheduled after the salt bottle has been called in. The gravy and salt endings schedule
        // their own counterparts in the same way.
        scene.scheduleOnce(&CookingPlayarea::Create_renderText1, 1.0f);
    }

    void saltDone() {
        // The same grains serve the pepper from now on.
        scene.Sprinkle_Particle->stopSystem();
        scene.Sprinkle_Particle->setTexture("SaltTexture11.png");
        // The larger scale is for the pepper only, and pepperDone() sets it back to 1.
        scene.Sprinkle_Particle->setScale(1.3f);
        scene.Sprinkle_Particle->setStartColor({0, 0, 0, 255});
        scene.Sprinkle_Particle->setEndColor({0, 0, 0, 255});
        scene.Background_Sprite->stopAllActions();
        scene.stopEffect(3);
        playSound("ADD SOME PEPER .mp3");
        scene.showPanel(true);
        rubbedIn(Salt_State, Salt_Bottle, Pepper_Bottle);
        scene.scheduleOnce(&CookingPlayarea::Create_renderText2, 1.0f);
    }

    void pepperDone() {
        scene.Sprinkle_Particle->stopSystem();
        scene.Background_Sprite->stopAllActions();
        scene.stopEffect(4);
        // The mixing line is spoken when the spoon is called in, and mix() may speak one again
        // halfway through.
        mixLine();
        scene.showPanel(true);
        scene.Sprinkle_Particle->setScale(1);
        // The next tool stirs and does not rub, so no Create_renderText call follows here as it
        // does after the tomato and the salt.
        rubbedIn(Pepper_State, Pepper_Bottle, scene.Stir_Spoon);
    }

    // A rubbed-in layer is whole: the cover is lifted, the spots wait for the next layer, and the tools
    // change hands.
    void rubbedIn(int& state, engine::Sprite* tool, engine::Sprite* next) {
        // Shared by tomato, salt and pepper. The spots are reopened and the cover cleared before
        // the next tool is called in, so that it starts with all ten spots still to reach.
        stepDone();
        CookingPlayarea::reopenSpots(scene.Paint_Spots);
        scene.cover().clear();
        scene.Touch_Method(2);
        // The state comes in by reference, so this retires the very tool whose move is being
        // handled.
        state = kFinished;
        scene.cover().parkBrush();
        CookingPlayarea::leave(tool);
        CookingPlayarea::enter(next, 1);
    }

    void stepDone() {
        scene.toolBurst(Gravy_Sprite->getPosition());
        // Called once by each of the five steps, so the phase adds 5 x 2 = 10 progress in all.
        scene.addProgress(kStep);
    }

    static void mixLine() { playSound(engine::randomChoice(kMixLines)); }

    engine::Sprite* Gravy_Sprite = nullptr;
    engine::Sprite* Final_Sauce_Sprite = nullptr;
    engine::Sprite* Meat_Sprite = nullptr;
    engine::Sprite* Sauce_Sprite = nullptr;
    engine::Sprite* Salt_Sprite = nullptr;
    engine::Sprite* Pepper_Sprite = nullptr;
    engine::Sprite* Tomato_Tin = nullptr;
    engine::Sprite* Salt_Bottle = nullptr;
    engine::Sprite* Pepper_Bottle = nullptr;
    engine::ParticleSystem* Stir_Particle = nullptr;
    CookingPlayarea::Stirring gravyStirring_;
    CookingPlayarea::Stirring mixingStirring_;
    int Tin_State = 0;
    int Salt_State = 0;
    int Pepper_State = 0;
    // The state of the mixing spoon, scene.Stir_Spoon. The gravy spoon, scene.Spoon_Sprite, uses
    // scene.Drag_State instead.
    int Spoon_State = 0;
    // These two counts are never reset, as each bottle is used for one layer. The tomato's count
    // is Sauce_Hits in the scene.
    int Salt_Hits = 0;
    int Pepper_Hits = 0;
};

}  // namespace

std::unique_ptr<CookingPhase> makeSaucePhase(CookingPlayarea& scene) {
    return std::make_unique<SaucePhase>(scene);
}

}  // namespace game
