// The cooking level's second scene: a cutting board with an onion and seven garlic cloves. The child takes
// the knife from the board's lower right and swipes it across them; each swipe that crosses a vegetable
// cuts it into two pieces that show their own part of the picture and drift apart. Once the onion and the
// first six cloves have been cut often enough, the bar gains 3 and the cooking phases follow.
#pragma once

#include <box2d/box2d.h>

#include <array>
#include <memory>
#include <vector>

#include "Classes/kit/SceneFrame.h"
#include "Classes/slicing/RaycastCallback.h"

namespace game {

class KxBlade;
class PolygonSprite;
class Wood;

class CookingView : public SceneFrame<CookingView> {
public:
    static constexpr SceneValues kValues{.name = "CookingView",
                                         .tapSound = "otherbutton.mp3",
                                         .startVocal = "HEY I LOVE COOKING LET'S COOK .mp3",
                                         .startVocalDelay = 0.5f,
                                         .levelupGuard = LevelupGuard::kAll,
                                         .inputLock = InputLock::forSeconds(3.0f),
                                         .updatesEachFrame = true,
                                         .wideLayerScale = 0.8f,
                                         .wideBackgroundScale = 1.3f};

    static constexpr int kOnionTag = 1000;
    static constexpr int kCloves = 7;
    // The knife's place on the board, and where on the knife a cut happens, from the finger.
    static constexpr engine::Vec2 kKnifeHome{686, 161};
    static constexpr engine::Vec2 kKnifeFromFinger{-40, 30};
    static constexpr engine::Vec2 kCutFromFinger{-135, 40};

    ~CookingView() override;

    void initCustomPhysics();
    void checkAndSliceObjects();
    // True when the piece was a piece already, which the caller then removes; an untouched vegetable that
    // is split is removed here.
    bool splitPolygonSprite(PolygonSprite* sprite);
    void LevelCompleted();
    static long millisecondNow() { return game::millisecondNow(); }

private:
    void build() override;
    bool onTouchesBegan(const engine::Touch& touch) override;
    void onTouchesMoved(const engine::Touch& touch) override;
    void onTouchesEnded(const engine::Touch& touch) override;
    void update(float seconds) override;

    void addVegetables();
    void addBlades();
    // Casts the segment forward and back, which gives each piece it crosses an entry and an exit.
    void castSwipe(engine::Vec2 from, engine::Vec2 to);
    void countAttempt(int tag);
    void pushApart(PolygonSprite* first, PolygonSprite* second) const;
    bool cuttingIsDone() const;
    void complete();
    void returnKnife(float seconds);

    std::unique_ptr<b2World> world_;
    b2Body* groundBody_ = nullptr;
    RaycastCallback raycastCallback_;
    Wood* onion_ = nullptr;
    engine::ParticleSystem* cutParticle_ = nullptr;
    // Attempts on the onion, then on cloves 1 to 7; each starts at 1.
    std::array<int, 1 + kCloves> counters_{};
    std::vector<KxBlade*> blades_;
    KxBlade* currentBlade_ = nullptr;
    engine::Vec2 startPoint_;
    float popRemainder_ = 0;
    engine::Sprite* background_ = nullptr;
    engine::Vec2 endPoint_;
    engine::Sprite* knife_ = nullptr;
    bool knifeHeld_ = false;
    int knifeFinger_ = 0;
    engine::Vec2 swipeEntry_;
    engine::Vec2 swipeExit_;
    bool sliceUnderWay_ = false;
    bool completing_ = false;
};

}  // namespace game
