// The game killed at random moments of its saving work: choosing a language, filling the bar to earn a reward
// photo in the bath, and taking and deleting album photos in the dress-up level. Each time it launches again
// on the same data: the title shows, nothing more is missing than on a fresh start, the reward photos that
// were earned before the kill are still earned, and the album's bookkeeping is whole.
//
// The moments are drawn from a fixed seed over the length of one whole run, half of them within the album's
// work at its end. The round kills it 20 times; QUILLORA_KILLS sets another count, such as 200 for a longer
// hunt by hand.
#include <fmt/core.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "Classes/kit/Progress_Bar.h"
#include "Classes/kit/Routes.h"
#include "engine/render/Image.h"
#include "engine/storage/Store.h"
#include "engine/storage/TempFolder.h"
#include "tests/support/play/Play.h"
#include "tools/playtest/Playtest.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using playtest::Playtest;

constexpr int kAlbumSlots = 20;
constexpr int kEmptySlot = -1;
// Two photos earned on an earlier day, and a bar that the bath's first steps fill.
constexpr int kEarnedBefore = 2;
constexpr int kNearlyFull = 95;

playtest::Options inFolder(const fs::path& folder) {
    playtest::Options options;
    options.dataFolder = folder;
    return options;
}

std::string rewardKey(int n) {
    return fmt::format(fmt::runtime(Progress_Bar::kPhotoKey), n);
}

// What an earlier day left: written straight into the store's file, before any child runs.
void seed(const fs::path& folder) {
    engine::store().open((folder / playtest::kStoreFile).string());
    engine::store().setInt(Progress_Bar::kCountKey, kEarnedBefore);
    for (int n = 1; n <= kEarnedBefore; ++n) engine::store().setBool(rewardKey(n), true);
    engine::store().setInt(Progress_Bar::kPercentageKey, kNearlyFull);
    engine::store().flush();
    engine::store().close();
}

// Appends a line and lets it reach the disk before the game goes on, so that a kill right after cannot lose
// it.
void announce(const fs::path& file, const std::string& line) {
    std::ofstream out(file, std::ios::app);
    out << line << '\n';
    out.flush();
}

// The reward photos that the running game holds as earned. The bar flushes a level-up in the frame of the
// step that fills it, so what it holds after a step is saved.
void announceEarned(const Playtest& game, const fs::path& file) {
    const auto keys = game.keys();
    for (int n = 1; n <= Progress_Bar::kPhotos; ++n) {
        if (keys.contains(rewardKey(n)) && keys.at(rewardKey(n)) == true) announce(file, rewardKey(n));
    }
}

// The child: a language, the bath until its bar has filled, the cooking level through to the dress-up level,
// and there three photos taken and one deleted. The parent kills it somewhere along the way.
TEST(KilledWhileSaving, DISABLED_Child) {
    const char* folder = std::getenv("QUILLORA_KILLED_FOLDER");
    const char* earned = std::getenv("QUILLORA_KILLED_EARNED");
    ASSERT_TRUE(folder && earned);
    Playtest game(inFolder(folder));
    play::Tally tally;
    play::arrive(game, "MainScreen", 4.3);
    game.tap("Mainscreen_multy.png");
    ASSERT_TRUE(game.waitForNode("Language_8.png", 1));
    game.tap("Language_8.png");
    ASSERT_TRUE(game.waitFor("store", {{"key", "MyMultiLanguageID"}, {"value", 2}}, 1));
    play::arrive(game, "MainScreen", 4.3);
    game.tap("Mainscreen_play.png");
    play::arrive(game, "LevelScreen", 3.1);

    play::tapHouse(game, play::kBathHouse);
    play::playBath(game, tally);
    announceEarned(game, earned);
    play::playChopping(game, tally);
    announceEarned(game, earned);
    play::playCooking(game, tally);
    announceEarned(game, earned);
    ASSERT_TRUE(game.waitFor("scene", {{"name", "Dressup_View"}}, 3));
    game.wait(1.2);
    // When the album's work begins, on the clock that the parent reads too.
    announce(earned, fmt::format("album {}", Clock::now().time_since_epoch().count()));
    for (int photo = 0; photo < 3; ++photo) {
        game.tap("LeftPanel_save.png");
        game.wait(0.3);
        ASSERT_TRUE(game.find("Camera_back.png")) << "no album after the photo";
        if (photo < 2) {
            game.tap("Camera_back.png");
            game.wait(0.1);
        }
    }
    const auto del = game.find("dalete_button.png");
    ASSERT_TRUE(del);
    game.tap(del->box.centre());
    game.wait(0.5);
    _exit(0);
}

struct Life {
    Clock::time_point start;
    Clock::duration lived;
    int status;
};

// Runs the child on `folder`; kills it `after` its start unless that is empty.
Life runChild(const fs::path& folder, std::optional<Clock::duration> after) {
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const std::string self = fs::read_symlink("/proc/self/exe");
        setenv("QUILLORA_KILLED_FOLDER", folder.c_str(), 1);
        setenv("QUILLORA_KILLED_EARNED", (folder / "earned.txt").c_str(), 1);
        execl(self.c_str(), self.c_str(), "--gtest_filter=KilledWhileSaving.DISABLED_Child",
              "--gtest_also_run_disabled_tests", static_cast<char*>(nullptr));
        _exit(2);
    }
    if (after) {
        std::this_thread::sleep_for(*after);
        kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return {start, Clock::now() - start, status};
}

