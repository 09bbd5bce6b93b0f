// The twelve cooking phases played as a child plays them, by touches alone: from the oil to the served
// meal's next button, with the bar gaining what each phase is worth, also when it fills on the way.
#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "Classes/app/Globals.h"
#include "tests/cooking/CookingFixture.h"

namespace game {
namespace {

using playtest::Playtest;
using testing::IsEmpty;

// The pan's floor, where the portions and the meat are carried; the bar's worth of each phase.
constexpr Vec2 kOverPan{570, 220};
constexpr std::array<int, 12> kWorth{3, 6, 3, 2, 10, 6, 3, 0, 18, 12, 15, 0};

// The finger for a brush that must reach `spots`, the brush lying `brushFromFinger` from it.
std::vector<Vec2> fingerOver(std::initializer_list<Vec2> spots, Vec2 brushFromFinger) {
    std::vector<Vec2> points;
    for (Vec2 spot : spots) points.push_back(spot + brushFromFinger);
    return points;
}
constexpr std::initializer_list<Vec2> kPanSpots = {{534, 248}, {627, 278}, {448, 276}, {402, 341},
                                                   {436, 404}, {505, 415}, {576, 427}, {654, 387},
                                                   {668, 336}, {549, 343}};
constexpr std::initializer_list<Vec2> kPlateSpots = {
    {86, 360},  {160, 321}, {264, 355}, {168, 422}, {177, 374}, {380, 254},
    {454, 208}, {563, 237}, {480, 321}, {475, 266}, {725, 377}, {812, 334},
    {897, 374}, {799, 433}, {814, 386}, {759, 562}, {795, 565}, {834, 562}};

// Mirna's lines, in the order in which this play-through hears them; where she picks one of two, either.
const std::vector<std::vector<std::string>> kLines = {
    {"POUR FEW DROPS OF OIL .mp3", "POUR SOME POIL .mp3"},
    {"NOW ADD SOME ONION AND GARLIC .mp3"},
    {"STIR IT PROPERLY .mp3"},
    {"ADD SOME MEAT .mp3"},
    {"NOW IT'S TIME TO ADD THE TOMATO SAUCE .mp3"},
    {"add some salt.mp3"},
    {"ADD SOME PEPER .mp3"},
    // Once the pepper is in, and again half-way through the mixing.
    {"MIX IT WELL .mp3", "MIX EVERYTHING WELL .mp3"},
    {"MIX IT WELL .mp3", "MIX EVERYTHING WELL .mp3"},
    {"TAP TO OPEN THE SPAGHETTI.mp3"},
    {"WE NEED TO BOIL THE SPAGHETTI.mp3"},
    {"WELL DONE NOW WITH THE HELP OF SPOON STIR IT .mp3"},
    {"WAIT FOR A WHILE .mp3"},
    {"ARRANGE THE TABLE .mp3"},
    // The first plate goes onto the first plate's shadow, after the spoons.
    {"WELL DONE .mp3"},
    {"LIGHT THE CANDLE .mp3"},
    {"GOING GOD .mp3"},
    {"ADD SOME SAUCE ON TOP OF IT .mp3"},
    {"YUMMY CHEESE.mp3"},
    {"NOW GARNISH IT .mp3"},
    // The last leaf goes onto the first plate.
    {"IT;S READY .mp3"},
    {"WOW IT'S READY TO EAT .mp3"},
};
// Her one line that this play-through must not hear: the first leaf goes onto the second plate.
constexpr const char* kUnheardLine = "ALMOST COMPLETED.mp3";

// The lines of the cooking phases that the game played, in order.
std::vector<std::string> linesHeard(const playtest::Driver& game) {
    std::set<std::string> lines{kUnheardLine};
    for (const auto& choice : kLines) lines.insert(choice.begin(), choice.end());
    std::vector<std::string> heard;
    for (const auto& event : game.events("effect")) {
        if (lines.contains(event["file"])) heard.push_back(event["file"]);
    }
    return heard;
}

// Through the slicing or straight from the first phase, with the bar's stored value when the game starts.
struct Start {
    bool throughSlicing;
    int saved;
};

class CookingPlaythroughTest : public CookingTest, public testing::WithParamInterface<Start> {
protected:
    // Plays one phase to its end and checks that the bar gained its worth.
    void play(Playtest& game, int phase) {
        const std::size_t since = game.events().size();
        const int before = progress(game);
        shoot(game, "phase" + std::to_string(phase) + "-start");
        switch (phase) {
            case 1: {
                Vec2 finger = middleOf(game, "Cooking1_oil-bottle.png");
                game.down(finger);
                moveTo(game, finger, {620, 470});
                game.wait(3);
                shoot(game, "phase1-pouring");
                game.wait(8);
                game.up(finger);
                break;
            }
            case 2:
                carry(game, "Cookingview2_Food1.png", kOverPan);
                game.wait(0.3);
                carry(game, "Cookingview2_Food2.png", kOverPan);
                game.wait(0.3);
                shoot(game, "phase2-end");
                break;
            case 3:
            case 7:
                stir(game, phase == 3 ? "cookingview3_useTool.png" : "Cookingview_use_spoon.png",
                     phase == 3 ? Vec2{750, 500} : Vec2{800, 560}, 140,
                     "phase" + std::to_string(phase) + "-stirring");
                break;
            case 4:
                carry(game, "cookingview4_food.png", kOverPan);
                game.wait(0.3);
                shoot(game, "phase4-end");
                break;
            case 5: sauce(game); break;
            case 6:
                game.tap(middleOf(game, "cookimg_pack-spageti.png"));
                game.wait(0.4);
                shoot(game, "phase6-open");
                carry(game, "cookimg_open--spageti.png", {465, 300});
                break;
            case 8: break;
            case 9:
                table(game);
                laid_ = laidOnTable(game);
                break;
            case 10: candles(game); break;
            case 11:
                // The plates and spoons stand where they were laid, whichever plate went where.
                EXPECT_THAT(laidOnTable(game), testing::Pointwise(testing::FloatNear(0.5f), laid_));
                garnish(game);
                break;
        }
        if (phase < 12) {
            ASSERT_TRUE(nextPhase(game, phase + 1 == 8 ? 0.2 : 2.0)) << "phase " << phase << " never ended";
        }
        EXPECT_EQ(barGain(game, before, since), kWorth[static_cast<std::size_t>(phase - 1)])
            << "phase " << phase;
    }

