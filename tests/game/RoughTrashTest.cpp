// Every scene of the trash level played roughly before it is played properly: the level opens the scene
// directly, a seeded child taps the piles, the river's trash and its ducks, carries the pieces, the clouds
// and the seed box anywhere, is cancelled and sent away, and then the scene's ordinary steps still finish
// it, with the bar gaining what the scene gives in an ordinary play-through, each step once. The round's seed
// and length come as for the other rough rounds.
#include <gmock/gmock.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Classes/app/Globals.h"
#include "Classes/kit/Routes.h"
#include "Classes/trash/DustMonster_RiverRiver.h"
#include "Classes/trash/Dust_MonsterView.h"
#include "Classes/trash/Dust_Monster_BuildingView.h"
#include "Classes/trash/Dustbin.h"
#include "Classes/trash/MonsterView_1.h"
#include "tests/game/RoughChild.h"
#include "tests/support/play/Play.h"

namespace game {
namespace {

using engine::Vec2;
using playtest::Driver;
using playtest::Playtest;

// The pieces of each kind that still lie on the ground, in the order in which ordinary play sorts them.
void sortWhatIsLeft(Driver& game, const std::vector<std::string>& kinds, const std::vector<Vec2>& bins) {
    std::vector<std::vector<std::string>> left;
    for (const std::string& kind : kinds) {
        std::vector<std::string> lying;
        for (std::string& piece : play::trash::pieces(kind, kind == "Plastic" ? 4 : 5)) {
            const auto node = game.find(piece);
            if (node && node->shown) lying.push_back(std::move(piece));
        }
        left.push_back(std::move(lying));
    }
    play::trash::sortEveryPiece(game, left, bins);
}

// The monster made good: rain on him, the seeds, rain again, and the flowers, as the level plays them.
void makeTheMonsterGood(Driver& game, play::Tally& tally) {
    using namespace play::trash;
    rainOnTheMonster(game);
    play::waitThrough(game, tally, 2.8 + 2.66 + 0.6);
    sprinkleSeeds(game);
    play::waitThrough(game, tally, 2.2);
    rainOnTheMonster(game);
    play::waitThrough(game, tally, 2.8);
    for (Vec2 flower : kFlowerBoxes) {
        game.tap(play::onScreen(flower));
        game.wait(0.4);
    }
}

struct TrashScene {
    const char* name;
    std::function<engine::Scene*()> make;
    // What the scene adds to the bar when it is played through.
    int gains;
    // The least it may add: a duck tapped near the river's end ends the river, and what is left uncounted.
    int leastGains;
    // How long its tools take to come in.
    double settle;
    std::function<void(Driver&, play::Tally&)> steps;
};

void PrintTo(const TrashScene& scene, std::ostream* out) {
    *out << scene.name;
}

class RoughTrash : public testing::TestWithParam<TrashScene> {
protected:
    ~RoughTrash() override { resetRoutes(); }

    static playtest::Options seeded(std::uint32_t seed) {
        playtest::Options options;
        options.seed = seed;
        return options;
    }

    // From the title along the street to its far end, and a tap on the trash monster.
    void intoTheLevel() {
        play::toTown(game);
        for (int drag = 0; drag < 4; ++drag) game.drag({950, 300}, {50, 300}, 0.3);
        game.tap("monster_2_first_green.json");
    }

    std::uint32_t seed = roundSeed();
    Playtest game{seeded(seed)};
    RoughChild child{game, seed};
    play::Tally tally;
};

TEST_P(RoughTrash, TheSceneTakesItAndItsOrdinaryStepsStillFinishItCountingEachOnce) {
    const TrashScene& scene = GetParam();
    routes().levels[6] = scene.make;
    intoTheLevel();
    play::arrive(game, scene.name, scene.settle, 20);
    if (HasFatalFailure()) return;

    const std::size_t start = game.events().size();
    child.play(roundSeconds(), {.tools = {"Dust*", "Building_*", "Duck.json"},
                                .keepOff = {"Setting_2.png", "Setting_6.png"},
                                .untilAnyScene = true});
    game.banner("99");
    game.wait(1);
    const auto done = [&] { return !game.events("scene", start).empty(); };
    const std::string reported = finishScene(
        [&] {
            scene.steps(game, tally);
            game.waitUntil(done, 15);
        },
        done);
    ASSERT_TRUE(done()) << "seed " << seed << ": " << scene.name << " never ended; the steps said\n"
                        << reported << "after the child's\n"
                        << child.log();
    game.wait(1);
    EXPECT_THAT(play::progressGained(game, 0, start),
                testing::AllOf(testing::Ge(scene.leastGains), testing::Le(scene.gains)))
        << "seed " << seed << " after\n"
        << child.log();
    EXPECT_THAT(game.events("missing"), testing::IsEmpty()) << "seed " << seed;
}

const std::vector<Vec2> kTwoBins{{779, 509}, {462, 509}};

INSTANTIATE_TEST_SUITE_P(
    EveryScene, RoughTrash,
    testing::Values(TrashScene{"MonsterView_1", [] { return MonsterView_1::createScene(); }, 9, 9, 2.7,
                               [](Driver& game, play::Tally&) {
                                   for (Vec2 pile : play::trash::kPiles) {
                                       game.tap(play::onScreen(pile));
                                       game.wait(0.3);
                                   }
                               }},
                    TrashScene{"Dustbin_1", [] { return Dustbin_1::createScene(); }, 10, 10, 3.2,
                               [](Driver& game, play::Tally&) {
                                   sortWhatIsLeft(game, {"Glass", "Paper"}, kTwoBins);
                               }},
                    TrashScene{"Dustbin_2", [] { return Dustbin_2::createScene(); }, 9, 9, 3.8,
                               [](Driver& game, play::Tally&) {
                                   sortWhatIsLeft(game, {"Plastic", "Metal"}, {kTwoBins[1], kTwoBins[0]});
                               }},
                    TrashScene{"Dustbin_3", [] { return Dustbin_3::createScene(); }, 19, 19, 3.2,
                               [](Driver& game, play::Tally&) {
                                   sortWhatIsLeft(game, {"Glass", "Paper", "Plastic", "Metal"},
                                                  {{286, 473}, {494, 473}, {700, 473}, {906, 473}});
                               }},
                    TrashScene{"DustMonster_RiverRiver", [] { return DustMonster_RiverRiver::createScene(); },
                               40, 40 - DustMonster_RiverRiver::kDuckEndsAt, 0.5,
                               play::trash::collectRiverTrash},
                    TrashScene{"Dust_Monster_BuildingView",
                               [] { return Dust_Monster_BuildingView::createScene(); }, 5, 5, 5.1,
                               [](Driver& game, play::Tally&) { play::trash::washTheCity(game); }},
                    TrashScene{"Dust_MonsterView",
                               [] {
                                   globals.DustMonster_Count = 4;
                                   return Dust_MonsterView::createScene();
                               },
                               15, 15, 7.6, makeTheMonsterGood}),
    [](const testing::TestParamInfo<TrashScene>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
