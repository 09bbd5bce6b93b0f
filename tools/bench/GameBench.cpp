// `bench game`: the whole game played round after round by touches alone, with every frame drawn in the
// game's window, as the full-game test plays it. Prints for each scene its frame times and the game's own
// share of them, the time to build it, the dress-up photo's time, the launch, and the peak memory after each
// round. The rounds run inside a test of their own, so that the shared play steps keep their assertions.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <streambuf>
#include <string>
#include <thread>
#include <vector>

#include "Classes/app/Globals.h"
#include "Classes/dressup/Wardrobe.h"
#include "Classes/kit/Routes.h"
#include "engine/platform/Memory.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"
#include "tests/dressup/DressupFixture.h"
#include "tests/support/play/Play.h"
#include "tools/bench/Bench.h"
#include "tools/playtest/Playtest.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
// A frame of the game's display.
constexpr auto kFrame = std::chrono::microseconds(16667);

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The scenes that are pushed over another and popped again: coming back to the one beneath builds nothing.
const std::set<std::string> kPushedScenes{"Mail_Box"};
// The frames of a transition count apart: it draws both scenes at once.
constexpr const char* kTransitions = "(transitions)";

// The sub-scenes that share a name, told apart by the game's own counter as they start.
std::string rowName(const std::string& scene) {
    if (scene == "CookingPlayarea") return fmt::format("{} {}", scene, game::globals.Running_CookingPlayarea);
    if (scene == "FireMonstar_CityClean" || scene == "FireMonster_HotDog") {
        return fmt::format("{} {}", scene, game::globals.MonsterView_Count);
    }
    return scene;
}

// The effect and store lines of the driver's transcript, each with the moment it was written.
class TimedLines : public std::streambuf {
public:
    struct Line {
        Clock::time_point at;
        std::string text;
    };
    const std::vector<Line>& lines() const { return lines_; }

protected:
    int overflow(int c) override {
        if (c == traits_type::eof()) return 0;
        if (c != '\n') {
            current_.push_back(static_cast<char>(c));
            return c;
        }
        if (current_.find(R"("event":"effect")") != std::string::npos ||
            current_.find(R"("event":"store")") != std::string::npos) {
            lines_.push_back({Clock::now(), current_});
        }
        current_.clear();
        return c;
    }

private:
    std::string current_;
    std::vector<Line> lines_;
};

struct Row {
    std::string name;
    std::vector<double> frames;
    std::vector<double> work;
    std::vector<double> builds;
    std::vector<double> blended;
    std::vector<double> opaque;
    // The most memory resident at the end of any of its frames, and the most that textures took, in MiB.
    double residentMiB = 0;
    double texturesMiB = 0;
    // The draw calls of its frame that blended the most.
    std::vector<engine::Renderer::Call> busiest;
    double busiestBlended = -1;
};

double percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) return 0;
    std::ranges::sort(samples);
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(samples.size())));
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

struct Memory {
    long peakKiB = 0;
    long residentKiB = 0;
    // What the allocator has handed out and not had back: the rest of the resident memory is GL's own, code,
    // or freed memory that the allocator keeps.
    long heapKiB = 0;
    // Freed memory that the allocator holds on to, resident or not.
    long heldKiB = 0;
    // The driver keeps every event of the run, which the game itself would not.
    std::size_t driverEvents = 0;
};

Memory memoryNow() {
    std::ifstream status("/proc/self/status");
    Memory memory;
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) memory.peakKiB = std::stol(line.substr(6));
        if (line.rfind("VmRSS:", 0) == 0) memory.residentKiB = std::stol(line.substr(6));
    }
    const struct mallinfo2 heap = mallinfo2();
    memory.heapKiB = static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
    memory.heldKiB = static_cast<long>(heap.fordblks / 1024);
    return memory;
}

// The process's resident memory, read the cheap way.
double residentMiBNow() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

class GameBench {
public:
    explicit GameBench(int rounds) : rounds_(rounds) {}

