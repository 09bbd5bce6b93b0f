// Where things stand in the tub scene, in design units, and the markers and amounts that its six steps count
// by. Shared by the scene's building and its steps.
#pragma once

#include <array>

#include "Classes/bath/BathShared.h"
#include "engine/core/Geometry.h"

namespace game::bath::tub {

using engine::Rect;
using engine::Vec2;

inline constexpr const char* kBackground = "Bathview1_bg.png";
inline constexpr const char* kTub = "bathview_tub.png";
inline constexpr const char* kWaterFrames = "bathview_tub_simplewater_{}.png";
inline constexpr int kWaterFrameCount = 12;
inline constexpr const char* kGirlJson = "bath_view.json";
inline constexpr const char* kGirlAtlas = "bath_view.atlas";
inline constexpr const char* kLeftEyePicture = "view1eyeball left.png";
inline constexpr const char* kRightEyePicture = "view1eyeball right.png";
inline constexpr const char* kBubblePicture = "Bathview1_Blastbubble_1.png";
inline constexpr const char* kPopFrames = "Bathview_BlastBubble_{}.png";
inline constexpr int kPopFrameCount = 8;
inline constexpr const char* kBottle = "Bathview_Bottle1.png";
inline constexpr const char* kOpenBottle = "Bathview_Bottle2.png";
inline constexpr const char* kDropPicture = "Bathview_Bottle_drops.png";
inline constexpr const char* kFoamPicture = "Bathview_Bottle_bubble.png";
inline constexpr const char* kShower = "Bathview_shower_tool.png";
inline constexpr const char* kShowerSpray = "waterfallparti.plist";
inline constexpr const char* kHairDropPicture = "Bathview_shower_toolshower_drops.png";
inline constexpr const char* kHairBone = "hair2";
inline constexpr const char* kShampooBottle = "bathview2_bottle_bubb2.png";
inline constexpr const char* kHand = "bathview_hand1.png";
inline constexpr const char* kFoamyHand = "bathview_hand2.png";
inline constexpr const char* kHandSpray = "Water_bubble_BathView.plist";
inline constexpr const char* kCream = "bathview_cream.png";
inline constexpr const char* kFoamSpotPicture = "bathview_bubble_onBody.png";
inline constexpr const char* kArrow = "p1_arrow1.png";

inline constexpr int kBarZ = 18;
inline constexpr int kParticleZ = 100;
inline constexpr int kPanelZ = 100;
inline constexpr int kArrowZ = 1;
inline constexpr int kGirlZ = 5;
inline constexpr int kToolZ = 6;
inline constexpr int kShampooZ = 7;
inline constexpr int kFoamZ = 7;
inline constexpr int kBottleZ = 8;
inline constexpr int kPouredDropZ = 19;
inline constexpr int kHeldZ = 20;
inline constexpr int kWetSpotZ = 20;
inline constexpr int kBubbleZ = 25;
inline constexpr int kDropProbeZ = 80;
// The bottle rests at z 1 once it is back home; the other tools at z 6.
inline constexpr int kBottleRestZ = 1;

inline constexpr Vec2 kParkedProbe = kParked;
inline constexpr Vec2 kTubPlace{512, 153};
inline constexpr Vec2 kWaterPlace{506, 251};
inline constexpr Vec2 kGirlPlace{457, 123};
inline constexpr Vec2 kBottleStart{512, -250};
inline constexpr Vec2 kBottleInPlace{512, 460};
inline constexpr Vec2 kShowerParked{512, 1025};
inline constexpr Vec2 kShowerDown{512, 725};
inline constexpr Vec2 kSprayInShower{75, -15};
inline constexpr Vec2 kHandPlace{496, 527};
inline constexpr Vec2 kSprayInHand{50, 40};
inline constexpr Vec2 kCreamInHand{60, 60};
inline constexpr Vec2 kArrowStart{362, 372};
inline constexpr Vec2 kArrowAtShower{942, 676};
inline constexpr float kArrowPulse = 0.7f;

inline constexpr std::array<Vec2, 9> kTubBubblePlaces{{{147, 259},
                                                       {190, 244},
                                                       {250, 238},
                                                       {294, 232},
                                                       {341, 226},
                                                       {413, 223},
                                                       {470, 219},
                                                       {509, 213},
                                                       {532, 214}}};
// Each hair drop rides the bone "hair2"; the wet spot of the same number is where the spray must reach.
inline constexpr std::array<Vec2, 7> kHairDropOffsets{
    {{50, 0}, {92, -50}, {92, -200}, {70, -270}, {0, -320}, {-70, -320}, {-140, -350}}};
inline constexpr std::array<Vec2, 7> kWetSpotPlaces{
    {{892, 567}, {936, 512}, {935, 365}, {909, 290}, {853, 242}, {772, 239}, {701, 211}}};
inline constexpr std::array<Vec2, 32> kFoamSpotPlaces{
    {{819, 581}, {867, 593}, {915, 585}, {894, 550}, {941, 543}, {935, 486}, {968, 475}, {948, 403},
     {945, 340}, {899, 316}, {896, 360}, {897, 277}, {929, 280}, {808, 253}, {753, 282}, {793, 299},
     {836, 311}, {856, 247}, {969, 298}, {906, 236}, {775, 230}, {706, 234}, {721, 258}, {654, 226},
     {609, 214}, {539, 187}, {585, 193}, {686, 202}, {753, 211}, {828, 216}, {767, 553}, {935, 448}}};

// The bubble bath pours while the finger is over the water.
inline constexpr Rect kPourArea{300, 203, 500, 125};
// Below this the shower only follows the finger sideways.
inline constexpr float kShowerLowest = 284;
inline constexpr float kSprayBelowFinger = 200;

// Opacity markers.
inline constexpr int kWetting = 254;       // spray probe: the shower wets the hair
inline constexpr int kRinsing = 253;       // spray probe: the shower rinses the foam
inline constexpr int kNotYetUsable = 254;  // shampoo bottle
inline constexpr int kHandUsable = 253;
inline constexpr int kBathPoured = 250;
inline constexpr int kSpotFull = 250;
inline constexpr int kCreamFull = 244;
inline constexpr int kCreamMost = 240;
inline constexpr int kCreamDropSound = 150;

// Progress of each step; the bubbles count one by one.
inline constexpr float kBubbleBathProgress = 5;
inline constexpr float kStepProgress = 4;

// Burst points.
inline constexpr Vec2 kBubbleBathBurst{341, 226};
inline constexpr Vec2 kHairBurst{856, 298};
inline constexpr Vec2 kFoamBurst{807, 273};

}  // namespace game::bath::tub
