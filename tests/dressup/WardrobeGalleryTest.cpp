// Pictures of Mirna's wardrobe for a look side by side, dressed by touches as a child dresses her: every
// item worn alone; the outfits whose parts meet (each dress and tunic, each pair of long legs with each pair
// of shoes, each hair piece with each pair of glasses); and each hair piece through her jump and her point,
// a picture every 0.2 s.
//
//     QUILLORA_WARDROBE=shots build/tests/dressup_tests --gtest_also_run_disabled_tests
//     --gtest_filter='*WardrobeGallery*'
#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Classes/dressup/Wardrobe.h"
#include "engine/skeleton/SkeletonNode.h"
#include "tests/dressup/DressupFixture.h"

namespace game {
namespace {

class WardrobeGalleryTest : public DressupTest {
protected:
    std::vector<std::string> pictures() const override { return chromeAndThumbnails(); }
};

TEST_F(WardrobeGalleryTest, DISABLED_EveryItemAloneAndWithItsNeighbours) {
    const char* folder = std::getenv("QUILLORA_WARDROBE");
    if (!folder) GTEST_SKIP() << "QUILLORA_WARDROBE names no folder for the pictures";
    const std::filesystem::path out(folder);
    for (const char* part : {"alone", "together", "strips"}) std::filesystem::create_directories(out / part);

    playtest::Playtest game;
    Wardrobe wardrobe(game);
    wardrobe.open();
    // On and, after the picture, off again: a second tap takes an item off.
    const auto wearAlone = [&](int category, int n, const std::string& file) {
        wardrobe.tapItem(category, n);
        game.wait(1.2);  // the sparkle dies away
        game.shot((out / file).string());
        wardrobe.tapItem(category, n);
    };
    for (int category = 1; category <= kCategories; ++category) {
        for (int n = 1; n <= row(category).items; ++n)
            wearAlone(category, n, fmt::format("alone/{}-{:02}.png", row(category).name, n));
    }

    const std::pair<int, int> longLegs[]{{kBottom, 1}, {kBottom, 5}, {kBottom, 7}, {kBottom, 9},
                                         {kTop, 1},    {kTop, 2},    {kTop, 5},    {kTop, 6},
                                         {kTop, 8},    {kTop, 4},    {kTop, 9},    {kTop, 10}};
    for (const auto& [category, n] : longLegs) {
        wardrobe.tapItem(category, n);
        for (int shoes = 1; shoes <= row(kShoes).items; ++shoes) {
            wearAlone(kShoes, shoes,
                      fmt::format("together/{}-{:02}-shoes-{:02}.png", row(category).name, n, shoes));
        }
        wardrobe.tapItem(category, n);
    }
    for (int crown = 1; crown <= row(kCrown).items; ++crown) {
        wardrobe.tapItem(kCrown, crown);
        for (int glasses = 1; glasses <= row(kGlasses).items; ++glasses) {
            wearAlone(kGlasses, glasses,
                      fmt::format("together/crown-{:02}-glasses-{:02}.png", crown, glasses));
        }
        // Her jump and her point, set at once rather than waited for.
        auto& girl = const_cast<engine::SkeletonNode&>(
            dynamic_cast<const engine::SkeletonNode&>(*game.find("dresup-character.json")->node));
        for (const char* animation : {"Happy", "Left"}) {
            girl.setAnimation(1, animation, false);
            for (int frame = 0; frame < 13; ++frame) {
                game.shot(
                    (out / fmt::format("strips/crown-{:02}-{}-{:02}.png", crown, animation, frame)).string());
                game.wait(0.2);
            }
        }
        wardrobe.tapItem(kCrown, crown);
    }
}

}  // namespace
}  // namespace game
