// The photo album: its bookkeeping, kept whole when a photo cannot be written and when the store holds
// nonsense; twenty-one photos taken, deleted and exported by touches alone; a dressed girl in the file; and
// the album found whole after a restart and after the process is killed in the middle of a capture.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "Classes/app/Globals.h"
#include "Classes/dressup/Album.h"
#include "Classes/dressup/AlbumView.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/storage/Store.h"
#include "engine/storage/TempFolder.h"
#include "tests/dressup/DressupFixture.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using playtest::Playtest;
using testing::ElementsAre;
using testing::ElementsAreArray;

playtest::Options inFolder(const fs::path& folder) {
    playtest::Options options;
    options.dataFolder = folder;
    return options;
}

std::vector<int> range(int from, int to) {
    std::vector<int> numbers;
    for (int n = from; n <= to; ++n) numbers.push_back(n);
    return numbers;
}

// The slots as stored, all twenty.
std::vector<int> slots() {
    std::vector<int> values;
    for (int slot = 0; slot < album::kSlots; ++slot)
        values.push_back(engine::store().getInt(album::slotKey(slot)));
    return values;
}

std::vector<int> flagged() {
    std::vector<int> numbers;
    for (int n = 0; n < album::kSlots; ++n) {
        if (engine::store().getBool(album::fileName(n))) numbers.push_back(n);
    }
    return numbers;
}

void writeSlots(const std::vector<int>& values) {
    for (int slot = 0; slot < album::kSlots; ++slot) {
        const auto index = static_cast<std::size_t>(slot);
        engine::store().setInt(album::slotKey(slot), index < values.size() ? values[index] : album::kEmpty);
    }
}

