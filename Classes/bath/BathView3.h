// The bath level's finale: Tavinka, washed, dried, combed and in her jewellery, stands happy before turning
// rays and thanks the child. A burst rains down, and after 8 s the settings panel's next button pulses to
// lead on to the following level. The finale takes no input of its own and adds nothing to the bar.
#pragma once

#include "Classes/bath/BathShared.h"
#include "Classes/kit/SceneFrame.h"

namespace game {

class BathView3 : public SceneFrame<BathView3> {
public:
    static constexpr SceneValues kValues =
        bath::sceneValues({.name = "BathView3",
                           .startVocal = "WOW I LOOK GORGEOUS THANK YOU FOR YOUR HELP .mp3",
                           .startVocalDelay = 1.0f});

    void Create_PlayArea();
    void view_complete();
    // The thank-you line, and a cheer with it.
    void Start_Vocal() override;

private:
    void build() override;

    engine::SkeletonNode* girl_ = nullptr;
    engine::Sprite* rays_ = nullptr;
    engine::Sprite* background_ = nullptr;
};

}  // namespace game
