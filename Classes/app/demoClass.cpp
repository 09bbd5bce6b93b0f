/*
 * Passes the game's wishes to the host as named calls, and squeezes the running scene when the
 * banner's share changes. ScaleMyView_Global() turns `globals.ScalePixels` into a scale, so the
 * caller must set that first. The scale is stored as well, and GetAdScaleRatio() reads it back.
 */
#include "Classes/app/demoClass.h"

#include "Classes/app/Globals.h"
#include "Classes/app/Host.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/storage/Store.h"
#include "extensions/ViewScale.h"

namespace game {

using enum HostCall::Receiver;

namespace {
constexpr int kSqueezeTag = 0x5CA1E;
}

void demoClass::My_LanguageCodeIs(int languageId) {
    // The number travels as text: 10 is sent as "10".
    host().call({AppActivity, "call_multilang", {std::to_string(languageId)}});
}

void demoClass::RUVOPromotion_ShowMoreButton() {
    host().call({AppActivity, "showMore"});
}

void demoClass::RUVOPromotion_HideMoreButton() {
    host().call({AppActivity, "hideMore"});
}

void demoClass::RUVOPromotion_ShowHomeScreenPopup(bool onTitleScreen) {
    // The flag is carried by the method's name, not by an argument.
    host().call({AppActivity, onTitleScreen ? "mainScreenTrue" : "mainScreenFalse"});
}

void demoClass::getInstance() {
    host().call({AppActivity, "getInstance"});
}

void demoClass::setMultiTouchOn(bool on) {
    host().call({SurfaceView, on ? "multitouchon" : "multitouchoff"});
}

void demoClass::Open_Share_Sheet() {
    host().call({Bridge, "SaveImageAndroidJNI", {kSharedPicture}});
}

void demoClass::saveToGallry(const std::string& file) {
    host().call({Bridge, "SaveImageToGallery", {file}});
}

void demoClass::ShowFullScreenAd() {
    host().call({EngineActivity, "showInterstitialAd"});
}

float demoClass::GetAdScaleRatio() {
    // Before start-up has stored one, nothing squeezes the game.
    return engine::store().getFloat(kSceneScaleKey, 1);
}

void demoClass::ScaleMyView_Global() {
    engine::Scene* scene = engine::director().getRunningScene();
    // Before the first scene, the share is only kept; start-up then gives every scene the whole window.
    if (!scene) return;
    const Anchor anchor = bannerAnchor();
    scene->setAnchorPoint({anchor.x, anchor.y});
    // 80 percent gives 0.8.
    const float scale = globals.ScalePixels / 100;
    engine::logDebug("Scale : {:f}", scale);
    // A scene already at this height needs neither a new action nor a write to the store.
    if (scene->getScaleY() == scale) return;
    // A squeeze still under way gives way to the new one.
    scene->stopActionByTag(kSqueezeTag);
    // Each squeeze starts from the full height. From 0.9 to 0.8 the scene therefore jumps to 1 and
    // shrinks from there, and a return to 1 shows at once.
    scene->setScaleY(1);
    scene->runAction(engine::scaleTo(kSqueezeSeconds, 1, scale), kSqueezeTag);
    // The final scale is stored as the squeeze begins, so a reader does not have to wait for its
    // end.
    engine::store().setFloat(kSceneScaleKey, scale);
    engine::store().flush();
}

}  // namespace game
