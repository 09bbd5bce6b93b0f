// build/playtest [--data-dir DIR] [--seed N] [--language CODE] [--draw] [SCRIPT]
// Plays the game from a script or standard input, one command a line, and writes one JSON event a line.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/playtest/Playtest.h"

namespace {

// The baked assets stand beside the program.
std::filesystem::path assetsBesideProgram() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe", error);
    return error ? std::filesystem::path("assets") : program.parent_path() / "assets";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Plays the game without a child: commands in, one JSON event a line out."};
    playtest::Options options{.assetFolder = assetsBesideProgram(), .transcript = &std::cout};
    std::string script;
    cli.add_option("--data-dir", options.dataFolder,
                   "The player's data folder; a fresh temporary one if absent");
    cli.add_option("--seed", options.seed, "Seeds the game's chance")->capture_default_str();
    cli.add_option("--language", options.language, "The device's language code")->capture_default_str();
    cli.add_flag("--draw", options.drawEveryFrame, "Draw every frame, not only render textures and shots");
    cli.add_option("SCRIPT", script, "Commands, one a line; standard input if absent")
        ->check(CLI::ExistingFile);
    CLI11_PARSE(cli, argc, argv);

    try {
        playtest::Playtest game(options);
        std::ifstream file;
        if (!script.empty()) file.open(script);
        return playtest::play(game, script.empty() ? std::cin : file, std::cerr);
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return 1;
    }
}