std::optional<engine::Image> readPhoto(const fs::path& folder, int number) {
    std::ifstream file(folder / album::fileName(number), std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return engine::decodePng(bytes.str());
}

// The album is whole: distinct file numbers first, then empty slots; the flags say the same; and every
// listed photo is a picture of the window's size.
void expectWhole(const fs::path& folder) {
    const std::vector<int> listed = album::photos();
    std::vector<int> expected = listed;
    expected.resize(album::kSlots, album::kEmpty);
    EXPECT_EQ(slots(), expected);
    std::vector<int> sorted = listed;
    std::ranges::sort(sorted);
    EXPECT_EQ(flagged(), sorted);
    for (int number : listed) {
        const auto photo = readPhoto(folder, number);
        ASSERT_TRUE(photo) << album::fileName(number) << " is no picture";
        EXPECT_EQ(photo->width, 1024);
        EXPECT_EQ(photo->height, 768);
    }
}

class AlbumTest : public DressupTest {
protected:
    AlbumTest() { globals.whichLevel = 1; }
    std::vector<std::string> pictures() const override {
        std::vector<std::string> files = chromePictures();
        files.push_back(fmt::format(fmt::runtime(row(kDress).thumbnail), 1));
        return files;
    }
};

// The bookkeeping alone, on the store of a game that has just launched.
class AlbumBookkeeping : public AlbumTest {
protected:
    std::vector<std::string> pictures() const override { return {}; }
};

TEST_F(AlbumBookkeeping, FillsFromTheLowestFreeNumberAndAFullAlbumGivesUpItsOldest) {
    Playtest game;
    globals.whichLevel = 1;
    EXPECT_EQ(album::nextNumber(), 0) << "a new album";
    for (int n = 0; n < album::kSlots; ++n) album::record(album::nextNumber());
    EXPECT_EQ(slots(), range(0, 19));
    EXPECT_EQ(album::nextNumber(), 0) << "full: the oldest gives way";
    album::record(album::nextNumber());
    EXPECT_THAT(album::photos(), ElementsAreArray([] {
                    auto v = range(1, 19);
                    v.push_back(0);
                    return v;
                }()));
    EXPECT_EQ(engine::store().getString("Delete1"), "My_Album_0_1.png");
    album::record(album::nextNumber());
    EXPECT_EQ(album::photos().back(), 1);

    writeSlots({0, 1, 2, 3, 4});
    album::remove(2);
    EXPECT_THAT(album::photos(), ElementsAre(0, 1, 3, 4));
    EXPECT_THAT(flagged(), ElementsAre(0, 1, 3, 4));
    album::record(album::nextNumber());
    EXPECT_THAT(album::photos(), ElementsAre(0, 1, 3, 4, 2));
}

TEST_F(AlbumBookkeeping, ThatBreaksItsOwnRulesTrustsOnlyTheValidSlots) {
    Playtest game;
    globals.whichLevel = 1;
    struct Case {
        std::vector<int> slots;
        std::vector<bool> flagsOn;  // from file 0 on; the rest are off
        std::vector<int> trusted;
        int next;
    };
    const std::vector<Case> cases{
        // Numbers outside 0 to 19 and a repeat are no photos; the flags, all on, are not believed.
        {{5, 25, 5, -7, 3}, std::vector<bool>(20, true), {5, 3}, 0},
        // Every flag on and no slot filled: the album is empty.
        {{}, std::vector<bool>(20, true), {}, 0},
        // A gap in the middle: the photos after it still count, in order.
        {{0, -1, 1}, {true, true}, {0, 1}, 2},
    };
    for (const Case& c : cases) {
        writeSlots(c.slots);
        for (int n = 0; n < album::kSlots; ++n) {
            const auto index = static_cast<std::size_t>(n);
            engine::store().setBool(album::fileName(n), index < c.flagsOn.size() && c.flagsOn[index]);
        }
        EXPECT_EQ(album::photos(), c.trusted);
        EXPECT_EQ(album::nextNumber(), c.next);
        album::record(album::nextNumber());
        std::vector<int> after = c.trusted;
        after.push_back(c.next);
        EXPECT_EQ(album::photos(), after);
        std::vector<int> sorted = after;
        std::ranges::sort(sorted);
        EXPECT_EQ(flagged(), sorted) << "the flags are written again from the slots";
    }
}

std::vector<playtest::NodeInfo> byX(const Playtest& game, const std::string& file) {
    std::vector<playtest::NodeInfo> found;
    for (const auto& node : game.nodes()) {
        if (node.file == file && node.shown) found.push_back(node);
    }
    std::ranges::sort(found, [](const auto& a, const auto& b) { return a.box.x < b.box.x; });
    return found;
}

const AlbumView* albumOf(const Playtest& game) {
    const auto back = game.find("Camera_back.png");
    return back ? dynamic_cast<const AlbumView*>(back->node->getParent()) : nullptr;
}

// The panels, from left to right.
void collectPanels(const engine::Node& node, std::map<int, const engine::Node*>& panels) {
    for (const auto& child : node.getChildren()) {
        const int tag = child->getTag();
        if (tag >= AlbumView::kPanelTag && tag < AlbumView::kButtonTag) panels[tag] = child.get();
        collectPanels(*child, panels);
    }
}

// The photo file that each panel shows, from left to right; -1 for a panel that shows none.
std::vector<int> panelPhotos(const AlbumView& view) {
    std::map<int, const engine::Node*> panels;
    collectPanels(view, panels);
    std::vector<int> numbers;
    for (const auto& [tag, panel] : panels) {
        const auto& pictures = panel->getChildren();
        const auto photo = std::ranges::find_if(pictures, [](const auto& child) {
            auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
            return sprite && sprite->getTexture() &&
                   sprite->getTexture()->file().find("My_Album_") != std::string::npos;
        });
        const std::size_t at = numbers.size();
        numbers.push_back(-1);
        if (photo == pictures.end()) continue;
        const std::string file = static_cast<const engine::Sprite&>(**photo).getTexture()->file();
        for (int number = 0; number < 20 && numbers[at] < 0; ++number) {
            if (file.ends_with(album::fileName(number))) numbers[at] = number;
        }
    }
    return numbers;
}

TEST_F(AlbumTest, APhotoThatCannotBeWrittenLeavesTheAlbumAsItWasAndPlayGoesOn) {
    engine::TempFolder data;
    Playtest game(inFolder(data.path()));
    Wardrobe wardrobe(game);
    wardrobe.open();
    wardrobe.takePhoto();
    wardrobe.closeAlbum();
    wardrobe.takePhoto();
    wardrobe.closeAlbum();
    for (int n = 2; n < album::kSlots; ++n) album::record(n);  // a full album, as twenty photos leave it
    for (int n = 2; n < album::kSlots; ++n)
        fs::copy_file(data.path() / album::fileName(0), data.path() / album::fileName(n));
    engine::store().flush();
    const auto before = game.keys();

    // Where the next photo (the oldest's number, 0) would go, a folder stands: neither the draft nor the
    // rename can replace it.
    for (const char* blocked : {"My_Album_0_1.png.part", "My_Album_0_1.png"}) {
        SCOPED_TRACE(blocked);
        fs::remove(data.path() / album::fileName(0));
        fs::create_directory(data.path() / blocked);
        wardrobe.takePhoto();
        EXPECT_EQ(game.keys(), before) << "a failed photo changes no key";
        // The album opens all the same, on the twenty photos it had, newest first; the oldest, whose file
        // is gone, stands empty at the end.
        const AlbumView* view = albumOf(game);
        ASSERT_TRUE(view);
        std::vector<int> newestFirst = range(1, 19);
        std::ranges::reverse(newestFirst);
        newestFirst.push_back(-1);
        EXPECT_EQ(panelPhotos(*view), newestFirst);
        wardrobe.closeAlbum();
        ASSERT_TRUE(game.find("LeftPanel_save.png")) << "the camera is back";
        fs::remove(data.path() / blocked);
        fs::copy_file(data.path() / album::fileName(1), data.path() / album::fileName(0));
    }
    wardrobe.takePhoto();
    EXPECT_EQ(album::photos().back(), 0) << "once the way is clear the next photo is kept";
    EXPECT_EQ(album::photos().front(), 1);
}

TEST_F(AlbumTest, TwentyOnePhotosADeleteAndAnExportByTouchKeepTheAlbumWholeAcrossARestart) {
    engine::TempFolder data;
    {
        Playtest game(inFolder(data.path()));
        Wardrobe wardrobe(game);
        wardrobe.open();
        for (int photo = 1; photo <= 21; ++photo) {
            wardrobe.takePhoto();
            const AlbumView* view = albumOf(game);
            ASSERT_TRUE(view);
            EXPECT_EQ(view->Photo_Count, std::min(photo, 20));
            EXPECT_EQ(panelPhotos(*view).front(), (photo - 1) % 20) << "the newest photo comes first";
            if (photo < 21) wardrobe.closeAlbum();
        }
        auto expected = range(1, 19);
        expected.push_back(0);
        EXPECT_EQ(album::photos(), expected);
        EXPECT_EQ(game.keys()["Delete1"], "My_Album_0_1.png");

        // The album of the last photo: the strip follows the finger to its far end and back.
        ASSERT_EQ(byX(game, "panel.png").size(), 20u);
        game.drag({900, 400}, {100, 400}, 0.5);
        EXPECT_LT(byX(game, "panel.png").front().box.x, 0) << "the strip follows the finger";

        // Delete the newest (a fresh album takes its place, strip at the start), then save the next.
        game.drag({100, 400}, {900, 400}, 0.5);
        const auto del = byX(game, "dalete_button.png");
        ASSERT_FALSE(del.empty());
        game.tap(del.front().box.centre());
        game.wait(0.1);
        ASSERT_TRUE(albumOf(game));
        EXPECT_EQ(albumOf(game)->Photo_Count, 19);
        expected.pop_back();
        EXPECT_EQ(album::photos(), expected);

        const std::size_t since = game.events().size();
        game.tap(byX(game, "save_button.png").front().box.centre());
        game.wait(0.5);
        const auto calls = game.events("host", since);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls.front()["method"], "SaveImageToGallery");
        EXPECT_EQ(calls.front()["arg"], "My_Album_19_1.png") << "the album's own file, not the export";
        EXPECT_EQ(game.keys()["Share_Image_Name"], "My_Album_19_1.png");
        const auto exported = [&] {
            std::ifstream file(data.path() / "camarasave.png", std::ios::binary);
            std::stringstream bytes;
            bytes << file.rdbuf();
            return engine::decodePng(bytes.str());
        }();
        ASSERT_TRUE(exported);
        EXPECT_EQ(exported->at(5, 5), (engine::Color{255, 255, 255, 255})) << "the panel on white";

        // The album's home button leads to the town.
        game.tap("Camera_home.png");
        EXPECT_TRUE(game.waitFor("scene", {{"name", "LevelScreen"}}, 2));
        EXPECT_FALSE(globals.isAlbumViewOpen);
        EXPECT_TRUE(game.events("missing").empty()) << game.events("missing").front().dump();
    }
    Playtest again(inFolder(data.path()));
    globals.whichLevel = 1;
    EXPECT_EQ(album::photos(), range(1, 19));
    expectWhole(data.path());
    Wardrobe wardrobe(again);
    wardrobe.open();
    wardrobe.takePhoto();
    EXPECT_EQ(albumOf(again)->Photo_Count, 20);
    EXPECT_EQ(album::photos().back(), 0) << "the free number";
}

