// The running actions and timers of one node. A callback may add or remove any of them, its own included.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/action/Action.h"

namespace engine {

constexpr int kNoTag = -1;

class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    void addAction(Node& target, ActionPtr action, int tag);
    // Without a tag, all of them.
    void stopActions(int tag = kNoTag);
    int countActions(int tag = kNoTag) const;
    void setActionsPaused(bool paused) { actionsPaused_ = paused; }

    // When a timer of that key is pending, a one-shot keeps its time and a repeating one keeps the time that
    // has elapsed. An empty key matches no other.
    void addTimer(std::string key, float seconds, bool repeats, std::function<void()> callback);
    void cancelTimer(const std::string& key);
    void cancelTimers();
    bool hasTimer(const std::string& key) const;

    bool isIdle() const { return actions_.empty() && timers_.empty(); }
    // Drops what has ended and marks what takes part in this frame; later additions wait for the next one.
    void beginFrame();
    void advanceActions(double seconds);
    void advanceTimers(double seconds);

private:
    struct RunningAction;
    struct Timer;

    Timer* findTimer(const std::string& key) const;

    std::vector<std::unique_ptr<RunningAction>> actions_;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::size_t dueActions_ = 0;
    std::size_t dueTimers_ = 0;
    bool actionsPaused_ = false;
};

}  // namespace engine
