// Runs the game: keeps the stack of scenes, and takes the frames and the input that a host supplies.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/input/Dispatcher.h"
#include "engine/scene/Layer.h"

namespace engine {

struct Image;

// Hears of each scene change as it is asked for; `running` is never null.
class SceneChangeHook {
public:
    virtual ~SceneChangeHook() = default;
    virtual void replacing(Scene& running, Scene& next) = 0;
    virtual void pushing(Scene& running, Scene& next) = 0;
    virtual void popping(Scene& running, Scene& next) = 0;
};

class Director {
public:
    // For the game. A change takes place when the current event or frame's work is over.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    // The running scene waits, input lock and all, until the pushed one is popped.
    void pushScene(Scene* scene);
    void popScene();
    // Replaces the running scene and lets go of every scene that it covers, which then end as if replaced:
    // for leaving a pushed scene for good.
    void replaceAllScenes(Scene* scene);
    // The transition itself while one runs; null before the first scene and after the last.
    Scene* getRunningScene() const { return running_; }
    // A change has been asked for, or a transition is under way.
    bool isChangingScene() const;
    // The scene is the one that runs, or will once the changes asked for have taken place.
    bool isOnTop(const Scene& scene) const { return !stack_.empty() && stack_.back().scene == &scene; }
    void setSceneChangeHook(std::unique_ptr<SceneChangeHook> hook) { hook_ = std::move(hook); }

    // While paused, time stands still and input is ignored.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    Dispatcher& dispatcher() { return dispatcher_; }
    const Clock& clock() const { return clock_; }

    // For the host.
    void touch(TouchPhase phase, int finger, Vec2 location);
    void releaseKey(Key key);
    // One frame: actions, then per-frame updates, then timers, then the scene change and the release pool.
    void step(double seconds);
    // Draws the running scene into a window of that many pixels.
    void draw(int width, int height);
    // Lets the running scene draw, but produces no pixels.
    void visit();
    // Puts pictures decoded in the background on the graphics card, for a few milliseconds: for the host
    // to call once a frame is on the screen, when GL has nothing else to do, so that pictures decoded while
    // a curtain hides their scene arrive smoothly.
    void settlePictures();
    Image capture(int width, int height);
    // Called when a scene starts to run on its own.
    void setSceneObserver(std::function<void(Scene&)> observer) { observer_ = std::move(observer); }
    // Lets go of every scene and all that lives in the GL context, and is as new. Call it while the context
    // still exists.
    void shutDown();

private:
    Scene* sceneForInput() const;
    void advance(double seconds);
    void changeScene();
    void sceneStarted();

    struct StackEntry {
        Ref<Scene> scene;
        // Whether input was on when another scene covered this one.
        bool inputWasOn = true;
    };

    std::vector<StackEntry> stack_;
    Ref<Scene> running_;
    Dispatcher dispatcher_;
    Clock clock_;
    std::unique_ptr<SceneChangeHook> hook_;
    std::function<void(Scene&)> observer_;
    bool paused_ = false;
    bool sceneReleased_ = false;
    bool pushPending_ = false;
};

Director& director();

}  // namespace engine
