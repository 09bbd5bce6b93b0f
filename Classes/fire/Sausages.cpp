// Hot dogs, sub-scene 10: three sausages sizzle on the stove, and the child lays each into one of the three
// buns on the table, where rings blink. Any sausage fits any bun; each adds 2 to the bar.
#include <array>

#include "Classes/fire/HotDogStep.h"
#include "Classes/kit/HintAnimation.h"
#include "Classes/kit/ParticleSetup.h"
#include "Classes/kit/SceneHelpers.h"
#include "Classes/kit/Sound.h"
#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Sprite.h"

namespace game {
namespace {

using engine::Vec2;
using Scene = FireMonster_HotDog;

constexpr int kSausages = 3;
constexpr std::array<Vec2, kSausages> Sausage_Position{{{135, 408}, {251, 389}, {143, 367}}};
// Buns and rings share an index: each ring lies 6 above the bun of the same number, and layInto()
// clears it away with that number.
constexpr std::array<Vec2, kSausages> kBuns{{{593, 446}, {479, 366}, {677, 366}}};
constexpr std::array<Vec2, kSausages> kRings{{{593, 452}, {479, 372}, {677, 372}}};
// The third sausage lies a little fatter.
constexpr std::array<Vec2, kSausages> kSausageScales{{{1, 1}, {1, 1}, {1.05f, 1.1f}}};
constexpr Vec2 kAboveFinger{0, 100};
constexpr Vec2 kInBun{0, 10};
constexpr Vec2 kHandHint{245, 320};
// Free sausages and empty buns are at 255; once a sausage lies in a bun both are at 254.
constexpr int kFree = 255;
// The flag works on both sides: began() passes over a sausage at 254, and moved() passes over a
// bun at 254.
constexpr int kFilled = 254;
constexpr int kBunZ = 2;
constexpr int kHeldZ = 10;
constexpr float kPerSausage = 2;
constexpr float kNextAfterLast = 2;

// A drag ends in one of two ways: moved() finds an empty bun and layInto() finishes it at once,
// finger still down, or ended() sends the sausage home. isDragging, cleared by both, keeps the
// second from following the first.
class Sausages : public HotDogStep {
public:
    using HotDogStep::HotDogStep;

    void build() override {
        scene.addBackground("FireMonsterHD_BG.png");
        scene.Table_Sprite = scene.addSprite("FireMonsterHD_table.png", {704, 247});
        scene.Ketchup_Bottle = scene.addSprite("FireMonsterHD_catchup.png", {814, 412});
        scene.Mustard_Bottle = scene.addSprite("FireMonsterHD_mustud.png", {927, 414});
        scene.Stove_Sprite = scene.addSprite("FireMonsterHD_stove.png", {185, 244});
        engine::audio().playEffect("barbeque sizzle.mp3", true);
        scene.catchup_particle = scene.addParticles("stove_steam.plist", {185, 364}, 10000);
        for (std::size_t n = 0; n < kSausages; ++n) {
            Bun_Sprite[n] = scene.addSprite("FireMonsterHD_burger.png", kBuns[n], kBunZ);
            scene.Sausage_Sprite[n] = scene.addSprite("FireMonsterHD_hot-dog 2.png", Sausage_Position[n]);
            // Each sausage has its own resting scale, which began() must return to after its
            // swell: for the third 1.05 across and 1.1 up, times the window factors.
            scene.Sausage_Sprite[n]->setScale(kSausageScales[n].x * POSX, kSausageScales[n].y * POSY);
            Ring_Sprite[n] = scene.addSprite("cmn_Round Indication1.png", kRings[n]);
            Ring_Sprite[n]->setScale(0.7f * UniformScale);
            Ring_Sprite[n]->runAction(engine::forever(engine::fadeIn(0.3f), engine::delay(0.5f),
                                                      engine::fadeOut(0.3f), engine::delay(0.5f)));
        }
        scene.hint_HD->BlinkHint(at(kHandHint), 0.5f);
        scene.scheduleOnce(&Scene::Start_Vocal, 1);
    }

    void startVocal() override { playSound("PUT THE SAUCAGES IN TO THE BREAD .mp3"); }

