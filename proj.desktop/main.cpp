// The desktop game: a resizable window onto the 1024 x 768 design space, stretched to fit.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <random>

#include "Classes/app/GameApp.h"
#include "engine/core/Random.h"
#include "engine/platform/Memory.h"
#include "engine/scene/Director.h"
#include "proj.desktop/DesktopHost.h"
#include "proj.desktop/Runner.h"

namespace {

// With --time-launch: one line on standard output as the first picture is shown and as the title screen is,
// each with the seconds since the program started, for `bench game` to time the launch by.
class LaunchTimes {
public:
    void watch() {
        engine::director().setSceneObserver([this](engine::Scene& scene) {
            if (scene.name() == "MainScreen") titleStarted_ = true;
        });
    }
    void afterFrame(long steps) {
        if (steps > 0 && !picture_) picture_ = report("first picture");
        if (titleStarted_ && !title_) title_ = report("title screen");
    }

private:
    bool report(const char* what) const {
        const std::chrono::duration<double> since = std::chrono::steady_clock::now() - started_;
        std::printf("%s %.3f\n", what, since.count());
        std::fflush(stdout);
        return true;
    }

    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    bool titleStarted_ = false;
    bool picture_ = false;
    bool title_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    LaunchTimes launchTimes;
    engine::returnLargeBlocksWhenFreed();
    CLI::App cli("Quillora: bath, cooking, dressing up, sorting the trash and putting out fires.",
                 "quillora");
    desktop::RunnerOptions options;
    std::string dataFolder;
    cli.add_flag("--fullscreen", options.fullscreen, "Fill the screen rather than a window");
    cli.add_option("--data-dir", dataFolder,
                   "Keep the saves in this folder rather than the user's data folder");
    bool timeLaunch = false;
    cli.add_flag("--time-launch", timeLaunch,
                 "Print the seconds to the first picture and to the title screen");
    cli.set_version_flag("--version", "quillora " QUILLORA_VERSION);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& failure) {
        return cli.exit(failure);
    }
    options.dataFolder = dataFolder;
    const game::GLContextAttributes wanted = game::GameApp::glContextAttributes();
    options.depthBits = wanted.depthBits;
    options.stencilBits = wanted.stencilBits;

    desktop::Runner runner;
    std::string error;
    if (!runner.open(options, error)) {
        std::cerr << error << '\n';
        return 1;
    }
    desktop::DesktopHost host(&runner.window());
    game::setHost(&host);
    // Each run plays a little differently; playtest seeds the same seam to make its runs repeatable.
    engine::seedRandom(std::random_device{}());
    game::GameApp application;
    if (timeLaunch) launchTimes.watch();
    if (!runner.launch(application)) {
        std::cerr << "Quillora could not start.\n";
        return 1;
    }
    while (runner.runFrame()) {
        if (timeLaunch) launchTimes.afterFrame(runner.steps());
    }
    runner.close();
    game::setHost(nullptr);
    return 0;
}
