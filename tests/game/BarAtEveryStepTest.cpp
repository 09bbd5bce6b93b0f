// Every step of every level that adds to the bar, each in turn the one that fills it. The bar is stored so
// that exactly that step makes it full, and the level is played ordinarily from the town to its end: the
// reward board comes once, right after that step and before the next, goes when it is closed, and the level
// still finishes. A full bar drops what goes over it, so the next bar starts empty, and every later step adds
// its own worth once.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Classes/kit/Progress_Bar.h"
#include "Classes/kit/Routes.h"
#include "tests/fire/FirePlay.h"
#include "tests/support/play/Play.h"
#include "tools/playtest/Playtest.h"

namespace game {
namespace {

using play::Tally;
using playtest::Driver;
using playtest::Playtest;

constexpr int kFull = Progress_Bar::kFull;

// One level, from the town to its last scene, by touches alone.
struct Level {
    const char* name;
    void (*play)(Driver& game, Tally& tally);
    // What each step adds to the bar, in the order in which a child takes them, scene by scene: each scene
    // builds its own bar from the stored value.
    std::vector<std::vector<int>> scenes;
};

std::vector<int> flat(const Level& level) {
    std::vector<int> steps;
    for (const auto& scene : level.scenes) steps.insert(steps.end(), scene.begin(), scene.end());
    return steps;
}

std::vector<int> times(int count, int step) {
    return std::vector<int>(static_cast<std::size_t>(count), step);
}

// Each level from the town, as the shared steps play it: they look for a board after every step that may
// fill the bar.
void playBath(Driver& game, Tally& tally) {
    play::tapHouse(game, play::kBathHouse);
    play::playBath(game, tally);
}

void playCooking(Driver& game, Tally& tally) {
    play::tapHouse(game, play::kKitchen);
    play::playChopping(game, tally);
    if (testing::Test::HasFatalFailure()) return;
    play::playCooking(game, tally);
    if (testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(game.waitFor("scene", {{"name", "Dressup_View"}}, 3)) << "the served meal's next button";
}

void playFire(Driver& game, Tally& tally) {
    play::enterFire(game);
    if (testing::Test::HasFatalFailure()) return;
    play::playFire(game, tally);
}

void playTrash(Driver& game, Tally& tally) {
    play::enterTrash(game);
    play::playTrash(game, tally);
}

// The dress-up level adds nothing to the bar.
const std::vector<Level>& levels() {
    static const std::vector<Level> all{
        {"Bath", playBath, {{5, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, {4, 4, 4}, {4, 4, 4}}},
        {"Cooking",
         playCooking,
         {{3}, {3}, {3, 3}, {3}, {2}, {2, 2, 2, 2, 2}, {3, 3}, {3}, times(6, 3), times(4, 3), times(5, 3)}},
        {"Fire", playFire, {{5, 5}, {2, 2, 2, 2}, {5}, {5}, {2, 2, 2, 2}, {5}, {2, 2, 2}, {5, 5}}},
        {"Trash",
         playTrash,
         {times(9, 1), times(10, 1), times(9, 1), times(19, 1), times(40, 1), {5}, {5, 5, 5}}},
    };
    return all;
}

const Level& level(const std::string& name) {
    return *std::ranges::find_if(levels(), [&](const Level& level) { return level.name == name; });
}

// How a case starts the bar so that step `full` (counted from 0) fills it, and what the level then stores as
// the bar. A level whose steps after that one add up to a whole bar fills it once more.
struct Plan {
    int saved = 0;
    // Written over the stored value once the step of that index has been stored, before the next scene
    // builds its bar: for a step that the level's earlier steps alone would already have passed.
    std::optional<std::size_t> setAfter;
    int set = 0;
    std::vector<int> stored;
    // The steps that fill the bar: `full`, and perhaps one later.
    std::vector<std::size_t> fills;
};

Plan planFor(const Level& level, std::size_t full) {
    const auto steps = flat(level);
    std::vector<int> before(steps.size() + 1, 0);
    for (std::size_t k = 0; k < steps.size(); ++k) before[k + 1] = before[k] + steps[k];
    Plan plan;
    if (before[full] < kFull) {
        // Exactly full, or as full as the step makes it when the level's steps before it are most of a bar.
        plan.saved = std::max(0, kFull - before[full + 1]);
    } else {
        // Set as its scene's bar is built: the first step of that scene.
        std::size_t first = 0;
        for (const auto& scene : level.scenes) {
            if (first + scene.size() > full) break;
            first += scene.size();
        }
        EXPECT_GT(first, 0u);
        EXPECT_LT(before[first], kFull) << "the level's earlier scenes fill the bar before this step";
        plan.setAfter = first - 1;
        plan.set = kFull - (before[full + 1] - before[first]);
    }
    int bar = plan.saved;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        if (plan.setAfter && k == *plan.setAfter + 1) bar = plan.set;
        bar += steps[k];
        plan.stored.push_back(bar);
        if (bar >= kFull) {
            plan.fills.push_back(k);
            bar = 0;
            plan.stored.push_back(bar);
        }
    }
    EXPECT_FALSE(plan.fills.empty());
    EXPECT_EQ(plan.fills.front(), full) << "an earlier step fills the bar";
    return plan;
}

bool isBar(const playtest::Event& event) {
    return event["event"] == "store" && event["key"] == Progress_Bar::kPercentageKey;
}

// What the level stored as the bar, from the event `since` on.
std::vector<int> storedBars(const Driver& game, std::size_t since) {
    std::vector<int> values;
    for (const auto& event : game.events("store", since)) {
        if (event["key"] == Progress_Bar::kPercentageKey) values.push_back(event["value"].get<int>());
    }
    return values;
}

// The steps, scene by scene, that the level took from the event `since` on, from an empty bar. A reward
// board and the scene's return from under it are no new scene.
std::vector<std::vector<int>> stepsByScene(const Driver& game, std::size_t since) {
    std::vector<std::vector<int>> scenes{{}};
    int bar = 0;
    bool board = false;
    for (std::size_t k = since; k < game.events().size(); ++k) {
        const auto& event = game.events()[k];
        if (event["event"] == "scene") {
            if (event["name"] == "Mail_Box") {
                board = true;
            } else if (!std::exchange(board, false) && !scenes.back().empty()) {
                scenes.emplace_back();
            }
        } else if (isBar(event)) {
            const int now = event["value"].get<int>();
            if (now != 0 || bar < kFull) scenes.back().push_back(now - bar);
            bar = now;
        }
    }
    if (scenes.back().empty()) scenes.pop_back();
    return scenes;
}

std::string named(const std::vector<std::vector<int>>& scenes) {
    std::string text;
    for (const auto& scene : scenes) {
        text += "{";
        for (const int step : scene) text += fmt::format("{} ", step);
        text += "} ";
    }
    return text;
}

// The scenes and the bar since the event `since`, with their times, for the message of a failure.
std::string story(const Driver& game, std::size_t since) {
    std::string text;
    for (std::size_t k = since; k < game.events().size(); ++k) {
        const auto& event = game.events()[k];
        if (event["event"] == "scene") {
            text += fmt::format("{} at {:.2f}; ", event["name"].get<std::string>(), event["t"].get<double>());
        } else if (isBar(event)) {
            text += fmt::format("bar {} at {:.2f}; ", event["value"].get<int>(), event["t"].get<double>());
        }
    }
    return text;
}

// Played from an empty bar, each level takes the steps of its table, scene by scene, and fills the bar
// only where its table says.
TEST(BarAtEveryStep, EachLevelTakesTheStepsOfItsTable) {
    for (const Level& level : levels()) {
        Playtest game;
        Tally tally;
        play::toTown(game);
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        const std::size_t since = game.events().size();
        level.play(game, tally);
        ASSERT_FALSE(testing::Test::HasFatalFailure()) << level.name;
        const auto scenes = stepsByScene(game, since);
        EXPECT_EQ(scenes, level.scenes) << level.name << " took " << named(scenes);
        int sum = 0;
        for (const int step : flat(level)) sum += step;
        EXPECT_EQ(tally.boards, sum >= kFull ? 1 : 0) << level.name;
    }
}

// Some steps of one level, each filling the bar in a game of its own.
struct Steps {
    std::string level;
    std::vector<std::size_t> steps;
};

void PrintTo(const Steps& steps, std::ostream* out) {
    *out << steps.level << " steps " << steps.steps.front() << " to " << steps.steps.back();
}

class BarFills : public testing::TestWithParam<Steps> {
protected:
    ~BarFills() override { resetRoutes(); }

    void fillAt(const Level& level, std::size_t full) {
        const Plan plan = planFor(level, full);
        ASSERT_FALSE(HasFailure());
        playtest::Options options;
        options.saved = {{Progress_Bar::kPercentageKey, plan.saved}};
        Writer writer{plan};
        options.afterFrame = [&](Driver& game) { writer.afterFrame(game); };
        Playtest game(options);
        Tally tally;
        play::toTown(game);
        ASSERT_FALSE(HasFatalFailure());
        writer.since = game.events().size();
        level.play(game, tally);
        ASSERT_FALSE(HasFatalFailure()) << "the level did not finish: " << story(game, writer.since);

        EXPECT_EQ(storedBars(game, writer.since), plan.stored);
        EXPECT_EQ(tally.boards, static_cast<int>(plan.fills.size()));
        // Each board comes after the step that filled the bar has emptied it, before the next step, and goes
        // back to the scene that it covered.
        std::vector<std::size_t> bars;
        std::vector<std::size_t> boards;
        for (std::size_t k = writer.since; k < game.events().size(); ++k) {
            const auto& event = game.events()[k];
            if (isBar(event)) bars.push_back(k);
            if (event["event"] == "scene" && event["name"] == "Mail_Box") boards.push_back(k);
        }
        ASSERT_EQ(boards.size(), plan.fills.size()) << story(game, writer.since);
        ASSERT_EQ(bars.size(), plan.stored.size());
        for (std::size_t n = 0; n < boards.size(); ++n) {
            // The fill's own value and the emptied bar are stored one after the other.
            const std::size_t emptied = plan.fills[n] + n + 1;
            EXPECT_GT(boards[n], bars[emptied]) << "board " << n + 1 << " came before its step";
            if (emptied + 1 < bars.size()) {
                EXPECT_LT(boards[n], bars[emptied + 1]) << "board " << n + 1 << " came after the next step";
            }
            EXPECT_EQ(sceneNextTo(game, boards[n], +1), sceneNextTo(game, boards[n], -1))
                << "board " << n + 1 << " did not go back to the scene that it covered";
        }

        const auto keys = game.keys();
        EXPECT_EQ(keys.value(Progress_Bar::kCountKey, 0), static_cast<int>(plan.fills.size()));
        for (std::size_t photo = 1; photo <= plan.fills.size() + 1; ++photo) {
            EXPECT_EQ(keys.value(fmt::format(Progress_Bar::kPhotoKey, photo), false),
                      photo <= plan.fills.size())
                << "photo " << photo;
        }
        EXPECT_THAT(game.events("missing"), testing::IsEmpty());
    }

    // The name of the scene that started before or after the event `at`.
    static std::optional<std::string> sceneNextTo(const Driver& game, std::size_t at, int direction) {
        for (auto k = static_cast<std::ptrdiff_t>(at) + direction;
             k >= 0 && k < static_cast<std::ptrdiff_t>(game.events().size()); k += direction) {
            const auto& event = game.events()[static_cast<std::size_t>(k)];
            if (event["event"] == "scene") return event["name"].get<std::string>();
        }
        return std::nullopt;
    }

    // After every frame of the level: the stored bar written over once the plan's step has been stored.
    struct Writer {
        const Plan& plan;
        std::size_t since = 0;

        void afterFrame(Driver& game) {
            if (since == 0) return;
            for (read = std::max(read, since); read < game.events().size(); ++read)
                steps += isBar(game.events()[read]);
            if (plan.setAfter && !set && steps > *plan.setAfter) {
                game.set(Progress_Bar::kPercentageKey, plan.set);
                set = true;
            }
        }

        std::size_t read = 0;
        std::size_t steps = 0;
        bool set = false;
    };
};

TEST_P(BarFills, AtEachStepTheBoardComesOnceThereAndTheLevelStillFinishes) {
    const Steps& steps = GetParam();
    for (const std::size_t full : steps.steps) {
        SCOPED_TRACE(fmt::format("{}: step {} fills the bar", steps.level, full));
        fillAt(level(steps.level), full);
        if (HasFatalFailure()) return;
    }
}

// A level's steps in groups of a few, so that the groups play side by side.
std::vector<Steps> everyStep() {
    constexpr std::size_t kGroup = 6;
    std::vector<Steps> groups;
    for (const Level& level : levels()) {
        const std::size_t count = flat(level).size();
        for (std::size_t step = 0; step < count; ++step) {
            if (groups.empty() || groups.back().level != level.name || groups.back().steps.size() == kGroup)
                groups.push_back({level.name, {}});
            groups.back().steps.push_back(step);
        }
    }
    return groups;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, BarFills, testing::ValuesIn(everyStep()),
                         [](const testing::TestParamInfo<Steps>& info) {
                             return fmt::format("{}_{}_to_{}", info.param.level, info.param.steps.front(),
                                                info.param.steps.back());
                         });

// With no board to come, a finger that lifts as the mustard fills the bar lets go of the bottle all the same,
// and the ketchup can be taken.
TEST(BarAtEveryStep, WithNoBoardToComeAFingerLiftedAsTheBarFillsLetsGoOfItsTool) {
    struct Routes {
        ~Routes() { resetRoutes(); }
    } routesBack;
    routes().rewardBoard = {};
    playtest::Options options;
    options.saved = {{Progress_Bar::kPercentageKey, 95}};
    Playtest game(options);
    FireTest::openLevel(game, 11);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    game.wait(1.2);
    const std::size_t since = game.events().size();
    const auto filled = [&] { return !storedBars(game, since).empty(); };
    engine::Vec2 at = fireplay::middleOf(game, "FireMonsterHD_mustud2.png");
    game.down(toWindow(at));
    for (const engine::Vec2 point : fireplay::kSaucePoints) {
        const engine::Vec2 target = point - fireplay::kBrushFromFinger;
        const engine::Vec2 from = at;
        const int moves = std::max(1, static_cast<int>(distance(from, target) / 12));
        for (int move = 1; move <= moves && !filled(); ++move) {
            at = engine::mix(from, target, static_cast<float>(move) / static_cast<float>(moves));
            game.move(toWindow(at));
        }
        if (filled()) break;
    }
    // At once, while the full bar hands over.
    game.up(toWindow(at));
    ASSERT_EQ(storedBars(game, since), (std::vector<int>{kFull, 0}));
    EXPECT_EQ(game.sceneName(), "FireMonster_HotDog");

    ASSERT_TRUE(game.waitForNode("FireMonsterHD_catchup2.png", 3));
    game.wait(1.2);
    fireplay::squeeze(game, "FireMonsterHD_catchup2.png");
    game.wait(0.5);
    EXPECT_EQ(storedBars(game, since), (std::vector<int>{kFull, 0, 5})) << "the ketchup was not taken";
    EXPECT_EQ(game.sceneName(), "FireMonster_HotDog");
    EXPECT_THAT(game.events("missing"), testing::IsEmpty());
}

}  // namespace
}  // namespace game
