#include "proj.desktop/Runner.h"

#include <chrono>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/MixerOutput.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"

namespace desktop {
namespace {

// A minimised window wakes this often to look for its return; it draws and steps nothing meanwhile.
constexpr int kBackgroundNapMs = 250;

double now() {
    using Seconds = std::chrono::duration<double>;
    return std::chrono::duration_cast<Seconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::filesystem::path dataFolderOr(const std::filesystem::path& chosen) {
    // Made absolute, so that the paths that the game is handed stay right whatever it does.
    if (!chosen.empty()) return std::filesystem::absolute(chosen);
    if (std::string folder = engine::userDataFolder(); !folder.empty()) return folder;
    // Nothing will outlive the run, but the game still plays.
    return std::filesystem::temp_directory_path() / "Quillora";
}

}  // namespace

std::filesystem::path executableFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : program.parent_path();
}

bool Runner::open(const RunnerOptions& options, std::string& error) {
    const std::filesystem::path assets = options.assetFolder.empty()
                                             ? executableFolder() / "assets"
                                             : std::filesystem::absolute(options.assetFolder);
    if (!std::filesystem::is_directory(assets)) {
        error = fmt::format("Quillora cannot find its pictures and sounds in {}.", assets.string());
        return false;
    }
    window_ = engine::Window::open({.title = options.title,
                                    .fullscreen = options.fullscreen,
                                    .offscreen = options.offscreen,
                                    .depthBits = options.depthBits,
                                    .stencilBits = options.stencilBits},
                                   error);
    if (!window_) return false;

    takeDeviceSize();
    const std::string language = window_->preferredLanguage();
    engine::device().languageCode = language.substr(0, language.find('-'));
    engine::files().open(assets, dataFolderOr(options.dataFolder));
    engine::store().open(engine::files().writablePath("store.sqlite"));
    return true;
}

bool Runner::launch(engine::Application& application) {
    application_ = &application;
    running_ = application.applicationDidFinishLaunching();
    pacer_.restart(now());
    return running_;
}

void Runner::takeDeviceSize() {
    engine::device().pixelWidth = window_->pixelWidth();
    engine::device().pixelHeight = window_->pixelHeight();
}

void Runner::handle(const engine::WindowEvent& event) {
    using Kind = engine::WindowEvent::Kind;
    switch (event.kind) {
        case Kind::kTouch: return engine::director().touch(event.phase, event.finger, event.location);
        case Kind::kBackKey: return engine::director().releaseKey(engine::Key::kBack);
        case Kind::kQuit: return quit();
        case Kind::kResized: return takeDeviceSize();
        case Kind::kBackground:
            background_ = true;
            if (application_) application_->applicationDidEnterBackground();
            // The user may not come back.
            engine::store().flush();
            return;
        case Kind::kForeground:
            background_ = false;
            if (application_) application_->applicationWillEnterForeground();
            // The time spent away is no stall to catch up on.
            pacer_.restart(now());
            return;
    }
}

bool Runner::runFrame() {
    if (!running_) return false;
    if (steps_ > 0 && !soundOpen_) {
        // Opening the sound device can take a good part of a second, so it waits until the first picture is
        // up: the splash shows meanwhile, which plays nothing. Without a sound device the game plays
        // silently.
        engine::audio().open(engine::openMixerOutput());
        soundOpen_ = true;
    }
    if (background_) {
        window_->waitForEvent(kBackgroundNapMs);
        window_->poll([this](const engine::WindowEvent& event) { handle(event); });
        return running_;
    }
    // With vsync the display paces the loop; without, it naps here until the next step is due.
    const int steps = pacer_.takeSteps(now());
    if (steps == 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(pacer_.untilNextStep(now())));
        return running_;
    }
    // Input is read once a frame, so that a finger moves at most once between two steps.
    window_->poll([this](const engine::WindowEvent& event) { handle(event); });
    if (!running_ || background_) return running_;
    for (int step = 0; step < steps; ++step) engine::director().step(FramePacer::kStep);
    steps_ += steps;
    engine::director().draw(window_->pixelWidth(), window_->pixelHeight());
    window_->present();
    engine::director().settlePictures();
    return running_;
}

void Runner::close() {
    if (!window_) return;
    engine::director().shutDown();
    engine::store().flush();
    engine::audio().close();
    soundOpen_ = false;
    window_.reset();
    application_ = nullptr;
    running_ = false;
}

}  // namespace desktop
