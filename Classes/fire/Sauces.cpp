// Hot dogs, sub-scene 11: the child squeezes mustard and then ketchup over the three hot dogs. A cover hides
// each sauce until the bottle has passed over it; three check points on each hot dog say when a sauce is
// done, and then all of it shows at once. Each sauce adds 5 to the bar.
#include <array>

#include "Classes/fire/FireLayout.h"
#include "Classes/fire/HotDogStep.h"
#include "Classes/kit/KxActions.h"
#include "Classes/kit/ParticleSetup.h"
#include "Classes/kit/RubAwayCover.h"
#include "Classes/kit/SceneHelpers.h"
#include "Classes/kit/Sound.h"
#include "engine/action/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"

namespace game {
namespace {

using engine::Vec2;
using Scene = FireMonster_HotDog;

constexpr int kHotDogs = 3;
// Taken from the list, so the number that ends a sauce in moved() follows the list if places are
// added or removed.
constexpr int kCheckPoints = static_cast<int>(fire::kSaucePlaces.size());
constexpr std::array<Vec2, kHotDogs> Sausage_Position{{{267, 420}, {516, 420}, {767, 420}}};
constexpr Vec2 kSauceOnTop{0, 10};
// Three on each hot dog, from right to left.
constexpr const auto& kCheckPlaces = fire::kSaucePlaces;
// One burst over each hot dog when a sauce is done, each on a layer of its own.
constexpr std::array<Vec2, kHotDogs> kDoneBursts{{{776, 432}, {521, 433}, {274, 432}}};
constexpr int kUncovered = 255;
// A check point at this opacity has been counted for the present sauce. The points are invisible,
// so the value is a mere flag.
constexpr int kCovered = 254;

constexpr Vec2 kBottleRest{891, 617};
// build() puts the bottle at kBottleRest minus this, at x 1391, and the slide of -500 brings it to
// rest at 891.
constexpr Vec2 kSlideIn{-500, 0};
constexpr Vec2 kOffRight{1512, 384};
constexpr Vec2 kBottleFromFinger{-40, 110};
// The brush goes where the sauce lands, not where the bottle is: with the finger at (400, 300) the
// bottle is at (360, 410) and the brush at (310, 425).
constexpr Vec2 kBrushFromFinger{-90, 125};
constexpr Vec2 kNozzle{120, 150};
constexpr float kSqueezeAngle = -90;
constexpr float kBrushScale = 4;
constexpr int kCoverZ = 4;
constexpr int kBrushZ = -10;
constexpr int kBottleZ = 10;
constexpr float kSpurtCooldown = 0.3f;
constexpr float kMustardCooldown = 1.15f;
constexpr float kKetchupCooldown = 0.44f;
constexpr float kSauceProgress = 5;
constexpr float kNextAfterKetchup = 4;

engine::ActionPtr bottlePulse() {
    return engine::forever(engine::easeOut(engine::scaleTo(0.4f, 1.1f), 1),
                           engine::easeOut(engine::scaleTo(0.4f, UniformScale), 1));
}

// Runs the same round twice with one bottle sprite. moved() counts the points passed, sauceDone()
// ends the round, and after the mustard create_RenderTex() dresses the bottle as ketchup and
// starts the second. isKetchup tells the rounds apart, and leaving_ shuts out touches between
// them.
class Sauces : public HotDogStep {
public:
    using HotDogStep::HotDogStep;

