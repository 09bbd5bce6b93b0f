/*
 * Runs a scene that is left once each trash pile has been tapped. build lays out the monster, the
 * girl and the piles and has to come first, since the other methods use the nodes it stores;
 * Entry_Sound then starts the remaining smells and the spoken prompt, and update keeps the girl's
 * idles going. A tap passes from onTouchesEnded to tapPile, which records it in tapped_, and
 * Check_View_Done reads those flags to decide whether to move on.
 */
#include "Classes/trash/MonsterView_1.h"

#include "Classes/kit/Layout.h"
#include "Classes/kit/ParticleSetup.h"
#include "Classes/kit/Progress_Bar.h"
#include "Classes/kit/SceneHelpers.h"
#include "Classes/kit/Sound.h"
#include "Classes/trash/Dustbin.h"
#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "extensions/TransitionRoundFade.h"

namespace game {
namespace {

using engine::Vec2;

constexpr Vec2 kMonsterAt{465, 131};
constexpr Vec2 kGirlAt{895, 265};
constexpr std::array<Vec2, 3> kSmells{{{316, 254}, {530, 191}, {651, 431}}};
constexpr int kTickZ = 5;
// Not kBurstZ: the frame's own constant of that name would hide this one in its members.
constexpr int kParticleLayerZ = 50;
constexpr float kPraiseLockAtEntry = 5;
constexpr float kPulseGrowth = 1.1f;
constexpr float kPulseSeconds = 1;
constexpr float kTickStart = 0.2f;
constexpr float kTickEnd = 0.5f;
constexpr float kTickRise = 100;
constexpr float kTickSeconds = 0.5f;
constexpr float kBurstAfter = 0.1f;
constexpr float kShrinkSeconds = 0.1f;
constexpr float kJumpHeight = 50;
constexpr float kJumpSeconds = 2;
// The girl's opacity while she jumps, so that a tap does not start a second jump.
constexpr int kJumping = 254;
constexpr int kStill = 255;
// Eight of the ten are the plain idle, so a look aside comes only now and then.
constexpr std::array<const char*, 10> kGirlIdles{"Idle_EB", "Idle_EB", "Idle_EB",          "Right",
                                                 "Idle_EB", "Idle_EB", "Look_Around_Idle", "Idle_EB",
                                                 "Idle_EB", "Idle_EB"};

}  // namespace

void MonsterView_1::build() {
    engine::audio().stopAllEffects();
    keepPraiseIn(vocal_id);
    addSettingPanel(kPanelZ);
    addProgressBar(kBarZ);
    stretchOnWideScreen(createBackground(this, "Monster_1_bg.png"));

    auto* monster = createSkeletonAnimation(this, "monster_2_first_green.json", "monster_2_first_green.atlas",
                                            1, at(kMonsterAt), TrashPiles::kMonsterZ);
    monster->setScale(POSX, POSY);
    monster->setSkin("Default");
    // Caught at his mess for the whole scene: no idle over it on another track.
    monster->clearTracks();
    monster->setAnimation(0, "Cought_By_Quen_Step_2_EB", true);

    for (std::size_t k = 0; k < smel_particle.size(); ++k) {
        smel_particle[k] =
            AddParticle(this, "Smell_particle.plist", at(kSmells[k]), true, false, TrashPiles::kSmellZ);
        smel_particle[k]->setScale(UniformScale);
    }
    // Only the first cloud is restarted here; Entry_Sound does the same for the other two.
    smel_particle[0]->resetSystem();

    girl_ = createSkeletonAnimation(this, "Main_Girl_Flying.json", "Main_Girl_Flying.atlas", 1, at(kGirlAt),
                                    TrashPiles::kGirlZ);
    girl_->setScale(TrashPiles::kGirlScale * POSX, TrashPiles::kGirlScale * POSY);
    girl_->setSkin("Default");
    girl_->clearTracks();
    girl_->setAnimation(0, "Idle_EB", false);

    Create_Dust_OBJ();

    addParticleLayer(kParticleLayerZ);
    vocal_lock = true;
}

// The piles pulse out of step, each after a wait of its own.
void MonsterView_1::Create_Dust_OBJ() {
    piles_ = TrashPiles::lay(*this);
    for (engine::Sprite* pile : piles_) {
        // Between 0.3 and 0.7 s, and repeated in each round: a pile that draws 0.5 pulses every
        // 2.5 s, so piles with different waits keep drifting apart.
        const float wait = 0.3f + 0.4f * engine::randomFraction();
        // Kept because scaleTo takes absolute sizes: a pile at 0.8 grows to 0.88 and returns to
        // 0.8.
        const engine::Vec2 base{pile->getScaleX(), pile->getScaleY()};
        pile->runAction(engine::forever(
            engine::delay(wait), engine::scaleTo(kPulseSeconds, kPulseGrowth * base.x, kPulseGrowth * base.y),
            engine::scaleTo(kPulseSeconds, base.x, base.y)));
    }
}

void MonsterView_1::Entry_Sound() {
    smel_particle[1]->resetSystem();
    smel_particle[2]->resetSystem();
    schedule(&MonsterFrame::Reset_Vocal, kPraiseLockAtEntry);
    sayInPlaceOf(vocal_id, "TAP ON THE TRASH TO CLEAN THE AREA.mp3");
}

void MonsterView_1::update(float) {
    Idle_Expression();
}

// The girl's idle cycle never runs dry: a new round is queued as the last of the previous one starts.
void MonsterView_1::Idle_Expression() {
    // Polled from update. Ten idles are queued behind the one that plays, and the count is 0 again
    // when the tenth starts, which leaves its whole length to add more.
    if (!girl_->getCurrent(0) || girl_->getQueuedCount(0) == 0) {
        for (const char* idle : kGirlIdles) girl_->addAnimation(0, idle, false);
    }
}

void MonsterView_1::onTouchesEnded(const engine::Touch& touch) {
    if (touch.cancelled) return;
    for (std::size_t pile = 0; pile < piles_.size(); ++pile) {
        if (!tapped_[pile] && piles_[pile]->getBoundingBox().contains(Touch_Location)) {
            tapPile(pile);
            // One tap clears one pile even where two overlap. The girl is tested apart from this,
            // so the same tap can also make her jump.
            break;
        }
    }
    if (girl_->getOpacity() == kStill && girl_->getBoundingBox().contains(Touch_Location)) {
        girl_->setOpacity(kJumping);
        // The jump has no sideways shift and ends where it began. The fade of no length then puts
        // her opacity back to 255, which makes her ready for the next tap.
        girl_->runAction(engine::sequence(
            engine::easeBackInOut(engine::jumpBy(kJumpSeconds, {}, kJumpHeight, 1)), engine::fadeIn(0)));
    }
}

void MonsterView_1::tapPile(std::size_t pile) {
    playSound("Tap On Garbage.mp3");
    Appriciation();
    tapped_[pile] = true;
    const Vec2 place = at(TrashPiles::dust_position[pile]);
    engine::Sprite* tick = createSprite(this, "Monster1_right.png", place, kTickZ);
    tick->setScale(kTickStart);
    // The tick rises and grows for 0.5 s, then is hidden and put far off the screen; it is not
    // removed.
    tick->runAction(engine::sequence(engine::spawn(engine::moveBy(kTickSeconds, {0, kTickRise * POSY}),
                                                   engine::scaleTo(kTickSeconds, kTickEnd)),
                                     engine::hide(), engine::place({100000, 100000})));
    particleLayer()->ResetParticle(false, place, kBurstAfter);
    progressBar()->Update_Progress(1);
    // The endless pulse must stop first, or it would scale the pile up again while it shrinks.
    piles_[pile]->stopAllActions();
    piles_[pile]->runAction(engine::scaleTo(kShrinkSeconds, 0));
    Check_View_Done();
}

// The change of scene starts once: it takes the last flag to get past the loop, and a tapped pile
// cannot be tapped again.
void MonsterView_1::Check_View_Done() {
    for (bool tapped : tapped_) {
        if (!tapped) return;
    }
    // The last pile's sparkle is still due: the bursts keep their timer while the park comes in.
    replaceSceneFrom(*this, TransitionRoundFade::create(1, Dustbin_1::createScene()), particleLayer());
}

}  // namespace game
