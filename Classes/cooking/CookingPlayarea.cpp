/*
 * Runs the cooking level one phase per scene. build adds the shared layers, raises the global
 * phase number and lets makeCookingPhase choose the object that touches and frames are passed on
 * to; View_Complete then fades to a new scene, or opens the settings panel after the last phase.
 * The other methods are tools the phases call to place sprites, drag, stir and play sounds. They
 * share Home_Position, the point a picked-up tool returns to, and Background_Sprite, whose running
 * action doubles as the sounds' cool-down timer.
 */
#include "Classes/cooking/CookingPlayarea.h"

#include "Classes/app/Globals.h"
#include "Classes/cooking/CookingPhase.h"
#include "Classes/kit/HintAnimation.h"
#include "Classes/kit/KxActions.h"
#include "Classes/kit/Layout.h"
#include "Classes/kit/Motions.h"
#include "Classes/kit/ParticleSetup.h"
#include "Classes/kit/Progress_Bar.h"
#include "Classes/kit/SceneHelpers.h"
#include "Classes/kit/SettingPanel.h"
#include "Classes/kit/Sound.h"
#include "engine/action/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transition.h"
#include "engine/skeleton/SkeletonNode.h"
#include "extensions/SkeletonDataCache.h"

namespace game {
namespace {

using engine::Vec2;

// From back to front the shared nodes stand at 21 for drops, 30 for the tool burst, 80 for
// particles, 90 for hints, 100 for the panel and 1000 for the bar.
constexpr int kParticleLayerZ = 80;
constexpr int kHintLayerZ = 90;
constexpr int kPanelZ = 100;
constexpr int kBarZ = 1000;
constexpr int kToolCompleteZ = 30;
constexpr const char* kToolComplete = "ToolComplete.plist";
constexpr float kFadeSeconds = 0.4f;

// Both distances lie to the right: a node to enter must stand 700 units right of its place,
// because enter moves it left, and leave takes a node 1500 units off to the right.
constexpr float kEnterBy = 700;
constexpr float kLeaveBy = 1500;
constexpr float kToolHomeSeconds = 0.45f;
constexpr float kToolRestSeconds = 0.5f;

// A drop falls out of the window's bottom in a second and is gone from sight within a third of one.
constexpr float kDropBelow = -80;
constexpr float kDropSeconds = 1.0f;
constexpr float kDropFadeSeconds = 0.33f;
constexpr float kDropWait = 0.01f;
constexpr int kDropZ = 21;

constexpr int kStirStep = 2;
// A layer at 252 still gets its step and ends at 254; one more would pass 255, the largest
// opacity.
constexpr int kStillStirring = 252;
constexpr float kStirCooldown = 2.48f;
constexpr const char* kStirSound = "Stir In Pan.mp3";

}  // namespace

CookingPlayarea::CookingPlayarea() = default;
CookingPlayarea::~CookingPlayarea() = default;

void CookingPlayarea::build() {
    Progress = addProgressBar(kBarZ);
    Settings_Layer = addSettingPanel(kPanelZ);
    Particle_Layer = addParticleLayer(kParticleLayerZ);
    Hint_Layer = addChild(HintAnimation::create(), kHintLayerZ);

    // The number must rise before Create_PlayArea reads it: from 0, the first scene gets phase 1.
    ++globals.Running_CookingPlayarea;
    Create_PlayArea();

    // Added after the phase has built, so a phase can't call toolBurst from its own build.
    ToolComplete_Particle = addParticles(kToolComplete, kParked, kToolCompleteZ, false);

    if (!globals.isIphone5) return;
    // In the last phase just the panel is squeezed; in the others the whole layer is, and the
    // background gets a factor of its own besides.
    if (phase_ == kPhases) {
        Settings_Layer->setScaleX(kWideSqueeze.layer);
    } else {
        setScaleX(kWideSqueeze.layer);
        if (Background_Sprite) Background_Sprite->setScaleX(kWideSqueeze.background);
    }
}

void CookingPlayarea::Create_PlayArea() {
    phase_ = globals.Running_CookingPlayarea;
    // Null for a number outside the table, hence the tests of play_ in the handlers.
    play_ = makeCookingPhase(phase_, *this);
    if (play_) play_->build();
}

void CookingPlayarea::Start_Vocal() {
    if (play_) play_->startVocal();
}

void CookingPlayarea::Create_renderText() {
    bake(Bake::kGravy);
}

void CookingPlayarea::Create_renderText1() {
    bake(Bake::kSauce);
}

void CookingPlayarea::Create_renderText2() {
    bake(Bake::kSalt);
}

void CookingPlayarea::Create_Render_lastview() {
    bake(Bake::kPlates);
}

void CookingPlayarea::bake(Bake which) {
    // Bake_Canvas is set by addCover, so a bake before that does nothing. The copying comes first,
    // while the nodes still have the visibility they came with; a node named in both lists ends up
    // hidden.
    if (!play_ || !Bake_Canvas) return;
    const BakeRow row = play_->bakeRow(which);
    cover_.bake(row.copied);
    for (engine::Node* node : row.shown) node->setVisible(true);
    for (engine::Node* node : row.hidden) node->setVisible(false);
}

void CookingPlayarea::View_Complete() {
    if (phase_ >= kPhases) {
        Settings_Layer->autoOpenSettingPanel();
        return;
    }
    replaceSceneFrom(*this, engine::TransitionFade::create(kFadeSeconds, createScene()));
}

bool CookingPlayarea::onTouchesBegan(const engine::Touch&) {
    if (play_) play_->began();
    return true;
}

void CookingPlayarea::onTouchesMoved(const engine::Touch&) {
    if (play_) play_->moved();
}

void CookingPlayarea::onTouchesEnded(const engine::Touch&) {
    showPanel(true);
    // This also ends a running sound cool-down, so the next drag can sound at once. The phase's
    // own ended comes last, so a sound it starts is not stopped here.
    if (Background_Sprite) Background_Sprite->stopAllActions();
    for (engine::EffectId& id : Effect_Ids) engine::audio().stopEffect(id);
    if (play_) play_->ended();
}

void CookingPlayarea::update(float) {
    if (play_) play_->update();
}

engine::Sprite* CookingPlayarea::addSprite(const std::string& file, Vec2 design, int z) {
    return createSprite(this, file, at(design), z);
}

engine::Sprite* CookingPlayarea::addBackground(const std::string& file) {
    Background_Sprite = createSprite(this, file, at(engine::kWindowCentre), 0);
    return Background_Sprite;
}

engine::ParticleSystem* CookingPlayarea::addParticles(const std::string& file, Vec2 design, int z,
                                                      bool running) {
    engine::ParticleSystem* particles =
        AddParticle(this, file, design == kParked ? kParked : at(design), !running, false, z);
    scaleForWindow(*particles);
    return particles;
}

engine::SkeletonNode* CookingPlayarea::addCharacter(const std::string& json, Vec2 design, float scale,
                                                    const std::string& animation, int z) {
    const std::string atlas = json.substr(0, json.rfind('.')) + ".atlas";
    engine::SkeletonNode* character =
        engine::SkeletonNode::create(SkeletonDataCache::acquire(json, atlas), json);
    character->setPosition(at(design));
    character->setScale(scale * POSX, scale * POSY);
    character->setToSetupPose();
    addChild(character, z);
    character->setAnimation(1, animation, true);
    return character;
}

engine::Sprite* CookingPlayarea::addSlidingIn(const std::string& file, Vec2 design, Vec2 by, float wait,
                                              float seconds, int z) {
    engine::Sprite* sprite = addSprite(file, design, z);
    sprite->setPosition(sprite->getPosition() + by);
    sprite->runAction(engine::sequence(engine::delay(wait), engine::moveBy(seconds, -at(by))));
    return sprite;
}

engine::Sprite* CookingPlayarea::addRing(Vec2 design, int z) {
    engine::Sprite* ring = addSprite(HintAnimation::kRingPicture, design, z);
    ring->setScale(0.2f * UniformScale);
    ring->setOpacity(0);
    ring->runAction(spinningRing());
    return ring;
}

void CookingPlayarea::scheduleVocal(float seconds) {
    scheduleOnce(&CookingPlayarea::Start_Vocal, seconds);
}

void CookingPlayarea::addCover(const std::string& brushFile) {
    constexpr int kCoverZ = 4;
    constexpr int kBrushZ = -10;
    cover_ = RubAwayCover(*this, brushFile, kCoverZ, kBrushZ);
    // Fetched after the assignment, so canvas and brush belong to the cover just stored.
    Bake_Canvas = cover_.canvas();
    Eraser_Brush = cover_.brush();
}

bool CookingPlayarea::touches(const engine::Node* node) const {
    return node->getBoundingBox().contains(Touch_Location);
}

// A tool still sliding in or back is refused, since pickUp would store a point on its way as
// Home_Position. A tool with an endless action never passes; its phase has to use touches instead.
bool CookingPlayarea::canPickUp(const engine::Node* tool) const {
    return touches(tool) && !tool->isRunningAction();
}

void CookingPlayarea::pickUp(engine::Node* tool, int z, bool keepsPanel) {
    tool->setLocalZOrder(z);
    if (!keepsPanel) showPanel(false);
    Home_Position = tool->getPosition();
    TapSound();
}

void CookingPlayarea::returnTool(engine::Node* tool, unsigned restingZ) {
    if (restingZ == 1) {
        Touch_End_MovingSprite(tool, Home_Position);
        return;
    }
    // The 0.5 s cover the 0.45 s flight. The z-order changes after the landing, so the tool keeps
    // its held height on the way.
    Touch_Method(kToolRestSeconds);
    tool->runAction(engine::sequence(engine::easeBackOut(engine::moveTo(kToolHomeSeconds, Home_Position)),
                                     KxZorderLocal::create(restingZ)));
}

void CookingPlayarea::enter(engine::Node* node, float wait, float seconds) {
    node->runAction(engine::sequence(engine::delay(wait), engine::moveBy(seconds, at(-kEnterBy, 0))));
}

void CookingPlayarea::leave(engine::Node* node, float seconds) {
    node->runAction(engine::moveBy(seconds, at(kLeaveBy, 0)));
}

bool CookingPlayarea::playWithCooldown(const std::string& file, float cooldown, int entry) {
    // Needs a background, which carries one timer for all sounds played this way: while it runs, a
    // different file is refused too.
    if (Background_Sprite->isRunningAction()) return false;
    effect(entry) = playSound(file);
    Background_Sprite->runAction(engine::delay(cooldown));
    return true;
}

void CookingPlayarea::stopEffect(int entry) {
    engine::audio().stopEffect(effect(entry));
}

void CookingPlayarea::toolBurst(Vec2 point) {
    ToolComplete_Particle->setPosition(point);
    ToolComplete_Particle->resetSystem();
}

void CookingPlayarea::releaseDrop(const std::string& file, Vec2 point) {
    engine::Sprite* drop = createSprite(this, file, point, kDropZ);
    drop->runAction(engine::sequence(engine::delay(kDropWait),
                                     engine::spawn(engine::moveTo(kDropSeconds, {point.x, kDropBelow * POSY}),
                                                   engine::fadeTo(kDropFadeSeconds, 0))));
}

void CookingPlayarea::addProgress(float step) {
    Progress->Update_Progress(step);
}

void CookingPlayarea::showPanel(bool shown) {
    Settings_Layer->setVisible(shown);
}

void CookingPlayarea::takeStirringTool(const Stirring& stirring) {
    if (Drag_State != 0 || !canPickUp(stirring.tool)) return;
    Drag_State = 1;
    pickUp(stirring.tool);
}

void CookingPlayarea::endStirringDrag(const Stirring& stirring) {
    // Just a tool held in state 1 goes back. A phase that has moved Drag_State on keeps its tool
    // where it sent it.
    if (Drag_State != 1) return;
    if (stirring.sizzle) stirring.sizzle->stopSystem();
    Drag_State = 0;
    stirring.tip->setPosition(kParked);
    returnTool(stirring.tool);
}

// Moves tool, tip and sizzle with the finger, then does one step of stirring if the tip lies over
// the work. Returns the new opacity of growing, or -1 when nothing was gained: 250 gives 252, 252
// gives 254, and after that it is -1.
int CookingPlayarea::stir(const Stirring& stirring) {
    stirring.tool->setPosition(Touch_Location);
    const Vec2 tipAt = Touch_Location - stirring.tipFromFinger;
    stirring.tip->setPosition(tipAt);
    if (stirring.sizzle) stirring.sizzle->setPosition(tipAt);
    const engine::Rect work = stirring.work ? stirring.work->getBoundingBox() : inLayer(stirring.workZone);
    if (!work.intersects(stirring.tip->getBoundingBox())) return -1;
    if (stirring.growing->getOpacity() > kStillStirring) return -1;
    if (playWithCooldown(kStirSound, kStirCooldown, stirring.soundEntry)) {
        if (stirring.sizzle) stirring.sizzle->resetSystem();
        if (stirring.onSound) stirring.onSound();
    }
    // Nothing here stops at zero. Growing from 0 to 254 takes 254 from each fading layer, so one
    // at 255 ends at 1; a layer needs at least as much opacity as growing still has to gain.
    for (engine::Node* layer : stirring.fading) layer->setOpacity(layer->getOpacity() - kStirStep);
    stirring.growing->setOpacity(stirring.growing->getOpacity() + kStirStep);
    return stirring.growing->getOpacity();
}

void CookingPlayarea::reachSpots(std::span<engine::Sprite* const> spots,
                                 const std::function<void(engine::Sprite&)>& reached) {
    for (engine::Sprite* spot : spots) {
        if (spot->getOpacity() != kSpotOpen) continue;
        if (!spot->getBoundingBox().intersects(Eraser_Brush->getBoundingBox())) continue;
        // Marked before the call, so a spot is reported once, and a callback that reopens the
        // spots isn't overruled afterwards.
        spot->setOpacity(kSpotReached);
        reached(*spot);
    }
}

void CookingPlayarea::reopenSpots(std::span<engine::Sprite* const> spots) {
    for (engine::Sprite* spot : spots) spot->setOpacity(kSpotOpen);
}

void addStove(CookingPlayarea& scene) {
    scene.addBackground("CookingView1_bgipad.png");
    scene.Character_Sprite = scene.addSprite("CookingView1_character.png", {111, 310});
    scene.Pan_Sprite = scene.addSprite("CookingView1_Pan.png", {669, 333});
}

engine::Sprite* addStirTip(CookingPlayarea& scene) {
    engine::Sprite* tip =
        scene.addSprite("Cookingview2_Food1.png", CookingPlayarea::kParked, CookingPlayarea::kHeldZ);
    tip->setScale(0.7f * POSX, 0.7f * POSY);
    // Hidden, but stir still uses its bounding box as the working point of the tool.
    tip->setVisible(false);
    return tip;
}

std::string numbered(const char* pattern, int n) {
    std::string name = pattern;
    // The pattern must hold %d: without it find gives npos and replace throws std::out_of_range.
    // Just the first %d is replaced.
    name.replace(name.find("%d"), 2, std::to_string(n));
    return name;
}

std::unique_ptr<CookingPhase> makeCookingPhase(int phase, CookingPlayarea& scene) {
    using Maker = std::unique_ptr<CookingPhase> (*)(CookingPlayarea&);
    // Phase n sits at index n - 1, so the order here is the order of play. The size comes from
    // kPhases: too many entries don't compile, too few leave null pointers at the end, which the
    // range check would let through.
    constexpr Maker kMakers[CookingPlayarea::kPhases] = {
        makeOilPhase,   makeOnionGarlicPhase, makeFryingStirPhase, makeMeatPhase,
        makeSaucePhase, makeSpaghettiPhase,   makePastaStirPhase,  makeWaitingPhase,
        makeTablePhase, makeCandlePhase,      makeGarnishPhase,    makeServedPhase,
    };
    if (phase < 1 || phase > CookingPlayarea::kPhases) return nullptr;
    return kMakers[phase - 1](scene);
}

}  // namespace game
