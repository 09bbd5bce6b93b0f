/*
 * Plays a scene with random actions (taps, drags, grabs, pairs of fingers, cancelled touches,
 * Back, trips to the background) until a stretch of simulated time is used up or the scene has
 * been left. A round says which pictures are worth grabbing and which the fingers keep off. Those
 * rules are checked against the nodes on show when an action picks its points, so what the game
 * shows also shapes the actions that a seed leads to. Each touch action lifts or cancels its
 * fingers before the next is drawn. The latest actions are kept as text for the message of a
 * failure.
 */
#include "tests/game/RoughChild.h"

#include <fmt/core.h>
#include <gtest/gtest-spi.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"

namespace game {

using engine::Vec2;

namespace {

constexpr std::size_t kLogLength = 12;
// A finger is this far from a way out before it counts as on it.
constexpr float kKeepOffMargin = 24;
constexpr double kDefaultSeconds = 3;

}  // namespace

// Without the variable the seed is 1; text that holds no number gives 0.
std::uint32_t roundSeed() {
    const char* seed = std::getenv("QUILLORA_ROUGH_SEED");
    return seed ? static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10)) : 1;
}

double roundSeconds() {
    const char* seconds = std::getenv("QUILLORA_ROUGH_SECONDS");
    return seconds ? std::strtod(seconds, nullptr) : kDefaultSeconds;
}

// A trailing asterisk matches by prefix: "Camera_*" takes "Camera_back.png", and "*" alone takes
// every file. Without one the whole name must match, and an empty list matches nothing.
bool shows(const std::vector<std::string>& pictures, const std::string& file) {
    return std::ranges::any_of(pictures, [&](const std::string& picture) {
        return picture.ends_with('*') ? file.starts_with(picture.substr(0, picture.size() - 1))
                                      : file == picture;
    });
}

