// Something that a node does over time. engine/action/Actions.h has the ready-made ones.
#pragma once

#include <memory>

#include "engine/core/Clock.h"

namespace engine {

class Node;

// One performance of an action, shared with all the steps inside it.
struct ActionRun {
    Node* target = nullptr;
    bool cancelled = false;
};

class Action {
public:
    explicit Action(double duration = 0) : duration_(duration) {}
    // Durations as the game writes them, read as the decimals that they were written as.
    explicit Action(float duration) : duration_(exactSeconds(duration)) {}
    explicit Action(int duration) : duration_(duration) {}
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;
    virtual ~Action() = default;

    double duration() const { return duration_; }

    // Whoever performs an action calls begin, seek for each frame, and finish; a repeat does so again.
    void begin(const ActionRun& run) {
        run_ = &run;
        start();
    }
    // An easing may ask for a time before the beginning or after the end.
    virtual void seek(double seconds) {
        if (duration_ > 0) update(static_cast<float>(seconds / duration_));
    }
    virtual void finish() {
        update(1);
        stop();
    }

protected:
    virtual void start() {}
    // The last call passes exactly 1. It is the only call for an action without duration.
    virtual void update(float /*progress*/) {}
    // Runs when the action has finished, not when it is removed.
    virtual void stop() {}

    Node& target() const { return *run_->target; }
    const ActionRun& run() const { return *run_; }

private:
    double duration_;
    const ActionRun* run_ = nullptr;
};

using ActionPtr = std::unique_ptr<Action>;

}  // namespace engine
