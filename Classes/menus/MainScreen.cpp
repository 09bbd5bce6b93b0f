/*
 * Puts together the title screen and answers its touches and the Back key. build creates the
 * pictures and starts their animations, and a second later LoadRUVO starts the music and the
 * promotion. Buttons act as soon as they are touched: play locks input and reaches the town
 * through Navigation at the end of the press effect, while the language button hangs a pop-up on
 * the screen, which Back finds again by its tag. Running actions double as state here: a delay on
 * the background holds off the replay of the title.
 */
#include "Classes/menus/MainScreen.h"

#include <fmt/core.h>

#include <array>

#include "Classes/app/Globals.h"
#include "Classes/app/demoClass.h"
#include "Classes/kit/KxActions.h"
#include "Classes/kit/ParticleSetup.h"
#include "Classes/kit/Routes.h"
#include "Classes/kit/SceneHelpers.h"
#include "Classes/kit/SettingPanel.h"
#include "Classes/menus/LanguageSelection.h"
#include "Classes/menus/MenuButtons.h"
#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "extensions/TransitionRoundFade.h"

namespace game {
namespace {

using engine::Vec2;

constexpr float kLoadRuvoDelay = 1.0f;
constexpr const char* kMusic = "MAIN SCREEN.mp3";
// The orders are stacked on purpose: particles at 5000, the panel above them, the loading picture
// above both, and the language pop-up of MenuButtons.h highest of all.
constexpr int kPanelZ = 10000;
constexpr Vec2 kPanelPlace{-10, 10};  // Raw units.
constexpr int kParticlesZ = 5000;
constexpr int kLoadingZ = 100000;
// Just before the press effect ends: that takes 0.4 s, so the loading picture has been up for
// about 0.05 s when Navigation runs.
constexpr float kLoadingShowsAfter = 0.35f;
constexpr float kToTownSeconds = 0.6f;
constexpr float kBurstDelay = 0.1f;
constexpr float kLanguageButtonRest = 1.0f;

// Pictures that drift to and fro for ever: to `there`, then to `back`, each leg taking `seconds`.
struct Drifter {
    const char* file;
    // Left once and not visited again: from the second round on, the legs run between `back` and
    // `there`. The smoke covers 1500 units in its first 10 s and 2106 in each later leg, so it
    // then moves faster.
    Vec2 start;
    Vec2 there;
    Vec2 back;
    float seconds;
};
constexpr std::array kDrifters{
    Drifter{"Mainscreen_smoke.png", {53, 853}, {1553, 853}, {-553, 853}, 10},
    Drifter{"Mainscreen_cloud.png", {7, 603}, {1207, 603}, {-167, 603}, 30},
    Drifter{"Mainscreen_cloud.png", {838, 398}, {-167, 398}, {1207, 398}, 30},
};
constexpr std::array<std::pair<const char*, Vec2>, 2> kGlitters{{
    {"Mainscreen_glitter1.png", {173, 315}},
    {"Mainscreen_glitter2.png", {862, 160}},
}};

constexpr Vec2 kTitlePlace{482, 578};
constexpr int kTitleZ = 2;
// Only a tap on the title inside this box replays the spoken name, and not more often than every 3 s.
constexpr engine::Rect kTitleTapArea{325, 482, 392, 278};
constexpr float kTitleCoolDown = 3;
// Five steps of this length and the rest of 1 s make a round of 3.5 s.
constexpr float kTitleStepSeconds = 0.5f;
constexpr float kTitleTurn = 5;
constexpr float kTitleRest = 1;

// Three friends who fly in a second after the screen opens.
struct Friend {
    const char* rig;
    Vec2 start;
    // A negative x mirrors the figure, as with the first friend below.
    Vec2 scale;
    const char* animation;
    Vec2 arrival;
};
constexpr std::array kFriends{
    Friend{"flying character", {-303, 31}, {-POSX, POSY}, "Idle_EB", {103, 31}},
    Friend{"Final",
           {480, -840},
           {0.6f * UniformScale, 0.6f * UniformScale},
           "Main_Screen_Happy_Fire_EB",
           {480, -340}},
    Friend{
        "Main_Girl_Flying", {1210, -105}, {0.9f * UniformScale, 0.9f * UniformScale}, "Idle_EB", {910, -105}},
};
constexpr int kFriendsZ = 2;
constexpr int kIdleTrack = 1;
constexpr float kFriendsWait = 1;
constexpr float kFriendsFlight = 1;

// The play button hides until 3.2 s, jumps out and settles back by 4.2 s.
constexpr Vec2 kPlayPlace{703, 118};
// The button is put here while its scale is still 0, so the move itself is not seen; it then grows
// while sliding back to kPlayPlace.
constexpr Vec2 kPlayJump{762, 262};
constexpr int kPlayZ = 1;
// Until it has settled, the button keeps order 1, under the title and the friends at 2; afterwards
// it lies above them.
constexpr unsigned kPlaySettledZ = 3;
constexpr float kPlayWait = 1.2f;
constexpr float kPlayHold = 2;
constexpr float kPlayGrow = 1;

constexpr float kLanguageX = 137;
constexpr float kButtonsY = 712;
constexpr int kLanguageZ = 3;

}  // namespace

void MainScreen::build() {
    scheduleOnce(&MainScreen::LoadRUVO, kLoadRuvoDelay);
    // The settings panel takes its title-screen form from this flag.
    globals.isMainScreen = true;
    addSettingPanel(kPanelZ)->setPosition(kPanelPlace);
    // Forgets how far the town was scrolled, which LevelScreen::recordScroll keeps in these two
    // values.
    globals.poition_x = 0;
    globals.poition_y = 0;
    addParticleLayer(kParticlesZ);

    background_ = createBackground(this, "Mainscreen_bg.png");
    background_->setLocalZOrder(1);
    stretchOnWideScreen(background_);
    loading_ = createSprite(this, "loding-main.png", engine::kWindowCentre, kLoadingZ);
    loading_->setVisible(false);
    stretchOnWideScreen(loading_);

    addDecorations();
    addFriends();
    addButtons();
    // Both buttons must exist by now, so these calls have to stay after addButtons.
    settingPanel()->hideWhileSharing(play_);
    settingPanel()->hideWhileSharing(language_);

    // The loading picture gets the same counter-scale as the background, because it too is a child
    // of the squeezed layer and has to cover the window.
    if (!globals.isIphone5 && globals.isIphone) {
        setScaleX(kNarrowSqueeze.layer);
        background_->setScaleX(kNarrowSqueeze.background);
        loading_->setScaleX(kNarrowSqueeze.background);
    }
}

void MainScreen::addDecorations() {
    for (const Drifter& drifter : kDrifters) {
        auto* sprite = createSprite(this, drifter.file, at(drifter.start), 1);
        sprite->runAction(engine::forever(engine::moveTo(drifter.seconds, at(drifter.there)),
                                          engine::moveTo(drifter.seconds, at(drifter.back))));
    }
    for (const auto& [file, place] : kGlitters) createSprite(this, file, at(place), 1);
    // Needs a picture for each value that LanguageID can take.
    title_ = createSprite(this, fmt::format("Mainscreen_Title_{}.png", globals.LanguageID), at(kTitlePlace),
                          kTitleZ);
    restartTitleLoop();
}

// The old loop has to be stopped first, or two endless loops would pull at the same scale and
// rotation. The new one starts from the size and tilt the title has at that moment: it shrinks to
// nothing, grows back, rocks 5 degrees to either side and ends upright.
void MainScreen::restartTitleLoop() {
    title_->stopAllActions();
    title_->runAction(engine::forever(
        engine::scaleTo(kTitleStepSeconds, 0), engine::scaleTo(kTitleStepSeconds, UniformScale),
        engine::rotateTo(kTitleStepSeconds, -kTitleTurn), engine::rotateTo(kTitleStepSeconds, kTitleTurn),
        engine::rotateTo(kTitleStepSeconds, 0), engine::delay(kTitleRest)));
}

void MainScreen::addFriends() {
    for (const Friend& one : kFriends) {
        // One name serves for both files of a rig: "Final" loads Final.json and Final.atlas.
        const std::string rig = one.rig;
        auto* skeleton =
            createSkeletonAnimation(this, rig + ".json", rig + ".atlas", 1, at(one.start), kFriendsZ);
        skeleton->setScale(one.scale.x, one.scale.y);
        skeleton->setAnimation(kIdleTrack, one.animation, true);
        // The friends wait off to the side or below for 1 s and fly for 1 s, so they are in place
        // after 2 s. Their animation loops from the start, also during the flight.
        skeleton->runAction(
            engine::sequence(engine::delay(kFriendsWait), engine::moveTo(kFriendsFlight, at(one.arrival))));
    }
}

void MainScreen::addButtons() {
    play_ = createSprite(this, "Mainscreen_play.png", at(kPlayPlace), kPlayZ);
    // A scale of 0 hides the button and also keeps isAtRest from accepting a tap on it before its
    // entrance.
    play_->setScale(0);
    play_->runAction(engine::sequence(
        engine::delay(kPlayWait), engine::place(at(kPlayJump)), engine::delay(kPlayHold),
        engine::spawn(engine::scaleTo(kPlayGrow, UniformScale), engine::moveTo(kPlayGrow, at(kPlayPlace))),
        KxZorderLocal::create(kPlaySettledZ)));
    language_ = createSprite(this, "Mainscreen_multy.png",
                             {kLanguageX * POSX - static_cast<float>(globals.I5_Width), kButtonsY * POSY},
                             kLanguageZ);
    wobble(*play_);
    wobble(*language_);
}

void MainScreen::LoadRUVO() {
    // Cleared 1 s after the screen is built, well within the 2.2 s input lock of kValues. Were it
    // still set, onTouchesBegan would ignore every touch.
    globals.isMultiLanguagePopupOpen = false;
    demoClass::RUVOPromotion_ShowMoreButton();
    demoClass::RUVOPromotion_ShowHomeScreenPopup(true);
    engine::audio().playMusic(kMusic, true);
}

bool MainScreen::onTouchesBegan(const engine::Touch&) {
    if (globals.isMultiLanguagePopupOpen) return true;
    if (tappedAtRest(*language_, Touch_Location)) openLanguages();
    if (tappedAtRest(*play_, Touch_Location)) play();
    // The title's box shrinks and grows with its loop, so a tap while it is tiny can miss. A
    // running action on the background means that the last replay was less than 3 s ago.
    if (title_->getBoundingBox().contains(Touch_Location) && !background_->isRunningAction() &&
        kTitleTapArea.contains(Touch_Location)) {
        replayTitle();
    }
    return true;
}

void MainScreen::openLanguages() {
    // Both promotion items are put away here and brought back by onKeyReleased when Back closes
    // the pop-up.
    demoClass::RUVOPromotion_HideMoreButton();
    demoClass::RUVOPromotion_ShowHomeScreenPopup(false);
    language_->runAction(pressEffect(engine::delay(kLanguageButtonRest)));
    TapSound();
    auto* popup = addChild(LanguageSelection::create(), kLanguagePopupZ);
    // onKeyReleased looks the pop-up up by this tag, and without it Back would not close it.
    popup->setTag(kLanguagePopupTag);
}

void MainScreen::play() {
    Tap_Sound();
    demoClass::RUVOPromotion_HideMoreButton();
    // The scene changes as the last step of the press effect, so the dip is seen in full before
    // the fade begins.
    play_->runAction(pressEffect(engine::call([this] { Navigation(); })));
    loading_->runAction(engine::sequence(engine::delay(kLoadingShowsAfter), engine::show()));
    particleLayer()->ResetParticle(false, play_->getPosition(), kBurstDelay);
    // Nothing more reaches any screen until the town has come.
    lockInputForGood();
}

void MainScreen::replayTitle() {
    Start_Vocal();
    // This delay changes nothing on the screen: it is the cool-down that onTouchesBegan tests.
    // Another action on the background would block the title in the same way.
    background_->runAction(engine::delay(kTitleCoolDown));
    restartTitleLoop();
}

void MainScreen::Navigation() {
    engine::director().replaceScene(TransitionRoundFade::create(kToTownSeconds, townScene()));
}

void MainScreen::onKeyReleased(engine::Key key) {
    if (key != engine::Key::kBack) return;
    engine::logDebug("keyback open");
    // With no pop-up open the lookup gives null, the cast stays null, and Back goes on to the
    // settings panel.
    if (auto* popup = dynamic_cast<LanguageSelection*>(getChildByTag(kLanguagePopupTag))) {
        // Once a language has been chosen, Back is swallowed and the pop-up is left to finish by
        // itself.
        if (popup->hasChosen()) return;
        engine::logDebug("multi open");
        globals.isMultiLanguagePopupOpen = false;
        popup->removeFromParent();
        demoClass::RUVOPromotion_ShowMoreButton();
        demoClass::RUVOPromotion_ShowHomeScreenPopup(true);
        return;
    }
    // The host decides what Back means on the title screen; the game itself stays.
    if (settingPanel()->isIdle()) demoClass::getInstance();
}

}  // namespace game
