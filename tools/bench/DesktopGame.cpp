// The desktop game itself, in a window: how long from starting the program to its first picture and to its
// title screen, and how much of the processor it takes on the title screen, shown and hidden.
#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/TempFolder.h"
#include "tools/bench/Bench.h"

extern char** environ;

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kLineTimeout = std::chrono::seconds(20);
constexpr auto kSettle = std::chrono::seconds(2);
constexpr auto kMeasured = std::chrono::seconds(5);

// The game, started with --time-launch, which writes a line as it shows its first picture and its title.
class Game {
public:
    Game(const std::filesystem::path& program, const std::filesystem::path& data) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        std::vector<std::string> words{program.string(), "--time-launch", "--data-dir", data.string()};
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        started_ = Clock::now();
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        output_ = ends[0];
    }
    ~Game() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        if (output_ >= 0) close(output_);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    pid_t pid() const { return pid_; }

    // Milliseconds from the start of the program to the line that begins with `what`; nothing when the game
    // ends or says nothing in time.
    std::optional<double> waitFor(const std::string& what) {
        const Clock::time_point until = Clock::now() + kLineTimeout;
        while (pid_ > 0 && Clock::now() < until) {
            for (std::size_t end; (end = pending_.find('\n')) != std::string::npos;) {
                const std::string line = pending_.substr(0, end);
                pending_.erase(0, end + 1);
                if (line.rfind(what, 0) == 0) {
                    return std::chrono::duration<double, std::milli>(lineAt_ - started_).count();
                }
            }
            pollfd wanted{output_, POLLIN, 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
            if (poll(&wanted, 1, static_cast<int>(std::max<long>(left.count(), 0))) <= 0) break;
            char bytes[256];
            const ssize_t count = read(output_, bytes, sizeof bytes);
            if (count <= 0) break;
            lineAt_ = Clock::now();
            pending_.append(bytes, static_cast<std::size_t>(count));
        }
        return std::nullopt;
    }

    // The processor's time in clock ticks that the game has taken so far, its threads' included.
    long ticks() const {
        std::ifstream file(fmt::format("/proc/{}/stat", pid_));
        std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // The fields after the name in brackets: state is the 3rd, utime the 14th, stime the 15th.
        std::istringstream fields(stat.substr(stat.rfind(')') + 2));
        std::vector<std::string> values{std::istream_iterator<std::string>(fields), {}};
        return values.size() > 12 ? std::stol(values[11]) + std::stol(values[12]) : 0;
    }

    // Its peak resident memory so far, in MiB.
    double peakMiB() const {
        std::ifstream status(fmt::format("/proc/{}/status", pid_));
        for (std::string line; std::getline(status, line);) {
            if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
        }
        return 0;
    }

    // Ticks a second over the measured span.
    double ticksPerSecond() const {
        const long before = ticks();
        std::this_thread::sleep_for(kMeasured);
        return static_cast<double>(ticks() - before) / std::chrono::duration<double>(kMeasured).count();
    }

private:
    pid_t pid_ = 0;
    int output_ = -1;
    Clock::time_point started_;
    Clock::time_point lineAt_;
    std::string pending_;
};

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

// The first line that a command prints, without its newline.
std::string firstLineOf(const std::string& command) {
    std::string line;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char text[128];
        if (std::fgets(text, sizeof text, pipe)) line = text;
        pclose(pipe);
    }
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return line;
}

// Shown on the title screen, then hidden as a minimised window is: unmapped, which the game hears as leaving
// the screen.
void measureProcessor(Game& game) {
    std::this_thread::sleep_for(kSettle);
    const double shown = game.ticksPerSecond();
    const std::string window =
        firstLineOf(fmt::format("xdotool search --sync --pid {} 2>/dev/null", game.pid()));
    if (window.empty() || std::system(fmt::format("xdotool windowunmap --sync {}", window).c_str()) != 0) {
        fmt::print("desktop processor: shown ticks/s={:.1f}; hidden not measured (xdotool found no window)\n",
                   shown);
        return;
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const double hidden = game.ticksPerSecond();
    fmt::print(
        "desktop processor over {} s, in ticks of 1/{} s a second: shown on the title={:.1f} hidden={:.1f}\n",
        kMeasured.count(), sysconf(_SC_CLK_TCK), shown, hidden);
    fmt::print("desktop game's peak memory by then: MiB={:.1f}\n", game.peakMiB());
}

}  // namespace

void measureDesktopGame(int launches) {
    const std::filesystem::path program =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "quillora";
    if (!std::getenv("DISPLAY") || !std::filesystem::exists(program)) {
        fmt::print(
            "desktop game: not measured (it needs a display, such as xvfb-run gives, and {} beside this)\n",
            program.filename().string());
        return;
    }
    const engine::TempFolder data;
    std::vector<double> pictures;
    std::vector<double> titles;
    for (int launch = 0; launch < launches; ++launch) {
        Game game(program, data.path());
        const auto picture = game.waitFor("first picture");
        const auto title = game.waitFor("title screen");
        if (!picture || !title) {
            fmt::print("desktop game: launch {} showed no {}\n", launch + 1, picture ? "title" : "picture");
            return;
        }
        fmt::print("desktop launch {}{}: first picture ms={:.1f} title ms={:.1f}\n", launch + 1,
                   launch == 0 ? " (first, fresh data)" : "", *picture, *title);
        if (launch > 0) pictures.push_back(*picture), titles.push_back(*title);
        if (launch == launches - 1) measureProcessor(game);
    }
    if (!pictures.empty()) {
        fmt::print("desktop launch, median of the {} later: first picture ms={:.1f} title ms={:.1f}\n",
                   pictures.size(), median(pictures), median(titles));
    }
}

}  // namespace bench
