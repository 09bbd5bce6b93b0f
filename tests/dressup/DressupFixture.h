// The dress-up level under the playtest driver, reached from the title screen by touches alone, with the
// steps a child takes to choose a category, turn the item panel's pages and tap an item.
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Classes/dressup/Dressup_View.h"
#include "Classes/dressup/Wardrobe.h"
#include "Classes/kit/Routes.h"
#include "engine/core/Geometry.h"
#include "tests/support/play/Play.h"
#include "tools/playtest/Playtest.h"

namespace game {

// One item of each category, several of them on later pages of the item panel, the dress last.
inline constexpr std::array<std::pair<int, int>, kCategories> kOneOfEach{{{kSocks, 6},
                                                                          {kShoes, 10},
                                                                          {kTop, 14},
                                                                          {kBottom, 2},
                                                                          {kGloves, 3},
                                                                          {kGlasses, 8},
                                                                          {kNecklace, 1},
                                                                          {kCrown, 9},
                                                                          {kDress, 16}}};

class Wardrobe {
public:
    explicit Wardrobe(playtest::Driver& game) : game_(game) {}

    // From the title screen, as a child goes: play, the town, the dress-up house. Answers once the first
    // buttons have spun in.
    void open() {
        play::toTown(game_);
        enterFromTown();
    }
    void enterFromTown() {
        play::tapHouse(game_, play::kDressupHouse);
        ASSERT_TRUE(game_.waitFor("scene", {{"name", "Dressup_View"}}, 4))
            << "the house did not open the level";
        game_.wait(1.2);
        mainPage_ = subPage_ = selected_ = 1;
    }

    // The level's layer, for a look at what the girl wears.
    const Dressup_View& scene() const {
        const auto girl = game_.find("dresup-character.json");
        EXPECT_TRUE(girl) << "no girl on the screen";
        return dynamic_cast<const Dressup_View&>(*girl->node->getParent());
    }
    bool wears(int category, int n) const { return scene().isWearing(category, n); }

    // Chooses the category and brings out the page that holds item n, then taps it and waits out the lock.
    void tapItem(int category, int n) {
        choose(category);
        turnItemPage(pageOf(category, n));
        game_.tap(fmt::format(fmt::runtime(row(category).thumbnail), n));
        game_.wait(1.4);
    }

    void choose(int category) {
        const int page = (category - 1) / 3 + 1;
        while (mainPage_ < page) tapArrow("Dressup_Prev_Button.png", true), ++mainPage_;
        while (mainPage_ > page) tapArrow("Dressup_Next_Button.png", true), --mainPage_;
        if (selected_ == category) return;
        game_.tap(fmt::format("Dressup_Main_Item{}.png", category));
        game_.wait(0.7);
        selected_ = category;
        subPage_ = 1;
    }

    void turnItemPage(int page) {
        while (subPage_ < page) tapArrow("Dressup_Prev_Button.png", false), ++subPage_;
        while (subPage_ > page) tapArrow("Dressup_Next_Button.png", false), --subPage_;
    }

    static int pageOf(int category, int n) {
        if (category == kDress) return (n - 1) / 4 + 1;
        if (category == kTop) return n <= 8 ? (n - 1) / 4 + 1 : (n - 9) / 3 + 3;
        return n <= 4 ? 1 : (n - 5) / 3 + 2;
    }

    // The camera, then the album's back button once the album is up.
    void takePhoto() {
        game_.tap("LeftPanel_save.png");
        game_.wait(0.3);
        ASSERT_TRUE(game_.find("Camera_back.png")) << "no album after the photo";
    }
    void closeAlbum() {
        game_.tap("Camera_back.png");
        game_.wait(0.1);
    }

    // The arrow of the category column (the outer one) or of the item column.
    void tapArrow(const std::string& file, bool categoryColumn) {
        std::vector<playtest::NodeInfo> arrows;
        for (const auto& node : game_.nodes()) {
            if (node.file == file && node.shown) arrows.push_back(node);
        }
        ASSERT_EQ(arrows.size(), 2u) << file;
        const auto byX = [](const auto& a, const auto& b) { return a.box.x < b.box.x; };
        std::ranges::sort(arrows, byX);
        game_.tap((categoryColumn ? arrows.front() : arrows.back()).box.centre());
        game_.wait(0.75);
    }

private:
    playtest::Driver& game_;
    int mainPage_ = 1;
    int subPage_ = 1;
    int selected_ = 1;
};

// The pictures that the tests touch or look for. While the level's art is still being drawn, a test that
// would tap a picture that is not there yet is skipped, and says which.
inline std::vector<std::string> chromePictures() {
    std::vector<std::string> files{"LeftPanel_save.png",
                                   "Dressup_Prev_Button.png",
                                   "Dressup_Next_Button.png",
                                   "Dressup_ButtonBack_White.png",
                                   "Dressup_SubButtonBack_Green.png",
                                   "Camera_back.png",
                                   "panel.png",
                                   "dalete_button.png",
                                   "save_button.png"};
    for (int category = 1; category <= kCategories; ++category) {
        files.push_back(fmt::format("Dressup_Main_Item{}.png", category));
    }
    return files;
}
inline std::vector<std::string> thumbnails(int category) {
    std::vector<std::string> files;
    for (int n = 1; n <= row(category).items; ++n)
        files.push_back(fmt::format(fmt::runtime(row(category).thumbnail), n));
    return files;
}
// The chrome and the thumbnails of the given categories; of all nine when none is given.
inline std::vector<std::string> chromeAndThumbnails(std::initializer_list<int> categories = {}) {
    std::vector<std::string> files = chromePictures();
    const auto add = [&files](int category) {
        for (std::string& file : thumbnails(category)) files.push_back(std::move(file));
    };
    if (categories.size() == 0) {
        for (int category = 1; category <= kCategories; ++category) add(category);
    }
    for (int category : categories) add(category);
    return files;
}

class DressupTest : public testing::Test {
protected:
    ~DressupTest() override { resetRoutes(); }

    void SetUp() override {
        // The tests run from the build's tests folder; the baked assets lie beside it.
        const std::filesystem::path assets =
            std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
        std::string missing;
        for (const std::string& file : pictures()) {
            if (!std::filesystem::is_regular_file(assets / file)) missing += " \"" + file + "\"";
        }
        if (!missing.empty()) GTEST_SKIP() << "not drawn yet:" << missing;
    }
    virtual std::vector<std::string> pictures() const { return chromePictures(); }
};

}  // namespace game
