// The bath level's first scene: Tavinka sits in a tub of rippling water, and the child leads her through six
// steps, each with its own tool: bubble bath from a bottle, six soap bubbles to pop, the shower on her hair,
// shampoo into a hand, the foam rubbed over her hair, and the shower again to rinse it. Each step adds to the
// bar, 45 in all, and the drying room follows.
//
// The scene keeps no step number: which step runs follows from where the tools are and from the opacity
// markers of its probes and spots, as the table at the top of BathView.cpp sets them out.
#pragma once

#include <array>

#include "Classes/bath/BathShared.h"
#include "Classes/kit/SceneFrame.h"
#include "engine/audio/AudioOutput.h"

namespace game {

class KxSkeletonSprite;

class BathView : public SceneFrame<BathView> {
public:
    static constexpr SceneValues kValues =
        bath::sceneValues({.name = "BathView",
                           .startVocal = "HELLO I AM TAVINKA I WANNA TAKE BATH.mp3",
                           .startVocalDelay = 1.0f,
                           .inputLock = InputLock::forSeconds(4.5f),
                           .emptiesTextureCache = true,
                           .updatesEachFrame = true});

    static constexpr int kBubbles = 6;
    static constexpr int kTubBubbles = 9;
    static constexpr int kWetSpots = 7;
    static constexpr int kFoamSpots = 32;

    using enum bath::ToolState;

    void Create_PlayArea();
    void View_complete();

private:
    void build() override;
    bool onTouchesBegan(const engine::Touch& touch) override;
    void onTouchesMoved(const engine::Touch& touch) override;
    void onTouchesEnded(const engine::Touch& touch) override;
    void update(float seconds) override;

    void addBubbles();
    void addBottle();
    void addShower();
    void addHairDrops();
    void addShampoo();

    bool takeTool(engine::Sprite* tool, int& state);
    void popBubble(engine::Sprite* bubble);
    void moveShower();
    void pourShampoo();
    void rubFoam();
    void pourBubbleBath();
    void wetHair();
    void rinseFoam();

    void bubbleBathDone();
    void bubblesDone();
    void hairWet();
    void shampooPoured();
    void foamDone();
    void rinsed();
    void sendBubblesDrifting();

    engine::Sprite* tub_ = nullptr;
    engine::Sprite* water_ = nullptr;
    engine::SkeletonNode* girl_ = nullptr;
    engine::Vec2 toolHome_;
    engine::Sprite* arrow_ = nullptr;
    std::array<engine::Sprite*, kBubbles> bubbles_{};
    engine::Sprite* bottle_ = nullptr;
    engine::Sprite* dropProbe_ = nullptr;
    std::array<engine::Sprite*, kTubBubbles> tubBubbles_{};
    engine::Sprite* shower_ = nullptr;
    engine::ParticleSystem* showerSpray_ = nullptr;
    engine::Sprite* sprayProbe_ = nullptr;
    std::array<KxSkeletonSprite*, kWetSpots> hairDrops_{};
    std::array<engine::Sprite*, kWetSpots> wetSpots_{};
    engine::Sprite* shampooBottle_ = nullptr;
    engine::Sprite* hand_ = nullptr;
    engine::Sprite* cream_ = nullptr;
    std::array<engine::Sprite*, kFoamSpots> foamSpots_{};
    int popped_ = 0;
    int bottleState_ = kIdle;
    int showerState_ = kIdle;
    int wetCount_ = 0;
    int shampooState_ = kIdle;
    int handState_ = kIdle;
    int foamCount_ = 0;
    int rinseCount_ = 0;
    engine::EffectId showerSound_ = engine::kNoEffect;
    engine::EffectId rubSound_ = engine::kNoEffect;
    bool rinseVoiceSaid_ = false;
    bool shampooVoiceSaid_ = false;
    bool bubbleBathVoiceSaid_ = false;
    engine::EffectId pourSound_ = engine::kNoEffect;
    engine::ParticleSystem* handSpray_ = nullptr;
    bath::Eyes eyes_;
    engine::Sprite* background_ = nullptr;
};

}  // namespace game
