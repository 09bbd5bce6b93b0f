// The reward board: a newspaper on which the six reward photos are pinned. Earned photos are in colour and
// can be dragged anywhere, and stay where they were left; the others are grey. Opened from the town it
// leads back there; pushed over a level by a full progress bar it pops back to that level.
#pragma once

#include <array>

#include "Classes/kit/Layout.h"
#include "Classes/kit/SceneFrame.h"

namespace game {

class Mail_Box : public SceneFrame<Mail_Box> {
public:
    static constexpr SceneValues kValues{.name = "Mail_Box",
                                         .tapSound = "tap button.mp3",
                                         .startVocalDelay = 1.0f,
                                         .back = BackKey::kOwn,
                                         .wideLayerScale = kWideSqueeze.layer,
                                         .wideBackgroundScale = kWideSqueeze.background};
    static constexpr int kPhotos = 6;

    // Back to the level that pushed the board.
    void Replace_Next();
    void onKeyReleased(engine::Key key) override;

private:
    void build() override;
    void writeFirstPlaces();
    void addPhotos();
    void placePanelAndNext();

    bool onTouchesBegan(const engine::Touch& touch) override;
    void onTouchesMoved(const engine::Touch& touch) override;
    void onTouchesEnded(const engine::Touch& touch) override;
    void pressNext();
    void pickUp(int number);
    engine::Sprite* photo(int number) const { return photos_[static_cast<std::size_t>(number - 1)]; }
    void showButtons(bool shown);

    engine::Sprite* background_ = nullptr;
    engine::Sprite* next_ = nullptr;
    std::array<engine::Sprite*, kPhotos> photos_{};
    // The photo that the finger holds, 1 to 6, or 0.
    int dragged_ = 0;
    int savedZ_ = 0;
};

}  // namespace game
