/*
 * Adds steps to the game-wide percentage, animates the bar and turns a full bar into a photo and a
 * reward board. Update_Progress saves the new value, Levelup_call counts the photo and empties the
 * bar, and Replace_MailBox pushes the board after a short delay. `globals.isLevelup` marks the
 * time from the level-up until closeRewardBoard or a failed hand-over clears it. When the level is
 * left first, the static `owed_` carries the board over to the next bar.
 */
#include "Classes/kit/Progress_Bar.h"

#include <fmt/core.h>

#include "Classes/app/Globals.h"
#include "Classes/kit/Layout.h"
#include "Classes/kit/Routes.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/storage/Store.h"

namespace game {
namespace {

using engine::store;

constexpr const char* kBackPicture = "Progress_progress_bar_back.png";
constexpr const char* kBarPicture = "Progress_prgress-bar_2.png";
constexpr engine::Vec2 kPlace = at(512, 730);
constexpr double kBackHeight = 1.15;
constexpr double kBarWidth = 1.18;
constexpr double kBarHeight = 1.1;

constexpr float kFillSeconds = 0.3f;
constexpr float kDimSeconds = 0.1f;
constexpr int kDimmed = 180;
constexpr int kOpaque = 255;
// Only from here on can a step fill the bar.
constexpr int kNearlyFull = 98;
constexpr float kHandOverDelay = 0.2f;

}  // namespace

void Progress_Bar::build() {
    back_ = addChild(engine::Sprite::create(kBackPicture));
    back_->setPosition(kPlace);
    back_->setScale(POSX, static_cast<float>(kBackHeight * POSY));

    globals.percentage = store().getInt(kPercentageKey);
    bar_ = addChild(engine::ProgressTimer::create(kBarPicture, engine::ProgressTimer::Growth::kRightward));
    bar_->setPosition(kPlace);
    bar_->setPercentage(static_cast<float>(globals.percentage));
    bar_->setScale(static_cast<float>(kBarWidth * POSX), static_cast<float>(kBarHeight * POSY));
}

void Progress_Bar::Update_Progress(float step) {
    // The sum is cut to a whole number, so a step of 0.5 would add nothing.
    globals.percentage = static_cast<int>(static_cast<float>(globals.percentage) + step);
    store().setInt(kPercentageKey, globals.percentage);

    // The new fill starts from what the bar shows now, so steps in quick succession run on without
    // a jump.
    bar_->stopAllActions();
    bar_->runAction(
        engine::sequence(engine::spawn(engine::progressFromTo(kFillSeconds, bar_->getPercentage(),
                                                              static_cast<float>(globals.percentage)),
                                       engine::fadeTo(kDimSeconds, kDimmed)),
                         engine::fadeTo(kDimSeconds, kOpaque)));

    // A step that fills the bar is saved with its level-up, in one flush.
    if (globals.percentage >= kNearlyFull) Levelup_call();
    store().flush();
}

void Progress_Bar::Levelup_call() {
    // The store already holds the new value, though it is not flushed yet. While another level-up
    // is under way the percentage stays at 100 or more, and a later step tries again.
    if (store().getInt(kPercentageKey) < kFull || globals.isLevelup) return;
    const int count = store().getInt(kCountKey) + 1;
    store().setInt(kCountKey, count);
    // From the seventh full bar on, the count still rises and the bar empties, but no photo is
    // earned and no board comes.
    if (count <= kPhotos) {
        store().setBool(fmt::format(kPhotoKey, count), true);
        globals.isLevelup = true;
        handingOver_ = true;
        scheduleOnce(&Progress_Bar::Replace_MailBox, kHandOverDelay);
    }
    // What goes beyond 100 is dropped: 98 and a step of 5 make 103, and the bar starts again at 0,
    // not 3.
    store().setInt(kPercentageKey, 0);
    // The count, the photo and the emptied bar are kept together or not at all.
    store().flush();
    globals.percentage = 0;

    bar_->stopAllActions();
    bar_->setPercentage(0);
}

void Progress_Bar::Replace_MailBox() {
    // Cleared before the push, so that an exit after it is not taken for a hand-over cut short.
    handingOver_ = false;
    if (!routes().rewardBoard) {
        engine::logWarning("No reward board to show; the photo stays earned");
        globals.isLevelup = false;
        return;
    }
    engine::Node* root = this;
    while (root->getParent()) root = root->getParent();
    auto* scene = dynamic_cast<engine::Scene*>(root);
    const bool running = scene && engine::director().getRunningScene() == scene &&
                         !engine::director().isChangingScene() && !isRetired();
    if (!running) {
        owed_ = true;
        globals.isLevelup = false;
        return;
    }
    engine::director().pushScene(rewardBoardScene());
}

void Progress_Bar::onSceneStarted() {
    FrameLayer::onSceneStarted();
    if (!owed_ || globals.isLevelup || handingOver_) return;
    owed_ = false;
    globals.isLevelup = true;
    handingOver_ = true;
    scheduleOnce(&Progress_Bar::Replace_MailBox, kHandOverDelay);
}

void Progress_Bar::onExit() {
    // The level went before the board could come: nothing would clear the flag, and every touch would wait.
    if (std::exchange(handingOver_, false)) {
        owed_ = true;
        globals.isLevelup = false;
    }
    FrameLayer::onExit();
}

void closeRewardBoard() {
    // The flag goes first, since the level's hearHeldEnds does nothing while it is set.
    globals.isLevelup = false;
    engine::director().popScene();
}

}  // namespace game
