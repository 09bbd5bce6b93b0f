/*
 * Plays a drag-and-drop scene in which three pieces go from a tray onto the girl. The tray is the
 * parent of the pieces and the rings, so trayPoint() turns touches into its coordinates and
 * everything is compared in one space. A touch picks one piece into selected_, moves carry it, and
 * the release sends it home and, if it met its own ring, hands it to place(). That swaps the
 * sprite for a slot of the skeleton, counts it and arms View_Complete(), which leads on to
 * BathView3 once all three are placed.
 */
#include "Classes/bath/BathView2.h"

#include <fmt/core.h>

#include <string>
#include <vector>

#include "Classes/bath/BathView3.h"
#include "Classes/kit/Layout.h"
#include "Classes/kit/ParticleSetup.h"
#include "Classes/kit/Progress_Bar.h"
#include "Classes/kit/SceneHelpers.h"
#include "Classes/kit/SettingPanel.h"
#include "Classes/kit/Sound.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace game {
namespace {

using engine::Vec2;

constexpr const char* kBackground = "Bathvie2_bg2.png";
constexpr const char* kBag = "bathview2_tools_Bag.png";
constexpr const char* kItemPicture = "Bathview2_tool_neckless_{}.png";
constexpr const char* kRing = "round-dindication.png";

constexpr int kPanelZ = 100;
constexpr int kBarZ = 1;
constexpr int kParticleZ = 50;
constexpr int kGirlZ = 5;
constexpr int kTrayZ = 8;
constexpr int kItemZ = 20;
constexpr int kHeldZ = 25;
constexpr float kBarShift = 400;

constexpr Vec2 kGirlPlace{512, -865};
constexpr float kGirlScale = 1.8f;
constexpr float kTrayOut = 650;
constexpr Vec2 kTrayAway{600, 384};
constexpr Vec2 kBagPlace{833, 369};
// Item k goes onto ring k, which shows where its slot is on her.
constexpr std::array<Vec2, 3> kItemPlaces{{{830, 428}, {901, 418}, {828, 315}}};
constexpr std::array<Vec2, 3> kRingPlaces{{{401, 409}, {648, 412}, {526, 296}}};
// Indexed like the pieces and rings; place() and onTouchesBegan tell the necklace from the
// earrings by its index 2. The picture files count from 1, so index 0 goes with
// Bathview2_tool_neckless_1.png.
constexpr std::array<const char*, 3> kItemSlots{"ear-ring-left-big", "ear-ring-right-big", "necklace-big"};
// A held piece shows above the finger.
constexpr Vec2 kAboveFinger{0, 70};

constexpr float kStepProgress = 4;
constexpr float kEndCheckDelay = 2.5f;

const std::vector<std::string> kIdleList{"Suit_Idle_EB", "Suit_Idle"};

}  // namespace

void BathView2::build() {
    addSettingPanel(kPanelZ);
    bath::shiftBar(*addProgressBar(kBarZ), kBarShift);
    addParticleLayer(kParticleZ);
    background_ = createSprite(this, kBackground, engine::kWindowCentre, 0);
    stretchOnWideScreen(background_);
    Create_PlayArea();
    schedule(&BathView2::Random_Animation, 0);
}

void BathView2::Create_PlayArea() {
    girl_ =
        addChild(engine::SkeletonNode::create("After_Bath_Girl.json", "After_Bath_Girl.atlas", 1), kGirlZ);
    girl_->setPosition(at(kGirlPlace));
    girl_->setScale(kGirlScale * POSX, kGirlScale * POSY);
    girl_->setAnimation(1, "Suit_Idle_EB", false);
    idle_ = bath::IdleVariety(girl_, kIdleList);
    // The skeleton is created anew in this scene, so the styled hair has to be set again. The
    // jewellery slots stay hidden until place() shows them one at a time.
    bath::setSlotAlphas(girl_, {{"hair5", 1},
                                {"blond-hair", 0},
                                {"wet-hair1", 0},
                                {"wet-hair2", 0},
                                {"wet-hair3", 0},
                                {kItemSlots[0], 0},
                                {kItemSlots[1], 0},
                                {kItemSlots[2], 0}});

    tray_ = addChild(engine::make<engine::Layer>(), kTrayZ);
    // Starts 650 design units to the right and ends at (0, 0), where tray coordinates match those
    // of the scene. The slide is over after 1 + 1.5 = 2.5 s, the same time that Touch_Method gets.
    tray_->setPosition({kTrayOut * POSX, 0});
    tray_->runAction(
        engine::sequence(engine::delay(1.0f), engine::easeBackOut(engine::moveTo(1.5f, {0, 0}))));
    Touch_Method(2.5f);
    bag_ = createSprite(tray_, kBag, at(kBagPlace), 0);
    scaleForWindow(*bag_);
    for (std::size_t k = 0; k < kItems; ++k) {
        items_[k] =
            createSprite(tray_, fmt::format(fmt::runtime(kItemPicture), k + 1), at(kItemPlaces[k]), kItemZ);
        scaleForWindow(*items_[k]);
        rings_[k] = createSprite(tray_, kRing, at(kRingPlaces[k]), 0);
        rings_[k]->setScale(0.2f * UniformScale);
        rings_[k]->setOpacity(0);
        pulse(rings_[k]);
    }
}

