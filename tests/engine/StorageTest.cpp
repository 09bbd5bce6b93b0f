/*
 * Checks file access, plist and geometry texts, and a key-value store, mostly on real files in a
 * scratch folder. The store works in memory: set calls change values there, flush writes them out,
 * and open replaces them with what the file holds. The tests therefore reopen the store to see
 * what reached the disk, and kill, damage or block it to see what survives. Names that could not
 * be read or parsed collect in the fixture's missing list.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "engine/storage/Plist.h"
#include "engine/storage/Store.h"
#include "tests/support/ScratchFiles.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using FilesTest = ScratchFiles;
using PlistTest = ScratchFiles;

struct StoreTest : ScratchFiles {
    StoreTest() { saved.open(path); }

    const std::string path = files().writablePath("store.sqlite");
    Store saved;
};

TEST_F(FilesTest, ReadsAssetsByNameAndSavedFilesByPath) {
    const std::string bytes("a\0b", 3);
    files().open(folder.path(), folder.path() / "made/on/demand");
    ASSERT_TRUE(files().write("photo.png", "older and longer"));
    // Shorter than the text before it, so a leftover tail would show, and with a zero byte inside,
    // so a cut at the first NUL would show too.
    ASSERT_TRUE(files().write("photo.png", bytes));

    EXPECT_EQ(files().read(files().writablePath("photo.png")), bytes);
    EXPECT_EQ(files().read("made/on/demand/photo.png"), bytes);
    EXPECT_FALSE(files().read("photo.png"));
    EXPECT_FALSE(files().read("made"));
    EXPECT_THAT(missing, ElementsAre("photo.png", "made"));
}

TEST_F(FilesTest, AFailedWriteKeepsTheEarlierFile) {
    files().write("photo.png", "earlier");
    // Every write to /dev/full fails for lack of space. The new bytes go to photo.png.new first,
    // so the failure comes before photo.png is touched.
    std::filesystem::create_symlink("/dev/full", folder.path() / "photo.png.new");

    EXPECT_FALSE(files().write("photo.png", "later"));
    EXPECT_EQ(files().read("photo.png"), "earlier");
}

TEST_F(PlistTest, ReadsNestedValuesAndFallsBackOnWhatIsAbsent) {
    const auto plist = Plist::parse(R"(<?xml version="1.0"?><plist><dict>
        <key>speed</key><real> -1.5 </real>
        <key>count</key><integer>40</integer>
        <key>additive</key><true/>
        <key>names</key><array><!-- first --><string>Salt &amp; pepper</string><dict/></array>
        </dict></plist>)");
    ASSERT_TRUE(plist);
    EXPECT_EQ((*plist)["speed"].asFloat(), -1.5f);
    EXPECT_EQ((*plist)["count"].asInt(), 40);
    EXPECT_TRUE((*plist)["additive"].asBool());
    EXPECT_EQ((*plist)["names"][0].asString(), "Salt & pepper");
    EXPECT_EQ(plist->items().back().key(), "names");
    EXPECT_TRUE((*plist)["names"][1].exists());
    EXPECT_FALSE((*plist)["names"][2].exists());
    // A missing value can be indexed further and still gives the fallback, and so does a value of
    // another type.
    EXPECT_EQ((*plist)["no"]["such"][3].asFloat(7), 7);
    EXPECT_EQ((*plist)["names"][0].asInt(7), 7);
}

TEST_F(PlistTest, ReportsDamagedFiles) {
    // Well-formed but 50000 levels deep: the parser has to refuse it rather than run out of stack.
    std::string bottomless = "<plist>";
    for (int i = 0; i < 50000; ++i) bottomless += "<array>";
    for (int i = 0; i < 50000; ++i) bottomless += "</array>";
    bottomless += "</plist>";

    for (const std::string& xml : std::vector<std::string>{
             "", "<plist><dict>", "<html/>", "<plist><dict><key>alone</key></dict></plist>",
             "<plist><dict><real>1</real><real>2</real></dict></plist>", bottomless}) {
        missing.clear();
        files().write("bad.plist", xml);
        EXPECT_FALSE(Plist::load("bad.plist")) << xml.substr(0, 80);
        EXPECT_THAT(missing, ElementsAre("bad.plist"));
    }
}

TEST(GeometryTexts, ReadAndRejectNonsense) {
    EXPECT_EQ(pointFromString("{1.500000, -2.000000}"), (Vec2{1.5f, -2}));
    EXPECT_EQ(rectFromString(" { {1,2} , { 3.25,4e1 } }"), (Rect{1, 2, 3.25f, 40}));
    for (const char* text : {"", "{1}", "{1, 2", "{1,5, 2,5}", "{a, 2}", "{nan, 2}", "{{1,2},{3,4}}"}) {
        EXPECT_EQ(pointFromString(text), Vec2{}) << text;
    }
}

TEST_F(StoreTest, KeepsWhatWasFlushedWithItsType) {
    saved.setBool("flag", true);
    saved.setInt("count", -1);
    saved.setFloat("scale", 0.9f);
    saved.setString("it's'); DROP TABLE store;--", "1000");
    saved.flush();
    const Store::Values flushed = saved.values();
    saved.setInt("count", 5);
    saved.setInt("unflushed", 1);

    // Opening again drops what was not flushed: count is back at -1 and unflushed is gone. The
    // text 1000 has to come back as text, not as a number.
    saved.open(path);
    EXPECT_EQ(saved.values(), flushed);
}

TEST_F(StoreTest, ConvertsBetweenNumbersOnly) {
    saved.setInt("whole", 1);
    saved.setFloat("huge", 1e30f);
    saved.setString("text", "3");

    EXPECT_EQ(saved.getFloat("whole"), 1);
    EXPECT_TRUE(saved.getBool("whole"));
    EXPECT_EQ(saved.getInt("huge"), std::numeric_limits<int>::max());
    EXPECT_EQ(saved.getInt("text", -1), -1);
    EXPECT_EQ(saved.getString("whole", "none"), "none");
    EXPECT_EQ(saved.getFloat("absent", 2), 2);
}

TEST_F(StoreTest, AFlushIsAllOrNothingWhenTheProcessIsKilled) {
    constexpr int kKeys = 200;
    int previous = 0;
    for (int round = 0; round < 12; ++round) {
        // Closed before the fork, so that the child opens a store of its own instead of inheriting
        // an open one.
        saved.close();
        int firstFlush[2];
        ASSERT_EQ(pipe(firstFlush), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            saved.open(path);
            for (int value = previous + 1;; ++value) {
                for (int key = 0; key < kKeys; ++key) saved.setInt(std::to_string(key), value);
                saved.flush();
                // Closing this end tells the parent that one whole flush is done.
                if (value == previous + 1) close(firstFlush[1]);
            }
        }
        // The parent's copy has to go too: read returns 0 only when no write end is left, and
        // would otherwise wait for as long as the child runs.
        close(firstFlush[1]);
        char nothing;
        EXPECT_EQ(read(firstFlush[0], &nothing, 1), 0);
        close(firstFlush[0]);
        // From 0 to 11 * 370 = 4070 microseconds, so that the kill falls at a different point of
        // the writing in each round.
        usleep(round * 370);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        saved.open(path);
        const int value = saved.getInt("0");
        // The first flush was waited for, so at least previous + 1 is on disk. The same value in
        // all 200 keys then shows that no flush was cut in half.
        ASSERT_GT(value, previous);
        for (int key = 0; key < kKeys; ++key) ASSERT_EQ(saved.getInt(std::to_string(key)), value);
        previous = value;
    }
}

TEST_F(StoreTest, ADamagedFileIsSetAsideAndANewOneBegun) {
    saved.setInt("count", 1);
    saved.flush();
    saved.close();
    std::string wrecked = *files().read(path);
    // The first 4096 bytes stay as they were, so this file begins like a real store, while the
    // other case is wrong from its first byte.
    std::fill(wrecked.begin() + 4096, wrecked.end(), '\xff');

    int number = 0;
    for (const std::string& damaged : {std::string(5000, 'x'), wrecked}) {
        saved.close();
        files().write(path, damaged);
        const std::string aside = fmt::format("{}.damaged-{}", path, ++number);
        EXPECT_THAT(logOf([&] { saved.open(path); }), HasSubstr(aside));
        EXPECT_EQ(files().read(aside), damaged);
        EXPECT_TRUE(saved.values().empty());

        saved.setInt("count", 2);
        saved.flush();
        saved.open(path);
        EXPECT_EQ(saved.getInt("count"), 2);
    }
}

TEST_F(StoreTest, AnUnwritableFolderIsReportedOnceAndPlayGoesOnInMemory) {
    files().write("a file", "");
    const std::string log = logOf([&] {
        // A folder cannot be made beneath a regular file, so nothing can be saved from here on,
        // and the open, the flush and the write together may log only one line.
        files().open(folder.path(), folder.path() / "a file" / "data");
        saved.open(files().writablePath("store.sqlite"));
        saved.setInt("count", 3);
        saved.flush();
        EXPECT_FALSE(files().write("photo.png", "picture"));
    });

    EXPECT_THAT(log, HasSubstr("cannot save"));
    EXPECT_EQ(std::ranges::count(log, '\n'), 1);
    EXPECT_EQ(saved.getInt("count"), 3);
}

}  // namespace
}  // namespace engine
