// How the town answers the child: a drag scrolls the street between its two ends, a tap on a building opens
// its level, and the buttons and Back lead to the languages and the title screen.
#include <cmath>

#include "Classes/app/Globals.h"
#include "Classes/app/demoClass.h"
#include "Classes/kit/Layout.h"
#include "Classes/kit/ParticleSetup.h"
#include "Classes/kit/Routes.h"
#include "Classes/kit/SceneHelpers.h"
#include "Classes/menus/LanguageSelection.h"
#include "Classes/menus/LevelScreen.h"
#include "Classes/menus/MainScreen.h"
#include "Classes/menus/MenuButtons.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "extensions/TransitionRoundFade.h"

namespace game {
namespace {

using engine::Rect;
using engine::Vec2;

constexpr float kBurstDelay = 0.1f;
constexpr float kLevelDelay = 1;
constexpr float kToLevelSeconds = 0.6f;
constexpr float kToTitleSeconds = 0.6f;
constexpr float kLanguageButtonRest = 1;
constexpr float kBackGuard = 3;

// The three houses at the bath end answer in fixed areas; the far buildings by the boxes of their pictures.
struct HouseArea {
    // openLevel stores this in globals.RunningPhase, and Navigation hands it on to levelScene.
    int runningPhase;
    Rect area;
    Vec2 burst;
};
// The areas do not overlap, so one tap matches at most one house: house 1 ends at x 438 and house
// 2 starts at 470, while house 3 ends at y 337, short of the other two, which start at 373 and
// 362. Keep them apart, because tapLevels does not stop at the first match.
constexpr std::array kHouseAreas{
    HouseArea{1, {171, 373, 267, 258}, {312, 485}},
    HouseArea{2, {470, 362, 284, 233}, {625, 472}},
    HouseArea{3, {200, 130, 506, 207}, {450, 209}},
};
constexpr Vec2 kRewardBoardBurst{1179, 130};
constexpr Vec2 kFireMonsterBurst{1835, 419};
constexpr Vec2 kTrashMonsterBurst{2677, 452};
// These carry on from the phases 1 to 3 in kHouseAreas, so that each building has a number of its
// own.
constexpr int kRewardBoard = 4;
constexpr int kFireMonster = 5;
constexpr int kTrashMonster = 6;

// The size is scaled as well as the corner: with POSX and POSY both 0.5, the area of house 1
// becomes {85.5, 186.5, 133.5, 129}.
Rect inWindowUnits(Rect area) {
    return {area.x * POSX, area.y * POSY, area.width * POSX, area.height * POSY};
}

}  // namespace

// No flag marks the entrance: the first ground's running action stands for it, so a new action on
// that node would also stop the street from answering touches.
bool LevelScreen::opening() const {
    return firstGround_->isRunningAction();
}

void LevelScreen::recordScroll(Vec2 position) {
    globals.poition_x = static_cast<int>((position.x + static_cast<float>(globals.I5_Width)) / POSX);
    globals.poition_y = static_cast<int>(position.y / POSY);
}

bool LevelScreen::onTouchesBegan(const engine::Touch&) {
    if (opening()) return true;
    beginPoint_ = Touch_Location;
    // Where along the street the finger took hold. onTouchesMoved subtracts it, so the street
    // follows the finger without jumping to it.
    grabOffset_ = static_cast<int>(Touch_Location.x - scroll_->getPosition().x);
    return true;
}

void LevelScreen::onTouchesMoved(const engine::Touch&) {
    if (opening()) return;
    distance_ = previousPoint_.x - beginPoint_.x;
    previousPoint_ = Touch_Location;
    if (std::abs(distance_) <= kScrollSlack) return;
    const float x = Touch_Location.x - static_cast<float>(grabOffset_);
    // This x is not yet clamped; onTouchesEnded records again from the position the street really
    // has.
    recordScroll({x, 0});
    // std::clamp needs leftLimit() to be no greater than rightLimit().
    scroll_->setPosition({std::clamp(x, leftLimit(), rightLimit()), 0});
}

void LevelScreen::onTouchesEnded(const engine::Touch& touch) {
    const Vec2 streetPoint = scroll_->toLocal(touch.location);
    if (opening()) return;
    previousPoint_ = Touch_Location;
    // The net sideways distance from the first touch; movement up or down does not count against a
    // tap.
    distance_ = Touch_Location.x - beginPoint_.x;
    recordScroll(scroll_->getPosition());
    // A child's finger drifts a little either way while it taps.
    const float slack = globals.isIphone5 ? kTapSlack : kNarrowTapSlack;
    if (touch.cancelled || std::abs(distance_) > slack) return;
    tapAt(Touch_Location, streetPoint);
}

// The buttons come first and return, so a building behind one does not answer too. Buildings are
// tested in the street's own coordinates, which stay the same however far it is scrolled.
void LevelScreen::tapAt(Vec2 townPoint, Vec2 streetPoint) {
    if (tappedAtRest(*languageButton_, townPoint)) {
        demoClass::RUVOPromotion_HideMoreButton();
        languageButton_->runAction(pressEffect(engine::delay(kLanguageButtonRest)));
        TapSound();
        addChild(LanguageSelection::create(), kLanguagePopupZ)->setTag(kLanguagePopupTag);
        return;
    }
    if (tappedAtRest(*homeButton_, townPoint)) {
        Tap_Sound();
        homeButton_->runAction(pressEffect(engine::call([this] { NavigateToMain(); })));
        lockInputForGood();
        return;
    }
    tapLevels(streetPoint);
    engine::logDebug("Vec2(POSX*{:.0f},POSY*{:.0f})", streetPoint.x, streetPoint.y);
}

void LevelScreen::tapLevels(Vec2 streetPoint) {
    for (const HouseArea& house : kHouseAreas) {
        if (inWindowUnits(house.area).contains(streetPoint)) openLevel(house.runningPhase, at(house.burst));
    }
    if (mailbox_->getBoundingBox().contains(streetPoint)) openLevel(kRewardBoard, at(kRewardBoardBurst));
    if (fireMonster_->getBoundingBox().contains(streetPoint)) openLevel(kFireMonster, at(kFireMonsterBurst));
    if (trashMonster_->getBoundingBox().contains(streetPoint)) {
        openLevel(kTrashMonster, at(kTrashMonsterBurst));
    }
}

void LevelScreen::openLevel(int runningPhase, Vec2 burst) {
    TapSound();
    demoClass::RUVOPromotion_HideMoreButton();
    // Locked for the whole second before Navigation, so that another tap cannot change
    // RunningPhase before it is read there.
    lockInputForGood();
    streetParticles_->ResetParticle(false, burst, kBurstDelay);
    globals.RunningPhase = runningPhase;
    scheduleOnce(&LevelScreen::Navigation, kLevelDelay);
}

void LevelScreen::Navigation() {
    loading_->setVisible(true);
    engine::director().replaceScene(
        TransitionRoundFade::create(kToLevelSeconds, levelScene(globals.RunningPhase)));
}

void LevelScreen::NavigateToMain() {
    loading_->setVisible(true);
    engine::director().replaceScene(TransitionRoundFade::create(kToTitleSeconds, MainScreen::createScene()));
}

void LevelScreen::onKeyReleased(engine::Key key) {
    if (firstSky_->isRunningAction() || key != engine::Key::kBack) return;
    if (auto* popup = dynamic_cast<LanguageSelection*>(getChildByTag(kLanguagePopupTag))) {
        if (popup->hasChosen()) return;
        popup->removeFromParent();
        demoClass::RUVOPromotion_ShowMoreButton();
        return;
    }
    // An empty action that serves as a timer: for 3 s the test at the top finds it running and
    // ignores further presses of Back.
    firstSky_->runAction(engine::delay(kBackGuard));
    leaveScene(*this, MainScreen::createScene());
}

}  // namespace game
