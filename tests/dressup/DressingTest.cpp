// Mirna dressed by touches alone: an item of every category goes on and stays on through her moods, the
// rules between tops, bottoms and dresses, and what a tap does to an item that she is not wearing.
#include <map>
#include <set>
#include <utility>

#include "Classes/app/Globals.h"
#include "tests/dressup/DressupFixture.h"

namespace game {
namespace {

using playtest::Playtest;

// The clothes and the socks, which the rules and the return to the level use.
class DressingTest : public DressupTest {
protected:
    std::vector<std::string> pictures() const override {
        return chromeAndThumbnails({kSocks, kTop, kBottom, kDress});
    }
};

class DressingEveryCategory : public DressingTest {
protected:
    std::vector<std::string> pictures() const override { return chromeAndThumbnails(); }
};

// Where each category's thumbnails sit in their buttons (the third glove's higher), and where its picture
// lands on her.
struct Placing {
    engine::Vec2 thumbnail;
    engine::Vec2 lands;
};
const std::map<int, Placing> kPlacing{
    {kSocks, {{60, 65}, {532, 244}}},   {kShoes, {{60, 65}, {525, 56}}},
    {kTop, {{65, 70}, {533, 484}}},     {kBottom, {{60, 65}, {529, 332}}},
    {kDress, {{60, 65}, {533, 435}}},   {kGloves, {{60, 55}, {626, 504}}},
    {kGlasses, {{60, 65}, {512, 649}}}, {kNecklace, {{60, 65}, {535, 555}}},
    {kCrown, {{70, 80}, {479, 712}}},
};
constexpr engine::Vec2 kTallGlove{60, 70};

// Readable in a failure.
std::pair<float, float> xy(engine::Vec2 point) {
    return {point.x, point.y};
}

TEST_F(DressingEveryCategory, ThumbnailsSitAtTheirPlacesInTheirButtons) {
    Playtest game;
    Wardrobe wardrobe(game);
    wardrobe.open();
    for (const auto& [category, placing] : kPlacing) {
        for (int n = 1; n <= row(category).items; ++n) {
            const std::string file = fmt::format(fmt::runtime(row(category).thumbnail), n);
            const auto nodes = game.nodes();
            const auto thumb = std::ranges::find(nodes, file, &playtest::NodeInfo::file);
            ASSERT_NE(thumb, nodes.end()) << file;
            const bool tall = category == kGloves && n == 3;
            EXPECT_EQ(xy(thumb->node->getPosition()), xy(tall ? kTallGlove : placing.thumbnail)) << file;
        }
    }
}

// What Mirna says in the level, and what makes her say it.
constexpr const char* kGreeting = "greeting";
constexpr const char* kReaction = "reaction";
constexpr const char* kHappy = "happy";
const std::map<std::string, std::string>& herLines() {
    static const std::map<std::string, std::string> lines{
        {"HELLO I AM MIRNA CAN YOU HELP ME TO DRES UP .mp3", kGreeting},
        // An item put on: a smile, or one of six words of praise.
        {"Dress up Girl_Smile.mp3", kReaction},
        {"COOL .mp3", kReaction},
        {"FABULOUS .mp3", kReaction},
        {"SO STYLISH.mp3", kReaction},
        {"STYLISH .mp3", kReaction},
        {"SUPER .mp3", kReaction},
        {"SUPERB.mp3", kReaction},
        // Now and then on an idle tick, whatever the child does.
        {"Dress up Girl_Happy.mp3", kHappy},
    };
    return lines;
}

TEST_F(DressingEveryCategory, AnItemOfEveryCategoryGoesOnStaysOnThroughHerMoodsAndComesOffAtASecondTap) {
    Playtest game;
    Wardrobe wardrobe(game);
    wardrobe.open();
    for (const auto& [category, n] : kOneOfEach) {
        wardrobe.tapItem(category, n);
        EXPECT_TRUE(wardrobe.wears(category, n)) << row(category).name << " " << n;
        EXPECT_EQ(globals.*row(category).chosen, n);
        const auto flown = game.nodes();
        const std::string flying = fmt::format(fmt::runtime(row(category).flyingPicture), n);
        const auto picture = std::ranges::find(flown, flying, &playtest::NodeInfo::file);
        ASSERT_NE(picture, flown.end()) << flying;
        EXPECT_EQ(xy(picture->node->getPosition()), xy(kPlacing.at(category).lands))
            << flying << " landed elsewhere";
    }
    // The dress came last and took the top and the bottom off; the accessories stay.
    EXPECT_FALSE(wardrobe.wears(kTop, 14));
    EXPECT_FALSE(wardrobe.wears(kBottom, 2));

    // Several idle ticks, smiles and praise lines later, everything is still on.
    game.wait(12);
    for (const auto& [category, n] : kOneOfEach) {
        if (category == kTop || category == kBottom) continue;
        EXPECT_TRUE(wardrobe.wears(category, n)) << row(category).name << " came off during her moods";
    }

    wardrobe.tapItem(kCrown, 9);
    EXPECT_FALSE(wardrobe.wears(kCrown, 9));
    EXPECT_EQ(globals.Selected_Crown, 0);
    EXPECT_TRUE(wardrobe.wears(kDress, 16)) << "a crown comes off alone";

    // She greets the child first, then answers each item put on, nine in all, and says nothing when the crown
    // comes off. Her happy moments come on idle ticks of their own, so they are not in the order.
    std::vector<std::string> said;
    for (const auto& event : game.events("effect")) {
        const auto line = herLines().find(event["file"]);
        if (line != herLines().end() && line->second != kHappy) said.push_back(line->second);
    }
    std::vector<std::string> expected{kGreeting};
    expected.resize(1 + kOneOfEach.size(), kReaction);
    EXPECT_EQ(said, expected);
    EXPECT_TRUE(game.events("missing").empty()) << game.events("missing").front().dump();
}

// What the girl wears of the tops, bottoms and dresses, as (category, item).
std::set<std::pair<int, int>> clothes(const Wardrobe& wardrobe) {
    std::set<std::pair<int, int>> worn;
    for (int category : {kTop, kBottom, kDress}) {
        for (int n = 1; n <= row(category).items; ++n) {
            if (wardrobe.wears(category, n)) worn.insert({category, n});
        }
    }
    return worn;
}

TEST_F(DressingTest, TopsBottomsAndDressesFollowTheirRulesAndATapOnAHiddenItemPutsItOn) {
    struct Step {
        int category;
        int n;
        std::set<std::pair<int, int>> worn;
        const char* why;
    };
    const std::vector<Step> steps{
        {kTop, 1, {{kTop, 1}}, "a long top"},
        {kBottom, 2, {{kBottom, 2}}, "a bottom takes a long top off"},
        {kTop, 3, {{kTop, 3}, {kBottom, 2}}, "a short top goes with the bottom"},
        {kTop, 12, {{kTop, 12}, {kBottom, 2}}, "so does another short one"},
        {kTop, 4, {{kTop, 4}}, "a long top takes the bottom off"},
        {kBottom, 2, {{kBottom, 2}}, "the hidden bottom, still chosen, goes on again at one tap"},
        {kTop, 13, {{kTop, 13}, {kBottom, 2}}, "a short top over it"},
        {kDress, 1, {{kDress, 1}}, "a dress takes both off"},
        {kDress, 5, {{kDress, 5}}, "another dress only swaps the dress"},
        {kTop, 13, {{kTop, 13}}, "the top that the dress hid goes on at one tap, and the dress comes off"},
        {kDress, 5, {{kDress, 5}}, "the dress that the top took off goes on at one tap"},
        {kDress, 5, {}, "a tap on the worn dress takes it off: her own T-shirt and shorts show"},
    };
    Playtest game;
    Wardrobe wardrobe(game);
    wardrobe.open();
    for (const Step& step : steps) {
        wardrobe.tapItem(step.category, step.n);
        EXPECT_EQ(clothes(wardrobe), step.worn) << step.why;
    }
}

TEST_F(DressingTest, AfterBackFromTheAlbumTheNextVisitStartsPlainAndOneTapPutsOnWhatWasChosenBefore) {
    Playtest game;
    Wardrobe wardrobe(game);
    wardrobe.open();
    wardrobe.tapItem(kSocks, 2);
    ASSERT_TRUE(wardrobe.wears(kSocks, 2));
    // Back while the album is open: the album goes with the scene and takes nothing of the next visit.
    wardrobe.takePhoto();
    game.back();
    EXPECT_FALSE(globals.isAlbumViewOpen) << "Back closes the album as it leaves, before the mask has closed";
    ASSERT_TRUE(game.waitFor("scene", {{"name", "LevelScreen"}}, 3));
    game.wait(3.1);
    wardrobe.enterFromTown();
    EXPECT_FALSE(wardrobe.wears(kSocks, 2)) << "each visit starts undressed";
    EXPECT_EQ(globals.Selected_Shocks, 2) << "the choice lives on for the run";
    EXPECT_FALSE(globals.isAlbumViewOpen);
    wardrobe.tapItem(kSocks, 2);
    EXPECT_TRUE(wardrobe.wears(kSocks, 2));
}

// The album's back button lies over the corner of a category button; the album closes as the finger lands,
// and its lift must not press the button that the album no longer covers.
TEST_F(DressingTest, TheTouchThatClosesTheAlbumPressesNothingBeneathIt) {
    Playtest game;
    Wardrobe wardrobe(game);
    wardrobe.open();
    wardrobe.takePhoto();
    const std::size_t since = game.events().size();
    wardrobe.closeAlbum();
    game.wait(0.7);
    std::vector<std::string> effects;
    for (const auto& event : game.events("effect", since)) effects.push_back(event["file"]);
    EXPECT_THAT(effects, testing::ElementsAre("tap button.mp3")) << "the album's tap alone";
    const auto sock = game.find("Dressup_Thumd_Shocks_1.png");
    ASSERT_TRUE(sock);
    EXPECT_GT(sock->box.width, 10) << "the socks are still on the item panel";
}

}  // namespace
}  // namespace game
