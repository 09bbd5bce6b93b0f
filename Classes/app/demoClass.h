// What scenes ask of the host: promotion, advertisements, sharing, multi-touch, and the banner's view scale.
#pragma once

#include <string>

namespace game {

class demoClass {
public:
    demoClass() = delete;

    static void My_LanguageCodeIs(int languageId);
    static void RUVOPromotion_ShowMoreButton();
    static void RUVOPromotion_HideMoreButton();
    static void RUVOPromotion_ShowHomeScreenPopup(bool onTitleScreen);
    static void getInstance();
    static void ShowFullScreenAd();
    static void setMultiTouchOn(bool on);

    // The screenshot that Open_Share_Sheet() offers, in the writable folder.
    static constexpr const char* kSharedPicture = "Image_Save.png";
    static void Open_Share_Sheet();
    // Exports a picture of the writable folder.
    static void saveToGallry(const std::string& file);

    // The vertical scale of every scene, below 1 while a banner takes part of the window.
    static float GetAdScaleRatio();
    static constexpr float kSqueezeSeconds = 0.5f;
    // Squeezes the running scene to `globals.ScalePixels` percent of its height.
    static void ScaleMyView_Global();
};

}  // namespace game