std::set<std::string> missingAtTitle(Playtest& game) {
    std::set<std::string> names;
    if (!game.waitFor("scene", {{"name", "MainScreen"}}, 10)) return {"(no title screen)"};
    game.wait(4.3);
    for (const auto& event : game.events("missing")) names.insert(event["name"].get<std::string>());
    return names;
}

bool wholePng(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const auto image = engine::decodePng(bytes.str());
    return image && image->width > 0 && image->height > 0;
}

// What a relaunch found of the saving work, to show how far the killed runs had come.
struct Found {
    bool newReward = false;
    bool albumPhoto = false;
};

// What a relaunch after the kill must find.
Found expectWholeAfterKill(const fs::path& folder, const std::set<std::string>& freshMissing,
                           const std::string& what) {
    std::set<std::string> earned;
    {
        std::ifstream in(folder / "earned.txt");
        for (std::string line; std::getline(in, line);) {
            if (line.starts_with("Reward_Photo_")) earned.insert(line);
        }
    }
    Playtest game(inFolder(folder));
    const std::set<std::string> missing = missingAtTitle(game);
    for (const std::string& name : missing)
        EXPECT_TRUE(freshMissing.contains(name)) << what << ": missing after the kill: " << name;
    EXPECT_TRUE(game.find("Mainscreen_play.png")) << what << ": no title screen";

    const auto keys = game.keys();
    const auto number = [&](const std::string& key, int fallback) {
        return keys.contains(key) ? keys.at(key).get<int>() : fallback;
    };
    for (int n = 1; n <= kEarnedBefore; ++n) earned.insert(rewardKey(n));
    for (const std::string& key : earned)
        EXPECT_TRUE(keys.contains(key) && keys.at(key) == true) << what << ": " << key << " was lost";
    EXPECT_GE(number(Progress_Bar::kCountKey, 0), static_cast<int>(earned.size())) << what;
    const int percentage = number(Progress_Bar::kPercentageKey, 0);
    EXPECT_TRUE(percentage >= 0 && percentage <= Progress_Bar::kFull)
        << what << ": the bar at " << percentage;

    Found found;
    found.newReward = keys.contains(rewardKey(kEarnedBefore + 1));
    for (int level : {0, 1}) {
        std::set<int> listed;
        for (int slot = 0; slot < kAlbumSlots; ++slot) {
            const int value = number(fmt::format("Saved_Album_Photo_{}_{}", slot, level), kEmptySlot);
            if (value == kEmptySlot) continue;
            EXPECT_TRUE(value >= 0 && value < kAlbumSlots) << what << ": slot " << slot << " holds " << value;
            EXPECT_TRUE(listed.insert(value).second) << what << ": two slots list photo " << value;
            found.albumPhoto = true;
            const fs::path file = folder / fmt::format("My_Album_{}_{}.png", value, level);
            EXPECT_TRUE(wholePng(file))
                << what << ": " << file.filename() << " is listed but not a whole picture";
        }
    }
    return found;
}

int killCount() {
    const char* setting = std::getenv("QUILLORA_KILLS");
    return setting ? std::max(1, std::atoi(setting)) : 20;
}

class KilledWhileSavingTest : public testing::Test {
protected:
    ~KilledWhileSavingTest() override { resetRoutes(); }
};

TEST_F(KilledWhileSavingTest, EveryRelaunchStartsAndKeepsWhatWasEarnedAndAWholeAlbum) {
    std::set<std::string> freshMissing;
    {
        Playtest fresh;
        freshMissing = missingAtTitle(fresh);
    }

    // One run to the end: how long the saving work takes, and that it does its work.
    Clock::duration whole{};
    Clock::duration album{};
    {
        engine::TempFolder data;
        seed(data.path());
        const Life life = runChild(data.path(), std::nullopt);
        whole = life.lived;
        const int status = life.status;
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child ended with " << status;
        std::ifstream in(data.path() / "earned.txt");
        for (std::string line; std::getline(in, line);) {
            if (line.starts_with("album "))
                album = Clock::time_point(Clock::duration(std::stoll(line.substr(6)))) - life.start;
        }
        ASSERT_GT(album.count(), 0) << "the child never reached the album";
        const Found done = expectWholeAfterKill(data.path(), freshMissing, "unkilled");
        EXPECT_TRUE(done.newReward) << "the bath earned no photo";
        EXPECT_TRUE(done.albumPhoto) << "the album kept no photo";
    }

    std::mt19937 random(20261229);
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(whole).count();
    // Half the kills anywhere, half in the album's work, which takes a small part of the run.
    std::uniform_int_distribution<long long> moment(0, micros);
    std::uniform_int_distribution<long long> albumMoment(
        std::chrono::duration_cast<std::chrono::microseconds>(album).count(), micros);
    const int kills = killCount();
    int killed = 0;
    int withReward = 0;
    int withPhotos = 0;
    for (int k = 0; k < kills && !HasFailure(); ++k) {
        engine::TempFolder data;
        seed(data.path());
        const std::chrono::microseconds delay{k % 2 ? albumMoment(random) : moment(random)};
        const int status = runChild(data.path(), delay).status;
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ++killed;
        const Found found = expectWholeAfterKill(data.path(), freshMissing,
                                                 fmt::format("kill {} at {} us", k, delay.count()));
        withReward += found.newReward;
        withPhotos += found.albumPhoto;
    }
    std::cout << fmt::format(
        "{} of {} runs killed, at moments up to {} us; {} relaunches found the bath's "
        "reward photo, {} found album photos\n",
        killed, kills, micros, withReward, withPhotos);
    EXPECT_GT(killed, 0) << "no child was killed before it finished";
}

}  // namespace
}  // namespace game
