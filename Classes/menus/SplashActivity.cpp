#include "Classes/menus/SplashActivity.h"

#include "Classes/app/demoClass.h"
#include "Classes/kit/Layout.h"
#include "Classes/menus/MainScreen.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace game {

void SplashActivity::build() {
    demoClass::RUVOPromotion_HideMoreButton();
    // Stretched each way on its own, so that it fills a window of any shape.
    auto* picture = addChild(engine::Sprite::create(kPicture));
    picture->setPosition(engine::kWindowCentre);
    scaleForWindow(*picture);
    scheduleOnce(&SplashActivity::Navigate, kShowSeconds);
}

void SplashActivity::Navigate() {
    engine::director().replaceScene(MainScreen::createScene());
}

}  // namespace game
