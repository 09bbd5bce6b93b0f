// The desktop runner with a real window: offscreen, on no display at all, and on a virtual X display that
// takes real mouse and key events.
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/storage/TempFolder.h"
#include "proj.desktop/Runner.h"

extern char** environ;

namespace desktop {
namespace {

using namespace std::chrono_literals;
using engine::Vec2;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kTitle = "Quillora window test";
// Where the button stands in design units, and the same place in a 1280 x 768 window's pixels: away from
// the centre, so that an axis turned the wrong way misses it.
constexpr Vec2 kButton{256, 576};
constexpr const char* kButtonInWindow[] = {"320", "192"};

// A child process, ended and collected when the object goes.
class Process {
public:
    explicit Process(std::vector<std::string> arguments) {
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) pid_ = 0;
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() {
        if (!pid_) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }

    bool started() const { return pid_ != 0; }
    // Whether it has exited with success; false while it runs.
    bool succeeded() {
        int status = 0;
        if (!pid_ || waitpid(pid_, &status, WNOHANG) != pid_) return false;
        pid_ = 0;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    pid_t pid_ = 0;
};

bool installed(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    for (std::size_t start = 0; start <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        if (access((folders.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// A virtual X display of exactly the window's size, so that the window, centred, stands at its origin.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int ready[2];
        if (pipe(ready) != 0) return;
        server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen",
                                                 "0", "1280x768x24", "-nolisten", "tcp", "-noreset"});
        close(ready[1]);
        // The server writes the number of the display that it took once it takes connections.
        char number[16] = {};
        const ssize_t length = read(ready[0], number, sizeof number - 1);
        close(ready[0]);
        if (length > 0) name_ = ":" + std::string(number, strcspn(number, "\n"));
    }

    // Empty when the server did not start.
    const std::string& name() const { return name_; }

private:
    std::optional<Process> server_;
    std::string name_;
};

class ButtonLayer : public engine::Layer {
public:
    ButtonLayer() { setKeysEnabled(true); }

    int backs = 0;

private:
    void onKeyReleased(engine::Key key) override { backs += key == engine::Key::kBack; }
};

// A scene with one button, that counts what reaches it.
class ButtonApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        auto* scene = engine::make<engine::Scene>("buttons");
        layer = scene->addChild(engine::make<ButtonLayer>());
        auto* menu = layer->addChild(engine::Menu::create());
        auto* button = menu->addChild(engine::MenuItem::create("button.png", [this](auto&) { ++clicks; }));
        button->setPosition(kButton);
        engine::director().runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {
        ++backgrounds;
        leftAt = engine::director().clock().seconds();
    }
    void applicationWillEnterForeground() override {
        ++foregrounds;
        cameBackAt = engine::director().clock().seconds();
    }

    ButtonLayer* layer = nullptr;
    int clicks = 0;
    int backgrounds = 0;
    int foregrounds = 0;
    // Game time as the window went away and came back.
    double leftAt = -1;
    double cameBackAt = -1;
};

struct WindowTest : testing::Test {
    WindowTest() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::savePng(engine::Image(100, 100, {200, 40, 40, 255}), (folder.path() / "button.png").string(),
                        engine::PngFormat::kRgba);
        options.title = kTitle;
        options.assetFolder = folder.path();
        options.dataFolder = folder.path() / "saves";
    }

    // Runs frames until `done`, for at most `limit`.
    bool runUntil(const std::function<bool()>& done, std::chrono::seconds limit = 20s) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            if (!runner.runFrame()) return false;
        }
        return done();
    }

    engine::TempFolder folder;
    RunnerOptions options;
    Runner runner;
    ButtonApp app;
    std::string error;
};

