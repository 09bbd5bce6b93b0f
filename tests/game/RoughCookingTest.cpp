// Every cooking phase played roughly before it is played properly: the kitchen opens the phase directly, a
// seeded child grabs its tools and carries them anywhere, taps, is cancelled and sent away, and then the
// phase's ordinary steps still finish it, with the bar gaining what the phase gives in an ordinary
// play-through, each step once. The round's seed and length come as for the other rough rounds.
#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

#include "Classes/app/Globals.h"
#include "Classes/cooking/CookingPlayarea.h"
#include "Classes/kit/Routes.h"
#include "tests/game/RoughChild.h"
#include "tests/support/play/Play.h"

namespace game {
namespace {

using engine::Vec2;
using play::onScreen;
using playtest::Playtest;

struct Phase {
    int number;
    // What the phase adds to the bar when it is played through.
    int gains;
    // Tools of the phase that show no picture of their own, in the layer.
    std::vector<Vec2> spots = {};
};

void PrintTo(const Phase& phase, std::ostream* out) {
    *out << "phase " << phase.number;
}

class RoughCooking : public testing::TestWithParam<Phase> {
protected:
    ~RoughCooking() override { resetRoutes(); }

    static playtest::Options seeded(std::uint32_t seed) {
        playtest::Options options;
        options.seed = seed;
        return options;
    }

    // The phase's ordinary steps, but where they would stumble over what the child has done: a tap on a
    // packet of spaghetti that the child has opened takes the open packet and holds input off while it goes
    // home, so the open packet is only carried; and a plate that the child laid may lie on the shadow where
    // ordinary play puts another, so each plate still in the pile goes onto a plate's shadow still free.
    void ordinaryStep(int number) {
        const auto closed = game.find("cookimg_pack-spageti.png");
        if (number == 6 && closed && closed->opacity == 0) {
            play::cooking::carry(game, tally, "cookimg_open--spageti.png", {465, 300});
        } else if (number == 9) {
            layWhatIsLeft();
        } else {
            play::cooking::phase(game, tally, number);
        }
    }

    void layWhatIsLeft() {
        constexpr Vec2 kShadows[] = {{176, 343}, {477, 240}, {871, 365}, {831, 472}, {665, 241}, {149, 454}};
        constexpr int kPlates = 3;
        constexpr int kInPile = 255;
        for (int item = 6; item >= 1; --item) {
            const std::string file = "cookingview9_UseSpoonDish_" + std::to_string(item) + ".png";
            const auto piece = game.find(file);
            if (!piece || piece->opacity != kInPile) continue;
            Vec2 to = kShadows[item - 1];
            for (int shadow = 1; item <= kPlates && shadow <= kPlates; ++shadow) {
                const auto free = game.find("cookingview9_ShadowpoonDish_" + std::to_string(shadow) + ".png");
                if (free && free->shown) {
                    to = kShadows[shadow - 1];
                    break;
                }
            }
            play::cooking::carry(game, tally, file, to);
            play::waitThrough(game, tally, 0.6);
        }
    }

    std::uint32_t seed = roundSeed();
    Playtest game{seeded(seed)};
    RoughChild child{game, seed};
    play::Tally tally;
};

TEST_P(RoughCooking, ThePhaseTakesItAndItsOrdinaryStepsStillFinishItCountingEachOnce) {
    const Phase phase = GetParam();
    routes().levels[2] = [number = phase.number] {
        globals.Running_CookingPlayarea = number - 1;
        return CookingPlayarea::createScene();
    };
    play::toTown(game);
    play::tapHouse(game, play::kKitchen);
    play::arrive(game, "CookingPlayarea", phase.number == 8 ? 0.2 : 2, 4);
    if (testing::Test::HasFatalFailure()) return;

    const std::size_t start = game.events().size();
    Round round{.tools = {"Cooking*", "cooking*", "cookimg*"},
                .keepOff = {"Setting_2.png", "Setting_6.png"},
                .untilAnyScene = true};
    for (const Vec2 spot : phase.spots) round.spots.push_back(onScreen(spot));
    child.play(roundSeconds(), round);
    game.banner("99");
    game.wait(1);

    // A phase is over when the next one starts; the served meal, when its next button has grown out.
    const auto done = [&] {
        if (phase.number < 12) return !game.events("scene", start).empty();
        const auto next = game.find("Setting_6.png");
        return next && next->shown && next->box.width > 40;
    };
    const std::string reported = finishScene(
        [&] {
            ordinaryStep(phase.number);
            game.waitUntil(done, 12);
        },
        done);
    ASSERT_TRUE(done()) << "seed " << seed << ": phase " << phase.number << " never ended, in "
                        << game.sceneName() << "; the steps said\n"
                        << reported << "after the child's\n"
                        << child.log();
    game.wait(1);
    EXPECT_EQ(play::progressGained(game, 0, start), phase.gains) << "seed " << seed << " after\n"
                                                                 << child.log();
    EXPECT_THAT(game.events("missing"), testing::IsEmpty()) << "seed " << seed;
    if (phase.number == 12) {
        game.tap("Setting_6.png");
        EXPECT_TRUE(game.waitFor("scene", {{"name", "Dressup_View"}}, 3)) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPhase, RoughCooking,
                         testing::Values(Phase{1, 3}, Phase{2, 6}, Phase{3, 3}, Phase{4, 2}, Phase{5, 10},
                                         Phase{6, 6}, Phase{7, 3}, Phase{8, 0}, Phase{9, 18},
                                         Phase{10, 12, {{720, 152}}},
                                         Phase{11, 15, {{836, 249}, {811, 214}, {784, 191}}}, Phase{12, 0}),
                         [](const testing::TestParamInfo<Phase>& info) {
                             return "Phase" + std::to_string(info.param.number);
                         });

}  // namespace
}  // namespace game
