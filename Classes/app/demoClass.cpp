#include "Classes/app/demoClass.h"

#include "Classes/app/Host.h"
#include "engine/storage/Store.h"

namespace game {

using enum HostCall::Receiver;

void demoClass::My_LanguageCodeIs(int languageId) {
    host().call({AppActivity, "call_multilang", {std::to_string(languageId)}});
}

void demoClass::RUVOPromotion_ShowMoreButton() {
    host().call({AppActivity, "showMore"});
}

void demoClass::RUVOPromotion_HideMoreButton() {
    host().call({AppActivity, "hideMore"});
}

void demoClass::RUVOPromotion_ShowHomeScreenPopup(bool onTitleScreen) {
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
    return engine::store().getFloat("Scale_Ratio");
}

}  // namespace game