// A cycle of 5.6 s: a wait, a spin in, two beats and a spin out; between cycles the ring is invisible.
void BathView2::pulse(engine::Sprite* ring) {
    const float u = UniformScale;
    // The scaleTo of zero length takes the size from 0.62 back to 0.2 while the ring is still
    // transparent. In the last spawn the fade runs 0.1 s longer than the spin, which makes that
    // part 0.5 s.
    ring->runAction(engine::forever(engine::delay(2.6f), engine::scaleTo(0, 0.2f * u),
                                    engine::spawn(engine::scaleTo(0.5f, 0.4f * u), engine::fadeTo(0.1f, 255),
                                                  engine::rotateBy(0.5f, -1420)),
                                    engine::repeat(2, engine::sequence(engine::scaleTo(0.5f, 0.48f * u),
                                                                       engine::scaleTo(0.5f, 0.4f * u))),
                                    engine::spawn(engine::scaleTo(0.4f, 0.62f * u),
                                                  engine::rotateBy(0.4f, -720), engine::fadeTo(0.5f, 0))));
}

void BathView2::Random_Animation() {
    idle_.step();
}

Vec2 BathView2::trayPoint(const engine::Touch& touch) const {
    return tray_->toLocal(touch.location);
}

bool BathView2::onTouchesBegan(const engine::Touch& touch) {
    // Holds during the slide in and again during the slide away after the third piece.
    if (tray_->isRunningAction()) return true;
    const Vec2 point = trayPoint(touch);
    for (std::size_t k = 0; k < kItems; ++k) {
        if (!items_[k]->getBoundingBox().contains(point)) continue;
        settingPanel()->setVisible(false);
        Tap_Sound();
        items_[k]->setLocalZOrder(kHeldZ);
        dragging_ = true;
        selected_ = k;
        home_ = items_[k]->getPosition();
        if (k == 2 && !jewelleryVoicePlayed_) {
            jewelleryVoicePlayed_ = true;
            playSound("WOW AWESOME JEWELLERY .mp3");
        }
        girl_->setAnimation(1, "Suit_Right", false);
        break;
    }
    return true;
}

void BathView2::onTouchesMoved(const engine::Touch& touch) {
    // With the tray at (0, 0) and no scaling, a finger at (401, 339) holds a piece at (401, 409),
    // the centre of the left earring's ring.
    if (dragging_) items_[selected_]->setPosition(trayPoint(touch) + kAboveFinger);
}

void BathView2::onTouchesEnded(const engine::Touch&) {
    settingPanel()->setVisible(true);
    if (!dragging_) return;
    dragging_ = false;
    engine::Sprite* item = items_[selected_];
    Touch_End_MovingSprite(item, home_);
    // Each piece counts on its own ring only, and a placed piece, hidden, never again.
    if (item->isVisible() && item->getBoundingBox().intersects(rings_[selected_]->getBoundingBox())) {
        place(selected_);
    }
}

// Runs once for each piece, since it hides the piece and the caller asks for a visible one.
void BathView2::place(std::size_t k) {
    progressBar()->Update_Progress(kStepProgress);
    rings_[k]->setVisible(false);
    items_[k]->setVisible(false);
    // A ring's position is relative to the tray, so the tray's own position is added for the
    // particle layer.
    particleLayer()->ResetParticle(false, tray_->getPosition() + rings_[k]->getPosition(), 0);
    ++placed_;
    // An end check already armed keeps its time.
    scheduleOnce(&BathView2::View_Complete, kEndCheckDelay);
    if (placed_ == kItems) {
        lockInputForGood();
        tray_->runAction(
            engine::sequence(engine::delay(0.5f), engine::easeBackOut(engine::moveTo(1.0f, at(kTrayAway)))));
    }
    girl_->setSlotAlpha(kItemSlots[k], 1);
    if (k < 2) {
        // Has to come before the playSound calls, or it would silence them as well. The necklace,
        // index 2, gets no praise line and leaves running sounds alone.
        engine::audio().stopAllEffects();
        playSound(engine::randomBelow(2) ? "HMM AWESOME .mp3" : "WONDERFUL .mp3");
    }
    playSound("put sound.mp3");
    playSound("After Bath girl_Suit_Happy.mp3");
    girl_->setAnimation(1, "Suit_Happy_EB", false);
}

// The count is tested because a check can fire early. With pieces placed at 0 s and 2 s, the check
// at 2.5 s finds two and does nothing, and the third piece arms a new one. With the third placed
// at 2.2 s, that first check already moves on, 0.3 s later.
void BathView2::View_Complete() {
    if (placed_ == kItems) bath::fadeTo(*this, BathView3::createScene());
}

}  // namespace game
