// The trash level played as a child plays it, by touches alone: from the town through the three opening
// cut-scenes, the piles, the three sorting parks, the river and the city wash, the monster made good and
// the finale, to the pulsing home button, hearing each of the level's lines in its order. The bar gains 107,
// also when it fills on the way.
#include <set>
#include <string>
#include <vector>

#include "tests/trash/TrashFixture.h"

namespace game {
namespace {

// A kind of trash as the parks say it: its name when a piece is lifted, its line as the piece goes in.
struct SaidKind {
    const char* name;
    const char* sorted;
    int pieces;
};
constexpr SaidKind kGlass{"GLASS.mp3", "Put Glasses in Bin.mp3", 5};
constexpr SaidKind kPaper{"PAPER .mp3", "Put Papers in Bin.mp3", 5};
constexpr SaidKind kPlastic{"PLASTIC .mp3", "Put Plastics in Bin.mp3", 4};
constexpr SaidKind kMetal{"METAL .mp3", "Put Matels in Bin.mp3", 5};

// A park's opening line, then each piece's two lines, in the order in which the child sorts them: the first
// piece of each kind, then the second, and so on.
std::vector<std::string> parkLines(const char* opening, const std::vector<SaidKind>& kinds) {
    std::vector<std::string> lines{opening};
    for (int index = 0; index < 5; ++index) {
        for (const SaidKind& kind : kinds) {
            if (index >= kind.pieces) continue;
            lines.insert(lines.end(), {kind.name, kind.sorted});
        }
    }
    return lines;
}

// What the level says to the child, in order, from the monster's return to the finale; praise, which is
// drawn at random and held back while a line is said, is left out.
std::vector<std::string> levelLines() {
    std::vector<std::string> lines{"OH NO THE TRASH MONSTER IS BACK.mp3", "I NEED TO STOP HIM .mp3",
                                   "TAP ON THE TRASH TO CLEAN THE AREA.mp3"};
    for (const auto& park :
         {parkLines("WELL DONE IT'S TIME TO CLEAN THE PARK .mp3", {kGlass, kPaper}),
          parkLines("WELL DONE CAN YOU SORT METAL AND PLASTIC .mp3", {kPlastic, kMetal}),
          parkLines("WELL DONE IT'S TIME TO CLEAN THE PARK .mp3", {kGlass, kPaper, kPlastic, kMetal})})
        lines.insert(lines.end(), park.begin(), park.end());
    lines.insert(lines.end(), {"OH NO THE RIVER IS IN  MESS BECAUSE OF TRASH MONSTER .mp3",
                               "tap on the trash to clean the river.mp3", "YOU DID AN AMAZING JOB .mp3",
                               "WE NEED TO CLEAN THE CITY TAP ON THE CLOUD FOR RAIN .mp3",
                               "HELLO TRASH MONSTER I AM HERE I WILL HELP YOU TO BE A GOOD MONSTER .mp3",
                               "WE HAVE TO CLEAN IT .mp3", "SPRINKLE SOME SEED .mp3",
                               "tap here to see what happens.mp3", "YOU DID AN AMAZING JOB .mp3"});
    return lines;
}

// The level's lines among the sounds that started, in order.
std::vector<std::string> heardLines(const playtest::Driver& game, const std::vector<std::string>& table) {
    const std::set<std::string> lines(table.begin(), table.end());
    std::vector<std::string> heard;
    for (const auto& effect : game.events("effect")) {
        const std::string file = effect["file"];
        if (lines.contains(file)) heard.push_back(file);
    }
    return heard;
}

class TrashPlaythrough : public TrashTest, public testing::WithParamInterface<int> {
protected:
    playtest::Playtest game{withProgress(GetParam())};
};

TEST_P(TrashPlaythrough, FromTheTownToThePulsingHomeButtonTheBarGains107) {
    intoTheLevel(game);
    ASSERT_TRUE(game.waitFor("scene", {{"name", "Dust_MonsterView"}}, 3));
    EXPECT_TRUE(game.waitFor("effect", {{"file", "OH NO THE TRASH MONSTER IS BACK.mp3"}}, 3));
    EXPECT_TRUE(game.waitFor("effect", {{"file", "I NEED TO STOP HIM .mp3"}}, 8));
    EXPECT_TRUE(game.waitFor("effect", {{"file", "Creeper plants Come Out.mp3"}}, 8));

    arrive(game, "MonsterView_1", 2.7);
    tapPiles(game);

    const auto glass = play::trash::pieces("Glass", 5);
    const auto paper = play::trash::pieces("Paper", 5);
    const auto plastic = play::trash::pieces("Plastic", 4);
    const auto metal = play::trash::pieces("Metal", 5);
    arrive(game, "Dustbin_1", 3.2);
    sortEveryPiece(game, {glass, paper}, {{779, 509}, {462, 509}});
    arrive(game, "Dustbin_2", 3.8);
    sortEveryPiece(game, {plastic, metal}, {{462, 509}, {779, 509}});
    arrive(game, "Dustbin_3", 3.2);
    sortEveryPiece(game, {glass, paper, plastic, metal}, {{286, 473}, {494, 473}, {700, 473}, {906, 473}});

    arrive(game, "DustMonster_RiverRiver", 0.5);
    collectRiverTrash(game);
    arrive(game, "Dust_Monster_BuildingView", 5.1);
    washTheCity(game);

    arrive(game, "Dust_MonsterView", 7.6);
    rainOnTheMonster(game);
    game.wait(2.8 + 2.66 + 0.6);
    sprinkleSeeds(game);
    passRewardBoard(game, "Dust_MonsterView");
    game.wait(2.2);
    rainOnTheMonster(game);
    game.wait(2.8);
    tapFlowers(game);

    arrive(game, "Dust_MonsterView", 7);
    const auto home = game.find("Setting_2.png");
    ASSERT_TRUE(home);
    EXPECT_GT(home->node->getNumberOfRunningActions(), 0) << "the home button does not pulse";
    EXPECT_FALSE(game.find("Setting_6.png") && game.find("Setting_6.png")->box.width > 1)
        << "no next button here";

    // The scenes of the level as they came, leaving out the board and the return from under it.
    std::vector<std::string> chain;
    bool underBoard = false;
    for (const std::string& scene : game.scenes()) {
        if (std::exchange(underBoard, scene == "Mail_Box") || scene == "Mail_Box") continue;
        if (scene != "SplashActivity" && scene != "MainScreen" && scene != "LevelScreen")
            chain.push_back(scene);
    }
    EXPECT_THAT(chain, testing::ElementsAre("Dust_MonsterView", "Dust_MonsterView", "Dust_MonsterView",
                                            "MonsterView_1", "Dustbin_1", "Dustbin_2", "Dustbin_3",
                                            "DustMonster_RiverRiver", "Dust_Monster_BuildingView",
                                            "Dust_MonsterView", "Dust_MonsterView"));
    const std::vector<std::string> lines = levelLines();
    EXPECT_THAT(heardLines(game, lines), testing::ElementsAreArray(lines));
    EXPECT_TRUE(game.events("missing").empty()) << game.events("missing").front().dump();
    EXPECT_EQ(progressGained(game, GetParam()), 107);
    EXPECT_EQ(tally.boards, 1);
}

// Fresh, the bar fills at the sprinkling; from 91 it fills on the ninth pile, as the level hands over to the
// first park; from 40 it fills in the river, with trash still floating.
INSTANTIATE_TEST_SUITE_P(SavedProgress, TrashPlaythrough, testing::Values(0, 91, 40));

}  // namespace
}  // namespace game
