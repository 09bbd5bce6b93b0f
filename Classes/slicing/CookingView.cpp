/*
 * Runs a board where a swiped knife splits Box2D polygons. The touch handlers only cast the swipe
 * into world_; the cutting itself waits for update(), which steps the world, moves each node to
 * its body's place and then lets checkAndSliceObjects() replace a sprite that has both an entry
 * and an exit with two pieces. Two tallies decide the end: counters_ holds attempts by vegetable,
 * globals.enableCut holds cuts that succeeded, and either can call complete(). A body and its node
 * refer to each other, so the two have to be removed together.
 */
#include "Classes/slicing/CookingView.h"

#include <algorithm>

#include "Classes/app/Globals.h"
#include "Classes/kit/KxActions.h"
#include "Classes/kit/Layout.h"
#include "Classes/kit/Progress_Bar.h"
#include "Classes/kit/Routes.h"
#include "Classes/kit/SceneHelpers.h"
#include "Classes/kit/SettingPanel.h"
#include "Classes/kit/Sound.h"
#include "Classes/slicing/Box2dHelper.h"
#include "Classes/slicing/KxBlade.h"
#include "Classes/slicing/PolygonSprite.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transition.h"

namespace game {
namespace {

using engine::Vec2;

struct Vegetable {
    const char* file;
    Vec2 position;
};
constexpr const char* kOnionFile = "CookingView_Cutting_Onion.png";
constexpr Vec2 kOnionPlace{338, 419};
constexpr Vegetable kClovePlaces[CookingView::kCloves] = {
    {"Garlic_1.png", {751, 386}}, {"Garlic_2.png", {645, 364}}, {"Garlic_3.png", {700, 498}},
    {"Garlic_4.png", {749, 473}}, {"Garlic_5.png", {705, 262}}, {"Garlic_6.png", {805, 372}},
    {"Garlic_7.png", {818, 391}},
};

constexpr const char* kBackground = "CookingView_Cutting_BG_Ipad.png";
constexpr const char* kBoardShapes = "FruitBoundary.plist";
constexpr const char* kBoardShape = "CookingView_Cutting_BG_Ipad";
constexpr const char* kKnife = "CookingView_Cutting_Knife.png";
constexpr const char* kStreak = "streak.png";
constexpr const char* kCutParticle = "CuttingParticle.plist";
constexpr const char* kChopSound = "SFX_Vuka_Cutting.mp3";
constexpr float kChopSeconds = 0.55f;
constexpr const char* kHalfwayLines[] = {"CHOP IT PROPERLY .mp3", "CUT IT PROPERLY .mp3"};

constexpr int kBladeCount = 3;
constexpr int kBladePoints = 50;
// Above the knife at 100, so the trail is drawn over it, but below the bar, the panel and the
// particles at 1000.
constexpr int kBladeZ = 120;
constexpr int kKnifeZ = 100;
constexpr int kFrontZ = 1000;
constexpr float kKnifeOffScreen = 400;
constexpr float kKnifeArriveDelay = 1.0f;
constexpr float kKnifeArriveSeconds = 0.4f;
constexpr float kKnifeReturnSeconds = 1.0f;
constexpr float kKnifeCompleteSeconds = 0.7f;

// The board is weightless: pieces only drift where the cut pushes them.
constexpr int32 kVelocityIterations = 25;
constexpr int32 kPositionIterations = 1;
// Box2D applies its group rule only to two fixtures of the same non-zero group. Pieces are made in
// group -2, so whether one meets a wall is settled by the category and mask bits.
constexpr int16 kWallsGroup = -1;
// The walls round the layer, in design units.
constexpr float kWallsRight = 1024;
constexpr float kWallsFloorLength = 1200;
constexpr float kWallsSideHeight = 1200;
constexpr float kWallsTop = 900;

// Squared layer units that a swipe must cover before it is cast; physics refuses a ray of no length.
constexpr float kShortestCast = 5;
// Pieces lighter than the first are crumbs and go; only those heavier than the second can be cut again.
constexpr float kCrumbMass = 0.2f;
// A piece between the two masses stays on the board but is never split again. Pieces inherit their
// parent's density, so mass falls with area and repeated cutting comes to an end.
constexpr float kCuttableMass = 2.0f;
constexpr float kPieceDamping = 2.0f;
constexpr float kPieceSpeed = 1.0f;
// The trail behind a moving knife loses 1.2 points a frame at 60 frames a second, whatever the frame rate.
constexpr float kTrailPopsPerFrame = 1.2f;
constexpr float kTrailFrameRate = 60;
constexpr std::size_t kTrailKeeps = 3;

// Enough cutting: twelve attempts on the onion and two on each of the first six cloves, or so many cuts.
constexpr int kOnionAttempts = 12;
constexpr int kCloveAttempts = 2;
constexpr int kCountedCloves = 6;
constexpr int kEnoughCuts = 100;
constexpr int kHalfwayCuts = 50;
constexpr float kStepOfProgress = 3;
constexpr float kLeaveDelay = 1.0f;
constexpr float kFadeSeconds = 0.4f;

constexpr float kRadiansToDegrees = 57.29578f;

b2Vec2 toMetres(Vec2 point) {
    return {point.x / PTM_RATIO, point.y / PTM_RATIO};
}
Vec2 toLayer(b2Vec2 metres) {
    return {metres.x * PTM_RATIO, metres.y * PTM_RATIO};
}
// Compared with kShortestCast without taking a root: a step of (2, 1) gives 5, which is not yet
// more than 5, while (2, 2) gives 8 and is cast.
float squaredDistance(Vec2 a, Vec2 b) {
    const Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}
// Null for a body without user data, such as the ground. The cast adjusts nothing, so the address
// stored in the body has to be that of the engine::Node itself.
engine::Node* nodeOf(b2Body* body) {
    return reinterpret_cast<engine::Node*>(body->GetUserData().pointer);
}

}  // namespace

CookingView::~CookingView() = default;

void CookingView::build() {
    // Starting at 1 goes with the strict comparisons in cuttingIsDone(): the onion passes 12 on
    // its twelfth attempt and a clove passes 2 on its second.
    counters_.fill(1);
    addProgressBar(kFrontZ);
    addSettingPanel(kFrontZ);

    background_ = createSprite(this, kBackground, engine::kWindowCentre, 0);
    stretchOnWideScreen(background_);
    // The world has to exist before the board's shapes and the vegetables, as both are given
    // world_.get(), and the shapes also need the place of background_.
    initCustomPhysics();
    AddShapeFile(kBoardShapes);
    AddBodyUsingShapes(world_.get(), background_, kBoardShape, background_->getPosition().x,
                       background_->getPosition().y, false);

    addVegetables();
    addBlades();

    cutParticle_ = engine::ParticleSystem::create(kCutParticle);
    // Kept silent until the first cut; splitPolygonSprite() moves the emitter to the cut and
    // restarts it with resetSystem().
    cutParticle_->stopSystem();
    cutParticle_->setScale(UniformScale);
    addChild(cutParticle_, kFrontZ);

    knife_ =
        createSprite(this, kKnife, {engine::kWindowSize.width + kKnifeOffScreen, at(kKnifeHome).y}, kKnifeZ);
    // While this action runs, onTouchesBegan() refuses the knife, so it cannot be taken during the
    // first 1.4 s.
    knife_->runAction(
        engine::sequence(engine::delay(kKnifeArriveDelay),
                         engine::easeBackInOut(engine::moveTo(kKnifeArriveSeconds, at(kKnifeHome)))));
}

void CookingView::initCustomPhysics() {
    world_ = std::make_unique<b2World>(b2Vec2{0, 0});
    world_->SetAllowSleeping(true);
    world_->SetContinuousPhysics(true);

    b2BodyDef ground;
    // A default definition gives a static body at the origin, so the wall ends can be given in
    // world metres. It carries no user data, and update() passes over it for that reason.
    groundBody_ = world_->CreateBody(&ground);
    const auto wall = [&](Vec2 from, Vec2 to) {
        b2EdgeShape edge;
        edge.SetTwoSided(toMetres(at(from)), toMetres(at(to)));
        b2FixtureDef fixture;
        // CreateFixture() copies the shape, so the edge may go out of scope when the lambda
        // returns.
        fixture.shape = &edge;
        fixture.filter.groupIndex = kWallsGroup;
        groundBody_->CreateFixture(&fixture);
    };
    wall({0, 0}, {kWallsFloorLength, 0});
    wall({kWallsRight, 0}, {kWallsRight, kWallsSideHeight});
    wall({0, 0}, {0, kWallsSideHeight});
    wall({0, kWallsTop}, {kWallsRight, kWallsTop});
}

void CookingView::addVegetables() {
    onion_ = Wood::createWithFileName(world_.get(), at(kOnionPlace), 0, kOnionFile);
    if (onion_) {
        addChild(onion_, 0);
        onion_->setTag(kOnionTag);
    }
    std::vector<Wood*> cloves;
    for (const Vegetable& clove : kClovePlaces) {
        if (Wood* wood = Wood::createWithFileName(world_.get(), at(clove.position), 0, clove.file)) {
            cloves.push_back(addChild(wood, 0));
        }
    }
    // Tags choose the slot in counters_, so they run on without gaps from 1001. They follow the
    // cloves that were created: if Garlic_3.png gave none, Garlic_4.png would get 1003.
    for (std::size_t k = 0; k < cloves.size(); ++k) cloves[k]->setTag(kOnionTag + 1 + static_cast<int>(k));
}

void CookingView::addBlades() {
    currentBlade_ = nullptr;
    engine::Texture* streak = engine::textures().get(kStreak);
    for (int k = 0; k < kBladeCount; ++k) {
        KxBlade* blade = KxBlade::bladeWithMaximumPoint(kBladePoints);
        blade->setAutoDim(false);
        blade->setTexture(streak);
        blades_.push_back(addChild(blade, kBladeZ));
    }
}

bool CookingView::onTouchesBegan(const engine::Touch& touch) {
    endPoint_ = Touch_Location;
    // The knife is refused while a finger holds it, when the touch misses its box, and while it is
    // still travelling; a running move would otherwise pull against the positions set by the
    // finger.
    if (knifeHeld_ || !knife_->getBoundingBox().contains(endPoint_) || knife_->isRunningAction()) return true;
    // The panel stays hidden during the swipe; onTouchesEnded() and complete() show it again.
    if (settingPanel()) settingPanel()->setVisible(false);
    // A swipe starts where its knife first cuts, not where the last one ended.
    endPoint_ = Touch_Location + kCutFromFinger;
    startPoint_ = endPoint_;
    // A blade is free while its path is empty, so a trail that is still there keeps its own blade
    // and the new swipe draws with another.
    const auto empty = std::ranges::find_if(blades_, [](KxBlade* blade) { return blade->getPath().empty(); });
    if (empty != blades_.end()) {
        currentBlade_ = *empty;
        currentBlade_->push(endPoint_);
    }
    knifeHeld_ = true;
    // Remembered so that moves and releases of other fingers neither drag the knife nor drop it.
    knifeFinger_ = touch.finger;
    return true;
}

void CookingView::onTouchesMoved(const engine::Touch& touch) {
    endPoint_ = Touch_Location;
    if (!knifeHeld_ || touch.finger != knifeFinger_) return;
    // With the finger at (700, 200) the knife is placed at (660, 230) and the cut happens at (565,
    // 240).
    knife_->setPosition(Touch_Location + kKnifeFromFinger);
    endPoint_ = Touch_Location + kCutFromFinger;
    const Vec2 previous = toLocal(touch.previousLocation) + kCutFromFinger;
    if (squaredDistance(startPoint_, endPoint_) > kShortestCast) {
        castSwipe(startPoint_, endPoint_);
        // Moves on only after a cast, so that slow movements add up until they are long enough,
        // and successive casts join without a gap.
        startPoint_ = endPoint_;
    }
    if (currentBlade_ && distance(endPoint_, previous) > 0) currentBlade_->push(endPoint_);
}

void CookingView::onTouchesEnded(const engine::Touch& touch) {
    endPoint_ = Touch_Location;
    if (settingPanel()) settingPanel()->setVisible(true);
    if (!knifeHeld_ || touch.finger != knifeFinger_) return;
    // The knife lifts where it last cut: the finger itself lies off the blade.
    endPoint_ = Touch_Location + kCutFromFinger;
    // A cancelled touch makes no last cut, but the knife still goes home and is released below.
    if (!touch.cancelled && squaredDistance(startPoint_, endPoint_) > kShortestCast) {
        castSwipe(startPoint_, endPoint_);
    }
    if (currentBlade_) currentBlade_->dim(true);
    returnKnife(kKnifeReturnSeconds);
    knifeHeld_ = false;
}

void CookingView::castSwipe(Vec2 from, Vec2 to) {
    // A Box2D ray reports where it enters a polygon and misses one that it starts inside. The
    // backward ray therefore finds the far side, and a swipe that stops within a vegetable can get
    // its exit from a later stretch.
    world_->RayCast(&raycastCallback_, toMetres(from), toMetres(to));
    world_->RayCast(&raycastCallback_, toMetres(to), toMetres(from));
}

// One trip home at a time: two moves on the knife add up, so the completion's trip, which can start while the
// release's is still on its way, takes the release's place.
void CookingView::returnKnife(float seconds) {
    sendHome(knife_, engine::easeBackInOut(engine::moveTo(seconds, at(kKnifeHome))));
}

void CookingView::update(float seconds) {
    if (cuttingIsDone()) complete();
    world_->Step(seconds, kVelocityIterations, kPositionIterations);

    for (b2Body* body = world_->GetBodyList(); body;) {
        b2Body* next = body->GetNext();
        engine::Node* node = nodeOf(body);
        if (!node) {
            body = next;
            continue;
        }
        // Static bodies have a mass of 0 in Box2D, so without the test of the type they would
        // count as crumbs.
        if (body->GetType() == b2_dynamicBody && body->GetMass() < kCrumbMass) {
            // One crumb a frame goes, and the rest of the board waits for the next frame.
            world_->DestroyBody(body);
            node->removeFromParent();
            return;
        }
        const Vec2 place = toLayer(body->GetPosition());
        if (auto* sprite = dynamic_cast<PolygonSprite*>(node)) {
            sprite->setPosition(place);
        } else {
            node->setPosition(place);
        }
        // Box2D counts radians counter-clockwise and the node takes degrees of the opposite sign:
        // 0.5 radians becomes about -28.6.
        node->setRotation(-body->GetAngle() * kRadiansToDegrees);
        body = next;
    }

    if (currentBlade_ && currentBlade_->getPath().size() > kTrailKeeps) {
        popRemainder_ += seconds * kTrailFrameRate * kTrailPopsPerFrame;
        // Rounds to the nearest whole point and carries the rest, which may be negative. At 60
        // frames a second the pops run 1, 1, 2, 1, 1: six points in five frames, or 1.2 a frame.
        const int count = static_cast<int>(popRemainder_ + 0.5f);
        popRemainder_ -= static_cast<float>(count);
        currentBlade_->pop(count);
    }
    // Box2D allows no body to be created or destroyed during Step(), so the cuts are carried out
    // once it has returned.
    checkAndSliceObjects();
}

void CookingView::checkAndSliceObjects() {
    const double now = static_cast<double>(millisecondNow());
    std::vector<PolygonSprite*> cut;
    // New pieces join the head of the list, so this walk does not meet them.
    for (b2Body* body = world_->GetBodyList(); body;) {
        // Read first, because splitPolygonSprite() destroys the body of an untouched vegetable.
        b2Body* next = body->GetNext();
        PolygonSprite* sprite = polygonSpriteOf(body);
        if (sprite && body->GetType() == b2_dynamicBody && body->GetMass() > kCuttableMass) {
            // Notes the knife's place once for each slice; sliceUnderWay_ keeps later frames from
            // overwriting it before the exit is found.
            if (sprite->getSliceEntered() && !sliceUnderWay_) {
                swipeEntry_ = endPoint_;
                sliceUnderWay_ = true;
            }
            // The entry time works as a deadline. This test comes before the one for the exit, so
            // a slice that is out of time is dropped even when both of its points are known.
            if (sprite->getSliceEntered() && sprite->getSliceEntryTime() < now) {
                sliceUnderWay_ = false;
                sprite->setSliceEntered(false);
                sprite->setSliceExited(false);
            } else if (sprite->getSliceEntered() && sprite->getSliceExited()) {
                swipeExit_ = endPoint_;
                // False means either that the cut was refused or that the vegetable has already
                // been removed, so the sprite must not be used after this call unless it returned
                // true.
                if (splitPolygonSprite(sprite)) cut.push_back(sprite);
                sliceUnderWay_ = false;
            }
        }
        body = next;
    }
    for (PolygonSprite* sprite : cut) {
        world_->DestroyBody(sprite->getBody());
        // Cleared at once, so that the sprite does not keep a pointer to a body that is gone while
        // it is being removed.
        sprite->setBody(nullptr);
        sprite->removeFromParent();
    }
}

bool CookingView::splitPolygonSprite(PolygonSprite* sprite) {
    b2Body* body = sprite->getBody();
    b2Fixture* fixture = body->GetFixtureList();
    // The cast is unchecked: the first fixture has to hold a polygon, as it does for pieces made
    // by createBodyX().
    const auto& shape = *static_cast<const b2PolygonShape*>(fixture->GetShape());
    const b2Vec2 entry = sprite->getEntryPoint();
    const b2Vec2 exit = sprite->getExitPoint();
    const SplitSides sides = splitSides(shape, entry, exit);
    // Counted before the outlines are judged, so a swipe that is refused still brings the end of
    // the level nearer.
    countAttempt(sprite->getTag());
    if (!sides.acceptable) {
        sprite->setSliceEntered(false);
        sprite->setSliceExited(false);
        return false;
    }

    ++globals.enableCut;
    const b2Vec2 worldEntry = body->GetWorldPoint(entry);
    const b2Vec2 worldExit = body->GetWorldPoint(exit);
    std::array<PolygonSprite*, 2> pieces{};
    const std::array<const std::vector<b2Vec2>*, 2> outlines{&sides.first, &sides.second};
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        // The outlines are in the old body's local space, so giving the new bodies its position
        // and angle makes both halves appear exactly where they lay.
        b2Body* pieceBody = Box2dHelper::createBodyX(world_.get(), body->GetPosition(), body->GetAngle(),
                                                     *outlines[k], fixture->GetDensity(),
                                                     fixture->GetFriction(), fixture->GetRestitution());
        pieces[k] = PolygonSprite::spriteWithTexture(sprite->getTexture(), pieceBody, false);
        addChild(pieces[k], 0);
        pieces[k]->setPosition(toLayer(pieceBody->GetPosition()));
        pieces[k]->setRotation(sprite->getRotation());
        // With a starting speed of 1 metre a second and a damping of 2, a piece drifts about 1 / 2
        // = 0.5 metres before it all but stops.
        pieceBody->SetLinearDamping(kPieceDamping);
    }
    engine::logDebug("Entry {} {}", swipeEntry_.x, swipeEntry_.y);
    engine::logDebug("Entry {} {}", swipeExit_.x, swipeExit_.y);
    pushApart(pieces[0], pieces[1]);
    for (PolygonSprite* piece : pieces) {
        piece->activateCollisions();
        // Pieces inherit the tag, so cutting them again counts towards the vegetable they came
        // from.
        piece->setTag(sprite->getTag());
    }

