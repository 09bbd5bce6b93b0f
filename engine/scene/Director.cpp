/*
 * Moves the game on frame by frame and switches between its scenes. The first scene starts at
 * once; later requests edit `stack_` and leave the running scene alone. `changeScene` compares the
 * top of the stack with `running_` and makes the switch, after an event or near the end of a
 * frame. Until then the two differ, and input is given no scene. Nodes removed during a frame wait
 * in the release pool, which `step` drains only after the loops that may still point to them.
 */
#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Transition.h"

namespace engine {
namespace {

// The pictures that the cache keeps once no node shows them, for a scene that comes again. Software GL
// holds every texture in the process's memory.
constexpr std::size_t kUnusedPictureBytes = 32 << 20;

}  // namespace
namespace {

constexpr Color kBlack{0, 0, 0, 255};

// Null for a null scene too, so callers need not check first.
Transition* asTransition(Scene* scene) {
    return dynamic_cast<Transition*>(scene);
}

}  // namespace

Director& director() {
    static Director instance;
    return instance;
}

void Director::runWithScene(Scene* scene) {
    stack_.push_back({scene});
    changeScene();
}

void Director::replaceScene(Scene* scene) {
    if (!running_ || stack_.empty()) return runWithScene(scene);
    if (stack_.back().scene == scene) return;
    // Undoes a push asked for in the same frame. With A running and B just pushed, the stack is A,
    // B; B goes, and the new scene takes A's place instead of covering it.
    if (std::exchange(pushPending_, false)) stack_.pop_back();
    stack_.back().scene = scene;
    if (hook_) hook_->replacing(*running_, *scene);
}

void Director::pushScene(Scene* scene) {
    if (!running_) return runWithScene(scene);
    stack_.push_back({scene});
    pushPending_ = true;
    if (hook_) hook_->pushing(*running_, *scene);
}

void Director::popScene() {
    if (stack_.empty()) return;
    stack_.pop_back();
    pushPending_ = false;
    if (hook_ && !stack_.empty()) hook_->popping(*running_, *stack_.back().scene);
}

void Director::replaceAllScenes(Scene* scene) {
    if (std::exchange(pushPending_, false)) stack_.pop_back();
    while (stack_.size() > 1) {
        // Holds the scene while its stack entry is erased.
        const Ref<Scene> covered = stack_.front().scene;
        stack_.erase(stack_.begin());
        // Any other scene either has not come on or is the running one, which `changeScene` ends.
        if (covered->stage() != Node::Stage::kCovered) continue;
        addToReleasePool(covered);
        covered->setStage(Node::Stage::kOff);
    }
    replaceScene(scene);
}

bool Director::isChangingScene() const {
    return !running_ || !isOnTop(*running_) || asTransition(running_);
}

Scene* Director::sceneForInput() const {
    return paused_ || isChangingScene() ? nullptr : running_.get();
}

void Director::touch(TouchPhase phase, int finger, Vec2 location) {
    dispatcher_.dispatchTouch(sceneForInput(), phase, finger, location);
    changeScene();
}

void Director::releaseKey(Key key) {
    dispatcher_.dispatchKey(sceneForInput(), key);
    // Waits until the dispatch is over, so that a handler finishes while its scene is still
    // running.
    changeScene();
}

void Director::step(double seconds) {
    if (!paused_) {
        clock_.advance(seconds);
        dispatcher_.deliverLateEnds(sceneForInput());
        if (running_) advance(seconds);
    }
    // Done while paused as well, so a scene asked for during a pause still appears.
    changeScene();
    drainReleasePool();
    // Must follow the draining: nodes in the pool still hold their textures, which would count as
    // used.
    if (std::exchange(sceneReleased_, false)) textures().trimUnused(kUnusedPictureBytes);
}

void Director::advance(double seconds) {
    // The list is fixed for the whole frame. A node added during it gets its first step in the
    // next one, and a node taken off the stage is skipped by the check in `forEachNode`.
    std::vector<Node*> nodes = running_->inDrawingOrder();
    std::erase_if(nodes, [](Node* node) { return node->scheduler_.isIdle() && !node->wantsUpdate_; });
    for (Node* node : nodes) node->scheduler_.beginFrame();

    // A scene that is about to be covered stops at once: its next step belongs after the pop.
    const auto forEachNode = [&](const auto& work) {
        for (Node* node : nodes) {
            if (node->stage_ == Node::Stage::kOn && !pushPending_) work(*node);
        }
    };
    forEachNode([&](Node& node) { node.scheduler_.advanceActions(seconds); });
    forEachNode([&](Node& node) {
        if (node.wantsUpdate_) node.update(static_cast<float>(seconds));
    });
    forEachNode([&](Node& node) { node.scheduler_.advanceTimers(seconds); });
}

void Director::changeScene() {
    pushPending_ = false;
    Scene* next = stack_.empty() ? nullptr : stack_.back().scene.get();
    // Also the way out when a push and a pop in one frame cancel each other.
    if (next == running_) return;
    // Keeps the old scene alive through the rest of the switch, as neither `running_` nor the
    // stack may hold it any more.
    const Ref<Scene> previous = std::exchange(running_, next);
    const auto covered = std::ranges::find(stack_, previous, &StackEntry::scene);

    Transition* ending = asTransition(previous);
    if (ending && covered == stack_.end()) ending->handOver(next);
    // Still on the stack, so the old scene was pushed over and not replaced. It keeps its input
    // lock in its own entry, and the new scene starts with input on.
    if (covered != stack_.end()) {
        covered->inputWasOn = dispatcher_.isEnabled();
        dispatcher_.setEnabled(true);
        previous->setStage(Node::Stage::kCovered);
    } else if (Transition* beginning = asTransition(next)) {
        // The transition is handed the old scene, which is therefore not switched off here.
        beginning->takeOver(previous);
    } else if (previous) {
        addToReleasePool(previous);
        previous->setStage(Node::Stage::kOff);
        sceneReleased_ = true;
    }
    if (!next) return;

    if (next->stage() == Node::Stage::kCovered) dispatcher_.setEnabled(stack_.back().inputWasOn);
    next->setStage(Node::Stage::kOn);
    // A transition does not count as a start; the scene that follows it does, when this method
    // runs again. A scene uncovered by a pop is announced anew.
    if (!asTransition(next)) sceneStarted();
}

void Director::sceneStarted() {
    for (Node* node : running_->inDrawingOrder()) node->onSceneStarted();
    if (observer_) observer_(*running_);
}

void Director::draw(int width, int height) {
    renderer().begin({.width = width, .height = height, .space = kWindowSize});
    renderer().clear(kBlack);
    if (running_) running_->render(renderer());
    renderer().end();
}

void Director::visit() {
    renderer().begin({.space = kWindowSize});
    if (running_) running_->render(renderer());
    renderer().end();
}

void Director::settlePictures() {
    if (!textures().hasPending()) return;
    // The frame is on the screen, so this costs no time; the pictures then neither wait for GL nor count
    // its drawing against their budget.
    renderer().finish();
    textures().settleDecoded(std::chrono::milliseconds(3));
}

Image Director::capture(int width, int height) {
    const Ref canvas(new RenderTexture(width, height, kWindowSize));
    canvas->clear(kBlack);
    if (running_) canvas->paint(*running_);
    return canvas->readImage();
}

void Director::shutDown() {
    // The running scene need not be on the stack. Switching off a scene twice is harmless, as
    // `onExit` runs only on leaving a stage other than `kOff`.
    if (running_) running_->setStage(Node::Stage::kOff);
    for (const StackEntry& entry : stack_) entry.scene->setStage(Node::Stage::kOff);
    *this = {};
    drainReleasePool();
    textures().removeAll();
    renderer().shutDown();
}

}  // namespace engine