TEST_F(AlbumTest, APanelWhosePhotoIsGoneStandsEmptyAtTheEndAndItsButtonsActOnItsOwnRecord) {
    engine::TempFolder data;
    Playtest game(inFolder(data.path()));
    Wardrobe wardrobe(game);
    wardrobe.open();
    for (int photo = 0; photo < 3; ++photo) {
        wardrobe.takePhoto();
        wardrobe.closeAlbum();
    }
    fs::remove(data.path() / album::fileName(1));
    wardrobe.takePhoto();  // file 3, the newest
    const AlbumView* view = albumOf(game);
    ASSERT_TRUE(view);
    EXPECT_THAT(panelPhotos(*view), ElementsAre(3, 2, 0, -1))
        << "the photo whose file went stands empty, last";

    // The empty panel is the rightmost; drag it to the middle, then save (nothing) and delete (its record).
    game.drag({900, 400}, {100, 400}, 0.5);
    game.drag({900, 400}, {400, 400}, 0.5);
    const engine::Vec2 save = byX(game, "save_button.png").back().box.centre();
    ASSERT_TRUE((engine::Rect{0, 0, 1024, 768}.contains(save))) << "the empty panel's save button is in view";
    const std::size_t since = game.events().size();
    game.tap(save);
    game.wait(0.4);
    EXPECT_TRUE(game.events("host", since).empty()) << "an empty panel hands nothing to the gallery";
    game.tap(byX(game, "dalete_button.png").back().box.centre());
    game.wait(0.1);
    EXPECT_THAT(album::photos(), ElementsAre(0, 2, 3)) << "photo 0 stays; the record of the lost one goes";
    expectWhole(data.path());
}

