// Fire, sub-scene 5: Tavinka flies back to the dry river, and while the child holds her stick its rain fills
// the river; six seconds of holding in all bring it to three quarters, and the fish can go home.
#include "Classes/fire/CityStep.h"
#include "Classes/kit/SceneHelpers.h"
#include "Classes/kit/Sound.h"
#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace game {
namespace {

using engine::Vec2;
using Scene = FireMonstar_CityClean;

constexpr Vec2 kStickHome{910, 211};
// Where the released stick comes to rest, a little to the right of where it started.
constexpr Vec2 kStickRest{922, 211};
constexpr Vec2 kRainHome{838, 324};
constexpr Vec2 kRainFromFinger{-80, 100};
constexpr float kRiverFull = 75;
constexpr float kFillSeconds = 6;

class RiverRefill : public CityStep {
public:
    using CityStep::CityStep;

    void build() override {
        scene.addBackground("FireMonster_Bg_Scene2.png");
        river_ = scene.addChild(
            engine::ProgressTimer::create("FireMonster_Water1.png", engine::ProgressTimer::Growth::kUpward),
            4);
        river_->setPosition(at(511, 262));
        river_->setPercentage(0);
        scene.stretch(river_);
        scene.stretch(scene.addSprite("FireMonster_up-side-bg.png", engine::kWindowCentre, 5));
        engine::SkeletonNode* girl = scene.addSkeleton("flying character", {1049, 466}, 0.5f, 5);
        girl->runAction(engine::moveBy(2, at(-200, 0)));
        stick_ = scene.addSprite("FireMonster_Stick.png", kStickHome, 6);
        stick_->setRotation(60);
        stick_->runAction(engine::forever(engine::rotateBy(1, -2), engine::rotateBy(1, 2),
                                          engine::rotateBy(1, 2), engine::rotateBy(1, -2)));
        rain_ = scene.addParticles("Rain_small.plist", kRainHome, 20);
        scene.scheduleOnce(&Scene::Start_Vocal, 0.5f);
    }

    void startVocal() override { playSound("WE HAVE TO FILL THIS RIVER AGAIN .mp3"); }

    bool began() override {
        if (!scene.touches(stick_)) return false;
        stopGoingHome(stick_);
        stopGoingHome(rain_);
        scene.pickUp(stick_);
        scene.Selected_Index = 1;
        if (!filling_) {
            filling_ = true;
            waterSound_ = engine::audio().playEffect("Water Fill In lake.mp3", true);
            river_->runAction(engine::sequence(
                engine::delay(0), engine::progressFromTo(kFillSeconds, 0, kRiverFull),
                engine::call([this] { scene.Phase_Complete_Scene5(stick_->getPosition()); })));
        } else {
            engine::audio().resumeEffect(waterSound_);
            river_->resumeActions();
        }
        return true;
    }

    void moved() override {
        if (scene.Selected_Index != 1) return;
        rain_->setPosition(finger() + kRainFromFinger);
        stick_->setPosition(finger());
    }

    void ended() override {
        if (scene.Selected_Index != 1) return;
        sendHome(rain_, at(kRainHome));
        sendHome(stick_, at(kStickRest));
        river_->pauseActions();
        engine::audio().pauseEffect(waterSound_);
    }

private:
    engine::ProgressTimer* river_ = nullptr;
    engine::Sprite* stick_ = nullptr;
    engine::ParticleSystem* rain_ = nullptr;
    bool filling_ = false;
    engine::EffectId waterSound_ = engine::kNoEffect;
};

}  // namespace

std::unique_ptr<CityStep> makeRiverRefill(FireMonstar_CityClean& scene) {
    return std::make_unique<RiverRefill>(scene);
}

}  // namespace game
