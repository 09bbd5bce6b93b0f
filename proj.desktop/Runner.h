// Runs a game in a desktop window: opens the window, the files, the store and the sound, feeds the
// director the window's input and a fixed 60 steps a second, and closes it all down again.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/platform/Window.h"
#include "proj.desktop/FramePacer.h"

namespace desktop {

struct RunnerOptions {
    bool fullscreen = false;
    // For tests: a real GL context without a display.
    bool offscreen = false;
    std::string title = "Quillora";
    // The baked assets; by default the "assets" folder beside the executable.
    std::filesystem::path assetFolder;
    // The saves; by default the user's data folder.
    std::filesystem::path dataFolder;
    int depthBits = 0;
    int stencilBits = 0;
};

class Runner {
public:
    Runner() = default;
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;
    ~Runner() { close(); }

    // False, with `error` set to one sentence for the user, when there is no window to be had or no assets.
    // The sound opens after the first picture.
    bool open(const RunnerOptions& options, std::string& error);
    // Hands the game its first frame's worth of start-up. False when the game declines to run.
    bool launch(engine::Application& application);
    // One turn of the loop: input, the steps that are due and a picture, or a nap while none is due or the
    // window is minimised. False once the window has been closed.
    bool runFrame();
    void quit() { running_ = false; }
    // Lets go of the scenes while the GL context exists, saves the store and closes the sound and the window.
    void close();

    engine::Window& window() { return *window_; }
    // Steps taken since launch.
    long steps() const { return steps_; }

private:
    void handle(const engine::WindowEvent& event);
    void takeDeviceSize();

    std::unique_ptr<engine::Window> window_;
    engine::Application* application_ = nullptr;
    FramePacer pacer_;
    long steps_ = 0;
    bool running_ = false;
    bool background_ = false;
    bool soundOpen_ = false;
};

// The folder that holds the running executable, ending in a slash.
std::filesystem::path executableFolder();

}  // namespace desktop
