// Pictures of the whole game for a look side by side: the game played once through by touches alone, as the
// full-game test plays it, with the dress-up level tried on and photographed on the way. A shot is written
// 1.5 s after each scene starts and every 4 s of play, named by its order, its scene and its time.
//
//     QUILLORA_GALLERY=shots build/tests/game_tests --gtest_also_run_disabled_tests
//     --gtest_filter='*Gallery*'
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Classes/dressup/Wardrobe.h"
#include "Classes/kit/Routes.h"
#include "tests/dressup/DressupFixture.h"
#include "tests/support/play/Play.h"
#include "tools/playtest/Playtest.h"

namespace game {
namespace {

constexpr double kSettle = 1.5;
constexpr double kEvery = 4;

class Gallery {
public:
    explicit Gallery(std::filesystem::path folder) : folder_(std::move(folder)) {
        std::filesystem::create_directories(folder_);
    }

    void afterFrame(playtest::Driver& game) {
        const auto& events = game.events();
        for (; seen_ < events.size(); ++seen_) {
            if (events[seen_]["event"] == "scene") due_ = game.seconds() + kSettle;
        }
        if (due_ > 0 && game.seconds() >= due_) {
            due_ = 0;
            write(game, "start");
            last_ = game.seconds();
        } else if (game.seconds() - last_ >= kEvery) {
            write(game, "play");
            last_ = game.seconds();
        }
    }

private:
    void write(playtest::Driver& game, const char* moment) {
        game.shot((folder_ /
                   fmt::format("{:03}-{}-{}-{:.0f}s.png", ++count_, game.sceneName(), moment, game.seconds()))
                      .string());
    }

    std::filesystem::path folder_;
    std::size_t seen_ = 0;
    double due_ = 0;
    double last_ = 0;
    int count_ = 0;
};

TEST(GalleryTest, DISABLED_EveryScene) {
    const char* folder = std::getenv("QUILLORA_GALLERY");
    if (!folder) GTEST_SKIP() << "QUILLORA_GALLERY names no folder";
    Gallery gallery(folder);
    playtest::Options options;
    options.afterFrame = [&](playtest::Driver& driver) { gallery.afterFrame(driver); };
    playtest::Playtest game(options);
    play::Tally tally;

    play::toTown(game);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    play::tapHouse(game, play::kBathHouse);
    play::playBath(game, tally);
    play::playChopping(game, tally);
    play::playCooking(game, tally);
    ASSERT_TRUE(game.waitFor("scene", {{"name", "Dressup_View"}}, 3));
    game.wait(1.2);
    Wardrobe wardrobe(game);
    for (const auto& [category, n] : {std::pair{kDress, 3}, {kShoes, 2}, {kCrown, 4}, {kNecklace, 1}}) {
        wardrobe.tapItem(category, n);
    }
    game.wait(2);
    wardrobe.takePhoto();
    game.wait(2);
    wardrobe.closeAlbum();
    game.wait(1);
    play::goHome(game);
    play::enterFire(game);
    play::playFire(game, tally);
    play::playTrash(game, tally);
    resetRoutes();
}

}  // namespace
}  // namespace game
