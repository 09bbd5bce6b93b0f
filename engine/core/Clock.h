// Game time: the sum of the frames' time steps, whether a window or a simulation supplies them.
#pragma once

namespace engine {

// Durations are written as floats and time is summed in steps of 1/60 s, so an end counts as reached this
// much early. Otherwise half a second would take 30 frames here and 31 there.
constexpr double kTimeTolerance = 1e-5;

constexpr bool hasReached(double elapsed, double duration) {
    return elapsed + kTimeTolerance >= duration;
}

class Clock {
public:
    double seconds() const { return seconds_; }
    void advance(double step) { seconds_ += step; }

private:
    double seconds_ = 0;
};

}  // namespace engine
