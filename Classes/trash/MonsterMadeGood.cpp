// Trash hub, phase 4: the child makes the monster good. Rain from a dragged cloud washes his body, seeds
// sprinkled from a box take root on him, a second rain makes five buds open, and a tap on each makes it
// bloom. The first rain, the sprinkling and the second rain add 5 to the bar each, in that order and once.
#include <array>

#include "Classes/app/Globals.h"
#include "Classes/kit/HintAnimation.h"
#include "Classes/kit/KxActions.h"
#include "Classes/kit/KxSkeletonSprite.h"
#include "Classes/kit/Layout.h"
#include "Classes/kit/ParticleSetup.h"
#include "Classes/kit/RubAwayCover.h"
#include "Classes/kit/SceneHelpers.h"
#include "Classes/kit/Sound.h"
#include "Classes/trash/HubPhase.h"
#include "Classes/trash/MonsterFlowers.h"
#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace game {
namespace {

using engine::Vec2;

constexpr Vec2 kMonsterAt{545, -465};
constexpr Vec2 kSeedsAt{499, 154};
constexpr Vec2 kGirlAt{176, 258};
constexpr float kGirlScale = 0.6f;
constexpr Vec2 kCloudStart{1326, 698};
constexpr Vec2 kCloudHome{826, 698};
constexpr Vec2 kRainStart{1319, 619};
constexpr Vec2 kRainHome{819, 619};
// Both glides add this to their start: 1326 - 500 = 826 for the cloud and 1319 - 500 = 819 for the
// rain, which are their home points. Change one of the three and a tool arrives somewhere other
// than where a drop sends it.
constexpr Vec2 kGlideIn{-500, 0};
constexpr Vec2 kBodyAt{522, 57};
constexpr Vec2 kBoxStart{1548, 648};
constexpr Vec2 kBoxHome{848, 648};
constexpr Vec2 kCloudAway{1500, 700};
constexpr Vec2 kBoxAway{1512, 384};
constexpr Vec2 kWashBurst{526, 177};
constexpr Vec2 kSeedsBurst{512, 384};
constexpr Vec2 kFlowerHint{702, 474};
// From the finger: where the cloud's rain falls, the seeds fall, and the seeds land on the monster.
constexpr Vec2 kRainFromFinger{0, -70};
// The hit test looks well below the cloud, where the rain lands. A finger at {372, 357} puts the
// probe at {522, 57}, the middle of the body; overlapping boxes are enough, so it need not be that
// exact.
constexpr Vec2 kProbeFromFinger{150, -300};
constexpr Vec2 kSeedFallFromFinger{-90, 30};
constexpr Vec2 kBrushFromFinger{-70, -150};

// Box k must stand over offset k of MonsterFlowers, since a tap on box k opens flower k. Each lies
// about 537 right of and 307 above its offset: {10, 255} goes with {546, 562}. Move an offset and
// its box has to follow.
constexpr std::array<Vec2, MonsterFlowers::kCount> kFlowerBoxes{
    {{546, 562}, {603, 546}, {490, 548}, {654, 522}, {436, 521}}};
constexpr std::array<Vec2, 30> check_point{
    {{537, 543}, {449, 461}, {534, 464}, {619, 459}, {416, 394}, {493, 398}, {589, 397}, {670, 391},
     {344, 305}, {434, 300}, {530, 306}, {644, 309}, {740, 320}, {791, 233}, {654, 231}, {543, 228},
     {408, 223}, {275, 224}, {237, 126}, {345, 132}, {462, 131}, {581, 132}, {710, 127}, {831, 129},
     {833, 38},  {699, 31},  {560, 36},  {441, 39},  {317, 28},  {221, 21}}};
// One of the 30 points may be missed. A value above 30 could never be reached, and the phase would
// stop here.
constexpr int kSeedPointsNeeded = 29;

// Opacity markers.
constexpr int kOpen = 255;
// Opacity serves as a state on sprites that are there only to be tested. The body and the seed
// marks go from 255 to 254 when used; a flower box goes from 255, deaf, to 254, ready, to 253,
// bloomed. Fading one of them would change its state.
constexpr int kTaken = 254;
constexpr int kArmed = 254;
constexpr int kBloomed = 253;

constexpr int kTrack = 1;
constexpr int kToolZ = 5;
constexpr int kSeedFallZ = 6;
constexpr int kSeedsZ = 3;
constexpr int kCoverZ = 4;
constexpr int kBrushZ = -10;
constexpr int kHiddenZ = -100;
constexpr float kProbeScale = 0.3f;
constexpr float kMarkScale = 0.4f;
constexpr float kFlowerBoxScale = 2;
constexpr Vec2 kBrushScale{10, 5};

constexpr float kVocalAt = 1;
constexpr float kIdleEvery = 2.66f;
constexpr float kCloudArrives = 6.5f;
constexpr float kGlideSeconds = 1;
constexpr float kToolBackAfterHit = 2.66f;
constexpr float kCaptureAfterToolBack = 2.66f;
constexpr float kBoxGlides = 0.5f;
constexpr float kBurstAfterToolBack = 0.8f;
constexpr float kGreenRain = 1.5f;
constexpr float kHomeSeconds = 0.3f;
constexpr float kLeaveSeconds = 1;
constexpr float kBoxLeaves = 0.5f;
constexpr float kSeedsBurstAfter = 1;
constexpr float kCloudBackAfterSeeds = 1;
constexpr float kRainBackSeconds = 0.3f;
constexpr float kSeedSoundEvery = 1;
constexpr float kHintAfterSecondRain = 4;
constexpr float kBudsOpen = 1.5f;
constexpr float kFlowerFade = 0.2f;
constexpr float kFlowerBurstAfter = 0.3f;
constexpr float kPhaseBurstAfter = 1;
constexpr float kFinaleAfter = 2;

constexpr engine::Color kGreenRainColour{0, 255, 0, 255};
constexpr engine::Color kRainColour{0, 112, 255, 255};

enum Tool { kNone = 0, kCloud = 1, kSeedBox = 2 };

// Forever between full size and `low`, a second each way.
engine::ActionPtr toolPulse(float low) {
    // Both targets are absolute sizes, so the pulse cannot drift, and a tool caught at an odd size
    // is back at full size after the first second.
    return engine::forever(engine::easeOut(engine::scaleTo(1, UniformScale), 1),
                           engine::easeOut(engine::scaleTo(1, low * UniformScale), 1));
}

// A touch goes through began, which picks a tool, moved, which works it, and ended, which sends it
// home. The rest is a chain of timers: firstRain, Tool_Back, Create_render, then seedsDone,
// secondRain, Tool_Back again and the five blooms. snapshot_taken tells the two rains apart, and
// cloudReady_ and boxReady_ say which tool may be taken.
class MonsterMadeGood : public HubPhase {
public:
    using HubPhase::HubPhase;

