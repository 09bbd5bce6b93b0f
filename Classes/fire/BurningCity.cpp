// Fire, sub-scene 1: the monster stomps through a burning city and away; Tavinka flies in with her stick,
// and the child puts out five fires with its rain, then rubs the soot off the city with the water power.
#include <array>
#include <string>
#include <vector>

#include "Classes/app/Globals.h"
#include "Classes/fire/CityStep.h"
#include "Classes/fire/FireLayout.h"
#include "Classes/kit/ParticleSetup.h"
#include "Classes/kit/RubAwayCover.h"
#include "Classes/kit/SceneHelpers.h"
#include "Classes/kit/Sound.h"
#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace game {
namespace {

using engine::Vec2;
using Scene = FireMonstar_CityClean;

constexpr int kFires = static_cast<int>(fire::kFirePlaces.size());
constexpr int kCheckPoints = static_cast<int>(fire::kSootPlaces.size());
constexpr int kToDo = 255;
constexpr int kDone = 254;
constexpr int kIdleTrack = 1;
constexpr int kFireFrames = 45;

constexpr std::array<Vec2, 4> kTrees{{{971, 287}, {725, 254}, {51, 123}, {456, 206}}};
constexpr const auto& kFirePlaces = fire::kFirePlaces;
constexpr std::array<float, kFires> kFireScales{0.5f, 0.5f, 0.3f, 0.3f, 0.5f};
constexpr const auto& kCheckPlaces = fire::kSootPlaces;
// A fire is reached where the rain falls on the middle of its flame.
constexpr float kFireHitSide = 20;

constexpr Vec2 kStickHome{860, 575};
constexpr Vec2 kRainHome{742, 454};
constexpr Vec2 kPowerHome{850, 488};
constexpr Vec2 kPowerSprayHome{846, 479};
constexpr Vec2 kOffRight{1512, 384};
// From the finger holding the stick: its tip's rain, and the two probes that hang in it.
constexpr Vec2 kRainFromFinger{-110, -130};
constexpr Vec2 kProbeFromFinger{-110, -150};
constexpr Vec2 kLowProbeFromFinger{-110, -300};

constexpr float kMonsterWalksAt = 5;
constexpr float kGirlArrivesAt = 18;
constexpr float kVocalAt = 1;
constexpr float kSootSettles = 0.3f;
constexpr int kSootOpacity = 200;
constexpr float kSizzleCooldown = 1.52f;
constexpr float kSparkleCooldown = 1;
constexpr float kWindCooldown = 7.32f;
constexpr float kPauseAfterFires = 3.5f;
constexpr float kStepProgress = 5;
constexpr float kNextAfterSoot = 3;
// The brush clears the whole of its square, 280 units across, and its box is also where it finds the check
// points.
constexpr const char* kSootBrush = "fire.png";
constexpr float kBrushScale = 10;
constexpr int kCoverZ = 4;
constexpr int kBrushZ = -10;

constexpr const char* kArrivalLines[] = {"DON'T FEAR WHEN I AM HERE I WILL SAVE YOU .mp3",
                                         "DON;T WORRY I AM HERE TO SAVE YOU .mp3"};
constexpr const char* kFireSound = "Fire Sound.mp3";
constexpr const char* kWindSound = "Burn Part Clean Wind Sound.mp3";

enum Held { kNothing = 0, kStick = 1, kWaterPower = 2 };

class BurningCity : public CityStep {
public:
    using CityStep::CityStep;

    void build() override {
        fireSound_ = engine::audio().playEffect(kFireSound, true);
        scene.addBackground("FireMonster_Bgipad.png");
        for (std::size_t n = 0; n < kTrees.size(); ++n)
            scene.addSprite(numbered("FireMonster_tree", n + 1), kTrees[n]);
        dirt_ = scene.addSprite("FireMonster_black-dirt.png", {512, 320});
        dirt_->setOpacity(0);
        addFires();
        monster_ = scene.addSkeleton("Fire_Monster", {580, 30}, 0.6f, 5);
        girl_ = scene.addSkeleton("flying character", {849, 466}, 0.5f, 5);
        girl_->setVisible(false);
        stick_ = scene.addSprite("FireMonster_Stick.png", kStickHome, 6);
        stick_->setVisible(false);
        stick_->setRotation(-45);
        stick_->runAction(engine::forever(engine::rotateBy(1, 5), engine::rotateBy(1, -5),
                                          engine::rotateBy(1, -5), engine::rotateBy(1, 5)));
        rain_ = scene.addParticles("Rain_small.plist", kRainHome, 10000);
        rain_->setVisible(false);
        powerSpray_ = scene.addParticles("small_Rain2.plist", Scene::kParked, 10000);
        star_ = scene.addParticles("fire_star.plist", Scene::kParked, 10000, true);
        bubbles_ = scene.addParticles("bubble_small.plist", Scene::kParked, 10000);
        for (engine::Sprite*& probe : probes_) {
            probe = scene.addSprite("Dummy_Img.png", Scene::kParked, 6);
            probe->setScale(0.3f * POSX, 0.3f * POSY);
            probe->setVisible(false);
        }
        power_ = scene.addSprite("FireMonster_water-power.png", kPowerHome, 6);
        power_->setScale(0);
        power_->runAction(engine::forever(engine::rotateBy(1.5f, 360)));
        soot_ = RubAwayCover(scene, kSootBrush, kCoverZ, kBrushZ);
        soot_.brush()->setScale(kBrushScale * UniformScale);
        soot_.brush()->runAction(engine::forever(engine::rotateBy(0.01f, 360)));
        for (std::size_t point = 0; point < checkPoints_.size(); ++point) {
            checkPoints_[point] = scene.addSprite("Dummy_Img.png", kCheckPlaces[point]);
            checkPoints_[point]->setVisible(false);
        }

        scene.scheduleOnce("Monster_Walk", kMonsterWalksAt, [this] { monsterWalk(); });
        scene.scheduleOnce("Girl_Entery", kGirlArrivesAt, [this] { girlArrives(); });
        scene.scheduleOnce(&Scene::Start_Vocal, kVocalAt);
    }