TEST_F(AlbumTest, ThePhotoShowsTheGirlInWhatSheWears) {
    engine::TempFolder data;
    Playtest game(inFolder(data.path()));
    Wardrobe wardrobe(game);
    wardrobe.open();
    wardrobe.takePhoto();
    wardrobe.closeAlbum();
    wardrobe.tapItem(kDress, 1);
    wardrobe.takePhoto();
    const auto plain = readPhoto(data.path(), 0);
    const auto dressed = readPhoto(data.path(), 1);
    ASSERT_TRUE(plain && dressed);
    // Where her dress is, about her middle in the photo (she stands 40 left and 100 up, at 0.85), the
    // pictures differ; the corner, background alone, is the same.
    int changed = 0;
    for (int y = 330; y < 460; y += 4) {
        for (int x = 430; x < 530; x += 4) changed += plain->at(x, y) != dressed->at(x, y);
    }
    EXPECT_GT(changed, 200) << "the dress shows in the photo";
    EXPECT_EQ(plain->at(1000, 20), dressed->at(1000, 20));
    EXPECT_NE(plain->at(480, 400), (engine::Color{0, 0, 0, 255})) << "the girl is drawn, not left black";
}

// The delete flag stands from a delete until an album is built again. Under the dress-up scene both happen in
// one callback, so an album with no dress-up scene beneath it, which builds no fresh one, shows the first
// half.
TEST_F(AlbumTest, ADeleteRaisesTheDeleteFlagAndTheNextAlbumLowersIt) {
    Playtest game;
    Wardrobe wardrobe(game);
    wardrobe.open();
    for (int photo = 0; photo < 2; ++photo) {
        wardrobe.takePhoto();
        wardrobe.closeAlbum();
    }
    ASSERT_FALSE(globals.isDelete);
    engine::Scene* scene = engine::director().getRunningScene();
    ASSERT_TRUE(scene);
    scene->addChild(AlbumView::create(), Dressup_View::kAlbumZ);
    game.frames();
    game.tap(byX(game, "dalete_button.png").front().box.centre());
    game.wait(0.1);
    EXPECT_THAT(album::photos(), ElementsAre(0)) << "the newest photo is deleted";
    EXPECT_TRUE(globals.isDelete) << "a delete raises the flag";
    game.tap("Camera_back.png");
    game.wait(0.1);

    wardrobe.takePhoto();
    EXPECT_FALSE(globals.isDelete) << "an album built again lowers it";
}

