// The cooking level's title card: Mirna dances in the middle, eight kitchen things slide in from both sides
// and rock, the title pulses, she introduces the level, and after 6.5 s the slicing board follows. Nothing
// here answers a touch or the Back key.
#pragma once

#include <array>

#include "Classes/kit/SceneFrame.h"

namespace game {

class CookingStartngSreen : public SceneFrame<CookingStartngSreen> {
public:
    static constexpr SceneValues kValues{.name = "CookingStartngSreen",
                                         .tapSound = "otherbutton.mp3",
                                         .startVocal = "HI I AM MIRNA COOKING IS MY HOBBY LET'S COK .mp3",
                                         .startVocalDelay = 1.0f,
                                         .back = BackKey::kIgnored,
                                         .inputLock = InputLock::untilShown()};

    static constexpr int kDecorations = 8;
    static constexpr float kSceneSeconds = 6.5f;

    void Create_PlayArea();
    void view_complete();

private:
    void build() override;

    engine::SkeletonNode* character_ = nullptr;
    std::array<engine::Sprite*, kDecorations> decorations_{};
    engine::Sprite* title_ = nullptr;
    engine::Sprite* background_ = nullptr;
};

}  // namespace game
