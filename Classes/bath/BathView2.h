// The bath level's third scene: Tavinka, in her hero suit, large in the middle. A tray with a bag and three
// pieces of jewellery slides in, and three pulsing rings show where they go: the left earring, the right
// earring and the necklace. Each piece dropped on its own ring shows on her and adds 4 to the bar; after the
// third the tray slides away and the finale follows.
#pragma once

#include <array>

#include "Classes/bath/BathShared.h"
#include "Classes/kit/SceneFrame.h"

namespace game {

class BathView2 : public SceneFrame<BathView2> {
public:
    static constexpr SceneValues kValues =
        bath::sceneValues({.name = "BathView2",
                           .startVocal = "SOME FINAL TOUCH UP FOR THE GREAT LOOK .mp3",
                           .startVocalDelay = 0.6f});

    static constexpr int kItems = 3;

    void Create_PlayArea();
    void Random_Animation();
    void View_Complete();

private:
    void build() override;
    bool onTouchesBegan(const engine::Touch& touch) override;
    void onTouchesMoved(const engine::Touch& touch) override;
    void onTouchesEnded(const engine::Touch& touch) override;

    engine::Vec2 trayPoint(const engine::Touch& touch) const;
    void pulse(engine::Sprite* ring);
    void place(std::size_t item);

    engine::SkeletonNode* girl_ = nullptr;
    bath::IdleVariety idle_;
    engine::Node* tray_ = nullptr;
    engine::Sprite* bag_ = nullptr;
    std::array<engine::Sprite*, kItems> items_{};
    std::array<engine::Sprite*, kItems> rings_{};
    bool dragging_ = false;
    std::size_t selected_ = 0;
    int placed_ = 0;
    engine::Vec2 home_;
    bool jewelleryVoicePlayed_ = false;
    engine::Sprite* background_ = nullptr;
};

}  // namespace game
