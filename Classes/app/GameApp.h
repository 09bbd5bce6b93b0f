// The application object: the start-up sequence, and what the game does when it leaves and regains the
// screen.
#pragma once

#include "engine/app/Application.h"

namespace engine {
class Scene;
}

namespace game {

// What the game asks of the GL surface before it exists.
struct GLContextAttributes {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
};

class GameApp : public engine::Application {
public:
    // The host makes exactly one, after the window, files, store and sound are open.
    GameApp();
    ~GameApp() override;

    // Null before the host makes one.
    static GameApp* getInstance();

    static GLContextAttributes glContextAttributes() { return {}; }

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // The device language's number in the code table, English when the table lacks it.
    virtual int getCurrentLanguageID();
    void ShowFullScreenAd();
};

// The scene that the start-up runs first.
engine::Scene* firstScene();

// The tracking identifier that the build gives the analytics service.
const char* trackingId();

}  // namespace game
