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
// Opacity doubles as the state of fires and check points: exactly 255 is still to do, and 254,
// which looks the same, is done. A fire that is still fading in is below 255 and so cannot be put
// out yet.
constexpr int kToDo = 255;
constexpr int kDone = 254;
constexpr int kIdleTrack = 1;
constexpr int kFireFrames = 45;

constexpr std::array<Vec2, 4> kTrees{{{971, 287}, {725, 254}, {51, 123}, {456, 206}}};
constexpr const auto& kFirePlaces = fire::kFirePlaces;
// One scale for each fire, in the order of kFirePlaces. If that table grows, a scale must be added
// here, because a missing one would silently be 0 and its fire would have no size.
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
// These offsets are added to the touch as they are. With the finger at (600, 500) the rain sits at
// (490, 370) and the probes at (490, 350) and (490, 200).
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

// The values of Selected_Index in this sub-scene. Nothing must stay 0, because the scene sets the
// index back to 0 after every touch end that it hears.
enum Held { kNothing = 0, kStick = 1, kWaterPower = 2 };

// Runs two rounds over the same shared Counter and Selected_Index. The stick's rain puts out fires
// until firesOut clears both and brings in the water power, which then rubs the soot until
// sootGone asks for the next sub-scene. The opening runs on timers, while the change of rounds
// depends only on what the child has done, so the soot must be ready by either road.
class BurningCity : public CityStep {
public:
    using CityStep::CityStep;

    void build() override {
        // The looping fire sound keeps its id in Effect_ID, because a loop goes on until firesOut
        // stops it by that id.
        scene.Effect_ID = engine::audio().playEffect(kFireSound, true);
        scene.addBackground("FireMonster_Bgipad.png");
        for (std::size_t n = 0; n < kTrees.size(); ++n)
            scene.Tree_Sprite[n] = scene.addSprite(numbered("FireMonster_tree", n + 1), kTrees[n]);
        Dirt_Sprite = scene.addSprite("FireMonster_black-dirt.png", {512, 320});
        // The soot is there from the start but fully transparent until sootSettles fades it in.
        Dirt_Sprite->setOpacity(0);
        addFires();
        scene.Monster_Skeleton = scene.addSkeleton("Fire_Monster", {580, 30}, 0.6f, 5);
        scene.Girl_Skeleton = scene.addSkeleton("flying character", {849, 466}, 0.5f, 5);
        scene.Girl_Skeleton->setVisible(false);
        scene.Stick_Sprite = scene.addSprite("FireMonster_Stick.png", kStickHome, 6);
        scene.Stick_Sprite->setVisible(false);
        scene.Stick_Sprite->setRotation(-45);
        // The four turns add up to zero, so the rocking never drifts: from -45 degrees the stick
        // goes to -40, -45, -50 and back to -45 in four seconds.
        scene.Stick_Sprite->runAction(engine::forever(engine::rotateBy(1, 5), engine::rotateBy(1, -5),
                                                      engine::rotateBy(1, -5), engine::rotateBy(1, 5)));
        scene.rain_particle = scene.addParticles("Rain_small.plist", kRainHome, 10000);
        scene.rain_particle->setVisible(false);
        rain_particle2 = scene.addParticles("small_Rain2.plist", Scene::kParked, 10000);
        star_particle = scene.addParticles("fire_star.plist", Scene::kParked, 10000, true);
        Bubbele_particle = scene.addParticles("bubble_small.plist", Scene::kParked, 10000);
        scene.Dummy_Sprite = addRainProbe();
        Dummy_Sprite2 = addRainProbe();
        WaterPower_Sprite = scene.addSprite("FireMonster_water-power.png", kPowerHome, 6);
        // Of no size until the last fire is out, when firesOut grows it to UniformScale.
        WaterPower_Sprite->setScale(0);
        WaterPower_Sprite->runAction(engine::forever(engine::rotateBy(1.5f, 360)));
        Dirt_Texture = RubAwayCover(scene, kSootBrush, kCoverZ, kBrushZ);
        Brush_Sprite = Dirt_Texture.brush();
        Brush_Sprite->setScale(kBrushScale * UniformScale);
        Brush_Sprite->runAction(engine::forever(engine::rotateBy(0.01f, 360)));
        // The check points are never seen. Each gives wash a position to look for and an opacity
        // in which to note that it was reached.
        for (std::size_t point = 0; point < CheckPoint_Sprite.size(); ++point) {
            CheckPoint_Sprite[point] = scene.addSprite("Dummy_Img.png", kCheckPlaces[point]);
            CheckPoint_Sprite[point]->setVisible(false);
        }

        // The times fit together: the walk starts at 5 s and lasts 13 s, so the monster is gone at
        // 18 s, just when the girl arrives.
        scene.scheduleOnce("Monster_Walk", kMonsterWalksAt, [this] { Monster_Walk(); });
        scene.scheduleOnce("Girl_Entery", kGirlArrivesAt, [this] { Girl_Entery(); });
        scene.scheduleOnce(&Scene::Start_Vocal, kVocalAt);
    }

