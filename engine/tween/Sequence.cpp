/*
 * Plays a sorted list of tween and callback steps as if it were one tween. The base class handles
 * delay, loops and state and hands loop-local times to Render, which moves the playhead forward or
 * backward and passes each tween step its own local time through GoTo. A done flag on each step
 * keeps it from being played twice in one forward pass, and rewinding clears it. A callback or
 * tween may end the sequence midway, so the walks check the state after such calls.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr double kEps = 1e-5;
}  // namespace

SequencePtr Sequence::Create() {
    SequencePtr sequence(new Sequence());
    Register(sequence);
    return sequence;
}

// The duration starts at 0 and grows as steps and intervals are added.
Sequence::Sequence() : Tween(0, nullptr, nullptr) {}

bool Sequence::CanAdd(const TweenPtr& tween) {
    if (state_ != TweenState::Waiting || begun_) {
        Log::Warning("Steps can only be added to a sequence before it starts");
        return false;
    }
    if (!tween) return true;  // a callback or an interval
    if (tween.get() == this || tween->nested_ || tween->state_ != TweenState::Waiting) {
        Log::Warning(
            "A tween that has started or belongs to a sequence cannot be added to another");
        return false;
    }
    // An endless tween reports an infinite FullDuration, which would make the sequence's own
    // duration infinite and leave no time for a later Append.
    if (tween->loops_ < 0) {
        Log::Warning("A tween with endless loops plays its loop once inside a sequence");
        tween->loops_ = 1;
    }
    return true;
}

void Sequence::AddStep(Step step) {
    // upper_bound lands after steps with an equal start, which keeps them in order of adding.
    // Forward relies on this sorting to stop early.
    auto at = std::upper_bound(steps_.begin(), steps_.end(), step.start,
                               [](double t, const Step& s) { return t < s.start; });
    // From here on the tween manager skips the tween and drops it from its list, so it is advanced
    // by this sequence alone.
    if (step.tween) step.tween->nested_ = true;
    duration_ = std::max(duration_, step.start + step.duration);
    lastStart_ = step.start;
    steps_.insert(at, std::move(step));
}

Sequence& Sequence::Append(const TweenPtr& tween) {
    return Insert(float(duration_), tween);
}

Sequence& Sequence::Join(const TweenPtr& tween) {
    return Insert(float(lastStart_), tween);
}

Sequence& Sequence::Insert(float time, const TweenPtr& tween) {
    if (!tween) {
        Log::Warning("A missing tween cannot be added to a sequence");
        return *this;
    }
    if (!CanAdd(tween)) return *this;
    Step step;
    step.start = std::max(double(time), 0.0);
    step.duration = tween->FullDuration();
    step.tween = tween;
    AddStep(std::move(step));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (!CanAdd(nullptr)) return *this;
    // An interval stores no step, but a Join that follows it starts where the interval starts.
    lastStart_ = duration_;
    duration_ += std::max(double(seconds), 0.0);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (!CanAdd(nullptr)) return *this;
    double shift = std::max(double(seconds), 0.0);
    // The same shift for every step leaves the list sorted.
    for (Step& s : steps_) s.start += shift;
    duration_ += shift;
    lastStart_ += shift;
    return *this;
}

Sequence& Sequence::AppendCallback(Callback fn) {
    return InsertCallback(float(duration_), std::move(fn));
}

Sequence& Sequence::InsertCallback(float time, Callback fn) {
    if (!CanAdd(nullptr)) return *this;
    Step step;
    step.start = std::max(double(time), 0.0);
    step.callback = std::move(fn);
    AddStep(std::move(step));
    return *this;
}

void Sequence::Render(double from, double to) {
    // Equal times count as forward, so a sequence with nothing but callbacks at time 0 still runs
    // them.
    if (to >= from)
        Forward(to);
    else
        Backward(to);
}

bool Sequence::Show(Step& step, double local) {
    if (step.tween->GoTo(local)) return true;
    EndQuietly();  // the step's target is gone: the steps after it must not run on a dead object
    return false;
}

void Sequence::Forward(double to) {
    // Every step boundary between the playhead and `to` is visited in time order.
    std::vector<double> marks;
    // Going from 0.3 to 0.7 with a step from 0.4 to 0.6 gives the stops 0.4, 0.6 and 0.7. Two
    // steps sharing a boundary add it twice, which is harmless because finished steps are skipped.
    for (const Step& s : steps_)
        for (double b : {s.start, s.start + s.duration})
            if (b > playhead_ + kEps && b < to - kEps) marks.push_back(b);
    std::sort(marks.begin(), marks.end());
    marks.push_back(to);
    for (double x : marks) {
        playhead_ = std::max(playhead_, x);
        // The list cannot grow under this loop even when a callback tries to add steps, since
        // CanAdd refuses them once the sequence has begun.
        for (Step& s : steps_) {
            if (s.start > x + kEps) break;
            if (s.done) continue;
            if (!s.tween) {
                s.done =
                    true;  // before the call, so a callback that completes the sequence skips it
                Invoke(s.callback);
                if (state_ != TweenState::Playing) return;
                continue;
            }
            double local = std::max(std::min(x - s.start, s.duration), 0.0);
            // Snaps to the exact end: 0.499995 s into a 0.5 s step counts as 0.5 and finishes it.
            if (local >= s.duration - kEps) {
                local = s.duration;
                s.done = true;
            }
            if (!Show(s, local) || state_ != TweenState::Playing) return;
        }
    }
}

void Sequence::Backward(double to) {
    for (size_t i = steps_.size(); i-- > 0;) {
        Step& s = steps_[i];
        if (s.start > playhead_ + kEps) continue;  // not reached on this pass
        if (!s.tween) {
            // Callbacks are not run on the way back, just re-armed when the playhead moves to
            // before them, so the next forward pass runs them again.
            if (s.start > to + kEps) s.done = false;
            continue;
        }
        double local = std::clamp(to - s.start, 0.0, s.duration);
        if (local < s.duration - kEps) s.done = false;
        if (!Show(s, local) || state_ != TweenState::Playing) return;
    }
    playhead_ = to;
    // The test above does not re-arm a callback at time 0, because its start is not later than
    // `to`. Back at the start, every step is cleared for a fresh pass.
    if (to <= kEps)
        for (Step& s : steps_) s.done = false;
}

void Sequence::FastForward() {
    for (Step& s : steps_) {
        // Callback steps are marked done without being run; tween steps are shown at their end.
        s.done = true;
        if (s.tween && (!Show(s, s.duration) || state_ != TweenState::Playing)) return;
    }
    playhead_ = duration_;
}

void Sequence::OnLoopJump(bool toStart) {
    if (toStart)
        Backward(0);
    else
        FastForward();
}

void Sequence::Release() {
    Tween::Release();
    // The manager no longer lists nested tweens, so their callbacks are released from here.
    // Clearing the steps then drops callbacks that may hold a pointer to this sequence.
    for (Step& s : steps_)
        if (s.tween) s.tween->Release();
    steps_.clear();
}

}  // namespace engine
