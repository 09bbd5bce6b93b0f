/*
 * Lays out the language pop-up and acts on its taps. All items share one callback, which tells
 * them apart by tag and either closes the pop-up or takes a language. Closing undoes what build()
 * did to the promotion and the global flag, then removes the node. Choosing stores the new id
 * first and leaves a moment later through navigate(), which replaces the whole scene. The delay
 * that runs on the background after a choice is the state that both choose() and hasChosen() read.
 */
#include "Classes/menus/LanguageSelection.h"

#include <fmt/core.h>

#include "Classes/app/Globals.h"
#include "Classes/app/demoClass.h"
#include "Classes/kit/Layout.h"
#include "Classes/kit/Sound.h"
#include "Classes/menus/MainScreen.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/storage/Store.h"
#include "extensions/TransitionRoundFade.h"

namespace game {
namespace {

using engine::MenuItem;
using engine::Vec2;

constexpr const char* kTapSound = "Other button.mp3";
constexpr float kBackgroundWidth = 1.2f;
constexpr float kBackgroundWideWidth = 1.3f;
constexpr float kBoxTurn = 90;
constexpr float kBoxWideHeight = 0.85f;
constexpr Vec2 kClosePlace{880, 691};
constexpr int kCloseZ = 10;
constexpr float kLanguageScale = 0.6f;
// Four flags in each of the first two rows, three in the last.
constexpr std::array<Vec2, LanguageSelection::kLanguages> kLanguagePlaces{{
    {269, 594},
    {440, 594},
    {605, 594},
    {765, 594},
    {269, 393},
    {440, 393},
    {605, 393},
    {765, 393},
    {269, 201},
    {440, 201},
    {605, 201},
}};
// A second choice while the first is on its way counts for nothing.
constexpr float kChoiceGuard = 5;
// Together with the one-second transition this is over long before the guard's 5 seconds, so the
// guard does not lapse while the pop-up is leaving.
constexpr float kNavigateDelay = 0.1f;
constexpr float kToTitleSeconds = 1.0f;

}  // namespace

// The flag set here must be cleared on each way out, which close() and navigate() both do.
void LanguageSelection::build() {
    globals.isMultiLanguagePopupOpen = true;
    demoClass::RUVOPromotion_HideMoreButton();
    demoClass::RUVOPromotion_ShowHomeScreenPopup(false);
    engine::logDebug("winSize.height===={:f}", engine::kWindowSize.height);

    const auto callback = [this](MenuItem& pressed) { Button_TouchMethod(pressed); };
    // Gives each item a menu of its own, with the item at the menu's origin. That lets the z order
    // differ by item: the close button at 10 lies over the background at 0.
    const auto inMenu = [this](MenuItem* item, Vec2 place, int z) {
        auto* menu = addChild(engine::Menu::create(), z);
        menu->addChild(item);
        menu->setPosition(place);
        return item;
    };

    // Every tap that lands on the background stops here, so nothing underneath hears it.
    background_ = inMenu(MenuItem::create("Complete_PopupBg.png", callback), engine::kWindowCentre, 0);
    background_->setScale((globals.isIphone5 ? kBackgroundWideWidth : kBackgroundWidth) * POSX, POSY);
    background_->setTag(kBackgroundTag);
    // The box is a child of the background item, so it takes on that item's scale, and its place
    // is given in the item's own unscaled units.
    auto* box = background_->addChild(engine::Sprite::create("PopUp_Box.png"));
    box->setPosition(background_->getContentSize().centre());
    box->setRotation(kBoxTurn);
    if (globals.isIphone5) box->setScaleY(kBoxWideHeight);

    close_ = inMenu(MenuItem::create("PopUp_Close.png", callback), at(kClosePlace), kCloseZ);
    close_->setScale(UniformScale);
    close_->setTag(kCloseTag);

    for (int index = 0; index < kLanguages; ++index) {
        auto* item = MenuItem::create(fmt::format("Language_{}.png", index), callback);
        item->setScale(kLanguageScale * UniformScale);
        // The tag is also the picture's number and the index into kLanguageIds. Tags 0 to 10 stay
        // clear of 1000 and 1001.
        item->setTag(index);
        languages_[static_cast<std::size_t>(index)] =
            inMenu(item, at(kLanguagePlaces[static_cast<std::size_t>(index)]), 0);
    }
}

void LanguageSelection::Button_TouchMethod(MenuItem& pressed) {
    const int tag = pressed.getTag();
    if (tag == kCloseTag) return close();
    // The background's tag passes neither test, so its taps end here without effect.
    if (tag >= 0 && tag < kLanguages) choose(tag);
}

void LanguageSelection::close() {
    demoClass::RUVOPromotion_ShowMoreButton();
    globals.isMultiLanguagePopupOpen = false;
    playSound(kTapSound);
    // The pop-up of the home screen returns only if the title screen is the host; the town clears
    // isMainScreen when it is built.
    if (globals.isMainScreen) demoClass::RUVOPromotion_ShowHomeScreenPopup(true);
    // Stays last, as the pop-up may be destroyed by it.
    removeFromParent();
}

void LanguageSelection::choose(int index) {
    if (background_->isRunningAction()) return;
    background_->runAction(engine::delay(kChoiceGuard));
    // Closing now would drop the rebuilt title screen that the choice has asked for.
    close_->setEnabled(false);
    playSound(kTapSound);
    // Button 10, for instance, gives id 13, the one the town treats as English.
    globals.LanguageID = kLanguageIds[static_cast<std::size_t>(index)];
    engine::store().setBool("IsLocalAppLanguage", true);
    engine::store().flush();
    engine::store().setInt("MyMultiLanguageID", globals.LanguageID);
    engine::store().flush();
    demoClass::My_LanguageCodeIs(globals.LanguageID);
    scheduleOnce(&LanguageSelection::navigate, kNavigateDelay);
}

bool LanguageSelection::hasChosen() const {
    return background_->isRunningAction();
}

void LanguageSelection::navigate() {
    globals.isMultiLanguagePopupOpen = false;
    // The title scene is created only now, after LanguageID has changed, so that what it reads
    // while building is the new language.
    engine::director().replaceScene(TransitionRoundFade::create(kToTitleSeconds, MainScreen::createScene()));
}

void LanguageSelection::onTouchesEnded(const engine::Touch&) {
    engine::logDebug("POSX*{:0.2f},POSY*{:0.2f}", Touch_Location.x, Touch_Location.y);
}

}  // namespace game