    bool began() override {
        // The sausages are numbered from 1 here and in Selected_Index, while the arrays count from
        // 0; sausageOf() makes the step. Where two of them overlap under the finger, the lower
        // number is taken.
        for (int which = 1; which <= kSausages; ++which) {
            engine::Sprite* sausage = sausageOf(which);
            if (sausage->getOpacity() != kFree || !scene.touches(sausage)) continue;
            scene.hint_HD->HideHint();
            scene.Tap_Sound();
            isDragging = true;
            scene.Selected_Index = which;
            // A sausage on its way back may be caught again; its glide has to end first or it
            // would pull against the finger.
            stopGoingHome(sausage);
            // Lifts it above the buns at 2 while it is carried; both ends of the drag put it back
            // to 2.
            sausage->setLocalZOrder(kHeldZ);
            const Vec2 rest = kSausageScales[static_cast<std::size_t>(which - 1)];
            sausage->runAction(engine::sequence(engine::scaleTo(0.1f, 1.1f * POSX, 1.1f * POSY),
                                                engine::scaleTo(0.1f, rest.x * POSX, rest.y * POSY)));
            return true;
        }
        return false;
    }

    void moved() override {
        if (!isDragging) return;
        engine::Sprite* sausage = sausageOf(scene.Selected_Index);
        sausage->setPosition(scene.Touch_Point + kAboveFinger);
        for (std::size_t n = 0; n < kSausages; ++n) {
            // A bun takes the sausage when the bun's middle lies inside the sausage's box, so
            // touching the edge of a bun is not enough. The buns are tried in order and the first
            // match wins.
            if (Bun_Sprite[n]->getOpacity() != kFree ||
                !sausage->getBoundingBox().contains(Bun_Sprite[n]->getPosition()))
                continue;
            layInto(*sausage, n);
            // A sausage in a bun is no longer free for another.
            return;
        }
    }

    void ended() override {
        // Nothing is left to do for a sausage already laid in a bun: it must not be sent home, and
        // the hint stays hidden.
        if (!isDragging) return;
        scene.hint_HD->BlinkHint(at(kHandHint), 0.3f);
        engine::Sprite* sausage = sausageOf(scene.Selected_Index);
        sausage->setLocalZOrder(kBunZ);
        isDragging = false;
        // Back to the place on the stove that belongs to this sausage: number 2 returns to {251,
        // 389}.
        sendHome(sausage, at(Sausage_Position[static_cast<std::size_t>(scene.Selected_Index - 1)]));
    }

private:
    engine::Sprite* sausageOf(int which) const {
        return scene.Sausage_Sprite[static_cast<std::size_t>(which - 1)];
    }

    // Expects a held sausage and an empty bun, as moved() has checked. It marks both as filled and
    // ends the drag, so one sausage can't be counted twice.
    void layInto(engine::Sprite& sausage, std::size_t bun) {
        scene.showPanel();
        scene.addProgress(kPerSausage);
        playSound("put sound.mp3");
        sausage.setLocalZOrder(kBunZ);
        isDragging = false;
        Ring_Sprite[bun]->setPosition(Scene::kParked);
        // The sausage snaps to 10 above the bun's middle, wherever the finger has it.
        sausage.setPosition(Bun_Sprite[bun]->getPosition() + kInBun);
        Bun_Sprite[bun]->setOpacity(kFilled);
        sausage.setOpacity(kFilled);
        scene.part_HD[1]->ResetParticle(false, Bun_Sprite[bun]->getPosition(), 0.2f);
        // Counter has to be 0 when the step begins. The first two sausages return here; the third
        // makes it 3, so the larger finish and the change of scene come once, with the bar up by 6
        // in all.
        if (++scene.Counter < kSausages) return;
        scene.part_HD[2]->ResetParticle(true, Bun_Sprite[bun]->getPosition(), 1.0f);
        scene.scheduleOnce(&Scene::Replace_Scene, kNextAfterLast);
    }

    std::array<engine::Sprite*, kSausages> Bun_Sprite{};
    std::array<engine::Sprite*, kSausages> Ring_Sprite{};
    bool isDragging = false;
};

}  // namespace

std::unique_ptr<HotDogStep> makeSausages(FireMonster_HotDog& scene) {
    return std::make_unique<Sausages>(scene);
}

}  // namespace game
