// The bar along the top of the level scenes: one percentage for the whole game, kept in the store. Each full
// bar empties and earns the next of six reward photos, which the reward board shows over the level.
#pragma once

#include "Classes/kit/SceneFrame.h"

namespace engine {
class ProgressTimer;
}  // namespace engine

namespace game {

class Progress_Bar : public SceneFrame<Progress_Bar> {
public:
    static constexpr SceneValues kValues{.name = "Progress_Bar",
                                         .tapSound = "tap button.mp3",
                                         .startVocalDelay = 1.0f,
                                         .back = BackKey::kIgnored,
                                         .levelupGuard = LevelupGuard::kBegan};

    static constexpr const char* kPercentageKey = "ProgressPercentage";
    static constexpr const char* kCountKey = "Progress_Count";
    // With the photo's number, 1 to 6.
    static constexpr const char* kPhotoKey = "Reward_Photo_{}";
    static constexpr int kPhotos = 6;
    static constexpr int kFull = 100;

    // Adds a finished step's worth, whole numbers from 1 to 5, and hands over to the reward board when full.
    void Update_Progress(float step);
    void Levelup_call();
    // Pushes the reward board over the running level, or, when the level is already on its way out, owes it
    // to the next scene that has a bar.
    void Replace_MailBox();

    // A photo was earned while its level was being left; the next bar that comes on stage shows the board.
    static void forgetOwedRewardBoard() { owed_ = false; }

protected:
    void onSceneStarted() override;
    void onExit() override;

private:
    void build() override;

    engine::Sprite* back_ = nullptr;
    engine::ProgressTimer* bar_ = nullptr;
    bool handingOver_ = false;
    static inline bool owed_ = false;
};

// For the reward board: lets the level go on under it, and pops it.
void closeRewardBoard();

}  // namespace game
