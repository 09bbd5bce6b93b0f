// The game as a host sees it, and what the host tells the game of the device it runs on.
#pragma once

#include <string>

namespace engine {

class Application {
public:
    virtual ~Application() = default;

    // The window, the renderer, the files, the store and the sound are ready. False ends the run.
    virtual bool applicationDidFinishLaunching() = 0;
    // The window was minimised, or the activity left the screen; and its return.
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

// Set by the host before launching.
struct Device {
    // Such as "en", "pt" or "zh": the language part of the user's locale.
    std::string languageCode = "en";
    // The window's drawable, in pixels.
    int pixelWidth = 1280;
    int pixelHeight = 768;
};

inline Device& device() {
    static Device instance;
    return instance;
}

}  // namespace engine