    void startVocal() override { playSound("OH NO THE FIRE MONSTER IS SPREADING FIRE IN THE CITY.mp3"); }

    bool began() override {
        if (scene.touches(stick_)) {
            stopGoingHome(stick_);
            stopGoingHome(rain_);
            scene.pickUp(stick_);
            scene.Selected_Index = kStick;
            return true;
        }
        if (scene.touches(power_)) {
            stopGoingHome(power_);
            stopGoingHome(powerSpray_);
            scene.pickUp(power_, 1.1f * UniformScale, UniformScale);
            scene.Selected_Index = kWaterPower;
            return true;
        }
        return false;
    }

    void moved() override {
        if (scene.Selected_Index == kStick) douse();
        if (scene.Selected_Index == kWaterPower) wash();
    }

    void ended() override {
        if (scene.Selected_Index == kStick) {
            sendHome(stick_, at(kStickHome));
            sendHome(rain_, at(kRainHome));
        }
        if (scene.Selected_Index == kWaterPower) {
            engine::audio().stopEffect(windSound_);
            scene.isSfxPlaying = false;
            sendHome(power_, at(kPowerHome));
            sendHome(powerSpray_, at(kPowerSprayHome));
            bubbles_->setPosition(Scene::kParked);
            soot_.parkBrush();
        }
    }

private:
    void addFires() {
        const std::vector<std::string> frames = framesOf("FireMonster_Fire_", kFireFrames);
        for (std::size_t k = 0; k < fires_.size(); ++k) {
            engine::Sprite* fire = scene.addSprite("FireMonster_Fire_1.png", kFirePlaces[k], 5);
            fire->setScale(kFireScales[k] * POSX, kFireScales[k] * POSY);
            fire->setOpacity(0);
            fire->runAction(engine::forever(engine::delay(0.2f * static_cast<float>(k + 1)),
                                            engine::animate(frames, 0.05f)));
            // The far fires catch later.
            fire->runAction(k < 3 ? engine::fadeIn(2)
                                  : engine::sequence(engine::delay(8), engine::fadeIn(1)));
            fires_[k] = fire;
        }
    }

    void monsterWalk() {
        monster_->setAnimation(kIdleTrack, "Walk", true);
        monster_->runAction(engine::moveBy(13, at(-800 - static_cast<float>(globals.I5_Width), -300)));
        walkSound_ = engine::audio().playEffect("Moster Fire_Walk.mp3", true);
    }

    void girlArrives() {
        engine::audio().stopEffect(walkSound_);
        sootSettles();
        for (engine::Node* node : {static_cast<engine::Node*>(rain_), static_cast<engine::Node*>(girl_),
                                   static_cast<engine::Node*>(stick_)}) {
            node->runAction(engine::sequence(engine::delay(0), engine::show()));
        }
        playSound(engine::randomChoice(kArrivalLines));
    }

    // The soot settles when Tavinka arrives, or as soon as the fires are out when the child has put them out
    // with her stick before she came; it settles once, so that what has been washed stays clean.
    void sootSettles() {
        if (sootSettled_) return;
        sootSettled_ = true;
        dirt_->runAction(engine::fadeTo(kSootSettles, kSootOpacity));
        scene.scheduleOnce("create_RenderTex", kSootSettles, [this] { freezeSoot(); });
    }

    // The soot becomes the cover that the water power rubs away.
    void freezeSoot() {
        soot_.bake({dirt_});
        dirt_->setVisible(false);
    }

    void douse() {
        stick_->setPosition(finger());
        probes_[0]->setPosition(finger() + kProbeFromFinger);
        probes_[1]->setPosition(finger() + kLowProbeFromFinger);
        rain_->setPosition(finger() + kRainFromFinger);
        for (engine::Sprite* fire : fires_) {
            if (fire->getOpacity() != kToDo || !rainFallsOn(*fire)) continue;
            putOut(*fire);
            return;
        }
    }

