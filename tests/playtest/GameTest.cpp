#include <gmock/gmock.h>

#include <sstream>

#include "tools/playtest/Playtest.h"

namespace playtest {
namespace {

using testing::HasSubstr;

// Whatever the game grows into, its chance, time and files all come through the driver's seams.
TEST(GameTest, TheRealGamePlaysTheSameWayTwice) {
    const auto transcriptOf = [] {
        std::ostringstream transcript;
        Playtest game({.transcript = &transcript});
        game.run(
            "wait 4\ndown 512 384\nup 512 384\nwait 2\ndown 100 100\nmove 300 300\nup 300 "
            "300\nnodes\nkeys\nback\nwait 1\nnodes\n");
        return transcript.str();
    };
    const std::string first = transcriptOf();
    EXPECT_THAT(first, HasSubstr(R"({"t":0.0,"event":"scene","name":)"));
    EXPECT_EQ(transcriptOf(), first);
}

TEST(GameTest, TheBannerReachesTheGamesViewScale) {
    Playtest game;
    game.run("wait 1\nbanner 89\n");
    EXPECT_TRUE(game.waitFor("store", {{"key", "Scale_Ratio"}, {"value", 0.9}}, 0));
}

}  // namespace
}  // namespace playtest
