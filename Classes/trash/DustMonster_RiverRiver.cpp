/*
 * Runs a tapping game on timers: pieces and ducks are created beyond the right edge, carried to
 * the left by a move action and removed at its end. A tag from a reserved range marks what can be
 * tapped; onTouchesBegan walks both ranges, and freeTag hands out again the tags that removal has
 * released, which keeps the walks short. Taps on pieces count remaining_ down, and reaching zero,
 * or a duck tapped late enough, calls ShowCompleteScreen. That sets complete_, which shuts out
 * later touches, stops the timers by name and schedules View_Change.
 */
#include "Classes/trash/DustMonster_RiverRiver.h"

#include <string>

#include "Classes/app/Globals.h"
#include "Classes/kit/Layout.h"
#include "Classes/kit/Progress_Bar.h"
#include "Classes/kit/SceneHelpers.h"
#include "Classes/kit/SettingPanel.h"
#include "Classes/kit/Sound.h"
#include "Classes/trash/Dust_Monster_BuildingView.h"
#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/scene/GridNode.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "extensions/TransitionRoundFade.h"

namespace game {
namespace {

using engine::Vec2;

// One piece of scenery, placed in design units; `picture` is the number in its file name.
struct Decoration {
    int picture;
    Vec2 at;
    bool bobs;
    // Shifted outward by the wide layout's margin: -1 to the left, 1 to the right.
    int edge = 0;
};
constexpr std::array<Decoration, 10> kDecorations{{{1, {63, 208}, false, -1},
                                                   {2, {112, 243}, true},
                                                   {3, {51, 613}, true},
                                                   {4, {68, 657}, true},
                                                   {5, {864, 611}, true},
                                                   {6, {809, 624}, true},
                                                   {7, {750, 619}, true},
                                                   {8, {985, 601}, true},
                                                   {9, {873, 640}, false},
                                                   {1, {970, 228}, false, 1}}};
constexpr int kDecorationZ = 10;
constexpr int kDuckZ = 10;
constexpr int kMarkZ = 11;
constexpr int kOverlayZ = 60;
constexpr Vec2 kBob{-2, 1};
constexpr float kBobSeconds = 1;
// Where the other scenes' home button shows in the window, whole inside its corner, under this wider squeeze.
constexpr Vec2 kHomeButton{93, 700};

constexpr int kPiecePictures = 11;
constexpr int kFirstPicture = 2;
constexpr int kLanes = 6;
constexpr float kLowestLane = 290;
constexpr float kLaneGap = 45;
constexpr float kOffEdge = 200;
constexpr float kPieceSeconds = 15;
constexpr float kDuckSeconds = 18;
constexpr float kDuckScale = 0.3f;
constexpr float kPieceEvery = 2;
constexpr float kDuckEvery = 10;
constexpr float kVocalAt = 1;
constexpr float kInstructionAfterVocal = 4.5f;
constexpr float kMarkScale = 0.25f;
constexpr float kMarkFades = 0.5f;
constexpr float kPraiseRest = 3;
constexpr float kWaterSeconds = 1;
constexpr float kOverlayGrows = 0.3f;
constexpr float kNextAfterOverlay = 3;
constexpr std::array<Vec2, 5> kStars{{{314, 259}, {347, 440}, {490, 509}, {710, 487}, {762, 279}}};

constexpr std::array<const char*, 10> kPraise{
    "GOOD .mp3",          "SUPER .mp3",          "CORRECT .mp3",   "",           "DOING GOOD.mp3",
    "FANTASTIC JOB .mp3", "THAT'S PERFECT .mp3", "VERY GOOD .mp3", "GREAT .mp3", "NICE.mp3"};
constexpr std::array<const char*, 9> kWrong{
    "NO .mp3",        "NO 3.mp3",  "A A.mp3",           "A AA NOT THAT 1.mp3", "A AA.mp3",
    "INCORRECT .mp3", "OOPS .mp3", "THAT'S WRONG .mp3", "TRY AGAIN .mp3"};

// One of six heights from 290 to 515, in window units, as no at() is applied. A draw that leaves 4
// gives 4 * 45 + 290 = 470.
float laneY() {
    return static_cast<float>(engine::randomUint32() % kLanes) * kLaneGap + kLowestLane;
}

}  // namespace

void DustMonster_RiverRiver::build() {
    addSettingPanel(kPanelZ);
    addProgressBar(kBarZ);
    const float margin = static_cast<float>(globals.I5_Width);
    settingPanel()->item(SettingPanel::kHome)->setPosition(at(kHomeButton.x - margin, kHomeButton.y));

    background_ = createBackground(this, "Dust_Monster__W_background.png");
    stretchOnWideScreen(background_);
    for (const Decoration& decoration : kDecorations) {
        const Vec2 place =
            at(decoration.at.x + static_cast<float>(decoration.edge) * margin, decoration.at.y);
        engine::Sprite* sprite =
            createSprite(this, "dustMonster_River_Object" + std::to_string(decoration.picture) + ".png",
                         place, kDecorationZ);
        // Picture 1 stands at both sides; the right-hand one is mirrored by negating the scale
        // createSprite gave it, which keeps its size.
        if (decoration.edge > 0) sprite->setScaleX(-sprite->getScaleX());
        // The second move is the first one negated, so the picture is back in place every two
        // seconds and does not drift.
        if (decoration.bobs)
            sprite->runAction(engine::forever(engine::moveBy(kBobSeconds, at(kBob)),
                                              engine::moveBy(kBobSeconds, at(-kBob.x, -kBob.y))));
    }
    engine::Sprite* water = createBackground(this, "Dust_Monster__W_backgroundWater.png");
    stretchOnWideScreen(water);
    // The water is drawn a second time, breathing and leaning a little, so that it shimmers.
    auto* shimmer = addChild(engine::GridNode::create(water), 0);
    shimmer->setAnchorPoint({0, 0});
    // The resting scale is read before the loop changes it. The third step returns to it with no
    // skew, so that each three-second round starts from the same pose.
    const float sx = shimmer->getScaleX();
    const float sy = shimmer->getScaleY();
    shimmer->runAction(engine::forever(
        engine::spawn(engine::skewTo(kWaterSeconds, 1.2f * POSX, 1.1f * POSY),
                      engine::scaleTo(kWaterSeconds, sx - 0.01f * POSX, sy + 0.01f * POSY)),
        engine::spawn(engine::skewTo(kWaterSeconds, 1.2f * POSX, 1.1f * POSY),
                      engine::scaleTo(kWaterSeconds, sx + 0.01f * POSX, sy - 0.01f * POSY)),
        engine::spawn(engine::skewTo(kWaterSeconds, 0, 0), engine::scaleTo(kWaterSeconds, sx, sy))));

    // The names are the keys by which ShowCompleteScreen stops these timers. With two pieces at
    // the start and one every 2 seconds, the fortieth comes after about 76 seconds.
    scheduleOnce("Start_Vocal", kVocalAt, [this] { Start_Vocal(); });
    GenerateObjects();
    GenerateObjects();
    schedule("GenerateObjects", kPieceEvery, [this] { GenerateObjects(); });
    schedule("GenerateDuck", kDuckEvery, [this] { GenerateDuck(); });
}

void DustMonster_RiverRiver::Start_Vocal() {
    playSound("OH NO THE RIVER IS IN  MESS BECAUSE OF TRASH MONSTER .mp3");
    scheduleOnce("Entry_Sound", kInstructionAfterVocal, [this] { Entry_Sound(); });
}

void DustMonster_RiverRiver::Entry_Sound() {
    playSound("tap on the trash to clean the river.mp3");
}

int DustMonster_RiverRiver::getObjectTagCreate() {
    return freeTag(kFirstPieceTag, pieceTagsEnd_);
}

int DustMonster_RiverRiver::getDuckTagCreate() {
    return freeTag(kFirstDuckTag, duckTagsEnd_);
}

// With 5000 to 5002 handed out and 5001 tapped away, this returns 5001; were all three still
// children, it would return 5003 and move the end to 5004. The touch loops search up to that end,
// so it must not shrink while a child holds a tag below it.
int DustMonster_RiverRiver::freeTag(int first, int& end) const {
    for (int tag = first; tag < end; ++tag) {
        if (!getChildByTag(tag)) return tag;
    }
    return end++;
}

void DustMonster_RiverRiver::GenerateObjects() {
    const int picture = static_cast<int>(engine::randomUint32() % kPiecePictures) + kFirstPicture;
    const float y = laneY();
    engine::Sprite* piece = createSprite(this, "Dust_Monster__W_" + std::to_string(picture) + ".png",
                                         {engine::kWindowSize.width + kOffEdge, y});
    const float seconds = kPieceSeconds + static_cast<float>(engine::randomUint32() % 3);
    // A piece that the child misses leaves here without changing remaining_, and its tag becomes
    // free.
    piece->runAction(engine::sequence(engine::moveTo(seconds, {-piece->getContentSize().width - kOffEdge, y}),
                                      engine::removeSelf()));
    piece->setTag(getObjectTagCreate());
}

void DustMonster_RiverRiver::GenerateDuck() {
    const float y = laneY();
    engine::SkeletonNode* duck = createSkeletonAnimation(this, "Duck.json", "Duck.atlas", 1,
                                                         {engine::kWindowSize.width + kOffEdge, y}, kDuckZ);
    const float seconds = kDuckSeconds + static_cast<float>(engine::randomUint32() % 3);
    duck->runAction(engine::sequence(engine::moveTo(seconds, {-duck->getContentSize().width - kOffEdge, y}),
                                     engine::removeSelf()));
    duck->setTag(getDuckTagCreate());
    // Replaces the scale 1 given above; the negative x mirrors the rig.
    duck->setScale(-kDuckScale, kDuckScale);
    duck->setAnimation(0, "Idle_EB", true);
}

bool DustMonster_RiverRiver::onTouchesBegan(const engine::Touch&) {
    if (complete_) return true;
    // The lowest tag whose box holds the point wins, and the break limits a touch to one piece.
    // The duck loop below runs either way.
    for (int tag = kFirstPieceTag; tag < pieceTagsEnd_; ++tag) {
        engine::Node* piece = getChildByTag(tag);
        if (!piece || !piece->getBoundingBox().contains(Touch_Location)) continue;
        // The position is read before the piece is removed; after the removal `piece` must not be
        // used, since the parent may have held its last reference.
        AddParticle(this, "DustCollectSparkle.plist", piece->getPosition(), false, true, 0);
        piece->removeFromParent();
        --remaining_;
        playSound("Tap On Garbage.mp3");
        PlayAppriciation();
        progressBar()->Update_Progress(1);
        if (remaining_ == 0) ShowCompleteScreen();
        break;
    }
    for (int tag = kFirstDuckTag; tag < duckTagsEnd_; ++tag) {
        engine::Node* duck = getChildByTag(tag);
        if (!duck || !duck->getBoundingBox().contains(Touch_Location)) continue;
        engine::Sprite* mark = createSprite(this, "Duck_Monster_Wrong.png", Touch_Location, kMarkZ);
        mark->setScale(kMarkScale);
        mark->runAction(engine::fadeTo(kMarkFades, 0));
        // The duck swims on under a tag outside the range: a second tap cannot find it, and its
        // old tag is free for the next duck.
        duck->setTag(kTappedDuckTag);
        PlayAppriciationBad();
        // True from the 26th collected piece on: 40 - 26 = 14.
        if (remaining_ <= kDuckEndsAt) ShowCompleteScreen();
        break;
    }
    return true;
}

// A praise, then three seconds' rest; a silent draw rests too.
void DustMonster_RiverRiver::PlayAppriciation() {
    // The background doubles as the timer: while its delay runs, further praise is skipped.
    // Another action on background_ would silence the praise for as long as it ran.
    if (background_->getNumberOfRunningActions() > 0) return;
    background_->runAction(engine::delay(kPraiseRest));
    playSound(kPraise[engine::randomUint32() % kPraise.size()]);
}

void DustMonster_RiverRiver::PlayAppriciationBad() {
    playSound(kWrong[engine::randomUint32() % kWrong.size()]);
}

void DustMonster_RiverRiver::ShowCompleteScreen() {
    // The last piece and a late duck can both lead here, even within one touch; the exchange lets
    // the first call through and drops the rest.
    if (std::exchange(complete_, true)) return;
    for (const char* timer : {"Start_Vocal", "Entry_Sound", "GenerateObjects", "GenerateDuck"})
        unschedule(timer);
    // Must come before the closing voice, which it would otherwise cut off.
    engine::audio().stopAllEffects();
    playSound("YOU DID AN AMAZING JOB .mp3");

    auto* overlay = addChild(engine::make<engine::Node>(), kOverlayZ);
    overlay->setContentSize(engine::kWindowSize);
    // Anchored at the middle of its lower edge, so that it grows upward from there out of scale 0.
    overlay->setAnchorPoint({0.5f, 0});
    overlay->setPosition({engine::kWindowSize.width / 2, 0});
    overlay->setScale(0);
    engine::SkeletonNode* girl = createSkeletonAnimation(overlay, "Main_Girl.json", "Main_Girl.atlas", 1,
                                                         {engine::kWindowSize.width / 2, -300}, 20);
    girl->setAnimation(0, "Final_Happy_EB", false);
    engine::Sprite* rays = createSprite(overlay, "Dust_Monster_Rays.png",
                                        {engine::kWindowSize.width / 2, engine::kWindowSize.height / 3}, 0);
    rays->setScale(0.5f);
    rays->setOpacity(155);
    rays->runAction(engine::forever(engine::rotateBy(0.5f, 10)));
    for (Vec2 star : kStars) {
        engine::Sprite* sprite = createSprite(overlay, "Dust_Monster_star.png", at(star), 1);
        // The draw divided by 2^32 lies between 0 and 1, so a star turns 10 to 20 degrees each
        // half second; a draw of 2147483648 gives 15.
        const float turn = 10 + 10 * static_cast<float>(engine::randomUint32()) / 4294967296.0f;
        sprite->runAction(engine::forever(engine::rotateBy(0.5f, turn)));
    }
    overlay->runAction(engine::scaleTo(kOverlayGrows, 1));
    scheduleOnce("View_Change", kNextAfterOverlay, [this] { View_Change(); });
}

void DustMonster_RiverRiver::View_Change() {
    replaceSceneFrom(*this, TransitionRoundFade::create(1, Dust_Monster_BuildingView::createScene()));
}

}  // namespace game
