// A window with an OpenGL ES 2.0 context, and the events that it receives, in the engine's own terms.
// The one place that speaks to SDL: hosts, the playtest driver and the benchmarks open their windows here.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/input/Touch.h"

namespace engine {

struct WindowOptions {
    std::string title = "Quillora";
    // In pixels.
    int width = 1280;
    int height = 768;
    bool fullscreen = false;
    bool resizable = true;
    // Waits for the display between frames.
    bool vsync = true;
    // No display at all: a real GL context that draws into nothing, for tests and playtest.
    bool offscreen = false;
    // Wished for; the window opens without them if it must.
    int depthBits = 0;
    int stencilBits = 0;
};

// What happened to the window, as the game needs to hear it.
struct WindowEvent {
    enum class Kind { kTouch, kBackKey, kQuit, kBackground, kForeground, kResized };
    Kind kind = Kind::kQuit;
    TouchPhase phase = TouchPhase::kBegan;
    int finger = 0;
    // In design units (1024 x 768, origin at the lower left), kept inside the window.
    Vec2 location;
};

class Window {
public:
    // Null, with `error` set to one clear sentence, when there is no display or no GL.
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);
    virtual ~Window() = default;

    // The drawable's size in pixels.
    virtual int pixelWidth() const = 0;
    virtual int pixelHeight() const = 0;
    // Hands every pending event to `sink`. At most one move a finger is delivered for each call.
    virtual void poll(const std::function<void(const WindowEvent&)>& sink) = 0;
    // Shows what was drawn.
    virtual void present() = 0;
    // Blocks until an event arrives or the time has passed: for a minimised window, which draws nothing.
    virtual void waitForEvent(int milliseconds) = 0;
    // The user's preferred language, as "en" or "pt-BR"; "en" when the system says nothing.
    virtual std::string preferredLanguage() const = 0;
    // Off, a finger that lands while another is down is ignored until it lifts. On at first.
    virtual void setMultiTouch(bool enabled) = 0;
};

// The folder for saves ("~/.local/share/Quillora/"), made if need be, ending in a slash; empty when none
// can be had.
std::string userDataFolder();
// The user's Pictures folder, ending in a slash.
std::string userPicturesFolder();

}  // namespace engine