    cutParticle_->setTexture(pieces[0]->getTexture());
    cutParticle_->setLocalZOrder(kFrontZ);
    cutParticle_->setPosition((toLayer(worldEntry) + toLayer(worldExit)) * 0.5f);
    cutParticle_->resetSystem();

    const bool wasPiece = !sprite->getOriginal();
    if (!wasPiece) {
        world_->DestroyBody(body);
        sprite->setBody(nullptr);
        sprite->removeFromParent();
    }
    // The action on background_ also serves as a gate: while one chop is running, further cuts add
    // no sound.
    if (!background_->isRunningAction()) {
        background_->runAction(KxSoundAction::create(kChopSound, kChopSeconds, 0));
    }
    if (globals.enableCut > kEnoughCuts) complete();
    // The count grows by one with each cut, so equality meets 50 once on the way up; the limit
    // above is passed only at 101.
    if (globals.enableCut == kHalfwayCuts) playSound(kHalfwayLines[engine::randomBelow(2)]);
    return wasPiece;
}

void CookingView::pushApart(PolygonSprite* first, PolygonSprite* second) const {
    // Across the swipe: up and down for a sideways swipe, left and right for an upright one.
    b2Vec2 away;
    // A swipe from (300, 400) to (500, 420) is mostly sideways and runs right, so the first piece
    // goes up and the second down. If both points are the same, the lower branch sends the first
    // right and the second left.
    if (std::abs(swipeEntry_.x - swipeExit_.x) > std::abs(swipeEntry_.y - swipeExit_.y)) {
        away = swipeEntry_.x > swipeExit_.x ? b2Vec2{0, -kPieceSpeed} : b2Vec2{0, kPieceSpeed};
    } else {
        away = swipeEntry_.y < swipeExit_.y ? b2Vec2{-kPieceSpeed, 0} : b2Vec2{kPieceSpeed, 0};
    }
    first->getBody()->SetLinearVelocity(away);
    second->getBody()->SetLinearVelocity(-away);
}

