// A scene whose last step fills the bar has ended for good: the reward board comes over it, and once the
// board is closed, no touch and no Back reaches the scene in the moment before it moves on by itself.
#include <gmock/gmock.h>

#include <string>

#include "Classes/kit/Progress_Bar.h"
#include "Classes/kit/Routes.h"
#include "Classes/slicing/CookingView.h"
#include "tests/support/play/Play.h"
#include "tools/playtest/Playtest.h"

namespace game {
namespace {

using engine::Vec2;
using playtest::Driver;
using playtest::Playtest;

// Closes the board by its next button as soon as it answers, and comes back to the scene beneath.
void closeBoardAtOnce(Driver& game, play::Tally& tally, const std::string& level) {
    ASSERT_TRUE(game.waitUntil([&] { return game.sceneName() == "Mail_Box"; }, 3)) << "no board came";
    play::passRewardBoard(game, tally, level, 0);
}

// The scenes that started from the event `since` on.
std::vector<std::string> scenesSince(const Driver& game, std::size_t since) {
    std::vector<std::string> names;
    for (const auto& event : game.events("scene", since)) names.push_back(event["name"]);
    return names;
}

struct Case {
    const char* name;
    // What the bar holds before the level, so that the scene's last step fills it.
    int saved;
    // From the town to the moment the last step is taken.
    void (*play)(Driver& game, play::Tally& tally);
    const char* scene;
    // What the child tries on the scene once the board has gone.
    void (*tryOn)(Driver& game);
    const char* next;
};

void chopToTheEnd(Driver& game, play::Tally&) {
    play::tapHouse(game, play::kKitchen);
    play::arrive(game, "CookingView", 3.1, 12);
    for (int swipe = 0; swipe < 90 && game.sceneName() == "CookingView"; ++swipe) play::chopOnce(game, swipe);
}

void pourTheOil(Driver& game, play::Tally& tally) {
    play::tapHouse(game, play::kKitchen);
    play::playChopping(game, tally);
    if (testing::Test::HasFatalFailure()) return;
    game.wait(2.1);
    play::cooking::phase(game, tally, 1);
}

void takeTheKnife(Driver& game) {
    play::swipeKnife(game, {{500, 400}, {700, 400}});
}

void takeTheBottle(Driver& game) {
    game.down(play::onScreen({815, 610}));
    game.move(play::onScreen({620, 470}));
    game.up(play::onScreen({620, 470}));
}

TEST(LockedUnderABoardTest, AfterTheBoardNothingReachesASceneThatHasEnded) {
    const Case cases[] = {
        {"the chopping", Progress_Bar::kFull - 3, chopToTheEnd, "CookingView", takeTheKnife,
         "CookingPlayarea"},
        {"the oil", Progress_Bar::kFull - 6, pourTheOil, "CookingPlayarea", takeTheBottle, "CookingPlayarea"},
    };
    for (const Case& row : cases) {
        playtest::Options options;
        options.saved = {{Progress_Bar::kPercentageKey, row.saved}};
        Playtest game(options);
        play::Tally tally;
        play::toTown(game);
        row.play(game, tally);
        if (testing::Test::HasFatalFailure()) return;
        closeBoardAtOnce(game, tally, row.scene);
        if (testing::Test::HasFatalFailure()) return;
        const std::size_t since = game.events().size();
        game.back();
        row.tryOn(game);
        game.back();
        if (!game.waitFor("scene", {{"name", row.next}}, 3)) {
            ADD_FAILURE() << row.name
                          << " never moved on: " << testing::PrintToString(scenesSince(game, since));
            continue;
        }
        EXPECT_THAT(scenesSince(game, since), testing::ElementsAre(row.next))
            << row.name << ": Back led elsewhere";
        std::vector<std::string> heard;
        for (std::size_t k = since; k < game.events().size() && game.events()[k]["event"] != "scene"; ++k) {
            if (game.events()[k]["event"] == "effect") heard.push_back(game.events()[k]["file"]);
        }
        EXPECT_THAT(heard, testing::IsEmpty()) << row.name << ": a touch was heard";
    }
}

}  // namespace
}  // namespace game