    void play() {
        transcript_ = std::make_unique<std::ostream>(&lines_);
        playtest::Options options;
        options.drawEveryFrame = true;
        options.transcript = transcript_.get();
        options.beforeFrame = [this](playtest::Driver&) { frameStart_ = Clock::now(); };
        options.afterFrame = [this](playtest::Driver& driver) { afterFrame(driver); };
        engine::renderer().setSubmitObserver([this](const engine::RenderTarget& target) {
            if (!target.texture) submitted_ = Clock::now();
        });
        launched_ = Clock::now();
        lastFrameEnd_ = launched_;
        playtest::Playtest game(options);
        game::play::Tally tally;
        game::play::toTown(game);
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        for (int round = 1; round <= rounds_; ++round) {
            playRound(game, tally);
            ASSERT_FALSE(testing::Test::HasFatalFailure())
                << "in round " << round << " at " << game.seconds() << " s, in " << game.sceneName();
            memory_.push_back(memoryNow());
            memory_.back().driverEvents = game.events().size();
            fmt::print(stderr, "round {} played: {:.0f} s of the game\n", round, game.seconds());
        }
        engine::renderer().setSubmitObserver({});
        game::resetRoutes();
    }

    // For each scene, the pictures that blended the most in its frame that blended the most.
    void printBusiest() const {
        fmt::print(
            "the most blended frame of each scene: window-fulls blended, and the calls that blended most\n");
        for (const Row& row : rows_) {
            std::vector<engine::Renderer::Call> calls;
            std::ranges::copy_if(
                row.busiest, std::back_inserter(calls),
                [](const engine::Renderer::Call& call) { return call.blend != engine::Blend::kReplace; });
            std::ranges::sort(calls, std::ranges::greater{}, &engine::Renderer::Call::covered);
            fmt::print("  {} {:.2f}:", row.name, row.busiestBlended);
            for (std::size_t k = 0; k < std::min<std::size_t>(calls.size(), 4); ++k) {
                fmt::print(" {} {:.2f}{}", calls[k].file.empty() ? "(made)" : calls[k].file, calls[k].covered,
                           calls[k].blend == engine::Blend::kNormal ? "" : " (not normal)");
            }
            fmt::print("\n");
        }
    }