    // The centres of the table's three plates and three spoons, in order across and up.
    static std::vector<float> laidOnTable(const Playtest& game) {
        std::vector<Vec2> centres;
        for (int item = 1; item <= 6; ++item) {
            centres.push_back(middleOf(game, "cookingview9_UseSpoonDish_" + std::to_string(item) + ".png"));
        }
        std::ranges::sort(centres, [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
        std::vector<float> coordinates;
        for (Vec2 centre : centres) coordinates.insert(coordinates.end(), {centre.x, centre.y});
        return coordinates;
    }

    int progress(const Playtest& game) const {
        int value = GetParam().saved;
        for (const auto& event : game.events("store")) {
            if (event["key"] == "ProgressPercentage") value = event["value"].get<int>();
        }
        return value;
    }

    static void sauce(Playtest& game) {
        stir(game, "cookingview3_useTool.png", {720, 500}, 140, "phase5-gravy");
        game.wait(2.2);
        rubOver(game, "cooking_tin-tomato.png", fingerOver(kPanSpots, {220, 80}), "phase5-tomato");
        game.wait(2.2);
        rubOver(game, "cookingview5_papersault_Salt-bottle.png", fingerOver(kPanSpots, {120, 60}),
                "phase5-salt");
        game.wait(2.2);
        rubOver(game, "cookingview5_papersault_Papper-bottle.png", fingerOver(kPanSpots, {120, 60}),
                "phase5-pepper");
        game.wait(2.2);
        stir(game, "Cookingview_use_spoon.png", {800, 560}, 140, "phase5-mixing");
        shoot(game, "phase5-end");
    }

    static void table(Playtest& game) {
        const Vec2 shadows[] = {{176, 343}, {477, 240}, {871, 365}, {831, 472}, {665, 241}, {149, 454}};
        // Off the top of the pile each time: spoons onto their own shadows, plates onto any free one.
        for (int item = 6; item >= 1; --item) {
            const Vec2 to = item > 3 ? shadows[item - 1] : shadows[3 - item];
            carry(game, "cookingview9_UseSpoonDish_" + std::to_string(item) + ".png", to);
            game.wait(0.6);
            if (item == 4) shoot(game, "phase9-laying");
        }
    }

    static void candles(Playtest& game) {
        const Vec2 wicks[] = {{425, 641}, {612, 642}, {397, 452}, {647, 448}};
        Vec2 finger = onScreen({720, 152});
        game.down(finger);
        for (const Vec2 wick : wicks) {
            moveTo(game, finger, wick + Vec2{200, -100});
            game.wait(0.08);
            shoot(game, "phase10-lighting");
            game.wait(0.22);
        }
        game.up(finger);
    }

    static void garnish(Playtest& game) {
        rubOver(game, "Cookingview_use_spoon11.png", fingerOver(kPlateSpots, {120, 80}), "phase11-saucing");
        shoot(game, "phase11-sauced");
        game.wait(2.6);
        const Vec2 graters[] = {{173, 510}, {490, 397}, {836, 517}};
        for (const Vec2 grater : graters) {
            stir(game, "cookingCheese-cube.png", grater, 130, "phase11-grating");
            shoot(game, "phase11-cheese");
            game.wait(2.3);
        }
        // Leaves off the leaf plate, the one for plate 1 last, so that the bar's last step comes with the
        // last leaf.
        shoot(game, "phase11-leaves");
        carry(game, onScreen({836, 249}), {477, 170});
        game.wait(0.6);
        carry(game, onScreen({811, 214}), {841, 295});
        game.wait(0.6);
        carry(game, onScreen({784, 191}), {176, 273});
        shoot(game, "phase11-served");
    }

    std::vector<float> laid_;
};

TEST_P(CookingPlaythroughTest, FromTheOilToTheServedMealByTouchesAloneTheBarGainsWhatEachPhaseIsWorth) {
    const Start start = GetParam();
    if (!start.throughSlicing) skipSlicing();
    routes().levels[3] = [] { return engine::make<engine::Scene>("DressUpLevel"); };
    playtest::Options options;
    options.saved = {{"ProgressPercentage", start.saved}};
    Playtest game(options);
    if (start.throughSlicing) {
        throughSlicing(game);
    } else {
        toFirstPhase(game);
    }
    if (HasFatalFailure()) return;
    game.wait(2);
    for (int phase = 1; phase <= 12; ++phase) {
        ASSERT_EQ(globals.Running_CookingPlayarea, phase);
        play(game, phase);
        if (HasFatalFailure()) return;
    }
    // The slicing's 3, and what the phases are worth.
    EXPECT_EQ(barGain(game, start.saved), start.throughSlicing ? 81 : 78);

    // The served meal: the next button grows in after 5 s and opens the dress-up level.
    game.wait(4);
    shoot(game, "phase12-served");
    std::vector<testing::Matcher<std::string>> lines;
    for (const auto& choice : kLines) lines.push_back(testing::AnyOfArray(choice));
    EXPECT_THAT(linesHeard(game), testing::ElementsAreArray(lines));
    const auto next = game.find("Setting_6.png");
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->box.intersects({0, 0, 1024, 768}));
    game.tap(next->box.centre());
    EXPECT_TRUE(game.waitFor("scene", {{"name", "DressUpLevel"}}, 2));
    EXPECT_THAT(game.events("missing"), IsEmpty());
}

// A fresh bar; one that fills with the very last leaf while the served meal is on its way, through the
// slicing and without it; one that fills on the way, in the middle of laying the table, and one with the salt
// in the sauce.
INSTANTIATE_TEST_SUITE_P(SavedProgress, CookingPlaythroughTest,
                         testing::Values(Start{false, 0}, Start{true, 19}, Start{false, 22}, Start{false, 60},
                                         Start{false, 80}));

}  // namespace
}  // namespace game