    void build() override {
        scene.addBackground("FireMonsterHD_BG.png");
        scene.Table_Sprite = scene.addSprite("FireMonsterHD_table.png", {515, 227});
        scene.Table_Sprite->setScale(1.33f * POSX, 1.33f * POSY);
        for (std::size_t k = 0; k < kHotDogs; ++k) {
            scene.Sausage_Sprite[k] = scene.addSprite("FireMonsterHD_hot-dog.png", Sausage_Position[k]);
            Plain_Sausage[k] = scene.addSprite("FireMonster_hot-dog2.png", Sausage_Position[k]);
            Plain_Sausage[k]->setVisible(false);
            // The mustard is visible from the start and hidden just by the cover baked below; the
            // ketchup stays invisible until its own cover is in place.
            Mustard_Sprite[k] =
                scene.addSprite("FireMonsterHD_Mustard.png", Sausage_Position[k] + kSauceOnTop);
            Tomato_Sprite[k] =
                scene.addSprite("FireMonsterHD_Tomato-Sauce.png", Sausage_Position[k] + kSauceOnTop);
            Tomato_Sprite[k]->setVisible(false);
        }
        scene.Mustard_Bottle = scene.addSprite("FireMonsterHD_mustud2.png", kBottleRest - kSlideIn, kBottleZ);
        scene.Mustard_Bottle->runAction(bottlePulse());
        // Runs beside the pulse: one changes the place, the other the scale, so they don't disturb
        // each other.
        scene.Mustard_Bottle->runAction(engine::moveBy(1, at(kSlideIn)));
        Render_Texture = RubAwayCover(scene, "fire.png", kCoverZ, kBrushZ);
        scene.Brush_Sprite = Render_Texture.brush();
        scene.Brush_Sprite->setScale(kBrushScale * UniformScale);
        scene.Brush_Sprite->runAction(engine::forever(engine::rotateBy(0.01f, 360)));
        // Needs both the plain pictures made in the loop and the cover created above, so it can't
        // move further up.
        coverSauce({Plain_Sausage[0], Plain_Sausage[1], Plain_Sausage[2]});
        for (std::size_t j = 0; j < kCheckPoints; ++j) {
            // The points are never seen. Their positions are what the brush is tested against, and
            // their opacity tells whether they have been counted.
            Check_Point[j] = scene.addSprite("Dummy_Img.png", kCheckPlaces[j], 5);
            Check_Point[j]->setScale(0.2f);
            Check_Point[j]->setVisible(false);
        }
        mustud_particle = addSpurt("yellow_sos.plist");
        scene.catchup_particle = addSpurt("res_sos.plist");
        scene.scheduleOnce(&Scene::Start_Vocal, 1);
    }

    void startVocal() override { playSound("ADD SOME MUSTARD .mp3"); }

    bool began() override {
        // A bottle on its way out after a sauce is done cannot be taken: its exit arms the next sauce.
        if (leaving_ || !scene.touches(scene.Mustard_Bottle)) return false;
        // Ends the pulse as well as a slide in or a glide home, which would otherwise go on
        // changing the bottle under the finger.
        scene.Mustard_Bottle->stopAllActions();
        scene.Tap_Sound();
        scene.Selected_Index = 1;
        // A short swell, then the tilt to the squeezing angle. The tilt comes last, 0.2 s in, so a
        // quick tap can end before it.
        scene.Mustard_Bottle->runAction(engine::sequence(engine::scaleTo(0.1f, 1.1f * UniformScale),
                                                         engine::scaleTo(0.1f, UniformScale),
                                                         engine::rotateTo(0.01f, kSqueezeAngle)));
        return true;
    }

    void moved() override {
        // After sauceDone() the index is 0, so the rest of the same touch no longer moves the
        // bottle or rubs the cover.
        if (scene.Selected_Index != 1) return;
        scene.Mustard_Bottle->setPosition(scene.Touch_Point + kBottleFromFinger);
        Render_Texture.rub(scene.Touch_Point + kBrushFromFinger);
        const engine::Rect brush = scene.Brush_Sprite->getBoundingBox();
        // The test is the brush's box against the middle of each point, so kBrushScale also
        // decides how near a pass must come to count.
        for (engine::Sprite* point : Check_Point) {
            if (!brush.contains(point->getPosition())) continue;
            // Comes before the check for counted points, so spurt and sound go on while the child
            // passes over a place already done.
            squeezeSounds();
            if (point->getOpacity() != kUncovered) continue;
            point->setOpacity(kCovered);
            // The return below lets one move count one new point at most, so nine points take at
            // least nine moves. Counter has to be 0 when the step begins; for the ketchup
            // create_RenderTex() sets it back.
            if (++scene.Counter >= kCheckPoints) sauceDone();
            return;
        }
    }

    void ended() override {
        // Also skips a release after the sauce is done: sending the bottle home then would spoil
        // its way out.
        if (scene.Selected_Index != 1) return;
        // A press still under way would tip the bottle over once it is let go.
        scene.Mustard_Bottle->stopAllActions();
        scene.Mustard_Bottle->runAction(bottlePulse());
        scene.Mustard_Bottle->setRotation(0);
        sendHome(scene.Mustard_Bottle, at(kBottleRest));
    }

private:
    engine::ParticleSystem* addSpurt(const char* file) {
        engine::ParticleSystem* spurt = engine::ParticleSystem::create(file);
        // A place inside the bottle's own picture: as a child of the bottle, the spurt moves and
        // tilts with it.
        spurt->setPosition(kNozzle);
        spurt->stopSystem();
        return scene.Mustard_Bottle->addChild(spurt, -1);
    }

    // The cover shows the hot dogs as they are without the sauce that comes next.
    void coverSauce(std::initializer_list<engine::Node*> pictures) {
        // The plain hot dogs are visible just while they are baked into the cover. Left visible,
        // they would remain in the scene as pictures of their own.
        for (engine::Sprite* plain : Plain_Sausage) plain->setVisible(true);
        Render_Texture.bake(pictures);
        for (engine::Sprite* plain : Plain_Sausage) plain->setVisible(false);
    }

