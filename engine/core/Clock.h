// Game time: the sum of the frames' time steps, whether a window or a simulation supplies them.
#pragma once

#include <charconv>

namespace engine {

// Durations are written as floats and time is summed in steps of 1/60 s, so an end counts as reached this
// much early. Otherwise half a second would take 30 frames here and 31 there.
constexpr double kTimeTolerance = 1e-5;

constexpr bool hasReached(double elapsed, double duration) {
    return elapsed + kTimeTolerance >= duration;
}

// The duration that a float was written as: 0.3f is three tenths, not the float's binary neighbour. Summed
// over an endless repeat, that neighbour's error would drift a step off the frames within an hour.
inline double exactSeconds(float seconds) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, seconds);
    double exact = seconds;
    std::from_chars(text, written.ptr, exact);
    return exact;
}

class Clock {
public:
    double seconds() const { return seconds_; }
    void advance(double step) { seconds_ += step; }

private:
    double seconds_ = 0;
};

}  // namespace engine
