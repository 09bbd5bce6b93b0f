// The game itself, the program that ./play starts, in a window on a virtual X display: played with real
// mouse clicks and keys, watched through the display's own copy of its screen, and closed the way a window
// manager closes a window.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/Image.h"
#include "engine/storage/Store.h"
#include "engine/storage/TempFolder.h"
#include "tests/host/CloseRequest.h"

extern char** environ;

namespace desktop {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// The places that the test clicks, in design units (1024 x 768, origin at the lower left): the title's play
// button and the middle of the bath house at the town's home view.
constexpr float kPlayButton[] = {665, 118};
constexpr float kBathHouse[] = {242, 502};
constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 768;

// The same place in the window's pixels, from its top left, as a mouse reports it.
std::vector<std::string> inWindow(const float (&design)[2]) {
    const int x = static_cast<int>(design[0] * kWindowWidth / 1024);
    const int y = static_cast<int>((768 - design[1]) * kWindowHeight / 768);
    return {std::to_string(x), std::to_string(y)};
}

bool installed(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (access((folder + "/" + program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

// A child process, with its standard output and error in files if asked; ended and collected when the
// object goes.
class Process {
public:
    explicit Process(std::vector<std::string> arguments, const fs::path& output = {},
                     const fs::path& errors = {}) {
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        if (!output.empty()) {
            posix_spawn_file_actions_addopen(&files, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        }
        if (!errors.empty()) {
            posix_spawn_file_actions_addopen(&files, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        }
        if (posix_spawnp(&pid_, argv[0], &files, nullptr, argv.data(), environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&files);
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() {
        if (!pid_) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }

    bool started() const { return pid_ != 0; }
    // The exit status once it has ended within `limit`: the code, or 128 and the signal that ended it.
    std::optional<int> exitWithin(std::chrono::milliseconds limit) {
        const auto deadline = Clock::now() + limit;
        while (pid_) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = 0;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            if (Clock::now() >= deadline) return std::nullopt;
            std::this_thread::sleep_for(20ms);
        }
        return std::nullopt;
    }

private:
    pid_t pid_ = 0;
};

std::string contents(const fs::path& file) {
    std::ifstream input(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(input), {}};
}

// A virtual X display of the window's size, which keeps a copy of its screen in a file as an X window dump.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const fs::path& screenFolder) : screenFile_(screenFolder / "Xvfb_screen0") {
        int ready[2];
        if (pipe(ready) != 0) return;
        server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen",
                                                 "0", "1280x768x24", "-fbdir", screenFolder.string(),
                                                 "-nolisten", "tcp", "-noreset"});
        close(ready[1]);
        // The server writes the number of the display that it took once it takes connections.
        char number[16] = {};
        const ssize_t length = read(ready[0], number, sizeof number - 1);
        close(ready[0]);
        if (length > 0) name_ = ":" + std::string(number, strcspn(number, "\n"));
    }

    // Empty when the server did not start.
    const std::string& name() const { return name_; }

    // What the screen shows now; nothing if the dump cannot be read.
    std::optional<engine::Image> screen() const {
        const std::string dump = contents(screenFile_);
        const auto card = [&](std::size_t index) {
            const auto* bytes = reinterpret_cast<const unsigned char*>(dump.data()) + 4 * index;
            return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
                   std::uint32_t{bytes[2]} << 8 | bytes[3];
        };
        // The header's fields are big-endian 32-bit numbers; its size, the colour map's and the pixels'
        // layout say where the pixels start.
        if (dump.size() < 100) return std::nullopt;
        const std::uint32_t headerSize = card(0), width = card(4), height = card(5), byteOrder = card(7),
                            bitsPerPixel = card(11), bytesPerLine = card(12), colours = card(19);
        const std::size_t start = headerSize + 12 * std::size_t{colours};
        if (bitsPerPixel != 32 || width != kWindowWidth || height != kWindowHeight ||
            dump.size() < start + std::size_t{bytesPerLine} * height) {
            return std::nullopt;
        }
        engine::Image image(static_cast<int>(width), static_cast<int>(height));
        for (std::uint32_t row = 0; row < height; ++row) {
            const auto* line =
                reinterpret_cast<const unsigned char*>(dump.data()) + start + row * bytesPerLine;
            for (std::uint32_t column = 0; column < width; ++column) {
                const unsigned char* p = line + 4 * column;
                // Red in the third byte of the least significant end, as the masks of a 24-bit screen say.
                const bool littleEnd = byteOrder == 0;
                image.pixels[row * width + column] = {littleEnd ? p[2] : p[1], littleEnd ? p[1] : p[2],
                                                      littleEnd ? p[0] : p[3], 255};
            }
        }
        return image;
    }

private:
    std::optional<Process> server_;
    std::string name_;
    fs::path screenFile_;
};

// A picture reduced to the average colours of blocks of 16 x 16 pixels, so that a few moving pixels count
// for little and a different scene for much.
using Blocks = std::vector<float>;
constexpr int kBlock = 16;

Blocks blocksOf(const engine::Image& image) {
    Blocks blocks;
    for (int top = 0; top + kBlock <= image.height; top += kBlock) {
        for (int left = 0; left + kBlock <= image.width; left += kBlock) {
            float sum[3] = {};
            for (int row = top; row < top + kBlock; ++row) {
                for (int column = left; column < left + kBlock; ++column) {
                    const engine::Color colour = image.at(column, row);
                    sum[0] += colour.r;
                    sum[1] += colour.g;
                    sum[2] += colour.b;
                }
            }
            for (const float channel : sum) blocks.push_back(channel / (kBlock * kBlock));
        }
    }
    return blocks;
}

// The mean difference of two pictures' blocks, from 0 to 255.
float distance(const Blocks& a, const Blocks& b) {
    float sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) sum += std::abs(a[i] - b[i]);
    return sum / static_cast<float>(a.size());
}

struct GameWindowTest : testing::Test {
    void SetUp() override {
        if (!installed("Xvfb") || !installed("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
        fs::create_directories(home.path() / "screen");
        display.emplace(home.path() / "screen");
        ASSERT_THAT(display->name(), testing::Not(testing::IsEmpty())) << "Xvfb did not start";
        setenv("DISPLAY", display->name().c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The game finds its saves and the Pictures folder from the home folder: a fresh one keeps the
        // user's own untouched.
        setenv("HOME", home.path().c_str(), 1);
        unsetenv("XDG_DATA_HOME");
        unsetenv("XDG_CONFIG_HOME");
        makeReferences();
    }

    // The playtest driver's pictures of the scenes that the test passes through, taken as it plays the same
    // taps: the window is known to show a scene when it looks clearly more like that scene's picture than
    // like any other.
    void makeReferences() {
        const fs::path script = home.path() / "references.txt";
        const auto tap = [](const float(&design)[2]) {
            const std::string at = std::to_string(design[0]) + " " + std::to_string(design[1]);
            return "down " + at + "\nup " + at + "\n";
        };
        const auto shot = [&](const char* scene) {
            return "shot " + (home.path() / (std::string(scene) + ".png")).string() + "\n";
        };
        std::ofstream(script) << "wait 5\n"
                              << shot("title") << tap(kPlayButton) << "wait 3.5\n"
                              << shot("town") << tap(kBathHouse) << "wait 4\n"
                              << shot("bath");
        Process driver(
            {QUILLORA_PLAYTEST_PROGRAM, "--data-dir", (home.path() / "driver").string(), script.string()},
            home.path() / "driver.out", home.path() / "driver.err");
        ASSERT_EQ(driver.exitWithin(120s), 0) << contents(home.path() / "driver.err");
        for (const char* scene : {"title", "town", "bath"}) {
            const auto picture = engine::decodePng(contents(home.path() / (std::string(scene) + ".png")));
            ASSERT_TRUE(picture) << "no picture of the " << scene;
            ASSERT_EQ(picture->width, kWindowWidth);
            references[scene] = blocksOf(*picture);
        }
    }

    // The scene that the window clearly shows, or "" in a transition or before the first picture.
    std::string sceneShown() const {
        const auto screen = display->screen();
        if (!screen) return "";
        const Blocks shown = blocksOf(*screen);
        std::string nearest;
        float best = 1e9f, second = 1e9f;
        for (const auto& [scene, blocks] : references) {
            const float d = distance(shown, blocks);
            if (d < best) {
                second = best;
                best = d;
                nearest = scene;
            } else if (d < second) {
                second = d;
            }
        }
        return best < second / 2 ? nearest : "";
    }

    bool waitUntil(const std::function<bool()>& done, std::chrono::seconds limit) const {
        const auto deadline = Clock::now() + limit;
        while (!done()) {
            if (Clock::now() >= deadline) return false;
            std::this_thread::sleep_for(100ms);
        }
        return true;
    }
    bool waitForScene(const std::string& scene, std::chrono::seconds limit = 60s) const {
        return waitUntil([&] { return sceneShown() == scene; }, limit);
    }

    // Does what a child does while a screen does not answer yet: the same again, a few seconds later, until
    // the screen gives way to another.
    bool repeatUntilGone(const std::string& scene, const std::function<void()>& act) const {
        for (int attempt = 0; attempt < 8; ++attempt) {
            act();
            if (waitUntil([&] { return sceneShown() != scene; }, 3s)) return true;
        }
        return false;
    }

    static void xdotool(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "xdotool");
        Process tool(arguments);
        ASSERT_EQ(tool.exitWithin(20s), 0) << arguments[1];
    }
    // A real press and release of the left button, at a place in the window.
    void click(const float (&design)[2]) const {
        const std::vector<std::string> at = inWindow(design);
        // The server takes the move before the click. (Waiting for the move would wait for good when the
        // pointer is there already.)
        xdotool({"mousemove", "--window", std::to_string(window), at[0], at[1], "click", "1"});
    }

    // The window that the game opened, once it shows.
    unsigned long findWindow() {
        const fs::path found = home.path() / "window.txt";
        Process search({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^Quillora$"}, found);
        if (search.exitWithin(60s) != 0) return 0;
        return std::strtoul(contents(found).c_str(), nullptr, 10);
    }

    engine::TempFolder home;
    std::optional<VirtualDisplay> display;
    std::map<std::string, Blocks> references;
    unsigned long window = 0;
};

TEST_F(GameWindowTest,
       PlaysFromTheTitleIntoALevelAndBackByMouseAndKeyAndExitsWithItsSavesWhenTheWindowCloses) {
    const fs::path errors = home.path() / "game.err";
    Process game({QUILLORA_GAME_PROGRAM}, {}, errors);
    ASSERT_TRUE(game.started());
    window = findWindow();
    ASSERT_NE(window, 0u) << contents(errors);

    ASSERT_TRUE(waitForScene("title")) << contents(errors);
    ASSERT_TRUE(repeatUntilGone("title", [&] { click(kPlayButton); })) << "the play button never answered";
    ASSERT_TRUE(waitForScene("town")) << contents(errors);
    ASSERT_TRUE(repeatUntilGone("town", [&] { click(kBathHouse); })) << "the bath house never answered";
    ASSERT_TRUE(waitForScene("bath")) << contents(errors);
    // Escape is the Back key.
    ASSERT_TRUE(repeatUntilGone("bath", [&] {
        xdotool({"key", "Escape"});
    })) << "the bath never answered Back";
    ASSERT_TRUE(waitForScene("town")) << contents(errors);

    // What a window manager sends when the user closes the window.
    ASSERT_TRUE(sendCloseRequest(display->name(), window));
    EXPECT_EQ(game.exitWithin(20s), 0) << contents(errors);

    // The saves are in the user's data folder, and hold what this run wrote: the album's empty slots at
    // launch, and the rig that the town keeps ready for the bath as it opened.
    const fs::path saves = home.path() / ".local/share/Quillora/store.sqlite";
    ASSERT_TRUE(fs::exists(saves));
    engine::Store store;
    store.open(saves.string());
    EXPECT_TRUE(store.getBool("SkeletonDataFlag_bath_view.atlas"));
    EXPECT_TRUE(store.getBool("IsAlbumSet"));
    EXPECT_FALSE(fs::exists(home.path() / "Pictures")) << "nothing was shared, so nothing was exported";
}

}  // namespace
}  // namespace desktop
