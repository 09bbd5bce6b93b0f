// What counts as a tap in the town, which buildings open a level and when the town first answers, the
// street's drawing order, and the town's captions in English and in other scripts.
#include <algorithm>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/storage/Files.h"
#include "tests/menus/MenusFixture.h"

namespace game {
namespace {

using playtest::Playtest;
using testing::Contains;

// The bath's house in the town's window units at the home view: the middle of its tap area.
const engine::Vec2 kBathHouse = squeezed({171 + 267 / 2.0f - 110, 373 + 258 / 2.0f}, kTownSqueeze);

// Where a point of the street at the home view shows in the window.
engine::Vec2 onStreet(engine::Vec2 place) {
    return squeezed({place.x + kHomeView, place.y}, kTownSqueeze);
}

// The box round what a shown picture draws, its clear margins left out, in the window's design units.
engine::Rect drawnBox(const playtest::NodeInfo& node) {
    const auto bytes = engine::files().read(node.file);
    if (!bytes) return {};
    const auto picture = engine::decodePng(*bytes);
    if (!picture) return {};
    int left = picture->width, right = -1, top = picture->height, bottom = -1;
    for (int row = 0; row < picture->height; ++row) {
        for (int column = 0; column < picture->width; ++column) {
            if (picture->at(column, row).a < 128) continue;
            left = std::min(left, column);
            right = std::max(right, column + 1);
            top = std::min(top, row);
            bottom = std::max(bottom, row + 1);
        }
    }
    if (right < 0) return {};
    const float across = node.box.width / static_cast<float>(picture->width);
    const float down = node.box.height / static_cast<float>(picture->height);
    // Rows count down from the picture's top; the box's y is its bottom.
    return {node.box.x + across * static_cast<float>(left),
            node.box.top() - down * static_cast<float>(bottom), across * static_cast<float>(right - left),
            down * static_cast<float>(bottom - top)};
}

TEST_F(MenusTest, AFingerThatDriftsUpToTenUnitsEitherWayStillTaps) {
    // The bath house leads to the town again, so that each tap can be counted from the same street.
    routes().levels[1] = [] { return townScene(); };
    Playtest game;
    toTitle(game);
    toTown(game);
    struct Case {
        float drift;
        bool taps;
    };
    for (const Case& drift : {Case{-1, true}, Case{-10, true}, Case{10, true}, Case{0, true},
                              Case{-11, false}, Case{11, false}, Case{-40, false}}) {
        const std::size_t since = game.events().size();
        // The drift is measured in the town's squeezed space.
        const engine::Vec2 end{kBathHouse.x + drift.drift * kTownSqueeze, kBathHouse.y};
        game.down(kBathHouse);
        game.move(end);
        game.up(end);
        game.wait(0.3);
        EXPECT_EQ(effectsSince(game, since).size(), drift.taps ? 2u : 0u)
            << "a drift of " << drift.drift << " units";
        if (drift.taps) arrive(game, "LevelScreen", 2);
        EXPECT_EQ(game.sceneName(), "LevelScreen");
    }
}

TEST_F(MenusTest, ABuildingOpensItsLevelASecondAfterTheTap) {
    routes().levels[1] = [] { return engine::make<engine::Scene>("BathProbe"); };
    Playtest game;
    toTitle(game);
    toTown(game);
    const std::size_t since = game.events().size();
    game.tap(kBathHouse);
    const auto opened = game.waitFor("scene", {{"name", "BathProbe"}}, 3);
    ASSERT_TRUE(opened);
    EXPECT_THAT(effectsSince(game, since), testing::ElementsAre("Other button.mp3", "PARTICLE 1.mp3"));
    const double tapped = game.events("effect", since).front()["t"];
    // One second's pause, then the 0.6 s round mask.
    EXPECT_NEAR((*opened)["t"].get<double>() - tapped, 1.6, 0.05);
    EXPECT_EQ(game.keys()["RunningPhase"], nullptr) << "the level number lives in the globals only";
}

// The town's input comes back with the end of its transition: Back answers from 1 s, once it is bound, while
// taps wait for the 2.5 s of the opening. Times are from the start of the transition, 0.6 s from the title.
TEST_F(MenusTest, TheTownHearsBackFromOneSecondAndTapsFromTwoAndAHalf) {
    routes().levels[1] = [] { return engine::make<engine::Scene>("BathProbe"); };
    Playtest game;
    toTitle(game);
    toTown(game);
    // Later visits have no glide of their own to wait for.
    game.tap("LevelScreen_home.png");
    toTitle(game);
    game.tap("Mainscreen_play.png");
    arrive(game, "LevelScreen", 0.95 - 0.6);
    game.back();
    game.wait(0.1);
    EXPECT_EQ(game.sceneName(), "LevelScreen") << "Back before 1 s";
    game.back();
    toTitle(game);
    game.tap("Mainscreen_play.png");
    arrive(game, "LevelScreen", 2.3 - 0.6);
    const std::size_t since = game.events().size();
    game.tap(kBathHouse);
    game.wait(0.2);
    EXPECT_THAT(effectsSince(game, since), testing::IsEmpty()) << "a tap before 2.5 s";
    game.tap(kBathHouse);
    EXPECT_TRUE(game.waitFor("scene", {{"name", "BathProbe"}}, 2)) << "a tap after 2.5 s";
}

// On the first visit the street's glide has a re-enable of its own pending until 2.7 s, after the town
// answers taps at 2.5 s: a level or home tapped in between still ends the town's input for good.
TEST_F(MenusTest, AfterALevelOrHomeTapNothingMoreReachesTheTownOnItsFirstVisit) {
    routes().levels[1] = [] { return engine::make<engine::Scene>("BathProbe"); };
    routes().levels[2] = [] { return engine::make<engine::Scene>("KitchenProbe"); };
    const engine::Vec2 kitchen = onStreet({470 + 284 / 2.0f, 362 + 233 / 2.0f});
    struct Case {
        const char* first;
        const char* then;
        const char* opens;
    };
    for (const Case& row : {Case{"bath", "kitchen", "BathProbe"}, Case{"bath", "Back", "BathProbe"},
                            Case{"home", "bath", "MainScreen"}}) {
        Playtest game;
        toTitle(game);
        game.tap("Mainscreen_play.png");
        // The town's scene starts with the end of its 0.6 s transition.
        arrive(game, "LevelScreen", 2.55 - 0.6);
        const std::size_t since = game.events().size();
        if (row.first == std::string("bath"))
            game.tap(kBathHouse);
        else
            game.tap("LevelScreen_home.png");
        game.wait(0.3);
        const std::size_t heard = effectsSince(game, since).size();
        ASSERT_GT(heard, 0u) << row.first << " at 2.55 s";
        if (row.then == std::string("Back"))
            game.back();
        else if (row.then == std::string("kitchen"))
            game.tap(kitchen);
        else
            game.tap(kBathHouse);
        game.wait(0.2);
        EXPECT_EQ(effectsSince(game, since).size(), heard) << row.then << " after " << row.first;
        EXPECT_TRUE(game.waitFor("scene", {{"name", row.opens}}, 3)) << row.then << " after " << row.first;
        game.wait(1);
        EXPECT_EQ(game.sceneName(), row.opens) << row.then << " after " << row.first;
    }
}

// Among pieces of equal z the street draws in the order that it is made, each caption and figure right after
// its building, so that the oil bottle stands in front of the cooking heroine.
TEST_F(MenusTest, TheStreetDrawsEachBuildingWithItsCaptionAndFigure) {
    Playtest game;
    toTitle(game);
    toTown(game);
    struct Made {
        const char* file;
        int z;
    };
    std::vector<Made> made{
        {"LevelScreen_tree-leaf.png", 4},
        {"LevelScreen_house.png", 4},
        {"LevelScreen_banch.png", 4},
        {"LevelScreen_BathTub.png", 4},
        {"LevelScreen_BathText.png", 4},
        {"bath_view.json", 5},
        {"LevelScreen_Cooking.png", 4},
        {"Final.json", 5},
        {"LevelScreen_cookBottle.png", 5},
        {"LevelScreen_Cookingtext.png", 4},
        {"LevelScreen_Dressup.png", 4},
        {"LevelScreen_DressText.png", 4},
        {"dresup-character.json", 5},
        {"LevelScreen_mailbox.png", 4},
        {"LevelScreen_Mailtext.png", 4},
        {"LevelScreen_Fire_building.png", 3},
        {"Fire_Monster.json", 2},
        {"LevelScreen_FireMonsterText.png", 4},
        {"LevelScreen_smoke.png", 2},
        {"LevelScreen_smoke.png", 3},
        {"LevelScreen_Fire.png", 6},
        {"LevelScreen_Fire.png", 6},
        {"LevelScreen_Trash_building.png", 3},
        {"monster_2_first_green_Hand.json", 5},
        {"monster_2_first_green.json", 2},
        {"LevelScreen_TrashMonsterText.png", 4},
        {"LevelScreen_front-building.png", 2},
    };
    std::ranges::stable_sort(made, {}, &Made::z);
    std::vector<std::string> expected;
    for (const Made& piece : made) expected.emplace_back(piece.file);

    std::vector<std::string> drawn;
    for (const auto& node : game.nodes()) {
        if (std::ranges::find(expected, node.file) != expected.end()) drawn.push_back(node.file);
    }
    EXPECT_EQ(drawn, expected);
}

// The town's captions: each English picture's place, and the translated word's place and size.
struct Caption {
    const char* picture;
    engine::Vec2 picturePlace;
    engine::Vec2 labelPlace;
    float fontSize;
};
const std::vector<Caption> kCaptions{
    {"LevelScreen_BathText.png", {304, 611}, {319, 645}, 45},
    {"LevelScreen_Cookingtext.png", {634, 603}, {634, 631}, 45},
    {"LevelScreen_DressText.png", {440, 326}, {444, 345}, 45},
    {"LevelScreen_Mailtext.png", {1197, 285}, {1207, 300}, 50},
    {"LevelScreen_FireMonsterText.png", {1831, 738}, {1831, 737}, 50},
    {"LevelScreen_TrashMonsterText.png", {2680, 713}, {2677, 732}, 50},
};

// The town's labels, in drawing order.
std::vector<playtest::NodeInfo> labelsOf(const playtest::Driver& game) {
    std::vector<playtest::NodeInfo> labels;
    for (const auto& node : game.nodes()) {
        if (node.kind == engine::NodeDescription::Kind::kLabel) labels.push_back(node);
    }
    return labels;
}

// In English each caption is its picture, with its sign drawn in the picture's middle so that it stands at
// the caption's place; in every other language it is the translated word in red in its place, in a font that
// shows every script, shrunk to 300 units where it is wider. So the fire monster's sign and word share their
// middle on the screen.
TEST_F(MenusTest, TownCaptionsArePicturesInEnglishAndRedWordsInSixOtherScripts) {
    engine::Rect fireSign;
    {
        Playtest game;
        toTitle(game);
        toTown(game);
        for (const Caption& caption : kCaptions) {
            const auto picture = game.find(caption.picture);
            ASSERT_TRUE(picture) << caption.picture;
            const engine::Vec2 place = onStreet(caption.picturePlace);
            EXPECT_NEAR(picture->box.centre().x, place.x, 0.5) << caption.picture;
            EXPECT_NEAR(picture->box.centre().y, place.y, 0.5) << caption.picture;
            const engine::Rect drawn = drawnBox(*picture);
            ASSERT_GT(drawn.width, 0) << caption.picture;
            EXPECT_NEAR(drawn.centre().x, place.x, 2) << caption.picture;
            EXPECT_NEAR(drawn.centre().y, place.y, 8) << caption.picture;
            if (std::string_view(caption.picture) == "LevelScreen_FireMonsterText.png") fireSign = drawn;
        }
        for (const auto& node : game.nodes()) EXPECT_NE(node.kind, engine::NodeDescription::Kind::kLabel);
    }
    for (const int language : {2, 21, 54, 26, 29, 41}) {
        Playtest game(withSaved({{"IsLocalAppLanguage", true}, {"MyMultiLanguageID", language}}));
        toTitle(game);
        toTown(game);
        const std::vector<playtest::NodeInfo> labels = labelsOf(game);
        ASSERT_EQ(labels.size(), kCaptions.size()) << "language " << language;
        for (std::size_t k = 0; k < kCaptions.size(); ++k) {
            const auto& label = labels[k];
            const auto& text = dynamic_cast<const engine::Label&>(*label.node);
            const engine::Vec2 place = onStreet(kCaptions[k].labelPlace);
            EXPECT_FALSE(game.find(kCaptions[k].picture)) << kCaptions[k].picture;
            EXPECT_NE(label.text, "") << k;
            EXPECT_EQ(engine::missingGlyphs(label.text, "Arial Rounded MT Bold"), 0)
                << label.text << " in language " << language;
            EXPECT_EQ(text.getColor(), (engine::Color{255, 0, 0, 255})) << label.text;
            EXPECT_NEAR(label.box.x + 0.5f * label.box.width, place.x, 0.5) << label.text;
            EXPECT_NEAR(label.box.y + 0.7f * label.box.height, place.y, 0.5) << label.text;
            // Shrunk only when it is wider than 300 units, before the town's squeeze.
            EXPECT_LE(label.box.width, 300 * kTownSqueeze + 1) << label.text;
            if (text.getFontSize() != kCaptions[k].fontSize) {
                EXPECT_LT(text.getFontSize(), kCaptions[k].fontSize) << label.text;
                EXPECT_GT(label.box.width, 300 * kTownSqueeze * 0.85) << label.text;
            }
        }
        if (language == 21) {
            const engine::Rect word = labels[4].box;
            EXPECT_NEAR(fireSign.centre().x, word.centre().x, 2) << labels[4].text;
            EXPECT_NEAR(fireSign.centre().y, word.centre().y, 10) << labels[4].text;
        }
    }
}

}  // namespace
}  // namespace game
