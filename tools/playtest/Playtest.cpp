/*
 * Completes the options for the real game and gives the driver a maker for it.
 */
#include "tools/playtest/Playtest.h"

#include "Classes/app/GameApp.h"
#include "Classes/app/Globals.h"
#include "Classes/app/HostCallbacks.h"

namespace playtest {
namespace {

Options forTheGame(Options options) {
    if (options.assetFolder.empty()) options.assetFolder = PLAYTEST_ASSETS;
    if (!options.banner) options.banner = [](std::string_view text) { game::ScaleMyView(text); };
    // Done while the base's argument is computed, because the base constructor already launches
    // the game.
    game::globals = {};
    return options;
}

}  // namespace

Playtest::Playtest(Options options)
    : Driver([] { return std::make_unique<game::GameApp>(); }, forTheGame(std::move(options))) {}

}  // namespace playtest
