/*
 * Runs a drag-and-drop sorting game from a table of kinds, bins and coordinates. build() lays out
 * bins and pieces, each piece being a thumbnail on the ground plus a larger picture parked far off
 * screen until it is dragged. A touch goes through pick(), the move handler and drop(), which ends
 * in sort() or flyBack(); sort() marks the piece and asks Check_View_Done() whether the next scene
 * is due. The state shared between touches is dragKind_, counted from 1 with 0 for none,
 * dragIndex_, counted from 0, and tutorialOver_, which switches from arrows to the idle hint.
 */
#include "Classes/trash/Dustbin.h"

#include <fmt/core.h>
#include <fmt/format.h>

#include "Classes/kit/HintAnimation.h"
#include "Classes/kit/KxActions.h"
#include "Classes/kit/Layout.h"
#include "Classes/kit/ParticleSetup.h"
#include "Classes/kit/Progress_Bar.h"
#include "Classes/kit/SceneHelpers.h"
#include "Classes/kit/SettingPanel.h"
#include "Classes/kit/Sound.h"
#include "Classes/trash/DustMonster_RiverRiver.h"
#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/scene/Sprite.h"
#include "extensions/TransitionRoundFade.h"

namespace game {
namespace {

using engine::Vec2;

constexpr int kPieceZ = 1;
constexpr int kHeldZ = 10;
// Not kHintZ or kBurstZ: the frame's own constants of those names would hide these in its members.
constexpr int kParticleLayerZ = 50;
constexpr int kHintLayerZ = 60;
constexpr float kEntryPraiseLock = 5;
constexpr float kArrowTurn = 180;
constexpr float kArrowDelay = 1;
constexpr int kArrowBobsUp = 1;
constexpr float kRingDelay = 0.1f;
constexpr float kDoubleRingDelay = 5;
constexpr float kLiftSeconds = 0.2f;
constexpr float kLiftDip = 0.1f;
constexpr float kRideAboveFinger = 100;
constexpr float kIntoBinSeconds = 0.2f;
constexpr float kIntoBinScale = 0.5f;
constexpr float kSortedVoiceSeconds = 1;
constexpr float kBurstAfterDrop = 0.2f;
constexpr float kThumbnailBack = 0.5f;
constexpr float kFlyBackSeconds = 0.5f;
constexpr float kIdleHintEvery = 5;
constexpr float kHintPulse = 0.2f;
constexpr float kHintGrowth = 1.1f;
constexpr float kPhaseBurstAfter = 1;
constexpr float kNextAfter = 2;
constexpr float kWrongZoneLeft = 40;
constexpr engine::Size kWrongZone{70, 70};

// What a kind brings to every scene that sorts it: its pictures, its two lines and how many pieces it has.
struct KindArt {
    const char* thumbnail;
    const char* dragImage;
    const char* name;
    const char* sortedVoice;
    int pieces;
};
constexpr KindArt kGlass{"Dust_Move_Glass_thumb_{}.png", "Dust_Move_Galss_{}.png", "GLASS.mp3",
                         "Put Glasses in Bin.mp3", 5};
constexpr KindArt kPaper{"Dust_Move_Paper_thumb_{}.png", "Dust_Move_Paper_{}.png", "PAPER .mp3",
                         "Put Papers in Bin.mp3", 5};
constexpr KindArt kPlastic{"Dust_Move_Plastic_thumb_{}.png", "Dust_Move_Plastic_{}.png", "PLASTIC .mp3",
                           "Put Plastics in Bin.mp3", 4};
constexpr KindArt kMetal{"Dust_Move_Metal_thumb_{}.png", "Dust_Move_Metal_{}.png", "METAL .mp3",
                         "Put Matels in Bin.mp3", 5};

// A kind as one scene lays it out.
constexpr SortingKind kind(const KindArt& art, std::array<Vec2, 5> places, std::array<float, 5> scales,
                           const char* bin, Vec2 binAt, float zoneLeft, engine::Size zone, Vec2 ring,
                           Vec2 mouth, float lock) {
    // The values follow the field order of SortingKind, so a field added or moved there has to be
    // added or moved here as well.
    return {art.thumbnail, art.dragImage, art.name, art.sortedVoice, art.pieces, places, scales, bin, binAt,
            zoneLeft,      zone,          ring,     mouth,           lock};
}

// The first kind of a scene has the narrow mouth, the others the deep one.
constexpr float kFirstLeft = 40;
constexpr engine::Size kFirstZone{70, 70};
constexpr float kOtherLeft = 50;
constexpr engine::Size kOtherZone{70, 100};

// Coordinates are design positions that pass through at() before use. The order of the kinds
// matters: the first one is kind 1 in the scene code, carries the tutorial's start arrow and
// decides whether the double rings are shifted.
constexpr std::array<SortingKind, 2> kParkOne{
    kind(kGlass, {{{230, 163}, {547, 252}, {830, 238}, {571, 111}, {300, 330}}},
         {1.2f, 1.4f, 1.2f, 1.2f, 1.4f}, "Dustbin_Big_1.png", {779, 509}, kFirstLeft, kFirstZone, {782, 555},
         {782, 555}, 1.0f),
    kind(kPaper, {{{710, 102}, {861, 125}, {366, 248}, {670, 319}, {409, 120}}},
         {1.4f, 1.4f, 1.4f, 1.4f, 1.4f}, "Dustbin_Big_2.png", {462, 509}, kOtherLeft, kOtherZone, {465, 555},
         {460, 556}, 0.81f)};
// These rings are listed left to right while the kinds above start with the right-hand bin, so
// ring 0 lies over bin 1. That does no harm because the rings are shown together and hidden
// together.
constexpr std::array<Vec2, 2> kParkOneRings{{{466, 554}, {779, 553}}};

// Plastic has four pieces, so its fifth place and scale are left zero. Loops that stop at pieces
// do not read them.
constexpr std::array<SortingKind, 2> kParkTwo{
    kind(kPlastic, {{{318, 93}, {928, 83}, {477, 312}, {835, 325}}}, {1.2f, 1.2f, 1.2f, 1.2f},
         "Dustbin_4.png", {462, 509}, kFirstLeft, kFirstZone, {461, 546}, {460, 556}, 1.0f),
    kind(kMetal, {{{626, 94}, {192, 182}, {560, 205}, {264, 273}, {798, 163}}},
         {1.2f, 1.2f, 1.2f, 1.2f, 1.2f}, "Dustbin_2.png", {779, 509}, kOtherLeft, kOtherZone, {782, 555},
         {782, 555}, 1.0f)};
constexpr std::array<Vec2, 2> kParkTwoRings{{{466, 554}, {779, 553}}};

constexpr std::array<SortingKind, 4> kParkThree{
    kind(kGlass, {{{246, 161}, {539, 256}, {877, 178}, {511, 85}, {357, 240}}},
         {0.8f, 1.0f, 0.8f, 0.8f, 1.0f}, "Dustbin_1.png", {286, 473}, kFirstLeft, kFirstZone, {285, 509},
         {287, 508}, 1.0f),
    kind(kPaper, {{{702, 150}, {721, 233}, {306, 314}, {604, 329}, {385, 80}}}, {1, 1, 1, 1, 1},
         "Dustbin_3.png", {494, 473}, kOtherLeft, kOtherZone, {497, 508}, {495, 511}, 1.0f),
    kind(kPlastic, {{{270, 64}, {919, 79}, {440, 302}, {795, 311}}}, {1, 1, 1, 1}, "Dustbin_4.png",
         {700, 473}, kOtherLeft, kOtherZone, {702, 511}, {702, 511}, 1.0f),
    kind(kMetal, {{{613, 64}, {130, 76}, {504, 172}, {182, 230}, {795, 111}}}, {1, 1, 1, 1, 1},
         "Dustbin_2.png", {906, 473}, kOtherLeft, kOtherZone, {905, 510}, {906, 511}, 1.0f)};
constexpr std::array<Vec2, 4> kParkThreeRings{{{287, 509}, {495, 510}, {702, 507}, {905, 510}}};

std::string numbered(const char* pattern, int n) {
    // The pattern comes from a table at run time, so fmt::runtime is needed to get past fmt's
    // compile-time format check. For instance "Dust_Move_Paper_{}.png" with 2 gives
    // "Dust_Move_Paper_2.png".
    return fmt::format(fmt::runtime(pattern), n);
}

}  // namespace

// The table holds spans, not copies, so the arrays behind it must live as long as the scenes do;
// the constants above have static storage. The last entry is the scene that follows, which chains
// the three parks and then leads on to the river.
const SortingTable Dustbin_1::kTable{kParkOne,
                                     "WELL DONE IT'S TIME TO CLEAN THE PARK .mp3",
                                     {260, 180},
                                     {233, 210},
                                     kParkOneRings,
                                     {20, 0},
                                     &Dustbin_2::createScene};
const SortingTable Dustbin_2::kTable{kParkTwo,
                                     "WELL DONE CAN YOU SORT METAL AND PLASTIC .mp3",
                                     {220, 190},
                                     {193, 220},
                                     kParkTwoRings,
                                     {0, 0},
                                     &Dustbin_3::createScene};
const SortingTable Dustbin_3::kTable{
    kParkThree, "WELL DONE IT'S TIME TO CLEAN THE PARK .mp3", {260, 180}, {233, 210}, kParkThreeRings,
    {0, 0},     &DustMonster_RiverRiver::createScene};

void SortingScene::build() {
    keepPraiseIn(vocal_id);
    addSettingPanel(kPanelZ);
    addProgressBar(kBarZ);
    stretchOnWideScreen(createBackground(this, "Dustbin_bg.png"));
    // The arrows must exist before Create_Dust_OBJ(), which shows the first arrow through them.
    arrows_ = addChild(HintAnimation::create(), kHintLayerZ);
    for (std::size_t kind = 0; kind < table_.kinds.size(); ++kind)
        rings_[kind] = addChild(HintAnimation::create(), kHintLayerZ);
    Create_DustBin();
    Create_Dust_OBJ();
    addParticleLayer(kParticleLayerZ);
    phaseBurst_ = addChild(ParticleSetup::create(), kParticleLayerZ);
    // Praise stays locked from here until the Reset_Vocal that Entry_Sound() schedules.
    vocal_lock = true;
}

void SortingScene::Create_DustBin() {
    for (std::size_t kind = 0; kind < table_.kinds.size(); ++kind) {
        const SortingKind& of = table_.kinds[kind];
        bins_[kind] = createSprite(this, of.bin, at(of.binAt), kPieceZ);
    }
}

void SortingScene::Create_Dust_OBJ() {
    for (std::size_t kind = 0; kind < table_.kinds.size(); ++kind) {
        const SortingKind& of = table_.kinds[kind];
        for (int n = 0; n < of.pieces; ++n) {
            Piece& piece = pieces_[kind][static_cast<std::size_t>(n)];
            // The piece keeps its converted place and its table scale, because flyBack() returns
            // to the one and the lift and the idle pulse settle on the other.
            piece.place = at(of.places[static_cast<std::size_t>(n)]);
            piece.scale = of.scales[static_cast<std::size_t>(n)];
            piece.thumbnail = createSprite(this, numbered(of.thumbnail, n + 1), piece.place, kPieceZ);
            piece.thumbnail->setScale(piece.scale * POSX, piece.scale * POSY);
            if (kind == 0 && n == 0)
                arrows_->ShowArrowHint(at(table_.startArrow), kArrowTurn, kArrowDelay, kArrowBobsUp);
            // The drag picture starts visible but far outside the screen; pick() brings it to the
            // thumbnail.
            piece.dragImage = createSprite(this, numbered(of.dragImage, n + 1), kParked, kPieceZ);
            piece.dragImage->setScale(piece.scale * POSX, piece.scale * POSY);
        }
    }
}

void SortingScene::Entry_Sound() {
    schedule(&MonsterFrame::Reset_Vocal, kEntryPraiseLock);
    engine::audio().stopEffect(vocal_id);
    playSound(table_.entryVoice);
}

bool SortingScene::onTouchesBegan(const engine::Touch& touch) {
    // One piece is dragged at a time: further fingers are swallowed while a piece or a finger is
    // held.
    if (dragKind_ != 0 || fingerHolds()) return true;
    // The piece number is the outer loop, so where two thumbnails overlap the lower number wins,
    // and between equal numbers the earlier kind. The skip below is needed because kinds may have
    // fewer than kMaxPieces pieces and their spare slots hold null sprites.
    for (int index = 0; index < SortingKind::kMaxPieces; ++index) {
        for (int kind = 0; kind < static_cast<int>(table_.kinds.size()); ++kind) {
            if (index >= table_.kinds[static_cast<std::size_t>(kind)].pieces) continue;
            const Piece& piece = pieces_[static_cast<std::size_t>(kind)][static_cast<std::size_t>(index)];
            // A thumbnail that pulses for the idle hint, or waits to come back after a miss, stays put.
            if (piece.sorted || piece.thumbnail->getNumberOfRunningActions() > 0 ||
                !piece.thumbnail->isVisible() || !piece.thumbnail->getBoundingBox().contains(Touch_Location))
                continue;
            takes(touch);
            pick(kind + 1, index);
            return true;
        }
    }
    return true;
}

// kind counts from 1 and index from 0, as in dragKind_ and dragIndex_. The thumbnail is hidden
// rather than moved, so its position still marks where the drag picture has to appear.
void SortingScene::pick(int kind, int index) {
    const SortingKind& of = table_.kinds[static_cast<std::size_t>(kind - 1)];
    Tap_Sound();
    vocal_lock = true;
    schedule(&MonsterFrame::Reset_Vocal, of.praiseLock);
    engine::audio().stopEffect(vocal_id);
    engine::audio().stopEffect(nameVoice_);
    nameVoice_ = playSound(of.name);
    if (!tutorialOver_) {
        Hide_All_Hint();
        arrows_->RoundHint(at(of.ringAt), kRingDelay);
    }
    dragKind_ = kind;
    dragIndex_ = index;
    Piece& piece = pieces_[static_cast<std::size_t>(kind - 1)][static_cast<std::size_t>(index)];
    piece.thumbnail->setVisible(false);
    piece.dragImage->setLocalZOrder(kHeldZ);
    piece.dragImage->setPosition(piece.thumbnail->getPosition());
    // The lift is a short dip and recovery: a piece of scale 1.2 goes to 1.1 in 0.2 seconds and is
    // back at 1.2 after 0.4. show() comes first because an earlier miss leaves the picture hidden.
    piece.dragImage->runAction(engine::sequence(
        engine::show(), engine::scaleTo(kLiftSeconds, (piece.scale - kLiftDip) * UniformScale),
        engine::scaleTo(kLiftSeconds, piece.scale * POSX, piece.scale * POSY)));
    // No idle hint may start while a piece is held; drop() starts the wait afresh.
    unschedule("Random_Hint");
}

void SortingScene::onTouchesMoved(const engine::Touch& touch) {
    if (dragKind_ == 0 || !holds(touch)) return;
    Piece& piece = pieces_[static_cast<std::size_t>(dragKind_ - 1)][static_cast<std::size_t>(dragIndex_)];
    // The picture rides above the finger so that the hand does not cover it. The drop is judged by
    // the picture's box, not by the finger.
    piece.dragImage->setPosition(Touch_Location + Vec2{0, kRideAboveFinger * POSY});
}

void SortingScene::onTouchesEnded(const engine::Touch& touch) {
    if (dragKind_ != 0 && holds(touch)) {
        letGo();
        drop(!touch.cancelled);
    }
    if (settingPanel()) settingPanel()->setVisible(true);
}

engine::Rect SortingScene::mouthOf(int kind) const {
    const SortingKind& of = table_.kinds[static_cast<std::size_t>(kind - 1)];
    const Vec2 bin = bins_[static_cast<std::size_t>(kind - 1)]->getPosition();
    // For the first kind the mouth reaches from 40 left of the bin's middle to 30 right of it and
    // is 70 high; for the others it reaches from 50 left to 20 right and is 100 high.
    return {bin.x - of.zoneLeft, bin.y, of.zone.width, of.zone.height};
}

// A cancelled touch is no drop: the piece goes back to where it lay.
void SortingScene::drop(bool judged) {
    if (!tutorialOver_) Hide_All_Hint();
    // The hold is cleared before the outcome is worked out, so either branch leaves the scene
    // ready for the next touch. dragIndex_ keeps its value and is still valid here.
    const int kind = std::exchange(dragKind_, 0);
    Piece& piece = pieces_[static_cast<std::size_t>(kind - 1)][static_cast<std::size_t>(dragIndex_)];
    const engine::Rect held = piece.dragImage->getBoundingBox();
    // Touching the mouth with an edge of the picture is enough; it need not lie inside.
    if (judged && held.intersects(mouthOf(kind))) {
        sort(piece, kind);
    } else {
        if (!tutorialOver_)
            arrows_->ShowArrowHint(at(table_.missArrow), kArrowTurn, kArrowDelay, kArrowBobsUp);
        // The wrong-bin sound needs a real drop that overlaps another kind's bin. A piece let go
        // over open ground flies back silently, and the break keeps the sound to one even if two
        // bins are touched.
        for (int other = 1; judged && other <= static_cast<int>(table_.kinds.size()); ++other) {
            const Vec2 bin = bins_[static_cast<std::size_t>(other - 1)]->getPosition();
            const engine::Rect wrong{bin.x - kWrongZoneLeft, bin.y, kWrongZone.width, kWrongZone.height};
            if (other != kind && held.intersects(wrong)) {
                playSound("wrong tap.mp3");
                break;
            }
        }
        flyBack(piece);
    }
    // sort() may have set tutorialOver_ just now, so the first correct drop already starts the
    // idle hint. Unscheduling first restarts the full five seconds after each drop.
    if (tutorialOver_) {
        unschedule("Random_Hint");
        schedule("Random_Hint", kIdleHintEvery, [this] { Random_Hint(); });
    }
}

void SortingScene::sort(Piece& piece, int kind) {
    const SortingKind& of = table_.kinds[static_cast<std::size_t>(kind - 1)];
    if (!tutorialOver_) {
        tutorialOver_ = true;
        // The shift is added before at(), so it is in design units: in the first park, glass first
        // moves a ring from x 466 to 486.
        const Vec2 shift = kind == 1 ? table_.ringsShiftIfFirstKindFirst : Vec2{};
        // A table may not list more double rings than kinds, since build() makes one ring object
        // per kind.
        for (std::size_t ring = 0; ring < table_.doubleRings.size(); ++ring)
            rings_[ring]->Show_DoubleRoundHint(at(table_.doubleRings[ring] + shift), kDoubleRingDelay);
    }
    const Vec2 released = piece.dragImage->getPosition();
    // A quick drop can come before the 0.4 second lift has ended, and its scaling would then fight
    // the shrink into the bin.
    piece.dragImage->stopAllActions();
    piece.dragImage->runAction(engine::sequence(
        engine::spawn(engine::moveTo(kIntoBinSeconds, at(of.binMouth)),
                      engine::scaleTo(kIntoBinSeconds, kIntoBinScale * POSX, kIntoBinScale * POSY)),
        engine::hide(), KxSoundAction::create(of.sortedVoice, kSortedVoiceSeconds, 0),
        engine::place(kParked)));
    piece.thumbnail->stopAllActions();
    piece.thumbnail->setPosition(kParked);
    // This has to be set before Check_View_Done(), which counts on it to see the last piece as
    // done.
    piece.sorted = true;
    particleLayer()->ResetParticle(false, released, kBurstAfterDrop);
    progressBar()->Update_Progress(1);
    Appriciation();
    Check_View_Done();
}

void SortingScene::flyBack(Piece& piece) {
    // The thumbnail reappears after 0.5 seconds, just as the drag picture finishes its flight and
    // hides, so the piece seems to land. Until then the running action and the hidden thumbnail
    // keep onTouchesBegan() from picking it up again.
    piece.thumbnail->runAction(engine::sequence(engine::delay(kThumbnailBack), engine::show()));
    piece.dragImage->runAction(
        engine::sequence(engine::easeBackOut(engine::moveTo(kFlyBackSeconds, piece.place)), engine::hide(),
                         engine::place(kParked)));
}

void SortingScene::Hide_All_Hint() {
    arrows_->HideHint();
    arrows_->HideArrowHint();
    arrows_->HideRoundHint();
}

bool SortingScene::hasLeft(int kind) const {
    const auto& of = pieces_[static_cast<std::size_t>(kind - 1)];
    // The bound must be pieces, not kMaxPieces: an unused slot is never marked sorted and would
    // keep the scene from ending.
    for (int n = 0; n < table_.kinds[static_cast<std::size_t>(kind - 1)].pieces; ++n) {
        if (!of[static_cast<std::size_t>(n)].sorted) return true;
    }
    return false;
}

// A random piece left calls for the child's eye; while every kind has pieces left the kind is random too.
void SortingScene::Random_Hint() {
    const int kinds = static_cast<int>(table_.kinds.size());
    int kind = 0;
    bool all = true;
    for (int k = 1; k <= kinds; ++k) all = all && hasLeft(k);
    if (all) {
        // The mask gives an even draw because the scenes have 2 or 4 kinds: with 4, a random 7
        // gives 7 & 3 = 3, so kind 4. With 3 kinds the mask would be 2 and kind 2 would never come
        // up.
        kind = static_cast<int>(engine::randomUint32() & static_cast<unsigned>(kinds - 1)) + 1;
    } else {
        // Counting down leaves the lowest kind that still has pieces, so once one kind is finished
        // the hint is no longer random between kinds.
        for (int k = kinds; k >= 1; --k) {
            if (hasLeft(k)) kind = k;
        }
    }
    // After the last piece drop() still schedules the hint, and with nothing left the loop below
    // would never end.
    if (kind == 0) return;
    const int pieces = table_.kinds[static_cast<std::size_t>(kind - 1)].pieces;
    Piece* piece = nullptr;
    // Draws again until it meets an unsorted piece, which ends because the chosen kind has at
    // least one.
    do {
        const auto r = engine::randomUint32();
        const int index = pieces == 4 ? static_cast<int>(r & 3) : static_cast<int>(r % 5);
        piece = &pieces_[static_cast<std::size_t>(kind - 1)][static_cast<std::size_t>(index)];
    } while (piece->sorted);
    piece->thumbnail->runAction(engine::repeat(
        2, engine::sequence(engine::scaleTo(kHintPulse, kHintGrowth * piece->scale * POSX,
                                            kHintGrowth * piece->scale * POSY),
                            engine::scaleTo(kHintPulse, piece->scale * POSX, piece->scale * POSY))));
}

void SortingScene::Check_View_Done() {
    for (std::size_t kind = 0; kind < table_.kinds.size(); ++kind) {
        if (hasLeft(static_cast<int>(kind) + 1)) return;
    }
    phaseBurst_->ResetParticle(true, {}, kPhaseBurstAfter);
    for (std::size_t kind = 0; kind < table_.kinds.size(); ++kind) rings_[kind]->Hide_DoubleRoundHint();
    // The wait leaves time for the burst and the last piece's flight before the scene is replaced.
    scheduleOnce("View_Change", kNextAfter, [this] { View_Change(); });
}

void SortingScene::View_Change() {
    replaceSceneFrom(*this, TransitionRoundFade::create(1, table_.next()));
}

}  // namespace game