    void print() const {
        fmt::print("{:<28} {:>6} {:>8} {:>8} {:>9} {:>9} {:>6} {:>9} {:>9} {:>7} {:>7} {:>8} {:>8}\n",
                   "scene", "frames", "median", "p99", "work_med", "work_p99", "builds", "build_med",
                   "build_max", "blended", "opaque", "resident", "textures");
        Row all{.name = "(all)"};
        for (const Row& row : rows_) {
            printRow(row);
            all.frames.insert(all.frames.end(), row.frames.begin(), row.frames.end());
            all.work.insert(all.work.end(), row.work.begin(), row.work.end());
            all.builds.insert(all.builds.end(), row.builds.begin(), row.builds.end());
            all.blended.insert(all.blended.end(), row.blended.begin(), row.blended.end());
            all.opaque.insert(all.opaque.end(), row.opaque.begin(), row.opaque.end());
            all.residentMiB = std::max(all.residentMiB, row.residentMiB);
            all.texturesMiB = std::max(all.texturesMiB, row.texturesMiB);
        }
        printRow(all);
        fmt::print(
            "frame times in ms: median and p99 of the whole frame (its GL finished), and of the game's own\n"
            "work before GL; a build runs from the frame before its scene was made to the first frame\n"
            "drawn with it, in ms, and that frame, like the launch's first, is not among the frames; blended "
            "and opaque: the median of window-fulls drawn with blending and\n"
            "without; resident: the most memory resident after any of its frames, and textures: the most\n"
            "that its textures took, in MiB;\n"
            "* marks a figure over its target\n");
        for (const double photo : photos_) fmt::print("photo ms={:.1f}\n", photo);
        fmt::print(
            "launch in this process: first picture ms={:.1f}, title drawn ms={:.1f} (the splash's time "
            "runs as fast as frames are drawn)\n",
            firstPicture_, title_);
        for (std::size_t round = 0; round < memory_.size(); ++round) {
            fmt::print(
                "after round {}: peak MiB={:.1f} resident MiB={:.1f} allocated MiB={:.1f} (the driver's log: "
                "{} "
                "events)\n",
                round + 1, memory_[round].peakKiB / 1024.0, memory_[round].residentKiB / 1024.0,
                memory_[round].heapKiB / 1024.0, memory_[round].driverEvents);
        }
        if (memory_.size() >= 3) {
            const auto growth = [&](long Memory::*field) {
                return 100.0 * static_cast<double>(memory_[2].*field - memory_[0].*field) /
                       static_cast<double>(memory_[0].*field);
            };
            fmt::print(
                "growth from round 1 to round 3: peak {:+.1f} %, resident {:+.1f} %, allocated {:+.1f} %\n",
                growth(&Memory::peakKiB), growth(&Memory::residentKiB), growth(&Memory::heapKiB));
        }
    }

private:
    void playRound(playtest::Driver& game, game::play::Tally& tally) {
        using namespace game;
        play::tapHouse(game, play::kBathHouse);
        play::playBath(game, tally);
        if (testing::Test::HasFatalFailure()) return;
        play::playChopping(game, tally);
        if (testing::Test::HasFatalFailure()) return;
        play::playCooking(game, tally);
        if (testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(game.waitFor("scene", {{"name", "Dressup_View"}}, 3)) << "the served meal's next button";
        game.wait(1.2);
        Wardrobe wardrobe(game);
        for (const auto& [category, n] : {std::pair{kDress, 3}, {kShoes, 2}, {kCrown, 4}}) {
            wardrobe.tapItem(category, n);
        }
        game.wait(1);
        const std::size_t before = lines_.lines().size();
        wardrobe.takePhoto();
        if (testing::Test::HasFatalFailure()) return;
        photos_.push_back(photoTime(before));
        game.wait(2);
        wardrobe.closeAlbum();
        game.wait(1);
        play::goHome(game);
        if (testing::Test::HasFatalFailure()) return;
        play::enterFire(game);
        if (testing::Test::HasFatalFailure()) return;
        play::playFire(game, tally);
        if (testing::Test::HasFatalFailure()) return;
        play::playTrash(game, tally);
    }

    // From the camera's tap sound, the first thing its button does, to the album's record of the photo, which
    // is written once the photo's file is in place.
    double photoTime(std::size_t since) const {
        const auto& lines = lines_.lines();
        std::optional<Clock::time_point> tapped;
        for (std::size_t k = since; k < lines.size(); ++k) {
            if (!tapped && lines[k].text.find("Tap Button.mp3") != std::string::npos) tapped = lines[k].at;
            if (tapped && lines[k].text.find("Saved_Album_Photo_") != std::string::npos) {
                return millisecondsBetween(*tapped, lines[k].at);
            }
        }
        ADD_FAILURE() << "the photo was not seen to be taken";
        return 0;
    }

    Row& row(const std::string& name) {
        const auto found = std::ranges::find(rows_, name, &Row::name);
        if (found != rows_.end()) return *found;
        return rows_.emplace_back(Row{.name = name});
    }

    void afterFrame(playtest::Driver& driver) {
        finishDrawing();
        const Clock::time_point end = Clock::now();
        // The scenes that started in this frame, or in the touch before it.
        const auto& events = driver.events();
        std::string started;
        for (; seen_ < events.size(); ++seen_) {
            if (events[seen_]["event"] == "scene") started = events[seen_]["name"];
        }
        if (!started.empty()) {
            current_ = rowName(started);
            if (!pendingBuild_.empty()) {
                row(current_).builds.insert(row(current_).builds.end(), pendingBuild_.begin(),
                                            pendingBuild_.end());
                pendingBuild_.clear();
            }
        }
        const double sinceLastFrame = millisecondsBetween(lastFrameEnd_, end);
        engine::Scene* running = engine::director().getRunningScene();
        const bool transition = dynamic_cast<engine::Transition*>(running) != nullptr;
        // A frame that builds a scene, or launches the game, counts as that and not among the frames.
        bool built = false;
        if (running != running_) {
            // A transition is made with the scene that it brings in, which starts when it is over. A
            // transition that hands over, and a return from a pushed scene, build nothing.
            if (!running_) {
                // The launch, reported on its own.
                built = true;
            } else if (transition) {
                pendingBuild_.push_back(sinceLastFrame);
                built = true;
            } else if (!runningWasTransition_ && !kPushedScenes.contains(runningName_) && !started.empty()) {
                row(current_).builds.push_back(sinceLastFrame);
                built = true;
            }
            running_ = running;
            runningWasTransition_ = transition;
            runningName_ = started.empty() ? runningName_ : started;
        }
        if (!firstPicture_) firstPicture_ = millisecondsBetween(launched_, end);
        if (!title_ && current_ == "MainScreen") title_ = millisecondsBetween(launched_, end);

        Row& into = row(transition ? kTransitions : current_);
        if (!built) {
            into.frames.push_back(millisecondsBetween(frameStart_, end));
            into.work.push_back(millisecondsBetween(frameStart_, submitted_));
        }
        into.blended.push_back(engine::renderer().coverage().blended);
        if (into.blended.back() > into.busiestBlended) {
            into.busiestBlended = into.blended.back();
            into.busiest = engine::renderer().calls();
        }
        into.opaque.push_back(engine::renderer().coverage().opaque);
        into.residentMiB = std::max(into.residentMiB, residentMiBNow());
        into.texturesMiB = std::max(into.texturesMiB,
                                    static_cast<double>(engine::Texture::bytesOnCard()) / (1024.0 * 1024.0));
        // The game shows a frame each 1/60 s and decodes pictures in the background meanwhile: while it
        // has pictures on the way, the frames keep that pace, so that the decoding has the time that it has
        // in the game.
        if (engine::textures().hasPending()) std::this_thread::sleep_until(frameStart_ + kFrame);
        lastFrameEnd_ = Clock::now();
    }

    static void printRow(const Row& row) {
        const auto marked = [](double value, double target) {
            return fmt::format("{:.2f}{}", value, value >= target ? "*" : "");
        };
        fmt::print(
            "{:<28} {:>6} {:>8} {:>8} {:>9} {:>9} {:>6} {:>9} {:>9} {:>7.2f} {:>7.2f} {:>8.1f} {:>8.1f}\n",
            row.name, row.frames.size(), marked(percentile(row.frames, 0.5), 8),
            marked(percentile(row.frames, 0.99), 16.7), marked(percentile(row.work, 0.5), 1),
            marked(percentile(row.work, 0.99), 1), row.builds.size(),
            row.builds.empty() ? "-" : marked(percentile(row.builds, 0.5), 100),
            row.builds.empty() ? "-" : marked(percentile(row.builds, 1), 100), percentile(row.blended, 0.5),
            percentile(row.opaque, 0.5), row.residentMiB, row.texturesMiB);
    }

    int rounds_;
    TimedLines lines_;
    std::unique_ptr<std::ostream> transcript_;
    std::vector<Row> rows_;
    std::string current_ = "(launch)";
    std::size_t seen_ = 0;
    engine::Scene* running_ = nullptr;
    bool runningWasTransition_ = false;
    std::string runningName_;
    std::vector<double> pendingBuild_;
    Clock::time_point launched_;
    Clock::time_point frameStart_;
    Clock::time_point submitted_;
    Clock::time_point lastFrameEnd_;
    double firstPicture_ = 0;
    double title_ = 0;
    std::vector<double> photos_;
    std::vector<Memory> memory_;
};

class PlayedRounds : public testing::Test {
public:
    explicit PlayedRounds(GameBench& bench) : bench_(bench) {}
    void TestBody() override { bench_.play(); }

private:
    GameBench& bench_;
};

}  // namespace

