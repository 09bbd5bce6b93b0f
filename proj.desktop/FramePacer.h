// Keeps the game at 60 steps a second whatever the display's refresh rate: turns the real time between two
// turns of the loop into whole simulation steps of 1/60 s.
#pragma once

namespace desktop {

class FramePacer {
public:
    static constexpr double kStep = 1.0 / 60;
    // After a stall (a slow disk, a debugger, a dragged window) the game goes on where it stopped rather than
    // racing through the lost time. Four steps keep a machine of 15 frames a second at full speed.
    static constexpr int kMostStepsAFrame = 4;
    // A display's refresh is never exactly 1/60 s apart; a step this early is taken, so that a 60 Hz display
    // gives one step every frame rather than none and two by turns.
    static constexpr double kEarliness = 0.002;

    // Starts counting at `now`, in seconds; the first step is due at once.
    void restart(double now);
    // The steps that are due at `now`, and counts them as taken.
    int takeSteps(double now);
    // How long from `now` until a step is due.
    double untilNextStep(double now) const;

private:
    double last_ = 0;
    // Real time that no step has accounted for; a little below zero after an early step.
    double owed_ = kStep;
};

}  // namespace desktop
