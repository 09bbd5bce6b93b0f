/*
 * Lays out the reward board, lets earned photos be dragged, and saves a photo's place when it is
 * let go. The store holds which photos are earned and where they lie, so build writes the first
 * places before addPhotos reads them. A drag lives in dragged_: the start of a touch sets it,
 * moves follow it, and the end saves the place and clears it. globals.isLevelup chooses both the
 * layout and the way out: the next button and closeRewardBoard over a level, the home button and
 * townScene otherwise.
 */
#include "Classes/menus/Mail_Box.h"

#include <fmt/core.h>

#include "Classes/app/Globals.h"
#include "Classes/kit/Progress_Bar.h"
#include "Classes/kit/Routes.h"
#include "Classes/kit/SceneHelpers.h"
#include "Classes/kit/SettingPanel.h"
#include "Classes/menus/MenuButtons.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Store.h"

namespace game {
namespace {

using engine::store;
using engine::Vec2;

constexpr Vec2 kNewspaper{424, 370};
// Pushed over a level, the board leaves room for the progress bar along the bottom.
constexpr Vec2 kNewspaperRaised{424, 452};
constexpr float kNewspaperRaisedHeight = 0.84f;

// The photos first stand in a column down the right of the board.
constexpr float kFirstX = 920;
constexpr std::array<float, Mail_Box::kPhotos> kFirstY{615, 580, 535, 495, 460, 400};
constexpr int kEarnedZ = 2;
constexpr int kGreyZ = 1;
// Higher than the orders of earned and grey photos, so the held one passes over the rest.
constexpr int kHeldZ = 10;
constexpr float kWelcomePulseDelay = 0.4f;
constexpr float kWelcomePulseHalf = 0.2f;
constexpr float kPickUpPulseHalf = 0.1f;
constexpr float kPulseScale = 0.9f;
constexpr float kPulseEaseRate = 0.5f;

// I5_Width is added to this x and taken from that of the home button, which moves the two outwards
// by the same amount.
constexpr Vec2 kNextPlace{971, 710};
constexpr int kPanelZ = 100;
constexpr Vec2 kHomePlace{44, 722};
// Raw units: out of sight.
constexpr Vec2 kParked{100000, 100000};
// The opacity of the next button doubles as its once-only mark: 254 looks the same as 255 but
// fails the test in onTouchesBegan.
constexpr int kActive = 255;
constexpr int kUsed = 254;
constexpr float kNextPressHalf = 0.1f;

constexpr float kBackGuard = 3;

std::string xKey(int number) {
    return fmt::format("Reward_Photo{}_POSX", number);
}
std::string yKey(int number) {
    return fmt::format("Reward_Photo{}_POSY", number);
}
bool earned(int number) {
    return store().getBool(fmt::format("Reward_Photo_{}", number));
}

// Dips to 0.9 and comes back; the welcome of a newly shown photo eases both ways.
engine::ActionPtr pulse(float half, bool eased) {
    // Both scales are absolute, so the sprite ends at its normal size whatever size it had when
    // the pulse began.
    auto dip = engine::scaleTo(half, kPulseScale * POSX, kPulseScale * POSY);
    auto back = engine::scaleTo(half, POSX, POSY);
    if (!eased) return engine::sequence(std::move(dip), std::move(back));
    return engine::sequence(engine::easeOut(std::move(dip), kPulseEaseRate),
                            engine::easeOut(std::move(back), kPulseEaseRate));
}

}  // namespace

void Mail_Box::build() {
    background_ = createBackground(this, "MailBox_bg.png");
    stretchOnWideScreen(background_);
    auto* newspaper = createSprite(this, "MailBox_news-paper.png", at(kNewspaper));
    if (globals.isLevelup) {
        newspaper->setPosition(at(kNewspaperRaised));
        newspaper->setScaleY(kNewspaperRaisedHeight * POSY);
    }
    writeFirstPlaces();
    addPhotos();

    next_ = createSprite(this, "Setting_6.png",
                         {kNextPlace.x * POSX + static_cast<float>(globals.I5_Width), kNextPlace.y * POSY});
    addSettingPanel(kPanelZ);
    placePanelAndNext();

    // The background is a child of the squeezed layer, so the two scales multiply: 0.9 times 1.15
    // is 1.035, and the background does not shrink with the rest.
    if (!globals.isIphone5 && globals.isIphone) {
        setScaleX(kNarrowSqueeze.layer);
        background_->setScaleX(kNarrowSqueeze.background);
    }
    Touch_Enable();
}

// Does its work once per store. All six places are written, even for photos not yet earned, so
// that one earned later has a place to read. The flag goes in last: if the app stops half-way, the
// next visit writes them all again.
void Mail_Box::writeFirstPlaces() {
    if (store().getBool("First_time_Photo")) return;
    for (int number = 1; number <= kPhotos; ++number) {
        store().setFloat(xKey(number), kFirstX);
        store().flush();
    }
    for (int number = 1; number <= kPhotos; ++number) {
        store().setFloat(yKey(number), kFirstY[static_cast<std::size_t>(number - 1)]);
        store().flush();
    }
    store().setBool("First_time_Photo", true);
    store().flush();
}

void Mail_Box::addPhotos() {
    for (int number = 1; number <= kPhotos; ++number) {
        Vec2 place = at(kFirstX, kFirstY[static_cast<std::size_t>(number - 1)]);
        const bool shown = earned(number);
        if (shown) {
            place = at(store().getFloat(xKey(number)), store().getFloat(yKey(number)));
            engine::logDebug("Vec2(POSX*{:.0f},POSY*{:.0f})....{}", place.x, place.y, number);
        }
        // Photo 3 is Mailbox_photo3.png when earned and Mailbox_Grayphoto3.png when not. Earned
        // photos also lie above the grey ones.
        auto* sprite = createSprite(this, fmt::format("Mailbox_{}photo{}.png", shown ? "" : "Gray", number),
                                    place, shown ? kEarnedZ : kGreyZ);
        if (shown) {
            // The welcome is over 0.8 s after it starts: 0.4 s of waiting and two halves of 0.2 s.
            sprite->runAction(
                engine::sequence(engine::delay(kWelcomePulseDelay), pulse(kWelcomePulseHalf, true)));
        }
        photos_[static_cast<std::size_t>(number - 1)] = sprite;
    }
}

void Mail_Box::placePanelAndNext() {
    settingPanel()
        ->item(SettingPanel::kHome)
        ->setPosition({kHomePlace.x * POSX - static_cast<float>(globals.I5_Width), kHomePlace.y * POSY});
    // A pushed board shows only the way back to its level; one opened from the town only the way home.
    if (globals.isLevelup) {
        // Moved far away rather than hidden, because showButtons(true) makes both the panel and
        // the next button visible after every touch. Out there the button's box also lies beyond
        // the reach of a finger.
        settingPanel()->setPosition(kParked);
    } else {
        next_->setPosition(kParked);
    }
}

bool Mail_Box::onTouchesBegan(const engine::Touch&) {
    if (next_->getBoundingBox().contains(Touch_Location) && next_->getOpacity() == kActive) pressNext();
    // While one photo is held, a second finger cannot pick up another, so a single savedZ_ is
    // enough.
    if (dragged_ != 0) return true;
    // Where earned photos overlap, the one with the lowest number is taken. Grey photos are passed
    // over and do not shield an earned one beneath the finger.
    for (int number = 1; number <= kPhotos; ++number) {
        if (photo(number)->getBoundingBox().contains(Touch_Location) && earned(number)) {
            pickUp(number);
            break;
        }
    }
    return true;
}

void Mail_Box::pressNext() {
    // Marked before the animation starts, so a second tap during its 0.2 s cannot close the board
    // twice. Nothing sets the opacity back.
    next_->setOpacity(kUsed);
    TapSound();
    next_->runAction(engine::sequence(engine::scaleTo(kNextPressHalf, kPulseScale * POSX, kPulseScale * POSY),
                                      engine::scaleTo(kNextPressHalf, POSX, POSY),
                                      engine::call([this] { Replace_Next(); })));
}

void Mail_Box::pickUp(int number) {
    showButtons(false);
    Tap_Sound();
    dragged_ = number;
    engine::Sprite* held = photo(number);
    savedZ_ = held->getLocalZOrder();
    held->setLocalZOrder(kHeldZ);
    held->runAction(pulse(kPickUpPulseHalf, false));
}

void Mail_Box::onTouchesMoved(const engine::Touch&) {
    if (dragged_ != 0) photo(dragged_)->setPosition(Touch_Location);
}

void Mail_Box::onTouchesEnded(const engine::Touch&) {
    if (dragged_ != 0) {
        photo(dragged_)->setLocalZOrder(savedZ_);
        store().setFloat(xKey(dragged_), Touch_Location.x);
        store().flush();
        store().setFloat(yKey(dragged_), Touch_Location.y);
        store().flush();
        engine::logDebug("Vec2(POSX*{:.0f},POSY*{:.0f})", Touch_Location.x, Touch_Location.y);
    }
    // Cleared after the save, since the store keys are made from this number.
    dragged_ = 0;
    showButtons(true);
}

void Mail_Box::showButtons(bool shown) {
    settingPanel()->setVisible(shown);
    next_->setVisible(shown);
}

void Mail_Box::Replace_Next() {
    closeRewardBoard();
}

void Mail_Box::onKeyReleased(engine::Key key) {
    if (background_->isRunningAction() || key != engine::Key::kBack) return;
    if (globals.isLevelup) {
        closeRewardBoard();
        return;
    }
    // Keeps Back from starting the change of scene again for 3 s. The branch above, for a pushed
    // board, returns without setting this timer.
    background_->runAction(engine::delay(kBackGuard));
    leaveScene(*this, townScene());
}

}  // namespace game
