/*
 * Schedules frames by advancing a due time one period per call.
 */
#include "engine/platform/FramePacer.h"

namespace engine {

double FramePacer::WaitBeforeFrame(double now, int targetFrameRate) {
    if (targetFrameRate <= 0) {
        started_ = false;
        return 0;
    }
    const double period = 1.0 / targetFrameRate;
    // At 50 frames per second, arriving 25 ms late exceeds the 20 ms period and restarts the
    // schedule.
    if (!started_ || now - next_ > period || next_ - now > period) next_ = now;
    started_ = true;
    double wait = next_ > now ? next_ - now : 0;
    next_ += period;
    return wait;
}

}  // namespace engine
