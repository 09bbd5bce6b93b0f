// The dress-up level played roughly before it is played properly: a seeded child taps and drags over the
// category and item panels, their arrows, the camera and the album's buttons, is cancelled and sent away,
// and then, from wherever it left the panels, an item of every category still goes on at a tap, a photo is
// still taken into the album, and home still leads to the town. The round's seed and length come as for the
// other rough rounds.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Classes/dressup/Album.h"
#include "tests/dressup/DressupFixture.h"
#include "tests/game/RoughChild.h"
#include "tests/support/play/Play.h"

namespace game {
namespace {

using playtest::Playtest;

// Buttons spin down to nothing as they leave: a button shows when it is there at nearly its full size.
bool standsOut(const playtest::Driver& game, const std::string& file) {
    const auto node = game.find(file);
    return node && node->shown && node->box.width > 40 &&
           engine::Rect{0, 0, 1024, 768}.contains(node->box.centre());
}

class RoughDressup : public DressupTest {
protected:
    std::vector<std::string> pictures() const override { return chromeAndThumbnails(); }

    static playtest::Options seeded(std::uint32_t seed) {
        playtest::Options options;
        options.seed = seed;
        return options;
    }

    // The first of the shown pictures of that column's buttons, for the page it is on.
    int shownPage(int category, bool categoryColumn) const {
        for (int n = 1; n <= (categoryColumn ? kCategories : row(category).items); ++n) {
            const std::string file = categoryColumn ? fmt::format("Dressup_Main_Item{}.png", n)
                                                    : fmt::format(fmt::runtime(row(category).thumbnail), n);
            if (standsOut(game, file))
                return categoryColumn ? (n - 1) / 3 + 1 : Wardrobe::pageOf(category, n);
        }
        return 0;
    }

    // Brings out the item from wherever the child left the panels: the album closed, the category's page,
    // the category, the item's page; then taps it, unless she wears it already.
    void putOn(int category, int n) {
        const std::string item = fmt::format(fmt::runtime(row(category).thumbnail), n);
        for (int tries = 0; tries < 20 && !wardrobe.wears(category, n); ++tries) {
            if (standsOut(game, "Camera_back.png")) {
                wardrobe.closeAlbum();
                game.wait(0.7);
            } else if (standsOut(game, item)) {
                game.tap(item);
                game.wait(1.4);
            } else if (const int page = shownPage(category, false)) {
                wardrobe.tapArrow(page < Wardrobe::pageOf(category, n) ? "Dressup_Prev_Button.png"
                                                                       : "Dressup_Next_Button.png",
                                  false);
            } else if (const std::string button = fmt::format("Dressup_Main_Item{}.png", category);
                       standsOut(game, button)) {
                game.tap(button);
                game.wait(0.7);
            } else if (const int shown = shownPage(category, true)) {
                wardrobe.tapArrow(
                    shown < (category - 1) / 3 + 1 ? "Dressup_Prev_Button.png" : "Dressup_Next_Button.png",
                    true);
            } else {
                // Buttons still spinning in, or a lock still on.
                game.wait(0.5);
            }
        }
    }

    std::uint32_t seed = roundSeed();
    Playtest game{seeded(seed)};
    RoughChild child{game, seed};
    Wardrobe wardrobe{game};
};

TEST_F(RoughDressup, AfterTheChildsRoundEveryKindStillGoesOnAPhotoIsTakenAndHomeLeadsToTheTown) {
    wardrobe.open();
    if (HasFatalFailure()) return;
    child.play(roundSeconds(), {.tools = {"Dressup_*", "LeftPanel_save.png", "Camera_back.png",
                                          "dalete_button.png", "save_button.png", "panel.png"},
                                .keepOff = {"Setting_2.png", "Setting_6.png", "Camera_home.png"}});
    game.banner("99");
    game.wait(1.5);
    ASSERT_EQ(game.sceneName(), "Dressup_View") << "seed " << seed << " after\n" << child.log();

    for (const auto& [category, n] : kOneOfEach) {
        putOn(category, n);
        EXPECT_TRUE(wardrobe.wears(category, n))
            << "seed " << seed << ": " << row(category).name << " " << n << " did not go on after\n"
            << child.log();
    }

    // Out of the album, if the last tap left it open, and a photo.
    if (standsOut(game, "Camera_back.png")) wardrobe.closeAlbum();
    game.wait(0.7);
    const std::vector<int> before = album::photos();
    ASSERT_TRUE(game.waitUntil([&] { return standsOut(game, "LeftPanel_save.png"); }, 3)) << "seed " << seed;
    wardrobe.takePhoto();
    EXPECT_NE(album::photos(), before) << "seed " << seed << ": no photo came into the album";
    wardrobe.closeAlbum();
    game.wait(0.7);

    play::goHome(game);
    EXPECT_THAT(game.events("missing"), testing::IsEmpty()) << "seed " << seed;
}

}  // namespace
}  // namespace game