    void build() override {
        hub.addBackground("DustMonster_bg_2.png");
        hub.monster = hub.addSkeleton("Dust_Monster_Last", kMonsterAt, 1, 0);
        once("1_Body_Idle");
        // Two sets on the same offsets, both unseen at first: these are the open flowers, the next
        // ones the buds. secondRain fades the buds in, and bloom swaps one bud for its flower.
        hub.flower_sprite = MonsterFlowers::grow(*hub.monster, "DustMonster_flower_2.png", 0);
        first_flower_sprite = MonsterFlowers::grow(*hub.monster, "DustMonster_flower_1.png", 0);
        for (std::size_t k = 0; k < flower_target.size(); ++k) {
            flower_target[k] = hub.addSprite("fire.png", kFlowerBoxes[k]);
            flower_target[k]->setScale(kFlowerBoxScale * UniformScale);
            // The boxes are never shown; they serve by their place, size and opacity alone.
            flower_target[k]->setVisible(false);
        }
        seed_picture = hub.addSprite("DustMonster_MonsterSeed.png", kSeedsAt, kSeedsZ);
        seed_picture->setVisible(false);

        hub.girl = hub.addSkeleton("Main_Girl_Flying",
                                   {kGirlAt.x - static_cast<float>(globals.I5_Width), kGirlAt.y}, 1, 0);
        // The negative x scale mirrors her.
        hub.girl->setScale(-kGirlScale * POSX, kGirlScale * POSY);
        hub.girl->setAnimation(kTrack, "Idle", true);

        rain_cloud = hub.addSprite("DustMonster_cloud.png", kCloudStart, kToolZ);
        rain_cloud->runAction(toolPulse(kCloudLow));
        // The rain below glides with the same delay, time and distance, so that the two travel as
        // one. They come to rest 6.5 + 1 = 7.5 s after build; a change to one glide belongs in
        // both.
        rain_cloud->runAction(engine::sequence(engine::delay(kCloudArrives),
                                               engine::moveBy(kGlideSeconds, at(kGlideIn)),
                                               KxSoundAction::create("WE HAVE TO CLEAN IT .mp3", 1.6f, 0)));
        hub.sky_particle = hub.addParticles("Rain_cloud.plist", kRainStart, kToolZ);
        hub.sky_particle->setScale(1);
        // Tagged so that arriveRainNow can find this glide and stop it alone. The closing call
        // starts the rain's sound on arrival.
        hub.sky_particle->runAction(
            engine::sequence(engine::delay(kCloudArrives), engine::moveBy(kGlideSeconds, at(kGlideIn)),
                             engine::call([this] { rain_sfx(); })),
            kRainGlidesInTag);
        rain_probe = hub.addSprite("Dummy_Img.png", kCloudHome, kHiddenZ);
        rain_probe->setScale(kProbeScale * UniformScale);
        body_target = hub.addSprite("DummyBODY_green.png", kBodyAt, kHiddenZ);

        seed_box = hub.addSprite("DustMonster_seed-box.png", kBoxStart, kToolZ);
        seed_box->runAction(toolPulse(kBoxLow));
        seed_particle = hub.addParticles("seed_particle.plist", Dust_MonsterView::kParked, kSeedFallZ);
        seed_particle->setScale(1);
        seed_particle->setPosition(Dust_MonsterView::kParked);

        // The cover lies at z 4 over the seeds at z 3, so the seeds come to light only where the
        // brush has rubbed.
        seed_texture = RubAwayCover(hub, "fire.png", kCoverZ, kBrushZ);
        seed_brush = seed_texture.brush();
        seed_brush->setScale(kBrushScale.x * UniformScale, kBrushScale.y * UniformScale);
        // The brush is twice as wide as it is high; turning it keeps its long side from always
        // lying the same way.
        seed_brush->runAction(engine::forever(engine::rotateBy(0.01f, 360)));
        for (std::size_t k = 0; k < check_mark.size(); ++k) {
            check_mark[k] = hub.addSprite("Dummy_Img.png", check_point[k], 20);
            check_mark[k]->setScale(kMarkScale * UniformScale);
            check_mark[k]->setVisible(false);
        }

        hub.scheduleOnce(&Dust_MonsterView::Start_Vocal, kVocalAt);
        // This timer, like the others of the phase and the action callbacks, captures this, so the
        // phase object has to live until they have stopped.
        hub.schedule("Girl_Animation", kIdleEvery, [this] { Girl_Animation(); });
        startMonsterIdles();
    }

