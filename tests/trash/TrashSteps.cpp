// The trash level's tasks as a child does them, for the tests that play through.
#include <fmt/core.h>

#include "tests/trash/TrashFixture.h"

namespace game {
namespace {

constexpr std::array<Vec2, 9> kPiles{
    {{835, 413}, {882, 257}, {123, 309}, {59, 157}, {142, 74}, {279, 124}, {379, 54}, {519, 83}, {703, 69}}};
// The mouth of a bin lies from its middle upward; a held piece rides 100 units above the finger.
constexpr Vec2 kFingerBelowMouth{-5, -65};

}  // namespace

void TrashTest::tapPiles(playtest::Driver& game) {
    // In order, so that no pile under the finger is an earlier one still lying there.
    for (Vec2 pile : kPiles) {
        game.tap(onScreen(pile));
        game.wait(0.3);
    }
}

// Piece by piece in the order in which the scene looks under the finger: the first piece of each kind,
// then the second, and so on, so that a piece never lies under an earlier one still unsorted.
void TrashTest::sortEveryPiece(playtest::Driver& game, const std::vector<std::vector<std::string>>& kinds,
                               const std::vector<Vec2>& bins) {
    for (std::size_t index = 0; index < 5; ++index) {
        for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
            if (index >= kinds[kind].size()) continue;
            const auto piece = game.find(kinds[kind][index]);
            ASSERT_TRUE(piece) << kinds[kind][index] << " is not on the ground";
            game.drag(piece->box.centre(), onScreen(bins[kind] + kFingerBelowMouth), 0.4);
            game.wait(0.5);
        }
    }
}

void TrashTest::collectRiverTrash(playtest::Driver& game) {
    const engine::Rect river{0, 0, 1024, 768};
    for (int frame = 0; frame < 60 * 200 && !said(game, "YOU DID AN AMAZING JOB .mp3"); ++frame) {
        std::vector<engine::Rect> ducks;
        for (const auto& node : game.nodes()) {
            if (node.file == "Duck.json") ducks.push_back(node.box);
        }
        bool tapped = false;
        for (const auto& node : game.nodes()) {
            if (!node.shown || node.file.rfind("Dust_Monster__W_", 0) != 0 ||
                node.file.find("background") != std::string::npos)
                continue;
            const Vec2 middle = node.box.centre();
            if (!river.contains(middle) || middle.x < 60 || middle.x > 964) continue;
            if (std::ranges::any_of(ducks, [&](const engine::Rect& duck) { return duck.contains(middle); }))
                continue;
            game.tap(middle);
            tapped = true;
            break;
        }
        if (!tapped) game.frames(10);
    }
}

void TrashTest::washTheCity(playtest::Driver& game) {
    const auto cloud = game.find("Building_Cleaning_cloudBlack.png");
    ASSERT_TRUE(cloud);
    game.down(cloud->box.centre());
    const std::size_t since = game.events().size();
    static constexpr std::array<Vec2, 149> kPoints{{
#include "tests/trash/WashPoints.inc"
    }};
    // Each move washes one point under the rain; the finger just above a point has it under the rain.
    for (int pass = 0; pass < 2 && progressGained(game, 0, since) == 0; ++pass) {
        for (Vec2 point : kPoints) {
            game.move(onScreen(point + Vec2{0, 2}));
            if (!game.events("store", since).empty()) break;
        }
    }
    game.up(onScreen(kPoints.back() + Vec2{0, 2}));
}

void TrashTest::rainOnTheMonster(playtest::Driver& game) {
    const auto cloud = game.waitForNode("DustMonster_cloud.png", 12);
    ASSERT_TRUE(cloud);
    const Vec2 from = cloud->box.centre();
    const Vec2 to = onScreen(kBodyTarget - kProbeFromFinger);
    game.down(from);
    for (int step = 1; step <= 20; ++step) game.move(from + (to - from) * (step / 20.0f));
    game.up(to);
}

void TrashTest::sprinkleSeeds(playtest::Driver& game) {
    const auto box = game.find("DustMonster_seed-box.png");
    ASSERT_TRUE(box);
    game.down(box->box.centre());
    for (Vec2 point : kSeedPoints) game.move(onScreen(point - kBrushFromFinger));
    game.up(onScreen(kSeedPoints.back() - kBrushFromFinger));
}

void TrashTest::tapFlowers(playtest::Driver& game) {
    for (Vec2 flower : kFlowerBoxes) {
        game.tap(onScreen(flower));
        game.wait(0.4);
    }
}

}  // namespace game
