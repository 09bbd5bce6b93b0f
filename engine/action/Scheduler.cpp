/*
 * Runs actions and timers frame by frame while their callbacks may add or cancel entries.
 * Cancelling only marks an entry; `beginFrame` erases the marked ones and counts the rest, so it
 * has to come before the two advance calls. These walk just the counted entries, and new ones are
 * appended behind them.
 */
#include "engine/action/Scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/Clock.h"

namespace engine {

// Stays at one address on the heap, because the action keeps a pointer to `run` from `begin` on,
// even when the vector grows.
struct Scheduler::RunningAction {
    ActionPtr action;
    ActionRun run;
    int tag;
    bool begun = false;
    double elapsed = 0;

    bool matches(int wanted) const { return !run.cancelled && (wanted == kNoTag || tag == wanted); }
};

struct Scheduler::Timer {
    std::string key;
    double interval;
    bool repeats;
    std::function<void()> callback;
    bool cancelled = false;
    double elapsed = 0;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::addAction(Node& target, ActionPtr action, int tag) {
    actions_.push_back(std::make_unique<RunningAction>(std::move(action), ActionRun{&target}, tag));
}

void Scheduler::stopActions(int tag) {
    for (const auto& running : actions_) {
        // The steps inside a composed action share this run, so they see the mark too and stop
        // partway.
        if (running->matches(tag)) running->run.cancelled = true;
    }
}

int Scheduler::countActions(int tag) const {
    return static_cast<int>(
        std::ranges::count_if(actions_, [tag](const auto& one) { return one->matches(tag); }));
}

Scheduler::Timer* Scheduler::findTimer(const std::string& key) const {
    const auto found = std::ranges::find_if(
        timers_, [&](const auto& timer) { return !timer->cancelled && timer->key == key; });
    // Timers with an empty key are never found, so many can run side by side, and only
    // `cancelTimers` ends them from outside.
    return key.empty() || found == timers_.end() ? nullptr : found->get();
}

void Scheduler::addTimer(std::string key, float seconds, bool repeats, std::function<void()> callback) {
    if (Timer* pending = findTimer(key)) {
        // The new callback is dropped and the pending one stays. If 1.5 s of a 2 s interval have
        // passed and the new interval is 1 s, the timer fires on its next advance.
        if (repeats && pending->repeats) pending->interval = exactSeconds(seconds);
        return;
    }
    timers_.push_back(
        std::make_unique<Timer>(std::move(key), exactSeconds(seconds), repeats, std::move(callback)));
}

void Scheduler::cancelTimer(const std::string& key) {
    if (Timer* timer = findTimer(key)) timer->cancelled = true;
}

void Scheduler::cancelTimers() {
    for (const auto& timer : timers_) timer->cancelled = true;
}

bool Scheduler::hasTimer(const std::string& key) const {
    return findTimer(key) != nullptr;
}

void Scheduler::beginFrame() {
    std::erase_if(actions_, [](const auto& running) { return running->run.cancelled; });
    std::erase_if(timers_, [](const auto& timer) { return timer->cancelled; });
    dueActions_ = actions_.size();
    dueTimers_ = timers_.size();
}

void Scheduler::advanceActions(double seconds) {
    // The pause is checked at each step, so an action that pauses the node holds back those after
    // it in the same frame.
    for (std::size_t i = 0; i < dueActions_ && !actionsPaused_; ++i) {
        RunningAction& running = *actions_[i];
        if (running.run.cancelled) continue;
        if (!std::exchange(running.begun, true)) running.action->begin(running.run);
        running.elapsed += seconds;
        if (hasReached(running.elapsed, running.action->duration())) {
            running.action->finish();
            running.run.cancelled = true;
        } else {
            running.action->seek(running.elapsed);
        }
    }
}

void Scheduler::advanceTimers(double seconds) {
    for (std::size_t i = 0; i < dueTimers_; ++i) {
        Timer& timer = *timers_[i];
        timer.elapsed += seconds;
        if (timer.cancelled || !hasReached(timer.elapsed, timer.interval)) continue;
        // The part of this frame that came after the firing counts toward the next; older backlog does not.
        const double late = timer.elapsed - timer.interval;
        // A timer fires at most once per call. With an interval of 1 s, 0.95 s elapsed and a frame
        // of 0.1 s, it fires and keeps 0.05 s.
        timer.elapsed = late < seconds ? late : 0;
        // Must come before the callback: a one-shot already marked no longer blocks its key, so
        // the callback can add a timer under the same key.
        timer.cancelled = !timer.repeats;
        timer.callback();
    }
}

}  // namespace engine