    void startVocal() override {
        playSound("HELLO TRASH MONSTER I AM HERE I WILL HELP YOU TO BE A GOOD MONSTER .mp3");
    }

    bool began() override {
        bool took = false;
        if (cloudReady_ && hub.touches(rain_cloud)) {
            // Read anew at each pick-up, since the bones move with the animation; rainOn measures
            // the gaze from these points.
            eyebal_rest = boneAt("eyebal");
            eyebal2_rest = boneAt("eyebal2");
            // pickUp stops the cloud's actions only. The rain is a node of its own, and its moves
            // have to be ended here or it would pull away from the finger.
            stopGoingHome(hub.sky_particle);
            arriveRainNow();
            pickUp(rain_cloud, kCloudLow);
            held_tool = kCloud;
            took = true;
        } else if (boxReady_ && hub.touches(seed_box)) {
            // The first rain left this true, and ended sends the box home only while it is false.
            rain_hit = false;
            pickUp(seed_box, kBoxLow);
            held_tool = kSeedBox;
            took = true;
        }
        // A tap on a flower takes no tool, so it leaves took as it was. The boxes stand as little
        // as some 57 units apart and may overlap; the break lets one touch open one flower.
        for (std::size_t k = 0; k < flower_target.size(); ++k) {
            if (flower_target[k]->getOpacity() == kArmed && hub.touches(flower_target[k])) {
                bloom(k);
                break;
            }
        }
        return took;
    }

