// The first screen of every run: one picture over the whole window for a moment, then the title screen.
#pragma once

#include "Classes/kit/SceneFrame.h"

namespace game {

class SplashActivity : public SceneFrame<SplashActivity> {
public:
    static constexpr SceneValues kValues{.name = "SplashActivity",
                                         .back = BackKey::kNone,
                                         .reportsScreen = false,
                                         .hidesPromotion = false,
                                         .touches = false};
    static constexpr const char* kPicture = "Splash.png";
    static constexpr float kShowSeconds = 0.2f;

    void Navigate();

private:
    void build() override;
};

}  // namespace game