void addGame(CLI::App& program) {
    struct Options {
        int rounds = 3;
        int launches = 5;
        bool draws = false;
    };
    auto options = std::make_shared<Options>();
    CLI::App* command = program.add_subcommand(
        "game",
        "Plays the whole game with every frame drawn, and times each scene, the photo and the launch");
    command->add_option("--rounds", options->rounds, "Rounds of the whole game (3 by default)")
        ->check(CLI::Range(0, 10));
    command
        ->add_option("--launches", options->launches,
                     "Launches of the desktop game to time, when there is a display (5 by default)")
        ->check(CLI::Range(0, 50));
    command->add_flag("--draws", options->draws,
                      "Also list, for each scene, the pictures that blended the most in its busiest frame");
    command->callback([options] {
        // As the game itself does at its start.
        engine::returnLargeBlocksWhenFreed();
        if (options->launches > 0) measureDesktopGame(options->launches);
        if (options->rounds == 0) return;
        GameBench bench(options->rounds);
        int argc = 2;
        char name[] = "bench";
        char brief[] = "--gtest_brief=1";
        char* argv[] = {name, brief, nullptr};
        testing::InitGoogleTest(&argc, argv);
        testing::RegisterTest("Bench", "Game", nullptr, nullptr, __FILE__, __LINE__,
                              [&]() -> testing::Test* { return new PlayedRounds(bench); });
        const int failed = RUN_ALL_TESTS();
        bench.print();
        if (options->draws) bench.printBusiest();
        if (failed) std::exit(1);
    });
}

}  // namespace bench