    // A tool works only when the finger moves; picking it up over the monster does nothing yet.
    // Once held_tool is back at kNone, further moves of the same finger are ignored.
    void moved() override {
        if (held_tool == kCloud) rainOn();
        if (held_tool == kSeedBox) sprinkle();
    }

    // A cloud that has hit is left where it was dropped, because Tool_Back is already due to take
    // it away. After seedsDone or Tool_Back held_tool is kNone, so lifting the finger cannot call
    // the tool back from its way out.
    void ended() override {
        if (held_tool == kCloud && !rain_hit) {
            sendHome(rain_cloud, at(kCloudHome), kHomeSeconds);
            sendHome(hub.sky_particle, at(kRainHome), kHomeSeconds);
        }
        if (held_tool == kSeedBox && !rain_hit) {
            engine::audio().stopEffect(effect_id);
            seed_particle->setPosition(Dust_MonsterView::kParked);
            sendHome(seed_box, at(kBoxHome), kHomeSeconds);
        }
        held_tool = kNone;
    }

private:
    static constexpr float kCloudLow = 0.97f;
    static constexpr float kBoxLow = 0.95f;
    static constexpr int kRainGlidesInTag = 5560;

    // Replaces what plays on the track, once through. The idles are queued behind it with
    // addAnimation, so they do not cut it short.
    void once(const char* animation) { hub.monster->setAnimation(kTrack, animation, false); }
    void happyOnce(const char* animation) {
        once(animation);
        playSound("Monster dust last_2_Body_Happy.mp3");
    }
    const char* eitherOf(const char* even, const char* odd) {
        return engine::randomUint32() % 2 ? odd : even;
    }

    // In the monster's own space, where his eyes look from.
    Vec2 boneAt(const char* bone) const {
        // A bone that is not found gives {0, 0}, and the gaze is then measured from the monster's
        // origin.
        const engine::Bone* found = hub.monster->findBone(bone);
        return found ? found->worldPosition() : Vec2{};
    }

    void pickUp(engine::Sprite* tool, float low) {
        hub.Tap_Sound();
        // Ends the pulse, the glide in and any way home, each of which would work against the
        // finger. The pulse may stop at any size, hence the reset to full size before the short
        // squeeze.
        tool->stopAllActions();
        tool->setScale(UniformScale);
        tool->runAction(engine::sequence(engine::easeOut(engine::scaleTo(0.1f, UniformScale), 1),
                                         engine::easeOut(engine::scaleTo(0.1f, 0.9f * UniformScale), 1),
                                         toolPulse(low)));
    }

    void rainOn() {
        const Vec2 finger = hub.touch_point;
        const Vec2 eyes = hub.monster->toLocal(hub.toWorld(finger));
        // The eyes follow at a hundredth of the distance: a finger 300 units to the right of an
        // eye's rest shifts it by 3.
        const Vec2 eye2Shift = (eyes - eyebal2_rest) * 0.01f;
        const Vec2 eyeShift = (eyes - eyebal_rest) * 0.01f;
        hub.monster->EyeRotation_setTexture("eyebal.png", "eyebal2", eye2Shift.x, eye2Shift.y);
        hub.monster->EyeRotation_setTexture("eyebal.png", "eyebal", eyeShift.x, eyeShift.y);
        rain_cloud->setPosition(finger);
        hub.sky_particle->setPosition(finger + at(kRainFromFinger));
        rain_probe->setPosition(finger + at(kProbeFromFinger));
        if (body_target->getOpacity() != kOpen ||
            !rain_probe->getBoundingBox().intersects(body_target->getBoundingBox()))
            return;
        // Both marks are set before the branch, so the next move of the same drag fails the
        // opacity test and a rain counts once. Create_render opens the body again for the second.
        rain_hit = true;
        body_target->setOpacity(kTaken);
        if (!snapshot_taken) {
            firstRain();
        } else {
            secondRain();
        }
    }

