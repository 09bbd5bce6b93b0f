/*
 * Sets up the title card and then leaves it to run on actions and one timer. build() places the
 * background and hands over to Create_PlayArea(), which creates the dancer, the decorations and
 * the title, starts their animations and schedules view_complete(). That call fades over to the
 * scene made by CookingView::createScene().
 */
#include "Classes/slicing/CookingStartngSreen.h"

#include <fmt/core.h>

#include "Classes/app/Globals.h"
#include "Classes/kit/Layout.h"
#include "Classes/kit/SceneHelpers.h"
#include "Classes/slicing/CookingView.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transition.h"
#include "engine/skeleton/SkeletonNode.h"

namespace game {
namespace {

using engine::Vec2;

constexpr const char* kBackground = "Bathview_startingscreen_ Bgipad.png";
constexpr const char* kTitle = "Bathview_startingscreen_ Txty.png";
// The braces take k + 1, so index 0 loads "Bathview_startingscreen_1.png" and index 7 loads
// "Bathview_startingscreen_8.png".
constexpr const char* kDecoration = "Bathview_startingscreen_{}.png";

constexpr Vec2 kCharacterPlace{540, -150};
constexpr float kCharacterScale = 0.67f;
// Undoes the window's stretch of the unsqueezed layer, so that she keeps her shape.
constexpr float kWideCharacterScaleX = 0.53f;
constexpr const char* kDance = "Main_Screen_Happy_Fire_EB";

// Where each decoration comes to rest; the first four slide in from the left, the rest from the right.
constexpr std::array<Vec2, CookingStartngSreen::kDecorations> kDecorationPlaces{
    {{158, 543}, {223, 520}, {131, 320}, {287, 339}, {906, 307}, {841, 391}, {844, 476}, {922, 593}}};
constexpr int kFromLeft = 4;
constexpr float kSlide = 700;
constexpr float kSlideDelay = 0.4f;
constexpr float kSlideSeconds = 2.5f;
constexpr float kRockDegrees = 15;
constexpr float kRockSeconds = 1;
// The wait is part of the repeated cycle, so the decorations drift out of step: the first rocks
// every 0.1 + 1 + 1 = 2.1 s, the eighth every 0.8 + 1 + 1 = 2.8 s.
constexpr float kRockStagger = 0.1f;

constexpr Vec2 kTitlePlace{500, 113};
constexpr int kTitleZ = 2;
constexpr float kPulseScale = 0.9f;
constexpr float kPulseSeconds = 0.7f;

constexpr float kFadeSeconds = 0.4f;

}  // namespace

void CookingStartngSreen::build() {
    background_ = createSprite(this, kBackground, engine::kWindowCentre, 0);
    Create_PlayArea();
    // Has to follow Create_PlayArea(), which creates character_ and sets both of its scales; only
    // the horizontal one is replaced here.
    if (globals.isIphone5) character_->setScaleX(kWideCharacterScaleX);
}

void CookingStartngSreen::Create_PlayArea() {
    character_ = engine::SkeletonNode::create("Final.json", "Final.atlas", 1);
    character_->setPosition(at(kCharacterPlace));
    character_->setScale(kCharacterScale * POSX, kCharacterScale * POSY);
    character_->setToSetupPose();
    addChild(character_, 0);
    character_->setAnimation(1, kDance, true);

    for (int k = 0; k < kDecorations; ++k) {
        const bool fromLeft = k < kFromLeft;
        const Vec2 end = at(kDecorationPlaces[static_cast<std::size_t>(k)]);
        engine::Sprite* decoration = createSprite(this, fmt::format(fmt::runtime(kDecoration), k + 1),
                                                  {end.x + (fromLeft ? -kSlide : kSlide), end.y}, 0);
        // The slide and the rocking run side by side as two actions, one changing the position and
        // the other the rotation. The slide is over after 0.4 + 2.5 = 2.9 s, well within the
        // scene's 6.5 s.
        decoration->runAction(
            engine::sequence(engine::delay(kSlideDelay),
                             engine::moveBy(kSlideSeconds, {(fromLeft ? kSlide : -kSlide) * POSX, 0})));
        decoration->runAction(engine::forever(engine::delay(kRockStagger * static_cast<float>(k + 1)),
                                              engine::rotateBy(kRockSeconds, -kRockDegrees),
                                              engine::rotateBy(kRockSeconds, kRockDegrees)));
        decorations_[static_cast<std::size_t>(k)] = decoration;
    }

    title_ = createSprite(this, kTitle, at(kTitlePlace), kTitleZ);
    // Both targets are absolute scales, so the title comes back to exactly UniformScale every 1.4
    // s and no error builds up.
    title_->runAction(engine::forever(engine::scaleTo(kPulseSeconds, kPulseScale * UniformScale),
                                      engine::scaleTo(kPulseSeconds, UniformScale)));

    scheduleOnce(&CookingStartngSreen::view_complete, kSceneSeconds);
}

void CookingStartngSreen::view_complete() {
    replaceSceneFrom(*this, engine::TransitionFade::create(kFadeSeconds, CookingView::createScene()));
}

}  // namespace game
