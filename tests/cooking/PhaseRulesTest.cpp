// What the child can count on in the phases: a wrong drop costs nothing, a candle lights once and in the
// frame that its wick is full, the salt falls from the shaker's holes, food goes into the small pan out of
// sight, the open packet hangs centred on the finger, a tool taken on its way in or on its way home comes to
// rest at its place, and Back or home at any moment ends in the town with the frying stopped, so that the
// next visit starts at the intro.
#include <cctype>
#include <string_view>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingOutput.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/cooking/CookingFixture.h"

namespace game {
namespace {

using playtest::Playtest;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> effectsSince(const playtest::Driver& game, std::size_t since) {
    std::vector<std::string> files;
    for (const auto& event : game.events("effect", since)) files.push_back(event["file"]);
    return files;
}
bool stored(const playtest::Driver& game, std::size_t since) {
    for (const auto& event : game.events("store", since)) {
        if (event["key"] == "ProgressPercentage") return true;
    }
    return false;
}

TEST_F(CookingTest, AWrongDropOnTheTableOnlySaysSoAndTheItemGoesBackToThePile) {
    startAtPhase(9);
    Playtest game;
    toFirstPhase(game);
    game.wait(2);
    // Item, and the shadow it is wrongly dropped on: a plate on a spoon's, a spoon on another spoon's and
    // on a plate's, and a plate on the bare table.
    struct Case {
        int item;
        Vec2 dropAt;
    };
    const Case cases[] = {{3, {831, 472}}, {6, {665, 241}}, {6, {871, 340}}, {3, {640, 600}}};
    for (const Case& wrong : cases) {
        const std::string file = "cookingview9_UseSpoonDish_" + std::to_string(wrong.item) + ".png";
        const Vec2 home = game.find(file)->box.centre();
        const std::size_t since = game.events().size();
        carry(game, file, wrong.dropAt);
        EXPECT_THAT(effectsSince(game, since), testing::Contains("wrong tap.mp3")) << wrong.item;
        game.wait(0.6);
        EXPECT_NEAR(distance(game.find(file)->box.centre(), home), 0, 0.5) << wrong.item;
        EXPECT_FALSE(stored(game, since)) << "no progress for item " << wrong.item;
    }
    // The same spoon still goes onto its own shadow.
    const std::size_t since = game.events().size();
    carry(game, "cookingview9_UseSpoonDish_6.png", {149, 454});
    EXPECT_THAT(effectsSince(game, since), testing::Contains("Spoon Put On Table.mp3"));
    EXPECT_TRUE(stored(game, since));
    EXPECT_THAT(game.events("missing"), IsEmpty());
}

TEST_F(CookingTest, ACandleLightsOnceInTheFrameInWhichItsWickIsFull) {
    startAtPhase(10);
    Playtest game;
    toFirstPhase(game);
    game.wait(2);
    Vec2 finger = onScreen({720, 152});
    game.down(finger);
    // The flame rides 200 left of and 100 above the finger; the first wick is at (425, 641).
    const std::size_t since = game.events().size();
    moveTo(game, finger, Vec2{425, 641} + Vec2{200, -100});
    const auto wick = [&] {
        for (const auto& node : game.nodes()) {
            if (node.file == "candle_ani_1.png") return node.opacity;
        }
        return -1;
    };
    const auto lit = [&] {
        int count = 0;
        for (const auto& event : game.events("effect", since)) count += event["file"] == "candle burn On.mp3";
        return count;
    };
    int frames = 0;
    while (wick() < 250 && frames < 30) {
        EXPECT_EQ(lit(), 0) << "at " << wick();
        game.frames(1);
        ++frames;
    }
    EXPECT_EQ(wick(), 250);
    EXPECT_EQ(lit(), 1) << "in the very frame";
    EXPECT_LE(frames, 10);
    game.wait(0.5);
    EXPECT_EQ(lit(), 1) << "and never again";
    game.up(finger);
    EXPECT_THAT(game.events("missing"), IsEmpty());
}

TEST_F(CookingTest, SaltFallsFromTheShakersHoles) {
    startAtPhase(5);
    Playtest game;
    toFirstPhase(game);
    game.wait(2.5);
    stir(game, "cookingview3_useTool.png", {720, 500}, 140);
    game.wait(2.2);
    const Vec2 spots[] = {{534, 248}, {627, 278}, {448, 276}, {402, 341}, {436, 404},
                          {505, 415}, {576, 427}, {654, 387}, {668, 336}, {549, 343}};
    std::vector<Vec2> over;
    for (const Vec2 spot : spots) over.push_back(spot + Vec2{220, 80});
    rubOver(game, "cooking_tin-tomato.png", over);
    game.wait(2.2);

    Vec2 finger = middleOf(game, "cookingview5_papersault_Salt-bottle.png");
    game.down(finger);
    moveTo(game, finger, {560, 330}, 12);
    // The grains shaken out on the way there are gone.
    game.wait(0.6);
    const auto bottle = game.find("cookingview5_papersault_Salt-bottle.png");
    const engine::ParticleSystem* salt = nullptr;
    for (const auto& node : game.nodes()) {
        if (node.file == "SaltParticle.plist") salt = dynamic_cast<const engine::ParticleSystem*>(node.node);
    }
    ASSERT_TRUE(salt && bottle);
    ASSERT_GT(salt->getParticleCount(), 0) << "the shaking sprinkles";
    // The holes are in the shaker's cap, at the lower left of its tipped picture.
    const Vec2 mouth = onScreen(salt->getPosition());
    EXPECT_TRUE(bottle->box.contains(mouth));
    EXPECT_LT(mouth.x, bottle->box.x + bottle->box.width / 3);
    EXPECT_LT(mouth.y, bottle->box.centre().y);
    for (const Vec2 grain : salt->particlePositions()) EXPECT_LT(grain.y, mouth.y + 10) << "it falls";
    game.up(finger);
}

TEST_F(CookingTest, FoodCarriedIntoTheSmallPanGoesOutOfSight) {
    for (const int phase : {2, 4}) {
        startAtPhase(phase);
        Playtest game;
        toFirstPhase(game);
        game.wait(2);
        const std::string food = phase == 2 ? "Cookingview2_Food1.png" : "cookingview4_food.png";
        carry(game, food, play::cooking::kOverPan);
        game.wait(0.5);
        const auto shown = game.find(food);
        ASSERT_TRUE(shown);
        EXPECT_FALSE(shown->box.intersects({0, 0, 1024, 768})) << food;
    }
}

TEST_F(CookingTest, TheOpenSpaghettiPacketIsCarriedCentredOnTheFinger) {
    startAtPhase(6);
    Playtest game;
    toFirstPhase(game);
    game.wait(2);
    game.tap(middleOf(game, "cookimg_pack-spageti.png"));
    game.wait(0.5);
    Vec2 finger = middleOf(game, "cookimg_open--spageti.png");
    game.down(finger);
    moveTo(game, finger, {640, 520});
    EXPECT_NEAR(distance(middleOf(game, "cookimg_open--spageti.png"), finger), 0, 0.5);
    game.up(finger);
}

// A tool that comes in, taken on its way, held still and let go, comes to rest where it rests when nobody
// touches it. Some come in at the start of their phase, some once a step before them is done.
struct Arrival {
    int phase;
    const char* tool;
    Vec2 place;
    // What is played first, and how long after it the finger lands.
    std::function<void(Playtest&)> before;
    double after;
};
class ArrivalTest : public CookingTest, public testing::WithParamInterface<Arrival> {};
void PrintTo(const Arrival& arrival, std::ostream* out) {
    *out << "phase " << arrival.phase << ", " << arrival.tool;
}
// "Phase1_Cooking1_oil_bottle", for a case that names its phase and its tool.
template <typename Case>
std::string toolName(const testing::TestParamInfo<Case>& info) {
    std::string name = "Phase" + std::to_string(info.param.phase) + "_";
    const std::string_view tool = info.param.tool;
    for (const char c : tool.substr(0, tool.find('.')))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

void stirGravy(Playtest& game) {
    game.wait(2);
    play::cooking::stirFrom(game, play::mustFind(game, "cookingview3_useTool.png"), {720, 500}, 140);
}
void rubTomato(Playtest& game) {
    stirGravy(game);
    game.wait(2.2);
    play::cooking::rubFrom(game, play::mustFind(game, "cooking_tin-tomato.png"),
                           play::cooking::fingerOver(play::cooking::kPanSpots, {220, 80}));
}
void sauceOnPlates(Playtest& game) {
    game.wait(2);
    play::cooking::rubFrom(game, play::mustFind(game, "Cookingview_use_spoon11.png"),
                           play::cooking::fingerOver(play::cooking::kPlateSpots, {120, 80}));
}
void cheeseOnPlates(Playtest& game) {
    sauceOnPlates(game);
    for (const Vec2 grater : {Vec2{173, 510}, Vec2{490, 397}, Vec2{836, 517}}) {
        game.wait(2.6);
        play::cooking::stirFrom(game, play::mustFind(game, "cookingCheese-cube.png"), grater, 130);
    }
}

TEST_P(ArrivalTest, ATakenToolThatIsStillOnItsWayComesToRestAtItsPlace) {
    const Arrival arrival = GetParam();
    startAtPhase(arrival.phase);
    Playtest game;
    toFirstPhase(game);
    if (arrival.before) arrival.before(game);
    game.wait(arrival.after);
    ASSERT_TRUE(game.find(arrival.tool)) << arrival.tool;
    const auto where = [&] { return game.find(arrival.tool)->node->getPosition(); };
    const Vec2 was = where();
    game.frames(1);
    ASSERT_GT(distance(where(), arrival.place), 20) << "the finger lands while the tool is on its way";
    ASSERT_GT(distance(where(), was), 0) << "the tool is moving";
    const Vec2 finger = game.find(arrival.tool)->box.centre();
    game.down(finger);
    game.wait(0.3);
    game.up(finger);
    game.wait(2.5);
    shoot(game, "arrival-" + toolName<Arrival>({arrival, 0}));
    EXPECT_NEAR(distance(where(), arrival.place), 0, 0.5) << where().x << ", " << where().y;
}

INSTANTIATE_TEST_SUITE_P(
    Tools, ArrivalTest,
    testing::Values(Arrival{1, "Cooking1_oil-bottle.png", {815, 610}, {}, 0.5},
                    Arrival{2, "Cookingview2_Food1.png", {842, 519}, {}, 0.5},
                    Arrival{2, "Cookingview2_Food2.png", {710, 477}, {}, 0.5},
                    Arrival{3, "cookingview3_useTool.png", {947, 667}, {}, 0.5},
                    Arrival{4, "cookingview4_food.png", {784, 502}, {}, 0.5},
                    Arrival{5, "cookingview3_useTool.png", {947, 667}, {}, 0.5},
                    Arrival{5, "cooking_tin-tomato.png", {947, 592}, stirGravy, 0.5},
                    Arrival{5, "cookingview5_papersault_Salt-bottle.png", {871, 552}, rubTomato, 0.5},
                    Arrival{7, "Cookingview_use_spoon.png", {955, 473}, {}, 0.5},
                    Arrival{11, "Cookingview_use_spoon11.png", {955, 700}, {}, 0.0},
                    Arrival{11, "cookingCheese-cube.png", {187, 560}, sauceOnPlates, 1.5},
                    Arrival{11, "cookingleafe.png", {784, 191}, cheeseOnPlates, 1.5}),
    toolName<Arrival>);

// A tool let go away from its work and touched again at once, on its way home, still comes to rest at home:
// the second touch neither takes it nor sends it on a second trip.
struct Return {
    int phase;
    const char* tool;
    Vec2 place;
};
class ReturnTest : public CookingTest, public testing::WithParamInterface<Return> {};
void PrintTo(const Return& tool, std::ostream* out) {
    *out << "phase " << tool.phase << ", " << tool.tool;
}

TEST_P(ReturnTest, AToolTouchedAgainOnItsWayHomeComesToRestAtHome) {
    const Return tool = GetParam();
    startAtPhase(tool.phase);
    Playtest game;
    toFirstPhase(game);
    game.wait(2);
    const auto where = [&] { return game.find(tool.tool)->node->getPosition(); };
    ASSERT_NEAR(distance(where(), tool.place), 0, 0.5) << "at rest before the first touch";
    Vec2 finger = middleOf(game, tool.tool);
    game.down(finger);
    moveTo(game, finger, tool.place + Vec2{-120, -60}, 4);
    game.up(finger);
    // Eased back out, it passes home within a fifth of a second; a wrong drop on the table sooner still.
    game.frames(1);
    ASSERT_GT(distance(where(), tool.place), 20) << "on its way home";
    finger = middleOf(game, tool.tool);
    game.down(finger);
    moveTo(game, finger, tool.place + Vec2{-60, -120}, 4);
    game.up(finger);
    game.wait(2);
    EXPECT_NEAR(distance(where(), tool.place), 0, 0.5) << where().x << ", " << where().y;
}

INSTANTIATE_TEST_SUITE_P(Tools, ReturnTest,
                         testing::Values(Return{1, "Cooking1_oil-bottle.png", {815, 610}},
                                         Return{3, "cookingview3_useTool.png", {947, 667}},
                                         Return{5, "cookingview3_useTool.png", {947, 667}},
                                         Return{7, "Cookingview_use_spoon.png", {955, 473}},
                                         Return{9, "cookingview9_UseSpoonDish_6.png", {878, 197}},
                                         Return{10, "cooking_candleview_hand.png", {871, 152}},
                                         Return{11, "Cookingview_use_spoon11.png", {955, 700}}),
                         toolName<Return>);

// Back or the home button, from the sauce with the frying on, in the middle of a drag or not, and from the
// served meal, whose burst and next button are still to come.
struct Leaving {
    int phase;
    bool home;
    bool midDrag;
};
class LeavingTest : public CookingTest, public testing::WithParamInterface<Leaving> {};

TEST_P(LeavingTest, BackOrHomeEndsInTheTownWithTheFryingStoppedAndTheNextVisitStartsAtTheIntro) {
    const Leaving leaving = GetParam();
    startAtPhase(leaving.phase == 12 ? 12 : 4);
    Playtest game;
    // Heard here, so that what loops on can be seen.
    auto* sounds = new engine::RecordingOutput;
    engine::audio().open(std::unique_ptr<engine::AudioOutput>(sounds));
    toFirstPhase(game);
    game.wait(2);
    Vec2 finger = onScreen({512, 400}, 1);
    if (leaving.phase == 5) {
        EXPECT_THAT(sounds->loopingEffects(), ElementsAre("fry sound.mp3"));
        carry(game, "cookingview4_food.png", {570, 220});
        ASSERT_TRUE(nextPhase(game, 2));
        EXPECT_THAT(sounds->loopingEffects(), ElementsAre("fry sound.mp3"))
            << "the frying goes on under the sauce";
        finger = middleOf(game, "cookingview3_useTool.png");
    }
    ASSERT_EQ(globals.Running_CookingPlayarea, leaving.phase);
    if (leaving.midDrag) {
        game.down(finger);
        moveTo(game, finger, {700, 480});
    }
    if (leaving.home) {
        if (leaving.midDrag) game.up(finger);
        game.wait(0.5);
        game.tap("Setting_2.png");
    } else {
        game.back();
    }
    ASSERT_TRUE(game.waitFor("scene", {{"name", "LevelScreen"}}, 3));
    const std::size_t inTown = game.events().size();
    EXPECT_THAT(sounds->loopingEffects(), IsEmpty());
    EXPECT_EQ(globals.Running_CookingPlayarea, 0);

    resetRoutes();
    game.wait(3.1);
    // Nothing that the phase had scheduled follows the player, such as the served meal's burst.
    EXPECT_THAT(effectsSince(game, inTown), testing::Not(testing::Contains("PARTICLE.mp3")));
    EXPECT_EQ(game.sceneName(), "LevelScreen");
    play::tapHouse(game, play::kKitchen);
    EXPECT_TRUE(game.waitFor("scene", {{"name", "CookingStartngSreen"}}, 3));
}

INSTANTIATE_TEST_SUITE_P(Ways, LeavingTest,
                         testing::Values(Leaving{5, false, false}, Leaving{5, false, true},
                                         Leaving{5, true, false}, Leaving{5, true, true},
                                         Leaving{12, false, false}, Leaving{12, false, true},
                                         Leaving{12, true, false}));

}  // namespace
}  // namespace game
