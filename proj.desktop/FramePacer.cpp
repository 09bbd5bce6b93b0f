#include "proj.desktop/FramePacer.h"

#include <algorithm>

namespace desktop {

void FramePacer::restart(double now) {
    last_ = now;
    owed_ = kStep;
}

int FramePacer::takeSteps(double now) {
    // A clock that runs back (it should not) is taken as no time at all.
    owed_ += std::max(0.0, now - last_);
    last_ = now;
    int steps = 0;
    while (owed_ >= kStep - kEarliness && steps < kMostStepsAFrame) {
        owed_ -= kStep;
        ++steps;
    }
    // What is still owed after the most steps a frame is the stall, and is forgotten.
    if (owed_ >= kStep - kEarliness) owed_ = 0;
    return steps;
}

double FramePacer::untilNextStep(double now) const {
    return std::max(0.0, kStep - kEarliness - owed_ - std::max(0.0, now - last_));
}

}  // namespace desktop
