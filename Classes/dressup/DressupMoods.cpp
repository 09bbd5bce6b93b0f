// Mirna never stands still: every 2.66 s an idle look or, now and then, a happy hop; a smile or a word of
// praise when she gets something new; and her eyes follow the finger across the scene.
#include <array>

#include "Classes/app/Globals.h"
#include "Classes/dressup/Dressup_View.h"
#include "Classes/kit/Sound.h"
#include "engine/core/Random.h"
#include "engine/skeleton/SkeletonNode.h"

namespace game {
namespace {

constexpr int kMoodTrack = 1;
constexpr float kIdleTick = 2.66f;
// Slightly longer than one idle tick (2.75 s against 2.66 s), so the tick that follows a hop or a
// smile finds the lock still set and cannot start another hop.
constexpr float kSmileLock = 2.75f;
constexpr float kVocalLock = 4.0f;
// The eyes move by a hundredth of the way from each eye to the finger.
constexpr float kEyeFollow = 0.01f;

struct PraiseLine {
    const char* file;
    float seconds;  // until she stops speaking
};
constexpr std::array<PraiseLine, 6> kPraise{{{"COOL .mp3", 1.0f},
                                             {"FABULOUS .mp3", 1.0f},
                                             {"SO STYLISH.mp3", 2.0f},
                                             {"STYLISH .mp3", 1.0f},
                                             {"SUPER .mp3", 1.0f},
                                             {"SUPERB.mp3", 2.0f}}};
constexpr std::array<const char*, 3> kLooks{"Down", "Left", "Look_Around_Idle"};

// One draw in twenty in seven: 4, 7, 8, 12, 14, 16 and 20.
bool isSpecial(unsigned draw) {
    const unsigned c = draw % 20 + 1;
    return c % 7 == 0 || c % 4 == 0;
}

constexpr const char* kLeftEyePicture = "eye boll L.png";
constexpr const char* kRightEyePicture = "eye boll R.png";
constexpr const char* kLeftEye = "eye ball left";
constexpr const char* kRightEye = "eye ball right";

}  // namespace

// Two draws choose between four branches: a hop and a look come up 7 times in 40 each, plain Idle
// and Idle_EB 13 times in 40 each. While Smile_Lock is set, a draw for a hop falls through to
// Idle, which then comes up 20 times in 40.
void Dressup_View::Random_animation() {
    const bool even = engine::randomUint32() % 2 == 0;
    const bool special = isSpecial(engine::randomUint32());
    if (even && special && !Smile_Lock) {
        // The hop is set, replacing what plays on the track; the quieter moods below are added
        // behind it instead.
        Girl_Skeleton->setAnimation(kMoodTrack, engine::randomUint32() % 2 == 0 ? "Happy" : "Happy_EB",
                                    false);
        playSound("Dress up Girl_Happy.mp3");
        Smile_Lock = true;
        scheduleOnce(&Dressup_View::Smile_Reset, kSmileLock);
    } else if (even) {
        Girl_Skeleton->addAnimation(kMoodTrack, "Idle", false);
    } else if (special) {
        Girl_Skeleton->addAnimation(kMoodTrack, kLooks[engine::randomUint32() % kLooks.size()], false);
    } else {
        Girl_Skeleton->addAnimation(kMoodTrack, "Idle_EB", false);
    }
}

void Dressup_View::Smile_Animation() {
    if (Smile_Lock) return;
    // Taking the idle tick off and scheduling it again below restarts its count, so the next idle
    // comes a full 2.66 s after the smile begins, not wherever the old count stood.
    unschedule(&Dressup_View::Random_animation);
    Smile_Lock = true;
    scheduleOnce(&Dressup_View::Smile_Reset, kSmileLock);
    Girl_Skeleton->setAnimation(kMoodTrack, "Smile", false);
    playSound("Dress up Girl_Smile.mp3");
    schedule(&Dressup_View::Random_animation, kIdleTick);
}

void Dressup_View::Smile_Reset() {
    Smile_Lock = false;
}

void Dressup_View::Appricaition() {
    if (Vocal_Lock && Smile_Lock) return;
    Vocal_Lock = true;
    scheduleOnce(&Dressup_View::Vocal_Reset, kVocalLock);
    // The idle tick stays off while she speaks. Lipsing_Idle puts it back after the drawn line's
    // own length, 1 or 2 s, which is before Vocal_Reset at 4 s.
    unschedule(&Dressup_View::Random_animation);
    Girl_Skeleton->setAnimation(kMoodTrack, "Speaking", false);
    const PraiseLine& line = kPraise[engine::randomUint32() % kPraise.size()];
    playSound(line.file);
    scheduleOnce(&Dressup_View::Lipsing_Idle, line.seconds);
}

void Dressup_View::Vocal_Reset() {
    Vocal_Lock = false;
}

void Dressup_View::Lipsing_Idle() {
    Girl_Skeleton->setAnimation(kMoodTrack, "Idle", false);
    schedule(&Dressup_View::Random_animation, kIdleTick);
}

bool Dressup_View::onTouchesBegan(const engine::Touch&) {
    if (globals.isAlbumViewOpen) return true;
    // Both eye positions are noted once per touch, and onTouchesMoved measures from these fixed
    // points. If a bone is not found, its earlier origin stays.
    if (const engine::Bone* left = Girl_Skeleton->findBone(kLeftEye)) LeftEye_Origin = left->worldPosition();
    if (const engine::Bone* right = Girl_Skeleton->findBone(kRightEye))
        RightEye_Origin = right->worldPosition();
    return true;
}

void Dressup_View::onTouchesMoved(const engine::Touch&) {
    if (globals.isAlbumViewOpen) return;
    // The finger goes into the skeleton's local space before the origins are subtracted. A finger
    // 200 units right of an eye and 50 above it gives that eye an offset of (2, 0.5).
    const engine::Vec2 finger = Girl_Skeleton->toLocal(toWorld(Touch_Location));
    lookAt((finger - LeftEye_Origin) * kEyeFollow, (finger - RightEye_Origin) * kEyeFollow);
}

void Dressup_View::onTouchesEnded(const engine::Touch&) {
    if (globals.isAlbumViewOpen) return;
    lookAt({}, {});
}

// Each eye gets its own offset because the origins differ: with eyes 60 units apart the two
// offsets differ by 0.6. Zero offsets mean looking straight ahead.
void Dressup_View::lookAt(engine::Vec2 leftOffset, engine::Vec2 rightOffset) {
    Girl_Skeleton->EyeRotation_setTexture(kLeftEyePicture, kLeftEye, leftOffset.x, leftOffset.y);
    Girl_Skeleton->EyeRotation_setTexture(kRightEyePicture, kRightEye, rightOffset.x, rightOffset.y);
}

}  // namespace game
