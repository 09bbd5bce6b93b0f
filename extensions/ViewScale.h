// Carries the banner's vertical squeeze over to every new scene, whichever way the director changes scenes.
#pragma once

namespace game {

// The scale that every replacing scene takes, and the flags that let pushed and popped scenes take part.
inline constexpr const char* kSceneScaleKey = "Scale_Ratio";
inline constexpr const char* kPushedScaleKey = "AdScaleRatio";
inline constexpr const char* kBannerAtBottomKey = "Ad_Gravity_Bottom";
inline constexpr const char* kPushesScaleKey = "AdView";
inline constexpr const char* kPoppedScaleKey = "isAdLoaded";

// The point of a scene that stays put while the banner squeezes it: the middle of the edge away from the
// banner.
struct Anchor {
    float x = 0.5f;
    float y = 1;
};
Anchor bannerAnchor();

// Hands the director the hook. Start-up calls it once, before the first scene.
void installViewScale();

}  // namespace game
