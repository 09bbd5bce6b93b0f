/*
 * Runs a screen's corner buttons: a gear that unfolds the sound and share switches on the main
 * screen, a home button elsewhere, and a next button that stays at scale 0 until
 * autoOpenSettingPanel brings it up. Taps enter through ButtonAction, which finds the button from
 * its tag. Home and next record a target and retire the host around the panel; about 0.3 s later
 * Navigation clears the caches and changes the scene. The menu's enabled flag doubles as the busy
 * state: leaving and sharing switch it off, and isIdle reports it.
 */
#include "Classes/kit/SettingPanel.h"

#include <fmt/core.h>

#include "Classes/app/Globals.h"
#include "Classes/app/demoClass.h"
#include "Classes/kit/Layout.h"
#include "Classes/kit/Routes.h"
#include "Classes/kit/Sound.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/RenderTexture.h"
#include "engine/storage/Files.h"

namespace game {
namespace {

using engine::MenuItem;

constexpr const char* kTapSound = "Other button.mp3";
constexpr const char* kLoadingPicture = "loding-main.png";
constexpr const char* kMusicOn = "Setting_3.png";
constexpr const char* kMusicOff = "Setting_33.png";
constexpr const char* kVoiceOn = "Setting_4.png";
constexpr const char* kVoiceOff = "Setting_44.png";
constexpr const char* kNextPicture = "Setting_6.png";
constexpr int kLoadingZ = 100000;
constexpr float kLoadingWide = 1.3f;
constexpr float kLoadingNarrow = 1.15f;

// The corner buttons' places, in design units.
constexpr double kCornerX = 60.720078;
constexpr double kCornerY = 700.334412;
constexpr double kNextX = 967;

constexpr float kPressSeconds = 0.2f;
constexpr float kReleaseSeconds = 0.1f;
constexpr double kPressScale = 0.8;
constexpr float kGearSeconds = 0.2f;
constexpr float kUnfoldSeconds = 0.5f;
constexpr float kNavigationDelay = 0.3f;
constexpr float kShareRest = 2.0f;
constexpr float kPulseDelay = 0.5f;
constexpr float kPulseGrowSeconds = 0.3f;
constexpr float kPulseShrinkSeconds = 0.2f;
constexpr double kPulseScale = 0.95;

constexpr std::array kSwitches{SettingPanel::kMusic, SettingPanel::kVoice, SettingPanel::kShare};

void setPicture(MenuItem* item, const char* file) {
    item->setTexture(file);
}

}  // namespace

void SettingPanel::build() {
    menu_ = addChild(engine::Menu::create());
    menu_->setPosition({0, 0});

    // I5_Width is taken off here on the left and added for the next button on the right, so both
    // sides shift by the same amount in opposite directions.
    const engine::Vec2 corner{static_cast<float>(kCornerX * POSX - globals.I5_Width),
                              static_cast<float>(kCornerY * POSY)};
    // Index 2, for example, loads Setting_3.png and gets the tag kGearTag - 2, which ButtonAction
    // turns back into 2. Counting down adds the gear last, after the switches that start at the
    // same corner.
    for (int index = kShare; index >= kGear; --index) {
        auto* item = MenuItem::create(fmt::format("Setting_{}.png", index + 1),
                                      [this](MenuItem& sender) { ButtonAction(sender); });
        item->setScale(POSX, POSY);
        item->setPosition(corner);
        item->setTag(kGearTag - index);
        items_[static_cast<std::size_t>(index)] = menu_->addChild(item);
    }
    auto* next = MenuItem::create(kNextPicture, [this](MenuItem& sender) { ButtonAction(sender); });
    next->setScale(0);
    next->setPosition({static_cast<float>(kNextX * POSX + globals.I5_Width), corner.y});
    next->setTag(kNextTag);
    items_[kNext] = menu_->addChild(next);

    // Scale 0 hides a button without removing it. The loop covers home too, so the branch below
    // must come after it: home is shown exactly where the gear and switches are not.
    for (int index = kGear; index <= kShare; ++index) {
        item(index)->setScale(globals.isMainScreen ? POSX : 0, globals.isMainScreen ? POSY : 0);
    }
    if (globals.isMainScreen) {
        item(kHome)->setScale(0);
    } else {
        item(kHome)->setScale(POSX, POSY);
        item(kHome)->setEnabled(true);
    }

    // The flags live in globals, so a sound switched off on one screen starts muted, with its off
    // picture, on the next.
    if (!globals.isPlayBackground) {
        engine::audio().setMusicVolume(0);
        setPicture(item(kMusic), kMusicOff);
    }
    if (!globals.isPlayVocal) {
        engine::audio().setEffectsVolume(0);
        setPicture(item(kVoice), kVoiceOff);
    }

    loading_ = addChild(engine::Sprite::create(kLoadingPicture), kLoadingZ);
    loading_->setPosition(engine::kWindowCentre);
    loading_->setScale(POSX, POSY);
    loading_->setVisible(false);
    if (globals.isIphone5) {
        loading_->setScaleX(kLoadingWide);
    } else if (globals.isIphone) {
        loading_->setScaleX(kLoadingNarrow);
    }
}

bool SettingPanel::isIdle() const {
    return menu_->isEnabled();
}

void SettingPanel::TapSound() {
    playSound(kTapSound);
}

void SettingPanel::ButtonAction(MenuItem& sender) {
    engine::logDebug("Tag {}", sender.getTag());
    // While isLevelup is set no button acts, so home and next cannot leave the screen then.
    if (globals.isLevelup) return;
    switch (kGearTag - sender.getTag()) {
        case kGear: return toggleGear(sender);
        case kHome: return goHome();
        case kMusic: press(sender); return toggleMusic();
        case kVoice: press(sender); return toggleVoice();
        case kShare: return share();
        default:
            if (sender.getTag() == kNextTag) goNext(sender);
    }
}

void SettingPanel::press(MenuItem& item, engine::ActionPtr then) {
    const auto pressed = static_cast<float>(kPressScale * UniformScale);
    std::vector<engine::ActionPtr> steps = engine::actionList(engine::scaleTo(kPressSeconds, pressed),
                                                              engine::scaleTo(kReleaseSeconds, UniformScale));
    if (then) steps.push_back(std::move(then));
    item.runAction(engine::sequence(std::move(steps)));
}

void SettingPanel::toggleGear(MenuItem& gear) {
    gear.runAction(engine::sequence(engine::scaleTo(kGearSeconds, static_cast<float>(kPressScale * POSX),
                                                    static_cast<float>(kPressScale * POSY)),
                                    engine::scaleTo(kGearSeconds, POSX, POSY)));
    TapSound();
    open_ = !open_;
    float y = gear.getPosition().y;
    for (Item index : kSwitches) {
        MenuItem* button = item(index);
        button->setEnabled(false);
        // This also drops a pending EnabledPanel call, so a fold that starts during the unfolding
        // leaves the switches disabled.
        button->stopAllActions();
        if (open_) {
            // Each switch goes one gear height lower: with the gear at y 700, a height of 80 and
            // POSY 1, they land at 620, 540 and 460.
            y -= gear.getContentSize().height * POSY;
            button->runAction(engine::sequence(
                engine::easeBackOut(engine::moveTo(kUnfoldSeconds, {button->getPosition().x, y})),
                engine::call([this] { EnabledPanel(); })));
        } else {
            button->runAction(engine::easeBackIn(engine::moveTo(kUnfoldSeconds, gear.getPosition())));
        }
    }
}

void SettingPanel::EnabledPanel() {
    for (int index = kHome; index <= kShare; ++index) item(index)->setEnabled(true);
}

void SettingPanel::goHome() {
    press(*item(kHome));
    // Blocks further taps and makes isIdle false, so the level's Back key cannot start a second
    // departure during the delay.
    menu_->setEnabled(false);
    target_ = Target::kTown;
    TapSound();
    // From now on only the panel's own steps run, so the scene cannot move on before the town comes.
    if (engine::Node* host = getParent()) host->retire(this);
    // The delay equals the length of the press, 0.2 s + 0.1 s, so the button has time to spring
    // back first.
    scheduleOnce(&SettingPanel::Navigation, kNavigationDelay);
}

void SettingPanel::goNext(MenuItem& next) {
    // Counted up before Navigation reads it: from phase 3 the button leads to levelScene(4).
    // Disabling the menu below keeps a second tap from skipping a phase.
    ++globals.RunningPhase;
    target_ = Target::kLevel;
    press(next, engine::call([this] { Navigation(); }));
    TapSound();
    menu_->setEnabled(false);
    if (engine::Node* host = getParent()) host->retire(this);
}

void SettingPanel::toggleMusic() {
    TapSound();
    globals.isPlayBackground = !globals.isPlayBackground;
    // Music is muted by its volume and not stopped, so switching it on again does not restart the
    // track.
    engine::audio().setMusicVolume(globals.isPlayBackground ? 1 : 0);
    setPicture(item(kMusic), globals.isPlayBackground ? kMusicOn : kMusicOff);
}

void SettingPanel::toggleVoice() {
    TapSound();
    globals.isPlayVocal = !globals.isPlayVocal;
    engine::audio().setEffectsVolume(globals.isPlayVocal ? 1 : 0);
    setPicture(item(kVoice), globals.isPlayVocal ? kVoiceOn : kVoiceOff);
}

void SettingPanel::showSharedNodes(bool shown) {
    menu_->setVisible(shown);
    if (!globals.isMainScreen) return;
    for (engine::Node* node : hiddenWhileSharing_) node->setVisible(shown);
}

// Paints the panel's parent with what it holds, so share hides the menu first. False means that
// there is no parent or that the file could not be saved.
bool SettingPanel::saveScreenshot() {
    engine::Node* host = getParent();
    if (!host) return false;
    const engine::Ref canvas(engine::RenderTexture::create());
    engine::Scene* running = engine::director().getRunningScene();
    // The picture shows the whole screen, without the banner's squeeze.
    if (running) running->setScaleY(1);
    canvas->clear();
    canvas->paint(*host);
    if (running) running->setScaleY(demoClass::GetAdScaleRatio());
    return canvas->saveToFile(engine::files().writablePath(demoClass::kSharedPicture),
                              engine::PngFormat::kRgb);
}

void SettingPanel::share() {
    press(*item(kShare));
    showSharedNodes(false);
    TapSound();
    const bool saved = saveScreenshot();
    showSharedNodes(true);
    // The menu rests for 2 s whether or not the picture was saved, so a second tap cannot start
    // another share at once.
    menu_->setEnabled(false);
    scheduleOnce(&SettingPanel::EnableShareButton, kShareRest);
    // An older picture may still lie there; only a fresh one is offered.
    if (saved) {
        demoClass::Open_Share_Sheet();
    } else {
        engine::logWarning("The screenshot could not be saved, so nothing is shared");
    }
}

void SettingPanel::EnableShareButton() {
    menu_->setEnabled(true);
}

void SettingPanel::autoOpenSettingPanel() {
    // The next button has scale 0 until now, so this pulse is also what makes it appear, after a
    // delay of 0.5 s.
    pulse(kNext);
    item(kNext)->setEnabled(true);
}

// Does not end by itself: after the delay the scale swings between 0.95 and 1 times UniformScale,
// 0.5 s a round.
void SettingPanel::pulse(int index) {
    const auto grown = static_cast<float>(kPulseScale * UniformScale);
    item(index)->runAction(engine::sequence(
        engine::delay(kPulseDelay), engine::forever(engine::scaleTo(kPulseGrowSeconds, grown),
                                                    engine::scaleTo(kPulseShrinkSeconds, UniformScale))));
}

void SettingPanel::Navigation() {
    loading_->setVisible(true);
    engine::Node* host = getParent();
    if (host) {
        // Unlike the earlier retire(this), this call spares nothing, so the panel's own timers
        // stop as well.
        host->retire();
        host->stopAllActions();
    }
    stopAllActions();
    engine::audio().stopAllEffects();
    engine::textures().removeUnused();
    engine::textures().removeAll();
    // Built only after the cache is emptied; if it were made earlier, removeAll would drop its
    // pictures from the cache again.
    engine::Scene* next = target_ == Target::kTown ? townScene() : levelScene(globals.RunningPhase);
    leaveScene(*this, next);
}

}  // namespace game
