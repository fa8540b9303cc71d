#pragma once
// FramePacer: keeps frames to the engine's target frame rate. Before each frame the loop asks how
// long to wait; frames start on a steady schedule, and a loop that falls more than a frame behind
// starts a fresh schedule instead of rushing frames to catch up. Times are seconds of a monotonic
// clock supplied by the caller.
namespace engine {

class FramePacer {
public:
    // Seconds to wait before starting the frame at `now`; 0 for a frame rate that is not positive
    // (as fast as it can).
    [[nodiscard]] double WaitBeforeFrame(double now, int targetFrameRate);

private:
    bool started_ = false;
    double next_ = 0;
};

}  // namespace engine