    void firstRain() {
        hub.sky_particle->setEndColor(kGreenRainColour);
        hub.schedule("reset_rain", kGreenRain, [this] { reset_rain(); });
        // With the timer gone no idle is queued behind the change of body, and stage 2 keeps
        // Monster_Animation quiet even when the timer runs again.
        hub.unschedule("Monster_Animation");
        hub.monster_stage = 2;
        once("1_Body_Sad_Up_To_Change_2_body");
        hub.scheduleOnce("Tool_Back", kToolBackAfterHit, [this] { Tool_Back(); });
    }

    void secondRain() {
        // The hint waits 4 s, while Tool_Back arms the flower boxes after 2.66 s, so a quick child
        // can tap first; bloom hides the hint.
        hub.hint_DM->BlinkHint(at(kFlowerHint), kHintAfterSecondRain);
        rain_cloud->runAction(
            engine::sequence(engine::delay(kHintAfterSecondRain),
                             KxSoundAction::create("tap here to see what happens.mp3", 2.35f, 0)));
        // Seeds go and buds come over the same 1.5 s, so one seems to turn into the other.
        seed_picture->runAction(engine::fadeOut(kBudsOpen));
        for (KxSkeletonSprite* bud : first_flower_sprite) bud->runAction(engine::fadeIn(kBudsOpen));
        hub.unschedule("Monster_Animation");
        hub.monster_stage = 3;
        once("3_Body_Sad_Up_To_Change_4_body");
        hub.scheduleOnce("Tool_Back", kToolBackAfterHit, [this] { Tool_Back(); });
    }

    // The cloud leaves once its rain has done its work, whether or not the finger still holds it.
    void Tool_Back() {
        // Runs 2.66 s after either hit. snapshot_taken is still false the first time, as
        // Create_render follows another 2.66 s later, and so the branch below tells which rain has
        // ended.
        hub.showPanel();
        hub.addProgress(5);
        held_tool = kNone;
        hub.dropTool();
        cloudReady_ = false;
        rain_cloud->runAction(engine::moveTo(kLeaveSeconds, at(kCloudAway)));
        hub.sky_particle->runAction(engine::moveTo(kLeaveSeconds, at(kCloudAway)));
        // effect_id holds the looping rain here, which would go on sounding if it were not
        // stopped.
        engine::audio().stopEffect(effect_id);
        hub.part_DM->ResetParticle(false, at(kWashBurst), kBurstAfterToolBack);
        hub.after(kBurstAfterToolBack, [this] { praise(); });
        if (!snapshot_taken) {
            happyOnce(eitherOf("2_Body_Happy", "2_Body_Happy_EB"));
            hub.scheduleOnce("Create_render", kCaptureAfterToolBack, [this] { Create_render(); });
        } else {
            happyOnce(eitherOf("4_Body_Happy", "4_Body_Happy_EB"));
            startMonsterIdles();
            // Only now do the boxes hear taps: until the second rain is over they stand at 255,
            // which began does not accept.
            for (engine::Sprite* box : flower_target) box->setOpacity(kArmed);
        }
    }

    // The washed monster is frozen over the seeds on his body; sprinkling rubs the copy away. The seed box
    // comes only now, so that no seeds fall before there is a copy to rub.
    void Create_render() {
        // From here on a hit by the cloud counts as the second rain.
        snapshot_taken = true;
        seed_texture.bake({hub.monster});
        // Shown after the copy is baked, so the seeds start out hidden beneath it.
        seed_picture->setVisible(true);
        body_target->setOpacity(kOpen);
        boxReady_ = true;
        seed_box->runAction(engine::sequence(engine::moveTo(kBoxGlides, at(kBoxHome)),
                                             KxSoundAction::create("SPRINKLE SOME SEED .mp3", 1.7f, 0)));
    }

