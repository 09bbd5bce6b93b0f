// The actions that arrange other actions in time: sequence, spawn, repeat and the easings.
// Any step may stop the whole run, so each looks at `cancelled` before it goes on to the next.
#include <algorithm>
#include <numeric>

#include "engine/action/Actions.h"
#include "engine/core/Clock.h"

namespace engine {
namespace {

// Performs `count` steps one after the other.
class Series : public Action {
public:
    Series(double duration, std::size_t count) : Action(duration), count_(count) {}

    void seek(double seconds) override {
        while (hasNext() && hasReached(seconds - stepBegan_, lengthOf(index_))) goOn();
        if (!run().cancelled) step(index_).seek(index_ == 0 ? seconds : std::max(seconds - stepBegan_, 0.));
    }
    void finish() override {
        while (hasNext()) goOn();
        if (!run().cancelled) step(index_).finish();
    }

private:
    virtual Action& step(std::size_t index) = 0;
    virtual double lengthOf(std::size_t index) { return step(index).duration(); }

    void start() override {
        index_ = 0;
        stepBegan_ = 0;
        step(0).begin(run());
    }
    bool hasNext() const { return index_ + 1 < count_ && !run().cancelled; }
    void goOn() {
        step(index_).finish();
        stepBegan_ += lengthOf(index_++);
        if (!run().cancelled) step(index_).begin(run());
    }

    std::size_t count_;
    std::size_t index_ = 0;
    double stepBegan_ = 0;
};

class Sequence : public Series {
public:
    explicit Sequence(std::vector<ActionPtr> steps)
        : Series(std::transform_reduce(steps.begin(), steps.end(), 0., std::plus{},
                                       [](const ActionPtr& step) { return step->duration(); }),
                 steps.size()),
          steps_(std::move(steps)) {}

private:
    Action& step(std::size_t index) override { return *steps_[index]; }

    std::vector<ActionPtr> steps_;
};

class Repeat : public Series {
public:
    Repeat(std::uint32_t times, ActionPtr action)
        : Series(times * period(*action), times), action_(std::move(action)) {}

private:
    // An action without duration comes once a frame; endlessly and at once, it would hang the game.
    static double period(const Action& action) { return action.duration() > 0 ? action.duration() : 1. / 60; }

    Action& step(std::size_t) override { return *action_; }
    double lengthOf(std::size_t) override { return period(*action_); }

    ActionPtr action_;
};

class Spawn : public Action {
public:
    explicit Spawn(std::vector<ActionPtr> parts)
        : Action(std::ranges::max_element(parts, {}, &Action::duration)->get()->duration()),
          parts_(std::move(parts)) {}

    void seek(double seconds) override {
        forEachUnfinished([&](Action& part) {
            const bool over = part.duration() < duration() && hasReached(seconds, part.duration());
            over ? part.finish() : part.seek(seconds);
            return over;
        });
    }
    void finish() override {
        forEachUnfinished([](Action& part) {
            part.finish();
            return true;
        });
    }

private:
    void start() override {
        finished_.assign(parts_.size(), false);
        for (const ActionPtr& part : parts_) part->begin(run());
    }
    // `advance` tells whether it finished the part.
    void forEachUnfinished(const auto& advance) {
        for (std::size_t i = 0; i < parts_.size() && !run().cancelled; ++i) {
            if (!finished_[i]) finished_[i] = advance(*parts_[i]);
        }
    }

    std::vector<ActionPtr> parts_;
    std::vector<bool> finished_;
};

using Curve = std::function<double(double)>;

class Ease : public Action {
public:
    Ease(ActionPtr action, Curve curve)
        : Action(action->duration()), action_(std::move(action)), curve_(std::move(curve)) {}

    void seek(double seconds) override {
        if (duration() > 0) action_->seek(curve_(std::clamp(seconds / duration(), 0., 1.)) * duration());
    }
    void finish() override { action_->finish(); }

private:
    void start() override { action_->begin(run()); }

    ActionPtr action_;
    Curve curve_;
};

ActionPtr ease(ActionPtr action, Curve curve) {
    return std::make_unique<Ease>(std::move(action), std::move(curve));
}

// The curve played backwards: an "in" becomes an "out".
Curve mirrored(Curve curve) {
    return [curve](double t) { return 1 - curve(1 - t); };
}

Curve inThenOut(Curve in) {
    return [in](double t) { return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
}

// A cubic that first swings the wrong way; this pull makes the swing a tenth of the distance.
constexpr double kBackPull = 1.70158;
Curve backIn(double pull) {
    return [pull](double t) { return t * t * (t + pull * (t - 1)); };
}

// A dropped ball: one fall and three bounces, each half as long as the one before.
double bounceOut(double t) {
    double time = t * 2.75;
    double halfSpan = 1;
    while (time > halfSpan && halfSpan > 0.125) {
        time -= 1.5 * halfSpan;
        halfSpan /= 2;
    }
    return 1 - halfSpan * halfSpan + time * time;
}

}  // namespace

ActionPtr sequence(std::vector<ActionPtr> steps) {
    if (steps.size() > 1) return std::make_unique<Sequence>(std::move(steps));
    return steps.empty() ? delay(0) : std::move(steps.front());
}

ActionPtr spawn(std::vector<ActionPtr> parts) {
    return parts.empty() ? delay(0) : std::make_unique<Spawn>(std::move(parts));
}

ActionPtr repeat(std::uint32_t times, ActionPtr action) {
    return times == 0 ? delay(0) : std::make_unique<Repeat>(times, std::move(action));
}

ActionPtr easeOut(ActionPtr action, float rate) {
    return ease(std::move(action), [rate](double t) { return std::pow(t, 1 / rate); });
}

ActionPtr easeInOut(ActionPtr action, float rate) {
    return ease(std::move(action), inThenOut([rate](double t) { return std::pow(t, rate); }));
}

ActionPtr easeBackIn(ActionPtr action) {
    return ease(std::move(action), backIn(kBackPull));
}

ActionPtr easeBackOut(ActionPtr action) {
    return ease(std::move(action), mirrored(backIn(kBackPull)));
}

ActionPtr easeBackInOut(ActionPtr action) {
    // Each half covers half the distance, so it needs a harder pull for the same swing.
    return ease(std::move(action), inThenOut(backIn(kBackPull * 1.525)));
}

ActionPtr easeBounceInOut(ActionPtr action) {
    return ease(std::move(action), inThenOut(mirrored(bounceOut)));
}

}  // namespace engine
