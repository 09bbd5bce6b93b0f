// The whole fire level played as a child plays it, by touches alone: from the town through the twelve
// sub-scenes to the next button, which opens the trash level, hearing every line of the level in its order
// and the city's looped sounds start and stop.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/fire/FirePlay.h"

namespace game {
namespace {

using namespace fireplay;
using playtest::Playtest;
using testing::ElementsAre;
using testing::Matcher;
using testing::Pair;

// What the child hears said through the level, in order: each line, or the lines of which one is chosen.
const std::vector<std::vector<std::string>> kVoiceLines{
    {"OH NO THE FIRE MONSTER IS SPREADING FIRE IN THE CITY.mp3"},
    {"DON'T FEAR WHEN I AM HERE I WILL SAVE YOU .mp3", "DON;T WORRY I AM HERE TO SAVE YOU .mp3"},
    {"NOW IT'S TIME TO CLEAN THE CITY .mp3"},
    {"OH NO THIS MONSTER DRYED UP THE RIVER .mp3"},
    {"WE HAVE TO SAVE THIS FISHES .mp3"},
    {"LET'S FEED THEM .mp3"},
    {"WE HAVE TO FILL THIS RIVER AGAIN .mp3"},
    {"WELL DONE IT'S TIME TO PUT THE FISHES IN THE RIVER .mp3"},
    {"YOU DID A WONDERFUL JOB .mp3"},
    {"HEY FIRE MONSTER THIS PLACE IS NOT FOR YOU GO BACK TO HOME .mp3"},
    {"Moster Fire_Hi.mp3"},
    {"IT;S TIME TO COOK THE HOT DOG .mp3"},
    {"PUT THE SAUCAGES IN TO THE BREAD .mp3"},
    {"ADD SOME MUSTARD .mp3"},
    {"add some ketchup.mp3"},
    {"FIRE MONSTER YOU ARE A GOOD CHEF USE YOUR FIRE CAREFULLY.mp3"},
};

// The voice lines among the sounds that started, in order.
std::vector<std::string> heardLines(const Playtest& game) {
    std::set<std::string> lines;
    for (const auto& choice : kVoiceLines) lines.insert(choice.begin(), choice.end());
    std::vector<std::string> heard;
    for (const auto& effect : game.events("effect")) {
        const std::string file = effect["file"];
        if (lines.contains(file)) heard.push_back(file);
    }
    return heard;
}

TEST_F(FireTest, FromTheTownTheChildPlaysAllTwelveSubScenesAndTheNextButtonOpensTheTrashLevel) {
    Playtest game;
    // What loops at each moment of the city's sub-scenes: the fire, then the bed of wind under the wash,
    // which lifting the finger between strokes leaves playing, and the cheer of the saved river.
    std::vector<std::pair<std::string, std::vector<std::string>>> loops;
    const auto hear = [&](const char* moment) { loops.emplace_back(moment, game.loopingEffects()); };
    openLevel(game);
    hear("the city burns");
    // A tap on the water power, and a short stroke: each lift ends that stroke's own wind, not the bed.
    const auto firstStrokes = [&] {
        hear("the call to wash");
        const Vec2 power = middleOf(game, "FireMonster_water-power.png");
        game.tap(toWindow(power));
        game.wait(0.5);
        stroke(game, power, std::vector<Vec2>(kSootPoints.begin(), kSootPoints.begin() + 3), 3);
        game.wait(0.5);
        hear("between two strokes");
    };
    burningCity(
        game, [&] { hear("the fires are out"); }, firstStrokes);
    hear("the soot is gone");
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
    hear("the river is saved");
    nextSubScene(game, "FireMonstar_CityClean");
    hear("the monster is sent home");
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
    std::vector<Matcher<std::string>> said;
    for (const auto& choice : kVoiceLines) said.push_back(testing::AnyOfArray(choice));
    EXPECT_THAT(heardLines(game), testing::ElementsAreArray(said));
    const std::vector<std::string> none;
    const std::vector<std::string> wind{"Burn Part Clean Wind Sound.mp3"};
    EXPECT_THAT(loops, testing::ElementsAre(Pair("the city burns", ElementsAre("Fire Sound.mp3")),
                                            Pair("the fires are out", none), Pair("the call to wash", wind),
                                            Pair("between two strokes", wind), Pair("the soot is gone", none),
                                            Pair("the river is saved", ElementsAre("cheer.mp3")),
                                            Pair("the monster is sent home", none)));
    game.tap("Setting_6.png");
    EXPECT_TRUE(game.waitFor("scene", {{"name", "Dust_MonsterView"}}, 3));
    EXPECT_EQ(globals.RunningPhase, 6);
}

}  // namespace
}  // namespace game