// The child of the test below: takes `photos` photos, then one more that it does not live through.
TEST(AlbumKilled, DISABLED_Child) {
    const char* folder = std::getenv("QUILLORA_ALBUM_FOLDER");
    ASSERT_TRUE(folder);
    const int step = std::atoi(std::getenv("QUILLORA_ALBUM_STEP"));
    const int photos = std::atoi(std::getenv("QUILLORA_ALBUM_PHOTOS"));
    Playtest game(inFolder(folder));
    Wardrobe wardrobe(game);
    wardrobe.open();
    for (int photo = 0; photo < photos; ++photo) {
        wardrobe.takePhoto();
        wardrobe.closeAlbum();
    }
    album::setSaveStepHook([step](album::SaveStep reached) {
        if (static_cast<int>(reached) == step) raise(SIGKILL);
    });
    game.tap("LeftPanel_save.png");
    game.wait(0.3);
    _exit(3);  // not killed: the parent sees the wrong end
}

struct Kill {
    album::SaveStep step;
    int photosBefore;
    int photosAfter;
};

class AlbumKilled : public AlbumTest, public testing::WithParamInterface<Kill> {};

TEST_P(AlbumKilled, DuringACaptureLeavesAnAlbumThatAFreshLaunchFindsWhole) {
    engine::TempFolder data;
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        const std::string self = fs::read_symlink("/proc/self/exe");
        setenv("QUILLORA_ALBUM_FOLDER", data.path().c_str(), 1);
        setenv("QUILLORA_ALBUM_STEP", std::to_string(static_cast<int>(GetParam().step)).c_str(), 1);
        setenv("QUILLORA_ALBUM_PHOTOS", std::to_string(GetParam().photosBefore).c_str(), 1);
        execl(self.c_str(), self.c_str(), "--gtest_filter=AlbumKilled.DISABLED_Child",
              "--gtest_also_run_disabled_tests", static_cast<char*>(nullptr));
        _exit(2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended with " << status;

    Playtest game(inFolder(data.path()));
    globals.whichLevel = 1;
    EXPECT_EQ(static_cast<int>(album::photos().size()), GetParam().photosAfter);
    expectWhole(data.path());
    Wardrobe wardrobe(game);
    wardrobe.open();
    wardrobe.takePhoto();
    EXPECT_EQ(albumOf(game)->Photo_Count, std::min(GetParam().photosAfter + 1, 20));
    expectWhole(data.path());
}

std::string killName(const testing::TestParamInfo<Kill>& info) {
    constexpr std::array<const char*, 3> kSteps{"DraftWritten", "FileInPlace", "Recorded"};
    return fmt::format("{}OfPhoto{}", kSteps[static_cast<std::size_t>(info.param.step)],
                       info.param.photosBefore + 1);
}

INSTANTIATE_TEST_SUITE_P(AtEachStep, AlbumKilled,
                         testing::Values(Kill{album::SaveStep::kDraftWritten, 2, 2},
                                         Kill{album::SaveStep::kFileInPlace, 2, 2},
                                         Kill{album::SaveStep::kRecorded, 2, 3},
                                         Kill{album::SaveStep::kFileInPlace, 20, 20}),
                         killName);

}  // namespace
}  // namespace game