    void sprinkle() {
        const Vec2 finger = hub.touch_point;
        seed_box->setPosition(finger);
        seed_particle->setPosition(finger + at(kSeedFallFromFinger));
        // Moves come many times a second; the lock lets the sound start at most once a second.
        if (!seed_sound_lock) {
            seed_sound_lock = true;
            effect_id = playSound("Seeds Drop.mp3");
            hub.scheduleOnce("sfx_reset", kSeedSoundEvery, [this] { sfx_reset(); });
        }
        // Nothing else here places the brush, so its box is read only after rub has been given the
        // new point.
        seed_texture.rub(finger + at(kBrushFromFinger));
        const engine::Rect brush = seed_brush->getBoundingBox();
        for (engine::Sprite* mark : check_mark) {
            if (mark->getOpacity() != kOpen || !brush.contains(mark->getPosition())) continue;
            // One mark is used up per move, even if the brush covers several, so it takes at least
            // 29 moves to finish. The mark's new opacity keeps it from being counted twice.
            mark->setOpacity(kTaken);
            if (++check_count >= kSeedPointsNeeded) seedsDone();
            return;
        }
    }

    void seedsDone() {
        hub.showPanel();
        hub.addProgress(5);
        engine::audio().stopEffect(effect_id);
        // Has to come before happyOnce, whose sound it would otherwise cut off.
        engine::audio().stopAllEffects();
        // Takes off what is left of the copy, so that a missed point leaves no unrubbed patch on
        // the monster.
        seed_texture.clear();
        happyOnce("2_Body_Happy_EB");
        startMonsterIdles();
        held_tool = kNone;
        hub.dropTool();
        boxReady_ = false;
        seed_box->runAction(engine::moveTo(kBoxLeaves, at(kBoxAway)));
        seed_particle->runAction(engine::moveTo(kBoxLeaves, at(kBoxAway)));
        hub.part_DM->ResetParticle(false, at(kSeedsBurst), kSeedsBurstAfter);
        rain_cloud->runAction(engine::sequence(engine::delay(kCloudBackAfterSeeds),
                                               engine::moveTo(kGlideSeconds, at(kCloudHome)),
                                               engine::call([this] { cloudReady_ = true; })));
        // The rain is home after 1 + 0.3 = 1.3 s and the cloud after 1 + 1 = 2 s. So rain_sfx has
        // cleared rain_hit before the cloud can be taken again.
        hub.sky_particle->runAction(engine::sequence(engine::delay(kCloudBackAfterSeeds),
                                                     engine::moveTo(kRainBackSeconds, at(kRainHome)),
                                                     engine::call([this] { rain_sfx(); })));
    }

    void bloom(std::size_t k) {
        hub.hint_DM->HideHint();
        playSound("Flower Tap On Monster.mp3");
        // Set at once, so a second tap on the same flower finds no armed box.
        flower_target[k]->setOpacity(kBloomed);
        first_flower_sprite[k]->runAction(engine::fadeOut(kFlowerFade));
        hub.flower_sprite[k]->runAction(engine::fadeIn(kFlowerFade));
        hub.part_DM->ResetParticle(false, flower_target[k]->getPosition(), kFlowerBurstAfter);
        hub.after(kFlowerBurstAfter, [this] { praise(); });
        // The flowers may be opened in any order; only the tap that leaves no box short of bloomed
        // goes on to the closing burst and the change of scene 2 s later.
        for (engine::Sprite* box : flower_target) {
            if (box->getOpacity() != kBloomed) return;
        }
        happyOnce("4_Body_Happy_EB");
        hub.bursts(2)->ResetParticle(true, {}, kPhaseBurstAfter);
        hub.scheduleOnce(&Dust_MonsterView::ReplaceScene, kFinaleAfter);
    }

    // Tavinka smiles or cheers with the praise, unless a praise is still being said.
    void praise() {
        if (!hub.vocal_lock) {
            const bool smile = engine::randomUint32() % 2;
            // Loops until the next idle queued by Girl_Animation takes over.
            hub.girl->setAnimation(kTrack, smile ? "Smile" : "Happy_EB", true);
            playSound(smile ? "Main Girl (dust-monster-view) - Flying_Smile.mp3"
                            : "Main Girl (dust-monster-view) - Flying_Happy.mp3");
        }
        hub.Appriciation();
    }

