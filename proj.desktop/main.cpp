// The desktop game: a resizable window onto the 1024 x 768 design space, stretched to fit.
#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "Classes/app/GameApp.h"
#include "engine/core/Random.h"
#include "proj.desktop/DesktopHost.h"
#include "proj.desktop/Runner.h"

int main(int argc, char** argv) {
    CLI::App cli("Quillora: bath, cooking, dressing up, sorting the trash and putting out fires.",
                 "quillora");
    desktop::RunnerOptions options;
    std::string dataFolder;
    cli.add_flag("--fullscreen", options.fullscreen, "Fill the screen rather than a window");
    cli.add_option("--data-dir", dataFolder,
                   "Keep the saves in this folder rather than the user's data folder");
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
    if (!runner.launch(application)) {
        std::cerr << "Quillora could not start.\n";
        return 1;
    }
    while (runner.runFrame()) {
    }
    runner.close();
    game::setHost(nullptr);
    return 0;
}
