// The pop-up in which the player picks one of eleven languages by its flag-like picture. A choice is kept
// for later launches and the title screen is built anew in it; the close button leaves all as it was.
#pragma once

#include <array>

#include "Classes/kit/SceneFrame.h"

namespace engine {
class MenuItem;
}

namespace game {

class LanguageSelection : public SceneFrame<LanguageSelection> {
public:
    static constexpr SceneValues kValues{
        .name = "LanguageSelection", .back = BackKey::kNone, .reportsScreen = false, .hidesPromotion = false};

    static constexpr int kBackgroundTag = 1000;
    static constexpr int kCloseTag = 1001;
    static constexpr int kLanguages = 11;
    // The language that each button chooses, by the button's index: a column of the translation table.
    static constexpr std::array<int, kLanguages> kLanguageIds{54, 19, 10, 15, 41, 29, 26, 34, 2, 21, 13};

    // The callback of every item, which acts by the item's tag.
    void Button_TouchMethod(engine::MenuItem& pressed);
    // Leaves for a new title screen in the chosen language.
    void navigate();
    // From a choice on, the pop-up leaves by itself for the title screen in that language, so a host's Back
    // must not take it away first and leave the old language on the screen.
    bool hasChosen() const;

private:
    void build() override;
    void close();
    void choose(int index);
    void onTouchesEnded(const engine::Touch& touch) override;

    engine::MenuItem* background_ = nullptr;
    engine::MenuItem* close_ = nullptr;
    std::array<engine::MenuItem*, kLanguages> languages_{};
};

}  // namespace game
