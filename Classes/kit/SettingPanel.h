// The corner buttons of the title screen, the reward board and the level scenes. On the title screen a gear
// unfolds switches for music and for voices and effects, and a share button; elsewhere a home button leads to
// the town, and a next button, hidden until a level's chain ends, opens the following level.
// The panel's menu is the screen's idle flag: the Back key acts only while it is enabled.
#pragma once

#include <array>
#include <vector>

#include "Classes/kit/SceneFrame.h"
#include "engine/core/Ref.h"

namespace engine {
class Menu;
class MenuItem;
}  // namespace engine

namespace game {

class SettingPanel : public SceneFrame<SettingPanel> {
public:
    static constexpr SceneValues kValues{
        .name = "SettingPanel", .back = BackKey::kNone, .reportsScreen = false, .hidesPromotion = false};

    // The items by index; the tags are 8989 - index, and 8984 for the next button.
    enum Item { kGear, kHome, kMusic, kVoice, kShare, kNext, kItemCount };
    static constexpr int kGearTag = 8989;
    static constexpr int kNextTag = 8984;

    // What `Navigation` opens.
    enum class Target { kNone, kTown, kLevel };

    engine::Menu* menu() const { return menu_; }
    engine::MenuItem* item(int index) const { return items_[static_cast<std::size_t>(index)]; }
    bool isIdle() const;

    // The callback of every item.
    void ButtonAction(engine::MenuItem& sender);
    // The end of a level's chain: the next button grows out and pulses.
    void autoOpenSettingPanel();
    // The same endless pulse on any item, as the trash chain gives its home button at the end.
    void pulse(int index);
    void Navigation();
    void EnabledPanel();
    void EnableShareButton();
    static void TapSound();

    // Nodes of the host screen that the screenshot leaves out, as the title screen's play and language
    // buttons.
    void hideWhileSharing(engine::Node* node) { hiddenWhileSharing_.emplace_back(node); }

private:
    void build() override;
    void press(engine::MenuItem& item, engine::ActionPtr then = nullptr);
    void toggleGear(engine::MenuItem& gear);
    void goHome();
    void goNext(engine::MenuItem& next);
    void toggleMusic();
    void toggleVoice();
    void share();
    bool saveScreenshot();
    void showSharedNodes(bool shown);

    engine::Sprite* loading_ = nullptr;
    bool open_ = false;
    Target target_ = Target::kNone;
    std::array<engine::MenuItem*, kItemCount> items_{};
    engine::Menu* menu_ = nullptr;
    std::vector<engine::Ref<engine::Node>> hiddenWhileSharing_;
};

}  // namespace game
