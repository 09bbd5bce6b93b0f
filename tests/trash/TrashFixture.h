// The real game under the playtest driver, with the steps that the trash level's tests take by touches
// alone: into the level from the town, and each scene's task as a child does it.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Classes/kit/Routes.h"
#include "engine/core/Geometry.h"
#include "tests/support/play/Play.h"
#include "tools/playtest/Playtest.h"

namespace game {

using engine::Vec2;
// A child's steps through the level's scenes, shared with the tests that play the whole game.
using play::onScreen;
using play::progressGained;
using play::trash::kBodyTarget;
using play::trash::kBrushFromFinger;
using play::trash::kFlowerBoxes;
using play::trash::kProbeFromFinger;
using play::trash::kSeedPoints;
using play::trash::rainOnTheMonster;
using play::trash::said;
using play::trash::sortEveryPiece;
using play::trash::sprinkleSeeds;
using play::trash::tapFlowers;
using play::trash::tapPiles;
using play::trash::washTheCity;

class TrashTest : public ::testing::Test {
protected:
    ~TrashTest() override { resetRoutes(); }

    static playtest::Options withProgress(int percentage) {
        playtest::Options options;
        options.saved = {{"ProgressPercentage", percentage}, {"First_time_Photo", true}};
        return options;
    }

    // The scene's arrival, past a board that a full bar brought up on the way, and its settling.
    void arrive(playtest::Driver& game, const std::string& scene, double settle) {
        play::trash::arrive(game, tally, scene, settle);
    }

    // The board that a full bar brings up goes away by its own next button, and the level goes on.
    void passRewardBoard(playtest::Driver& game, const std::string& level) {
        play::passRewardBoard(game, tally, level, 0.5);
    }

    void collectRiverTrash(playtest::Driver& game) { play::trash::collectRiverTrash(game, tally); }

    // From the title, along the street to its far end, and a tap on the trash monster.
    static void intoTheLevel(playtest::Driver& game) {
        play::toTown(game);
        play::enterTrash(game);
    }

    // Straight into one scene of the level: the trash monster's building opens `scene`, which settles.
    void enter(playtest::Driver& game, std::function<engine::Scene*()> scene, const std::string& name,
               double settle) {
        routes().levels[6] = std::move(scene);
        intoTheLevel(game);
        arrive(game, name, settle);
    }

    static std::vector<playtest::NodeInfo> shownNodes(const playtest::Driver& game, const std::string& file) {
        std::vector<playtest::NodeInfo> found;
        for (const auto& node : game.nodes()) {
            if (node.shown && node.file == file) found.push_back(node);
        }
        return found;
    }

    // The boards seen on the way.
    play::Tally tally;
};

}  // namespace game
