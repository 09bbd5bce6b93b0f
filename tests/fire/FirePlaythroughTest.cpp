// The whole fire level played as a child plays it, by touches alone: from the town through the twelve
// sub-scenes to the next button, which opens the trash level.
#include "tests/fire/FirePlay.h"

namespace game {
namespace {

using namespace fireplay;
using playtest::Playtest;

TEST_F(FireTest, FromTheTownTheChildPlaysAllTwelveSubScenesAndTheNextButtonOpensTheTrashLevel) {
    Playtest game;
    openLevel(game);
    burningCity(game);
    ASSERT_EQ(storedProgress(game), 10) << "5 for the fires and 5 for the soot";
    nextSubScene(game, "FireMonstar_CityClean");  // the dried river plays by itself
    nextSubScene(game, "FireMonstar_CityClean");
    game.wait(1.2);
    carryFish(game, false, kBowlDrop);
    ASSERT_EQ(storedProgress(game), 18);
    nextSubScene(game, "FireMonstar_CityClean");
    feeding(game);
    ASSERT_EQ(storedProgress(game), 23);
    nextSubScene(game, "FireMonstar_CityClean");
    game.wait(0.5);
    riverRefill(game);
    nextSubScene(game, "FireMonstar_CityClean");
    ASSERT_EQ(storedProgress(game), 28);
    game.wait(1.2);
    carryFish(game, true, kLakeDrop);
    ASSERT_EQ(storedProgress(game), 36);
    nextSubScene(game, "FireMonstar_CityClean");  // the celebration
    nextSubScene(game, "FireMonstar_CityClean");
    game.wait(0.5);
    monsterHome(game);
    nextSubScene(game, "FireMonster_HotDog");  // the monster says hi
    ASSERT_EQ(storedProgress(game), 41);
    nextSubScene(game, "FireMonster_HotDog");
    game.wait(0.5);
    sausages(game);
    ASSERT_EQ(storedProgress(game), 47);
    nextSubScene(game, "FireMonster_HotDog");
    game.wait(1.2);
    squeeze(game, "FireMonsterHD_mustud2.png");
    ASSERT_EQ(storedProgress(game), 52);
    ASSERT_TRUE(game.waitForNode("FireMonsterHD_catchup2.png", 2));
    game.wait(1.2);
    squeeze(game, "FireMonsterHD_catchup2.png");
    ASSERT_EQ(storedProgress(game), 57) << "the level gives 57 in all";
    nextSubScene(game, "FireMonster_HotDog");

    ASSERT_TRUE(nextButtonOut(game)) << "the next button never grew out";
    EXPECT_THAT(game.events("missing"), testing::IsEmpty());
    game.tap("Setting_6.png");
    EXPECT_TRUE(game.waitFor("scene", {{"name", "Dust_MonsterView"}}, 3));
    EXPECT_EQ(globals.RunningPhase, 6);
}

}  // namespace
}  // namespace game
