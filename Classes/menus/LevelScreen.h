// The town: a street three screens long that the child drags sideways, with a building, a figure or an
// object for each level. A tap on one starts its level after a burst and a pause; the home button and Back
// lead to the title screen; the language button opens the language pop-up. The town remembers where it was
// scrolled to.
#pragma once

#include <array>

#include "Classes/kit/SceneFrame.h"

namespace game {

class LevelScreen : public SceneFrame<LevelScreen> {
public:
    static constexpr SceneValues kValues{.name = "LevelScreen",
                                         .tapSound = "Other button.mp3",
                                         .startVocalDelay = 1.0f,
                                         .back = BackKey::kOwn,
                                         .inputLock = InputLock::untilShown(),
                                         .emptiesTextureCache = true,
                                         .wideLayerScale = 0.85f,
                                         .wideBackgroundScale = 1.25f};

    // A touch that ends within this many units of where it began, to either side, is a tap.
    static constexpr float kTapSlack = 10;
    static constexpr float kNarrowTapSlack = 25;
    // A move that has gone no further than this from the start of the touch does not scroll.
    static constexpr float kScrollSlack = 10;
    // The street is 3072 units long; these bound the scroll layer's x (see scrollLimits()).
    static constexpr float kFarEnd = -1935;

    // The left and right limits of the scroll layer's x; the right one is the home view at the bath.
    static float leftLimit();
    static float rightLimit();

    void Cloud_Animation();
    // Music, the promotion button, the river, and an advertisement.
    void Start_Vocal() override;
    // The first visit of a run glides from the far end, where the monsters show whole, to the home view.
    void LayerScroll();
    // Opens the level in `RunningPhase`.
    void Navigation();
    void NavigateToMain();
    void onKeyReleased(engine::Key key) override;

private:
    // Building the town.
    void build() override;
    void resetLevelGlobals();
    void addPanels();
    void addStreet();
    void addButtons();

    // The child's touches.
    bool onTouchesBegan(const engine::Touch& touch) override;
    void onTouchesMoved(const engine::Touch& touch) override;
    void onTouchesEnded(const engine::Touch& touch) override;
    bool opening() const;
    void recordScroll(engine::Vec2 position);
    void tapAt(engine::Vec2 townPoint, engine::Vec2 streetPoint);
    void tapLevels(engine::Vec2 streetPoint);
    void openLevel(int runningPhase, engine::Vec2 burst);

    engine::Node* scroll_ = nullptr;
    ParticleSetup* streetParticles_ = nullptr;
    engine::Sprite* loading_ = nullptr;
    engine::Sprite* firstGround_ = nullptr;
    engine::Sprite* firstSky_ = nullptr;
    engine::Sprite* water_ = nullptr;
    engine::Sprite* mailbox_ = nullptr;
    engine::SkeletonNode* fireMonster_ = nullptr;
    engine::SkeletonNode* trashMonster_ = nullptr;
    engine::Sprite* languageButton_ = nullptr;
    engine::Sprite* homeButton_ = nullptr;

    engine::Vec2 beginPoint_;
    engine::Vec2 previousPoint_;
    float distance_ = 0;
    int grabOffset_ = 0;
    int clouds_ = 0;
};

}  // namespace game