    void startVocal() override { playSound("OH NO THE FIRE MONSTER IS SPREADING FIRE IN THE CITY.mp3"); }

    // Takes the stick or the water power, with the stick tried first. The glides that ended may
    // have started on the tool and its spray are stopped before anything else, or they would go on
    // pulling both towards home while the finger drags them. Returning true binds the tool to this
    // finger.
    bool began() override {
        if (scene.touches(scene.Stick_Sprite)) {
            stopGoingHome(scene.Stick_Sprite);
            stopGoingHome(scene.rain_particle);
            scene.pickUp(scene.Stick_Sprite);
            scene.Selected_Index = kStick;
            return true;
        }
        if (scene.touches(WaterPower_Sprite)) {
            stopGoingHome(WaterPower_Sprite);
            stopGoingHome(rain_particle2);
            scene.pickUp(WaterPower_Sprite, 1.1f * UniformScale, UniformScale);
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
        // The selection is still set here, because the scene clears it only after this call. The
        // probes may stay where they are, since douse moves them before it tests them.
        if (scene.Selected_Index == kStick) {
            sendHome(scene.Stick_Sprite, at(kStickHome));
            sendHome(scene.rain_particle, at(kRainHome));
        }
        if (scene.Selected_Index == kWaterPower) {
            engine::audio().stopEffect(Wind_Effect_ID);
            // The stroke's wind has just been cut off, so its latch is opened too; otherwise the
            // next stroke could stay without wind until the 7.32 s cooldown had run out.
            scene.isSfxPlaying = false;
            sendHome(WaterPower_Sprite, at(kPowerHome));
            sendHome(rain_particle2, at(kPowerSprayHome));
            Bubbele_particle->setPosition(Scene::kParked);
            Dirt_Texture.parkBrush();
        }
    }

private:
    // A probe is an invisible sprite used for its bounding box alone, which rainFallsOn tests
    // against the fires. It waits at the parked place until the first stroke of the stick moves
    // it.
    engine::Sprite* addRainProbe() {
        engine::Sprite* probe = scene.addSprite("Dummy_Img.png", Scene::kParked, 6);
        probe->setScale(0.3f * POSX, 0.3f * POSY);
        probe->setVisible(false);
        return probe;
    }

    void addFires() {
        const std::vector<std::string> Fire_Animation = framesOf("FireMonster_Fire_", kFireFrames);
        for (std::size_t k = 0; k < Fire_Sprite.size(); ++k) {
            engine::Sprite* fire = scene.addSprite("FireMonster_Fire_1.png", kFirePlaces[k], 5);
            fire->setScale(kFireScales[k] * POSX, kFireScales[k] * POSY);
            fire->setOpacity(0);
            // The pause before each loop grows with the fire, from 0.2 s for the first to 1 s for
            // the fifth, so the flames do not flicker in step. The 45 frames of 0.05 s take 2.25
            // s, which makes loops of 2.45 s to 3.25 s.
            fire->runAction(engine::forever(engine::delay(0.2f * static_cast<float>(k + 1)),
                                            engine::animate(Fire_Animation, 0.05f)));
            // The far fires catch later.
            fire->runAction(k < 3 ? engine::fadeIn(2)
                                  : engine::sequence(engine::delay(8), engine::fadeIn(1)));
            Fire_Sprite[k] = fire;
        }
    }

    void Monster_Walk() {
        scene.Monster_Skeleton->setAnimation(kIdleTrack, "Walk", true);
        scene.Monster_Skeleton->runAction(
            engine::moveBy(13, at(-800 - static_cast<float>(globals.I5_Width), -300)));
        Walk_Effect_ID = engine::audio().playEffect("Moster Fire_Walk.mp3", true);
    }

    void Girl_Entery() {
        // The walking sound loops, so it has to be stopped by its id when the walk is over.
        engine::audio().stopEffect(Walk_Effect_ID);
        sootSettles();
        for (engine::Node* node : {static_cast<engine::Node*>(scene.rain_particle),
                                   static_cast<engine::Node*>(scene.Girl_Skeleton),
                                   static_cast<engine::Node*>(scene.Stick_Sprite)}) {
            node->runAction(engine::sequence(engine::delay(0), engine::show()));
        }
        playSound(engine::randomChoice(kArrivalLines));
    }

    // The soot settles when Tavinka arrives, or as soon as the fires are out when the child has put them out
    // with her stick before she came; it settles once, so that what has been washed stays clean.
    void sootSettles() {
        if (sootSettled_) return;
        sootSettled_ = true;
        Dirt_Sprite->runAction(engine::fadeTo(kSootSettles, kSootOpacity));
        // The delay equals the fade above, so the soot is baked at its full opacity of 200 and not
        // halfway there.
        scene.scheduleOnce("create_RenderTex", kSootSettles, [this] { create_RenderTex(); });
    }

    // The soot becomes the cover that the water power rubs away.
    void create_RenderTex() {
        Dirt_Texture.bake({Dirt_Sprite});
        // From here the cover shows the soot. Were the sprite still visible, soot would show
        // through wherever the cover is rubbed away.
        Dirt_Sprite->setVisible(false);
    }

    // Moves the stick, its rain and both probes to the finger first, so that the test uses this
    // touch and not the last one. At most one fire goes out per move; a second one under the rain
    // waits for the next move.
    void douse() {
        scene.Stick_Sprite->setPosition(scene.Touch_Point);
        scene.Dummy_Sprite->setPosition(scene.Touch_Point + kProbeFromFinger);
        Dummy_Sprite2->setPosition(scene.Touch_Point + kLowProbeFromFinger);
        scene.rain_particle->setPosition(scene.Touch_Point + kRainFromFinger);
        for (engine::Sprite* fire : Fire_Sprite) {
            if (fire->getOpacity() != kToDo || !rainFallsOn(*fire)) continue;
            putOut(*fire);
            return;
        }
    }

    // Tests a 20 unit square round the fire's position and not the whole flame picture, so rain on
    // the edge of a flame does nothing. A fire at (300, 400) is hit when either probe's box meets
    // 290 to 310 across and 390 to 410 up.
    bool rainFallsOn(const engine::Sprite& fire) const {
        const Vec2 centre = fire.getPosition();
        const engine::Rect hit{centre.x - kFireHitSide / 2, centre.y - kFireHitSide / 2, kFireHitSide,
                               kFireHitSide};
        return hit.intersects(scene.Dummy_Sprite->getBoundingBox()) ||
               hit.intersects(Dummy_Sprite2->getBoundingBox());
    }

    // The two latches hold back only the sparkle, for 1 s, and the sizzle, for 1.52 s. A fire put
    // out within those times still counts and fades, but without them.
    void putOut(engine::Sprite& fire) {
        if (!scene.isParticlePlaying) {
            scene.isParticlePlaying = true;
            star_particle->setPosition(fire.getPosition());
            star_particle->resetSystem();
            scene.scheduleOnce(&Scene::part_reset, kSparkleCooldown);
        }
        if (!scene.isSfxPlaying) {
            scene.isSfxPlaying = true;
            playSound("Fire Off With Water.mp3");
            scene.scheduleOnce(&Scene::sfx_reset, kSizzleCooldown);
        }
        // Marked done at once, so that the next move cannot count the same fire again before the
        // fade has lowered its opacity.
        fire.setOpacity(kDone);
        fire.runAction(engine::fadeOut(2));
        if (++scene.Counter >= kFires) firesOut();
    }

    // Hands over from the fires to the soot on one timeline: the stick and rain have left after 1
    // + 1 = 2 s, the water power grows from 2 s to 2.5 s, its spray is put in place at 2.5 s, and
    // Tap_Reset follows at 3.5 s.
    void firesOut() {
        engine::audio().stopEffect(scene.Effect_ID);
        scene.isSceneDone = true;
        scene.scheduleOnce(&Scene::Tap_Reset, kPauseAfterFires);
        // The soot round counts its check points in the same Counter, so it has to start again
        // from 0.
        scene.Counter = 0;
        // With nothing selected, moved does nothing, so a late move cannot pull the stick back
        // from its way off the screen.
        scene.Selected_Index = kNothing;
        // The finger that doused the last fire is not heard again until it lifts.
        scene.letGo();
        scene.Stick_Sprite->runAction(engine::sequence(engine::delay(1), engine::moveTo(1, at(kOffRight))));
        scene.rain_particle->runAction(engine::sequence(engine::delay(1), engine::moveTo(1, at(kOffRight))));
        rain_particle2->runAction(engine::sequence(engine::delay(2.5f), engine::place(at(kPowerSprayHome))));
        WaterPower_Sprite->runAction(engine::sequence(engine::delay(2), engine::scaleTo(0.5f, UniformScale),
                                                      engine::call([this] { change_sfx(); })));
        scene.showPanel();
        scene.addProgress(kStepProgress);
        sootSettles();
    }

    // The call to wash, over a bed of wind, which takes the fire sound's place in Effect_ID: the fire sound
    // stopped with the last fire, before the water power grew. The bed plays on under every stroke's own
    // wind and stops with the last of the soot.
    void change_sfx() {
        playSound("NOW IT'S TIME TO CLEAN THE CITY .mp3");
        scene.Effect_ID = engine::audio().playEffect(kWindSound, true);
    }

    // The tool, its spray and the bubbles go to the finger, the cover is rubbed there, and then
    // the brush's box is searched for check points. One point at most is counted per move, so of
    // two in the box the second waits for the next move. The soot thus counts as gone when all the
    // points have been reached, not when every bit of it has been rubbed.
    void wash() {
        for (engine::Node* node :
             {static_cast<engine::Node*>(WaterPower_Sprite), static_cast<engine::Node*>(rain_particle2),
              static_cast<engine::Node*>(Bubbele_particle)}) {
            node->setPosition(scene.Touch_Point);
        }
        if (!scene.isSfxPlaying) {
            scene.isSfxPlaying = true;
            // Kept apart from Effect_ID so that lifting the finger stops this stroke's wind and
            // leaves the bed playing.
            Wind_Effect_ID = playSound(kWindSound);
            scene.scheduleOnce(&Scene::sfx_reset, kWindCooldown);
        }
        Dirt_Texture.rub(scene.Touch_Point);
        const engine::Rect brush = Brush_Sprite->getBoundingBox();
        for (engine::Sprite* point : CheckPoint_Sprite) {
            if (point->getOpacity() != kToDo || !brush.contains(point->getPosition())) continue;
            point->setOpacity(kDone);
            if (++scene.Counter >= kCheckPoints) sootGone();
            return;
        }
    }

    // Ends the sub-scene. Counter is left as it stands, because buildStep sets it to 0 for the
    // next one.
    void sootGone() {
        engine::audio().stopAllEffects();
        Bubbele_particle->setPosition(Scene::kParked);
        scene.isSceneDone = true;
        // What was never rubbed goes with the last of it.
        Dirt_Texture.clear();
        // Done here because the selection is cleared next, and ended parks the brush only while
        // the water power is selected.
        Dirt_Texture.parkBrush();
        scene.Selected_Index = kNothing;
        scene.letGo();
        scene.showPanel();
        scene.addProgress(kStepProgress);
        // The tool and its spray are off the screen after 0.5 s, well before the change of scene
        // at 3 s.
        WaterPower_Sprite->runAction(engine::moveTo(0.5f, at(kOffRight)));
        rain_particle2->runAction(engine::moveTo(0.5f, at(kOffRight)));
        scene.part_FM->ResetParticle(true, at(512, 384), 1.0f);
        scene.scheduleOnce(&Scene::Replace_Scene, kNextAfterSoot);
    }

    engine::Sprite* Dirt_Sprite = nullptr;
    bool sootSettled_ = false;
    std::array<engine::Sprite*, kFires> Fire_Sprite{};
    engine::ParticleSystem* rain_particle2 = nullptr;
    engine::ParticleSystem* star_particle = nullptr;
    engine::ParticleSystem* Bubbele_particle = nullptr;
    // The stick's second probe, below the first.
    engine::Sprite* Dummy_Sprite2 = nullptr;
    engine::Sprite* WaterPower_Sprite = nullptr;
    RubAwayCover Dirt_Texture;
    // Unseen: it clears the soot where it is stamped.
    engine::Sprite* Brush_Sprite = nullptr;
    std::array<engine::Sprite*, kCheckPoints> CheckPoint_Sprite{};
    engine::EffectId Walk_Effect_ID = engine::kNoEffect;
    engine::EffectId Wind_Effect_ID = engine::kNoEffect;
};

}  // namespace

std::unique_ptr<CityStep> makeBurningCity(FireMonstar_CityClean& scene) {
    return std::make_unique<BurningCity>(scene);
}

}  // namespace game
