/*
 * Runs the life of a layer from its row of values: `init` builds it and arms its timers,
 * `onSceneStarted` settles the input lock once the scene is on stage, and the touch methods pass
 * events on to the subclass. Each touch's point is kept in `Touch_Location`, in the layer's space.
 * While `globals.isLevelup` is set, the scene's guard decides which events are stopped; ends
 * stopped this way wait in `heldEnds_` and are replayed later. Input locks act on the director's
 * dispatcher, not on this layer alone.
 */
#include "Classes/kit/SceneFrame.h"

#include <string>

#include "Classes/app/Globals.h"
#include "Classes/app/GoogleAnalytics.h"
#include "Classes/app/demoClass.h"
#include "Classes/kit/KxActions.h"
#include "Classes/kit/Layout.h"
#include "Classes/kit/ParticleSetup.h"
#include "Classes/kit/Progress_Bar.h"
#include "Classes/kit/Routes.h"
#include "Classes/kit/SettingPanel.h"
#include "Classes/kit/Sound.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "extensions/TransitionRoundFade.h"

namespace game {
namespace {

constexpr float kKeyBackDelay = 1.0f;
constexpr float kLeaveSeconds = 1.0f;
constexpr float kToolHomeSeconds = 0.45f;
constexpr float kToolRestSeconds = 0.5f;
// One re-enable a layer: Touch_Method replaces it, SettouchEnableWithDuration keeps it.
const engine::TimerKey kReEnable("Touch_Enable");

engine::Node& rootOf(engine::Node& node) {
    engine::Node* root = &node;
    while (root->getParent()) root = root->getParent();
    return *root;
}

}  // namespace

bool FrameLayer::init() {
    if (values_.emptiesTextureCache) engine::textures().removeAll();
    if (values_.reportsScreen) GoogleAnalytics::sendScreen(std::string("Quillora : ") + values_.name);
    if (values_.hidesPromotion) {
        demoClass::RUVOPromotion_ShowHomeScreenPopup(false);
        demoClass::RUVOPromotion_HideMoreButton();
    }

    build();

    // A negative delay means no sound at all; 0 still plays it, through the timer.
    if (values_.startVocalDelay >= 0) scheduleOnce(&FrameLayer::Start_Vocal, values_.startVocalDelay);
    if (values_.entrySoundDelay >= 0) scheduleOnce(&FrameLayer::Entry_Sound, values_.entrySoundDelay);
    switch (values_.inputLock.kind) {
        case InputLock::Kind::kNone: break;
        case InputLock::Kind::kUntilShown: Touch_Disable(); break;
        // The seconds count from here, not from the moment the scene is on stage.
        case InputLock::Kind::kForSeconds: Touch_Method(values_.inputLock.seconds); break;
    }

    if (globals.isIphone5 && values_.wideLayerScale > 0) {
        setScaleX(values_.wideLayerScale);
        // This has to follow `build`: only backgrounds listed by now get the scale that makes up
        // for the layer's squeeze.
        for (engine::Node* background : backgrounds_) background->setScaleX(values_.wideBackgroundScale);
    }
    if (values_.back != BackKey::kNone) scheduleOnce(&FrameLayer::EnabledKeyBack, kKeyBackDelay);
    if (values_.touches) setTouchEnabled(true);
    if (values_.updatesEachFrame) scheduleUpdate();
    return true;
}

void FrameLayer::onSceneStarted() {
    if (std::exchange(started_, true)) {
        // Back from under a pushed scene: a lock that is still running holds.
        if (isScheduled(kReEnable)) Touch_Disable();
        hearHeldEnds();
        return;
    }
    switch (values_.inputLock.kind) {
        case InputLock::Kind::kNone: break;
        case InputLock::Kind::kUntilShown: Touch_Enable(); break;
        // The transition has just switched input on; the scene's own time is not up yet.
        case InputLock::Kind::kForSeconds:
            if (isScheduled(kReEnable)) Touch_Disable();
            break;
    }
}

void FrameLayer::EnabledKeyBack() {
    setKeysEnabled(true);
}

void FrameLayer::Touch_Enable() {
    engine::director().dispatcher().setEnabled(true);
}

void FrameLayer::Touch_Disable() {
    engine::director().dispatcher().setEnabled(false);
}

void FrameLayer::Touch_Method(float seconds) {
    Touch_Disable();
    // Without this the pending timer would keep its time: with 3 s left, a call for 0.5 s would
    // still wait the 3 s.
    unschedule(kReEnable);
    scheduleOnce(kReEnable, seconds, &FrameLayer::Touch_Enable);
}

void FrameLayer::SettouchEnableWithDuration(float seconds) {
    Touch_Disable();
    scheduleOnce(kReEnable, seconds, &FrameLayer::Touch_Enable);
}

void FrameLayer::lockInputForGood() {
    Touch_Disable();
    // A re-enable still pending would switch the input back on.
    unschedule(kReEnable);
    if (auto* scene = dynamic_cast<engine::Scene*>(&rootOf(*this))) scene->holdInput();
}

void FrameLayer::Touch_End_MovingSprite(engine::Node* sprite, engine::Vec2 home, int restingZ) {
    // The lock of 0.5 s outlasts the flight home of 0.45 s, so the sprite cannot be grabbed again
    // on its way.
    Touch_Method(kToolRestSeconds);
    sprite->runAction(engine::sequence(engine::easeBackOut(engine::moveTo(kToolHomeSeconds, home)),
                                       KxZorderLocal::create(static_cast<unsigned>(restingZ))));
}

void FrameLayer::Tap_Sound() {
    if (values_.tapHidesPanel && panel_) panel_->setVisible(false);
    playSound(values_.tapSound);
}

void FrameLayer::Entry_Sound() {
    playSound(values_.entrySound);
}

void FrameLayer::Start_Vocal() {
    playSound(values_.startVocal);
}

void FrameLayer::onKeyReleased(engine::Key key) {
    if (values_.back != BackKey::kTown || key != engine::Key::kBack) return;
    // While the panel is busy the key does nothing, and the press is not remembered.
    if (panel_ && !panel_->isIdle()) return;
    stopAllActions();
    if (panel_) panel_->menu()->setEnabled(false);
    leavingByBack();
    leaveScene(*this, townScene());
}

SettingPanel* FrameLayer::addSettingPanel(int z) {
    panel_ = addChild(SettingPanel::create(), z);
    return panel_;
}

Progress_Bar* FrameLayer::addProgressBar(int z) {
    bar_ = addChild(Progress_Bar::create(), z);
    return bar_;
}

ParticleSetup* FrameLayer::addParticleLayer(int z) {
    particles_ = addChild(ParticleSetup::create(), z);
    return particles_;
}

bool FrameLayer::guards(LevelupGuard from) const {
    // Relies on the order of the LevelupGuard values: a scene set to kAll passes this test in all
    // three touch methods, one set to kBegan only in touchBegan.
    return globals.isLevelup && values_.levelupGuard >= from;
}

bool FrameLayer::touchBegan(const engine::Touch& touch) {
    // Must come before `Touch_Location` is set, as replaying an end overwrites it. It also lets a
    // held tool go before the new touch looks for one.
    hearHeldEnds();
    Touch_Location = toLocal(touch.location);
    if (guards(LevelupGuard::kBegan)) return true;
    onTouchesBegan(touch);
    return true;
}

void FrameLayer::touchMoved(const engine::Touch& touch) {
    Touch_Location = toLocal(touch.location);
    if (guards(LevelupGuard::kAll)) return;
    onTouchesMoved(touch);
}

void FrameLayer::touchEnded(const engine::Touch& touch) {
    Touch_Location = toLocal(touch.location);
    engine::logDebug("Vec2(POSX*{:.0f},POSY*{:.0f})", Touch_Location.x, Touch_Location.y);
    // Ahead of the guard, so the panel comes back even when the end itself is held back.
    if (values_.tapHidesPanel && panel_) panel_->setVisible(true);
    if (guards(LevelupGuard::kBeganAndEnded)) {
        // A finger that lifts as a full bar hands over still lets go of its tool, once the level goes on.
        heldEnds_.push_back(touch);
        heldEnds_.back().cancelled = true;
        return;
    }
    onTouchesEnded(touch);
}

void FrameLayer::hearHeldEnds() {
    if (globals.isLevelup) return;
    // The list is emptied before the loop, so a handler that sets off another replay does not hear
    // the same end twice.
    for (const engine::Touch& touch : std::exchange(heldEnds_, {})) {
        Touch_Location = toLocal(touch.location);
        onTouchesEnded(touch);
    }
}

void replaceSceneFrom(engine::Node& from, engine::Scene* next, const engine::Node* spared) {
    // The old tree is retired before the director gets the next scene. Unlike leaveScene, this
    // stops no sounds and adds no transition.
    rootOf(from).retire(spared);
    engine::director().replaceScene(next);
}

void leaveScene(engine::Node& from, engine::Scene* next, const engine::Node* spared) {
    engine::audio().stopAllEffects();
    rootOf(from).retire(spared);
    // A reward board that leaves for the town takes the level it covered along.
    engine::director().replaceAllScenes(TransitionRoundFade::create(kLeaveSeconds, next));
}

}  // namespace game