void CookingView::countAttempt(int tag) {
    const int index = tag - kOnionTag;
    // Index 0 is the onion and 1 to 6 are the counted cloves. The seventh clove, with tag 1007,
    // can be cut but its attempts are not counted.
    if (index >= 0 && index <= kCountedCloves) ++counters_[static_cast<std::size_t>(index)];
}

bool CookingView::cuttingIsDone() const {
    return counters_[0] > kOnionAttempts &&
           std::all_of(counters_.begin() + 1, counters_.begin() + 1 + kCountedCloves,
                       [](int count) { return count > kCloveAttempts; });
}

void CookingView::complete() {
    // update() calls this again every frame once the counters are full, so only the first call may
    // add progress and schedule the exit.
    if (std::exchange(completing_, true)) return;
    if (settingPanel()) settingPanel()->setVisible(true);
    lockInputForGood();
    if (progressBar()) progressBar()->Update_Progress(kStepOfProgress);
    scheduleOnce(&CookingView::LevelCompleted, kLeaveDelay);
    // The trip takes 0.7 s and the scene leaves after 1 s, so the knife is home before the fade
    // begins.
    returnKnife(kKnifeCompleteSeconds);
}

void CookingView::LevelCompleted() {
    replaceSceneFrom(*this, engine::TransitionFade::create(kFadeSeconds, cookingPlayareaScene()));
}

}  // namespace game