TEST_F(WindowTest, SaysInOneSentenceThatThereIsNoDisplay) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "x11", 1);
    EXPECT_FALSE(runner.open(options, error));
    EXPECT_THAT(error, HasSubstr("no display"));
    EXPECT_THAT(error, EndsWith("."));
    EXPECT_THAT(error, Not(HasSubstr("\n")));

    options.assetFolder = folder.path() / "nowhere";
    options.offscreen = true;
    EXPECT_FALSE(runner.open(options, error));
    EXPECT_THAT(error, HasSubstr("cannot find its pictures and sounds"));
}

TEST_F(WindowTest, RunsOffscreenInTheUsersLanguageInFixedStepsOfASixtiethOfASecond) {
    options.offscreen = true;
    unsetenv("LANGUAGE");
    setenv("LANG", "pt_BR.UTF-8", 1);
    ASSERT_TRUE(runner.open(options, error)) << error;
    EXPECT_EQ(engine::device().languageCode, "pt");
    EXPECT_EQ(runner.window().preferredLanguage(), "pt-BR");
    EXPECT_EQ(engine::device().pixelWidth, 1280);
    EXPECT_EQ(engine::device().pixelHeight, 768);
    ASSERT_TRUE(runner.launch(app));
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(runUntil([&] { return runner.steps() >= 30; }));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_DOUBLE_EQ(engine::director().clock().seconds(), runner.steps() / 60.0);
    // Without vsync the runner naps between steps rather than racing ahead of the clock: 29 intervals of
    // 1/60 s, each taken up to 2 ms early.
    EXPECT_GT(seconds, 0.4);

    runner.close();
    EXPECT_EQ(engine::director().getRunningScene(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(options.dataFolder / "store.sqlite"));
}

TEST_F(WindowTest, AWindowOnARealDisplayHearsTheMouseTheBackKeyAndMinimising) {
    if (!installed("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    const VirtualDisplay display;
    ASSERT_THAT(display.name(), Not(testing::IsEmpty())) << "Xvfb did not start";
    setenv("DISPLAY", display.name().c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    ASSERT_TRUE(runner.open(options, error)) << error;
    ASSERT_TRUE(runner.launch(app));

    // A real pointer event, moved and pressed through the server. A click that lands while the window is
    // still being mapped can be lost on a busy machine, so it is clicked again, as a child would.
    for (int attempt = 0; attempt < 3 && app.clicks == 0; ++attempt) {
        Process click({"xdotool", "search", "--sync", "--onlyvisible", "--name", kTitle, "mousemove",
                       "--sync", kButtonInWindow[0], kButtonInWindow[1], "click", "1"});
        ASSERT_TRUE(click.started());
        runUntil([&] { return app.clicks > 0; }, 8s);
    }
    ASSERT_GE(app.clicks, 1);
    const int clicks = app.clicks;

    Process escape({"xdotool", "key", "Escape"});
    EXPECT_TRUE(runUntil([&] { return app.layer->backs == 1; }));

    Process hide({"xdotool", "search", "--name", kTitle, "windowunmap", "--sync", "%1"});
    EXPECT_TRUE(runUntil([&] { return app.backgrounds == 1; }));
    Process show({"xdotool", "search", "--name", kTitle, "windowmap", "--sync", "%1"});
    EXPECT_TRUE(runUntil([&] { return app.foregrounds == 1; }));
    EXPECT_EQ(app.cameBackAt, app.leftAt) << "no game time passes while the window is away";
    const long stepsOnReturn = runner.steps();
    EXPECT_TRUE(runUntil([&] { return runner.steps() > stepsOnReturn; }));

    EXPECT_EQ(app.clicks, clicks) << "Escape and minimising click nothing";
    EXPECT_EQ(app.layer->backs, 1);
    // Closing the window and being told to terminate both reach the window as a request to quit.
    raise(SIGTERM);
    int frames = 0;
    while (runner.runFrame() && frames < 600) ++frames;
    EXPECT_LT(frames, 600);
    runner.close();
    EXPECT_EQ(engine::director().getRunningScene(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(options.dataFolder / "store.sqlite"));
}

}  // namespace
}  // namespace desktop