    // The cloud taken as it glides in: its rain stops with it, as the cloud's own glide does, and starts to
    // sound as if it had arrived. Gliding on under a still finger it would come to rest away from the cloud.
    void arriveRainNow() {
        // Rain that has already arrived is left alone, or a second loop would start and the first
        // one's id would be lost.
        if (!hub.sky_particle->isRunningAction(kRainGlidesInTag)) return;
        hub.sky_particle->stopActionByTag(kRainGlidesInTag);
        rain_sfx();
    }

    void reset_rain() { hub.sky_particle->setEndColor(kRainColour); }
    void sfx_reset() { seed_sound_lock = false; }

    // Marks the rain as ready for a new hit and starts its endless sound. Tool_Back stops the
    // sound through effect_id, so a second call without that stop between would leave one loop
    // running.
    void rain_sfx() {
        rain_hit = false;
        effect_id = engine::audio().playEffect("Rain.mp3", true);
    }

    void startMonsterIdles() {
        hub.schedule("Monster_Animation", kIdleEvery, [this] { Monster_Animation(); });
    }

    void Girl_Animation() {
        static constexpr std::array<const char*, 4> kIdles{"Idle", "Idle_EB", "Look_Around_Idle", "Right"};
        // The mask picks 0 to 3 and fits only a list of four.
        hub.girl->addAnimation(kTrack, kIdles[engine::randomUint32() & 3], true);
    }

    void Monster_Animation() {
        static constexpr std::array<const char*, 5> kSad{"1_Body_Sad_EB", "1_Body_Sad", "1_Body_Sad_Up",
                                                         "1_Body_Sad_Right", "1_Body_Sad_Left"};
        static constexpr std::array<const char*, 5> kHappy{
            "4_Body_Idle", "4_Body_Idle_EB", "4_Body_Happy_Left", "4_Body_Happy_Right", "4_Body_Happy_Up"};
        if (hub.monster_stage != 1 && hub.monster_stage != 3) return;
        const auto& idles = hub.monster_stage == 1 ? kSad : kHappy;
        // r runs from 1 to 10, and 3, 6 and 9 choose the last three entries. So about 7 picks in
        // 10 are one of the two plain idles, and 3 in 10 a look to a side or up: r = 6 gives an
        // index from 2 to 4, r = 7 gives 0 or 1.
        const std::uint32_t r = engine::randomUint32() % 10 + 1;
        const std::size_t pick = r % 3 != 0 ? engine::randomUint32() % 2 : 2 + engine::randomUint32() % 3;
        hub.monster->addAnimation(kTrack, idles[pick], true);
    }

    std::array<KxSkeletonSprite*, MonsterFlowers::kCount> first_flower_sprite{};
    std::array<engine::Sprite*, MonsterFlowers::kCount> flower_target{};
    std::array<engine::Sprite*, check_point.size()> check_mark{};
    engine::Sprite* seed_picture = nullptr;
    engine::Sprite* rain_cloud = nullptr;
    engine::Sprite* rain_probe = nullptr;
    engine::Sprite* body_target = nullptr;
    engine::Sprite* seed_box = nullptr;
    engine::ParticleSystem* seed_particle = nullptr;
    // A still copy of the monster over the seeds on his body, which the brush rubs away.
    RubAwayCover seed_texture;
    engine::Sprite* seed_brush = nullptr;
    Vec2 eyebal_rest;
    Vec2 eyebal2_rest;
    Tool held_tool = kNone;
    // A tool can be taken only while it waits for the child: not while it leaves, and the seed box not before
    // the monster's copy is there to rub.
    bool cloudReady_ = true;
    bool boxReady_ = false;
    // True from a hit until the rain next arrives or the seed box is taken; while it is true ended
    // sends no tool home.
    bool rain_hit = false;
    bool snapshot_taken = false;
    bool seed_sound_lock = false;
    int check_count = 0;
    // Shared by the rain's loop and the seed sound. The rain is stopped before the seed box comes,
    // so neither overwrites an id that is still needed.
    engine::EffectId effect_id = engine::kNoEffect;
};

}  // namespace

std::unique_ptr<HubPhase> makeMonsterMadeGood(Dust_MonsterView& hub) {
    return std::make_unique<MonsterMadeGood>(hub);
}

}  // namespace game
