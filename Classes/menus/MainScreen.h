// The title screen: the game's name in the player's language, three friends flying in, a play button that
// opens the town, a language button, and the settings gear in the corner.
#pragma once

#include "Classes/kit/Layout.h"
#include "Classes/kit/SceneFrame.h"

namespace game {

class MainScreen : public SceneFrame<MainScreen> {
public:
    static constexpr SceneValues kValues{.name = "MainScreen",
                                         .tapSound = "Other button.mp3",
                                         .startVocal = "QUILLORA.mp3",
                                         .startVocalDelay = 1.0f,
                                         .back = BackKey::kOwn,
                                         .inputLock = InputLock::forSeconds(2.2f),
                                         .emptiesTextureCache = true,
                                         .wideLayerScale = kWideSqueeze.layer,
                                         .wideBackgroundScale = kWideSqueeze.background};

    // Music, the promotion button, and the pop-up flag that an earlier screen may have left set.
    void LoadRUVO();
    // To the town.
    void Navigation();
    void onKeyReleased(engine::Key key) override;

private:
    void build() override;
    void addDecorations();
    void addFriends();
    void addButtons();
    void restartTitleLoop();

    bool onTouchesBegan(const engine::Touch& touch) override;
    void openLanguages();
    void play();
    void replayTitle();

    engine::Sprite* background_ = nullptr;
    engine::Sprite* loading_ = nullptr;
    engine::Sprite* title_ = nullptr;
    engine::Sprite* play_ = nullptr;
    engine::Sprite* language_ = nullptr;
};

}  // namespace game