    void squeezeSounds() {
        // Spurt and sound have separate flags and cooldowns, so moved() may call this at every
        // move without starting them anew each time. The spurt can restart after 0.3 s, the
        // mustard sound after 1.15 s and the ketchup sound after 0.44 s.
        if (!scene.isParticlePlaying) {
            scene.isParticlePlaying = true;
            (isKetchup ? scene.catchup_particle : mustud_particle)->resetSystem();
            scene.scheduleOnce(&Scene::part_reset, kSpurtCooldown);
        }
        if (!scene.isSfxPlaying) {
            scene.isSfxPlaying = true;
            playSound(isKetchup ? "tomato sauce Put.mp3" : "Mustard sauce Put.mp3");
            scene.scheduleOnce(&Scene::sfx_reset, isKetchup ? kKetchupCooldown : kMustardCooldown);
        }
    }

    void sauceDone() {
        // All of the sauce shows at once, also where the bottle never passed.
        Render_Texture.clear();
        Render_Texture.parkBrush();
        // Lets go of the bottle while the finger is still down, so that moved() and ended() leave
        // its exit alone.
        scene.Selected_Index = 0;
        // The layers count from 1 and the burst places from 0: layer 1 takes {776, 432}, layer 3
        // takes {274, 432}.
        for (int layer = 1; layer <= kHotDogs; ++layer) {
            scene.part_HD[static_cast<std::size_t>(layer)]->ResetParticle(
                false, at(kDoneBursts[static_cast<std::size_t>(layer - 1)]), 0.2f);
        }
        scene.showPanel();
        scene.addProgress(kSauceProgress);
        // Set for both sauces, but cleared in create_RenderTex() alone: after the ketchup the
        // bottle stays out of reach until the scene is replaced.
        leaving_ = true;
        scene.Mustard_Bottle->stopAllActions();
        if (!isKetchup) {
            // The next round hangs on the end of this move, so anything that stops the bottle's
            // actions on the way would leave the step without its ketchup.
            scene.Mustard_Bottle->runAction(engine::sequence(engine::delay(0),
                                                             engine::moveTo(0.5f, at(kOffRight)),
                                                             engine::call([this] { create_RenderTex(); })));
            return;
        }
        scene.Mustard_Bottle->runAction(
            engine::sequence(engine::delay(0), engine::moveTo(0.5f, at(kOffRight))));
        scene.scheduleOnce(&Scene::Replace_Scene, kNextAfterKetchup);
    }

    // The ketchup step: the same nine points anew, and a cover that keeps the mustard in sight.
    void create_RenderTex() {
        // Flags and counter go back together: a point still marked as counted would never add to
        // the new count, and nine could not be reached.
        for (engine::Sprite* point : Check_Point) point->setOpacity(kUncovered);
        scene.Counter = 0;
        isKetchup = true;
        leaving_ = false;
        scene.Mustard_Bottle->stopAllActions();
        scene.Mustard_Bottle->setTexture("FireMonsterHD_catchup2.png");
        scene.Mustard_Bottle->setRotation(0);
        scene.Mustard_Bottle->runAction(bottlePulse());
        // Each hot dog is followed by its own mustard, so that the mustard is baked on top of it.
        coverSauce({Plain_Sausage[0], Mustard_Sprite[0], Plain_Sausage[1], Mustard_Sprite[1],
                    Plain_Sausage[2], Mustard_Sprite[2]});
        // Only after the new cover is baked, so the ketchup isn't in view before it is rubbed
        // free.
        for (engine::Sprite* sauce : Tomato_Sprite) sauce->setVisible(true);
        // The request for ketchup follows the one second move in the same sequence, so it waits
        // until the bottle has arrived.
        scene.Mustard_Bottle->runAction(engine::sequence(
            engine::moveTo(1, at(kBottleRest)), KxSoundAction::create("add some ketchup.mp3", 3, 0)));
    }

    std::array<engine::Sprite*, kHotDogs> Plain_Sausage{};
    std::array<engine::Sprite*, kHotDogs> Mustard_Sprite{};
    std::array<engine::Sprite*, kHotDogs> Tomato_Sprite{};
    std::array<engine::Sprite*, kCheckPoints> Check_Point{};
    engine::ParticleSystem* mustud_particle = nullptr;
    RubAwayCover Render_Texture;
    bool isKetchup = false;
    bool leaving_ = false;
};

}  // namespace

std::unique_ptr<HotDogStep> makeSauces(FireMonster_HotDog& scene) {
    return std::make_unique<Sauces>(scene);
}

}  // namespace game