    bool rainFallsOn(const engine::Sprite& fire) const {
        const Vec2 centre = fire.getPosition();
        const engine::Rect hit{centre.x - kFireHitSide / 2, centre.y - kFireHitSide / 2, kFireHitSide,
                               kFireHitSide};
        return hit.intersects(probes_[0]->getBoundingBox()) || hit.intersects(probes_[1]->getBoundingBox());
    }

    void putOut(engine::Sprite& fire) {
        if (!scene.isParticlePlaying) {
            scene.isParticlePlaying = true;
            star_->setPosition(fire.getPosition());
            star_->resetSystem();
            scene.scheduleOnce(&Scene::part_reset, kSparkleCooldown);
        }
        if (!scene.isSfxPlaying) {
            scene.isSfxPlaying = true;
            playSound("Fire Off With Water.mp3");
            scene.scheduleOnce(&Scene::sfx_reset, kSizzleCooldown);
        }
        fire.setOpacity(kDone);
        fire.runAction(engine::fadeOut(2));
        if (++scene.Counter >= kFires) firesOut();
    }

    void firesOut() {
        engine::audio().stopEffect(fireSound_);
        scene.isSceneDone = true;
        scene.scheduleOnce(&Scene::Tap_Reset, kPauseAfterFires);
        scene.Counter = 0;
        scene.Selected_Index = kNothing;
        // The finger that doused the last fire is not heard again until it lifts.
        scene.letGo();
        stick_->runAction(engine::sequence(engine::delay(1), engine::moveTo(1, at(kOffRight))));
        rain_->runAction(engine::sequence(engine::delay(1), engine::moveTo(1, at(kOffRight))));
        powerSpray_->runAction(engine::sequence(engine::delay(2.5f), engine::place(at(kPowerSprayHome))));
        power_->runAction(engine::sequence(engine::delay(2), engine::scaleTo(0.5f, UniformScale),
                                           engine::call([this] { cleanTheCity(); })));
        scene.showPanel();
        scene.addProgress(kStepProgress);
        sootSettles();
    }

    // change_sfx: the call to wash, over a bed of wind.
    void cleanTheCity() {
        playSound("NOW IT'S TIME TO CLEAN THE CITY .mp3");
        engine::audio().playEffect(kWindSound, true);
    }

    void wash() {
        for (engine::Node* node :
             {static_cast<engine::Node*>(power_), static_cast<engine::Node*>(powerSpray_),
              static_cast<engine::Node*>(bubbles_)}) {
            node->setPosition(finger());
        }
        if (!scene.isSfxPlaying) {
            scene.isSfxPlaying = true;
            windSound_ = playSound(kWindSound);
            scene.scheduleOnce(&Scene::sfx_reset, kWindCooldown);
        }
        soot_.rub(finger());
        const engine::Rect brush = soot_.brush()->getBoundingBox();
        for (engine::Sprite* point : checkPoints_) {
            if (point->getOpacity() != kToDo || !brush.contains(point->getPosition())) continue;
            point->setOpacity(kDone);
            if (++scene.Counter >= kCheckPoints) sootGone();
            return;
        }
    }

    void sootGone() {
        engine::audio().stopAllEffects();
        bubbles_->setPosition(Scene::kParked);
        scene.isSceneDone = true;
        // What was never rubbed goes with the last of it.
        soot_.clear();
        soot_.parkBrush();
        scene.Selected_Index = kNothing;
        scene.letGo();
        scene.showPanel();
        scene.addProgress(kStepProgress);
        power_->runAction(engine::moveTo(0.5f, at(kOffRight)));
        powerSpray_->runAction(engine::moveTo(0.5f, at(kOffRight)));
        scene.bursts()->ResetParticle(true, at(512, 384), 1.0f);
        scene.scheduleOnce(&Scene::Replace_Scene, kNextAfterSoot);
    }

    engine::Sprite* dirt_ = nullptr;
    bool sootSettled_ = false;
    std::array<engine::Sprite*, kFires> fires_{};
    engine::SkeletonNode* monster_ = nullptr;
    engine::SkeletonNode* girl_ = nullptr;
    engine::Sprite* stick_ = nullptr;
    engine::ParticleSystem* rain_ = nullptr;
    engine::ParticleSystem* powerSpray_ = nullptr;
    engine::ParticleSystem* star_ = nullptr;
    engine::ParticleSystem* bubbles_ = nullptr;
    std::array<engine::Sprite*, 2> probes_{};
    engine::Sprite* power_ = nullptr;
    RubAwayCover soot_;
    std::array<engine::Sprite*, kCheckPoints> checkPoints_{};
    engine::EffectId fireSound_ = engine::kNoEffect;
    engine::EffectId walkSound_ = engine::kNoEffect;
    engine::EffectId windSound_ = engine::kNoEffect;
};

}  // namespace

std::unique_ptr<CityStep> makeBurningCity(FireMonstar_CityClean& scene) {
    return std::make_unique<BurningCity>(scene);
}

}  // namespace game