// Repeats the step until done() holds or the tries run out, and returns what its assertions
// reported instead of letting them fail the test. The text doesn't tell whether the scene was
// finished, so a caller has to ask that separately. Inside the step, HasFatalFailure() does not
// turn true for an intercepted failure.
std::string finishScene(const std::function<void()>& step, const std::function<bool()>& done, int tries) {
    std::string reported;
    for (int attempt = 1; attempt <= tries && !done(); ++attempt) {
        testing::TestPartResultArray results;
        {
            // Lives only as long as the step, so that assertions made in done() report to the test
            // as usual. Failures on other threads are not caught.
            const testing::ScopedFakeTestPartResultReporter aside(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            step();
        }
        for (int k = 0; k < results.size(); ++k)
            reported += fmt::format("step {}: {}\n", attempt, results.GetTestPartResult(k).message());
    }
    return reported;
}

namespace {

// A transition runs as the scene between two others; a scene that fades back into itself has not been left.
bool inTransition() {
    return dynamic_cast<const engine::Transition*>(engine::director().getRunningScene()) != nullptr;
}

}  // namespace

// Appends one line per player that has played any frames, so the tests of several runs can share
// one report. The test's name stays empty when no test is running.
RoughChild::~RoughChild() {
    const char* report = std::getenv("QUILLORA_ROUGH_REPORT");
    if (!report || framesPlayed_ == 0) return;
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::ofstream(report, std::ios::app) << fmt::format(
        "{} {}.{} {:.3f}\n", seed_, test ? test->test_suite_name() : "", test ? test->name() : "",
        framesPlayed_ / static_cast<double>(playtest::kFramesPerSecond));
}

// Counts frames around the whole round, so one that ends early adds its time to the report too.
bool RoughChild::play(double seconds, const Round& round) {
    const int began = game_.frame();
    const bool stayed = playRound(seconds, round);
    framesPlayed_ += game_.frame() - began;
    return stayed;
}

// Returns true if the scene still stands at the end. The clock and the scene are checked only
// between actions, so the last action may run past the time given.
bool RoughChild::playRound(double seconds, const Round& round) {
    const std::string scene = game_.sceneName();
    const std::size_t started = game_.events().size();
    // With untilAnyScene, a restart of the same scene counts as leaving, since any scene event
    // from here on is enough. Otherwise only a different name counts, and only once no transition
    // is running.
    const auto left = [&] {
        if (round.untilAnyScene && !game_.events("scene", started).empty()) return true;
        return !inTransition() && game_.sceneName() != scene;
    };
    const int until = game_.frame() + static_cast<int>(seconds * playtest::kFramesPerSecond);
    while (game_.frame() < until) {
        if (left()) return false;
        // The number of case labels sets the weights: four for a grab, three for a tap, two each
        // for a drag and for two fingers.
        switch (between(0, 15)) {
            case 0:
            case 1:
            case 2: tap(round); break;
            case 3:
            case 4: drag(round); break;
            case 5:
            case 6:
            case 7:
            case 8: grab(round); break;
            case 9:
            case 10: twoFingers(round); break;
            case 11: cancelled(round); break;
            case 12: awayAndBack(); break;
            case 13:
                note("banner 89");
                game_.banner("89");
                break;
            case 14:
                if (round.backStays) {
                    note("back");
                    game_.back();
                }
                break;
            default: game_.frames(between(1, 20)); break;
        }
    }
    // The last action may have started a fade, during which left() can't yet judge by name; this
    // gives it up to 3 s to end.
    game_.waitUntil([] { return !inTransition(); }, 3);
    return !left();
}

std::string RoughChild::log() const {
    std::string all;
    for (const std::string& line : log_) all += line + "\n";
    return all;
}

// Called before the action it describes, so the newest line names the one under way when something
// fails. Beyond kLogLength lines the oldest is dropped.
void RoughChild::note(std::string what) {
    log_.push_back(fmt::format("{:.3f} {}", game_.seconds(), what));
    if (log_.size() > kLogLength) log_.erase(log_.begin());
}

// Hidden nodes don't count. With the margin of 24, a box from x 100 to 150 keeps fingers off from
// 76 to 174.
bool RoughChild::offLimits(Vec2 at, const Round& round) const {
    if (round.keepOff.empty()) return false;
    for (const auto& node : game_.nodes()) {
        if (!node.shown || !shows(round.keepOff, node.file)) continue;
        const engine::Rect near{node.box.x - kKeepOffMargin, node.box.y - kKeepOffMargin,
                                node.box.width + 2 * kKeepOffMargin, node.box.height + 2 * kKeepOffMargin};
        if (near.contains(at)) return true;
    }
    return false;
}

// The tries are limited so that a screen full of ways out can't hold the round up for ever. Only
// the point itself is checked, not the path that a finger takes to it.
Vec2 RoughChild::anywhere(const Round& round) {
    Vec2 at;
    for (int tries = 0; tries < 20; ++tries) {
        at = {static_cast<float>(between(0, 1023)), static_cast<float>(between(0, 767))};
        if (!offLimits(at, round)) return at;
    }
    // The middle of the window is never a way out.
    return {512, 384};
}

void RoughChild::tap(const Round& round) {
    const Vec2 at = anywhere(round);
    note(fmt::format("tap {} {}", at.x, at.y));
    game_.tap(at);
}

void RoughChild::drag(const Round& round) {
    const Vec2 from = anywhere(round);
    const Vec2 to = anywhere(round);
    const double seconds = between(1, 40) / 60.0;
    note(fmt::format("drag {} {} to {} {} in {:.2f}", from.x, from.y, to.x, to.y, seconds));
    game_.drag(from, to, seconds);
}

// Starts on one of the round's spots, which are taken as given, or on the centre of a shown tool
// that lies in the window and off the ways out. With neither, it becomes a plain drag.
void RoughChild::grab(const Round& round) {
    std::vector<Vec2> grips = round.spots;
    for (const auto& node : game_.nodes()) {
        if (node.shown && shows(round.tools, node.file) &&
            engine::Rect{0, 0, 1024, 768}.contains(node.box.centre()) && !offLimits(node.box.centre(), round))
            grips.push_back(node.box.centre());
    }
    if (grips.empty()) {
        drag(round);
        return;
    }
    Vec2 finger = grips[static_cast<std::size_t>(between(0, static_cast<int>(grips.size()) - 1))];
    note(fmt::format("grab {} {}", finger.x, finger.y));
    game_.down(finger);
    // Wanders to a few places, a move a frame, and now and then holds still.
    for (int leg = between(1, 4); leg > 0; --leg) {
        // Kept apart from the finger, which changes at every step: the leg is measured from its
        // fixed start, in 4 steps at 0.25, 0.5, 0.75 and 1.
        const Vec2 from = finger;
        const Vec2 to = anywhere(round);
        const int steps = between(2, 30);
        for (int step = 1; step <= steps; ++step) {
            finger = engine::mix(from, to, static_cast<float>(step) / static_cast<float>(steps));
            game_.move(finger);
        }
        if (between(0, 2) == 0) game_.frames(between(1, 40));
    }
    if (between(0, 5) == 0) {
        note(fmt::format("cancel {} {}", finger.x, finger.y));
        game_.cancel(finger);
    } else {
        note(fmt::format("let go {} {}", finger.x, finger.y));
        game_.up(finger);
    }
}

void RoughChild::twoFingers(const Round& round) {
    Vec2 first = anywhere(round);
    Vec2 second = anywhere(round);
    note(fmt::format("two fingers {} {} and {} {}", first.x, first.y, second.x, second.y));
    game_.down(first, 0);
    game_.down(second, 1);
    const Vec2 firstTo = anywhere(round);
    const Vec2 secondTo = anywhere(round);
    const int steps = between(1, 20);
    const Vec2 firstFrom = first;
    const Vec2 secondFrom = second;
    for (int step = 1; step <= steps; ++step) {
        const float along = static_cast<float>(step) / static_cast<float>(steps);
        first = engine::mix(firstFrom, firstTo, along);
        second = engine::mix(secondFrom, secondTo, along);
        game_.move(first, 0);
        game_.move(second, 1);
    }
    // Either finger may lift first.
    if (between(0, 1)) {
        game_.up(first, 0);
        game_.up(second, 1);
    } else {
        game_.up(second, 1);
        game_.up(first, 0);
    }
}

void RoughChild::cancelled(const Round& round) {
    const Vec2 at = anywhere(round);
    note(fmt::format("cancelled touch {} {}", at.x, at.y));
    game_.down(at);
    // Drifts at most 10 to the right, less than the margin of 24, so it stays clear of a way out.
    // With 0 the touch is cancelled without having moved.
    for (int k = between(0, 10); k > 0; --k) game_.move(at + Vec2{static_cast<float>(k), 0});
    game_.cancel(at);
}

void RoughChild::awayAndBack() {
    note("background and foreground");
    game_.background();
    game_.frames(between(1, 30));
    game_.foreground();
}

}  // namespace game
