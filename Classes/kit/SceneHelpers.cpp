/*
 * Most helpers here create one engine object, set its place and scale, and hand it to the parent's
 * addChild. The sprite overloads share one placing step, which decides whether the window scale
 * applies. Pulses and trips home run under fixed action tags, so a later call can find or stop
 * that action without touching the node's others. Bodies take their fixtures from the shared shape
 * cache, so AddShapeFile has to load a shape before AddBodyUsingShapes asks for it.
 */
#include "Classes/kit/SceneHelpers.h"

#include <box2d/box2d.h>

#include <utility>

#include "Classes/app/Globals.h"
#include "Classes/kit/Layout.h"
#include "Classes/kit/ShapeCache.h"
#include "Classes/kit/Sound.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/skeleton/SkeletonNode.h"

namespace game {
namespace {

constexpr engine::Vec2 kLabelAnchor{0.5f, 0.7f};
constexpr int kLabelZ = 1;
constexpr int kIdleTrack = 1;
constexpr float kPulseHalf = 0.5f;
// Added to each axis's scale, not multiplied: a node at 1.0 swells to 1.1, a tenth more, while one
// at 0.5 swells to 0.6, a fifth more.
constexpr float kPulseGrowth = 0.1f;

engine::Sprite* placed(engine::Node* parent, engine::Sprite* sprite, engine::Vec2 position, int z) {
    sprite->setPosition(position);
    // A child of another sprite already inherits its parent's scale, so scaling it here too would
    // apply the window scale twice.
    if (dynamic_cast<engine::Layer*>(parent)) scaleForWindow(*sprite);
    return parent->addChild(sprite, z);
}

}  // namespace

inline namespace SceneHelpers {

engine::Sprite* createSprite(engine::Node* parent, const std::string& file, engine::Vec2 position, int z) {
    return placed(parent, engine::Sprite::create(file), position, z);
}

engine::Sprite* createSprite(engine::Node* parent, const std::string& file, float x, float y, int z) {
    return createSprite(parent, file, {x, y}, z);
}

engine::Sprite* createSprite(engine::Node* parent, const std::string& file, engine::Rect texels, float x,
                             float y) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    sprite->setTextureRect(texels);
    return placed(parent, sprite, {x, y}, 0);
}

engine::Sprite* createBackground(engine::Node* parent, const std::string& file, const char* wideFile) {
    // Both conditions matter: without a wide picture, or outside the wide layout, the normal
    // picture is used and scaled for the window.
    if (!wideFile || !globals.isIphone5) {
        engine::Sprite* background = engine::Sprite::create(file);
        background->setPosition(engine::kWindowCentre);
        scaleForWindow(*background);
        return parent->addChild(background);
    }
    engine::Sprite* background = engine::Sprite::create(wideFile);
    background->setPosition(engine::kWindowCentre);
    return parent->addChild(background);
}

engine::Label* createLabelSystem(engine::Node* parent, const std::string& text, const std::string& font,
                                 float x, float y, float fontSize, engine::Color colour, int tag) {
    engine::Label* label = engine::Label::create(text, font, fontSize);
    label->setAnchorPoint(kLabelAnchor);
    label->setPosition({x, y});
    scaleForWindow(*label);
    label->setTag(tag);
    label->setColor(colour);
    return parent->addChild(label, kLabelZ);
}

engine::SkeletonNode* createSkeletonAnimation(engine::Node* parent, const std::string& jsonFile,
                                              const std::string& atlasFile, float scale,
                                              engine::Vec2 position, int z) {
    engine::SkeletonNode* skeleton = engine::SkeletonNode::create(jsonFile, atlasFile, 1);
    skeleton->setScale(scale);
    skeleton->setPosition(position);
    skeleton->setAnimation(kIdleTrack, "Idle", true);
    return parent->addChild(skeleton, z);
}

void ShowSlot(engine::SkeletonNode* skeleton, const std::string& slotName) {
    // The slot is looked up first, so a name that this skeleton lacks changes nothing.
    if (skeleton->findSlot(slotName)) skeleton->setSlotAlpha(slotName, 1);
}

void HideSlotSubStr(engine::SkeletonNode* skeleton, const std::string& part) {
    skeleton->setAlphaOfSlotsContaining(part, 0);
}

void PrintAllAnimation(const engine::SkeletonNode* skeleton) {
    for (const engine::Animation& animation : skeleton->data().animations) {
        engine::logDebug("{}: animation \"{}\", {:.2f} s", skeleton->file(), animation.name,
                         animation.length);
    }
}

void TapSound() {
    playSound("Other button.mp3");
}

void PutSound() {
    playSound("put sound.mp3");
}

void ScaleInOutEffect(engine::Node* node, float delay) {
    // The tag covers the delay as well as the pulse, so a second call during either is ignored.
    // Without this check it could read a half-grown scale, say 1.06, as the resting size and pulse
    // between 1.06 and 1.16.
    if (node->isRunningAction(kPulseTag)) return;
    const float sx = node->getScaleX();
    const float sy = node->getScaleY();
    node->runAction(
        engine::sequence(engine::delay(delay),
                         engine::forever(engine::scaleTo(kPulseHalf, sx + kPulseGrowth, sy + kPulseGrowth),
                                         engine::scaleTo(kPulseHalf, sx, sy))),
        kPulseTag);
}

engine::ParticleSystem* AddParticle(engine::Node* parent, const std::string& plistFile, engine::Vec2 position,
                                    bool stopNow, bool autoRemove, int z) {
    engine::ParticleSystem* particles = engine::ParticleSystem::create(plistFile);
    particles->setPosition(position);
    parent->addChild(particles, z);
    if (autoRemove) particles->setAutoRemoveOnFinish(true);
    if (stopNow) particles->stopSystem();
    return particles;
}

void sendHome(engine::Node* node, engine::Vec2 home, float seconds) {
    sendHome(node, engine::moveTo(seconds, home));
}

void sendHome(engine::Node* node, engine::ActionPtr trip) {
    // Stops only the earlier trip; a pulse on the node keeps running. The new trip carries the
    // same tag, so the next call or stopGoingHome finds it.
    node->stopActionByTag(kGoingHomeTag);
    node->runAction(std::move(trip), kGoingHomeTag);
}

void stopGoingHome(engine::Node* node) {
    node->stopActionByTag(kGoingHomeTag);
}

void AddShapeFile(const std::string& plistFile) {
    ShapeCache::shared().addShapesWithFile(plistFile);
}

b2Body* AddBodyUsingShapes(b2World* world, engine::Node* node, const std::string& shapeName, float x, float y,
                           bool dynamic) {
    // Checked before the body is made, so an unknown name leaves no body without fixtures in the
    // world.
    if (!ShapeCache::shared().has(shapeName)) {
        engine::reportMissing(shapeName, "no loaded shape file has this shape");
        return nullptr;
    }
    b2BodyDef definition;
    definition.type = dynamic ? b2_dynamicBody : b2_staticBody;
    // Box2D works in metres: an x of 320 window units becomes 320 / 32 = 10.
    definition.position.Set(x / ShapeCache::kPixelsPerMetre, y / ShapeCache::kPixelsPerMetre);
    // Box2D stores the node's address as a plain number and does not keep the node alive, so the
    // pointer must not be used once the node is gone.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(node);
    definition.bullet = true;
    b2Body* body = world->CreateBody(&definition);
    ShapeCache::shared().addFixturesToBody(*body, shapeName);
    return body;
}

}  // namespace SceneHelpers
}  // namespace game
