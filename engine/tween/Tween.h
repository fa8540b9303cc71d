#pragma once
// Tween: a timed change of one value (a position, a scale, an alpha, any float), advanced by the
// tween system once a frame (see TweenManager). What callers may rely on:
// - A tween starts on the tween system's next update after it was made, never inside the call that
//   made it. Its time counts from the game time at which it was made, so a tween made during a
//   frame loses nothing: after `duration` seconds of game time it sits exactly on its end value.
// - The start value is read when the delay has passed (relative tweens add to it then).
// - A tween with a target ends quietly once that target is destroyed: no callback, no log.
// - Handles are shared pointers and stay safe to call after the tween has finished or was killed.
// - Callbacks may create and kill tweens freely. Callbacks are dropped once the tween has ended.
// Set duration, delay and loops before putting a tween into a Sequence.
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class Tween;
class Sequence;
class TweenManager;
using TweenPtr = std::shared_ptr<Tween>;

enum class LoopType {
    Restart,  // every loop starts again from the start value
    Yoyo,     // every second loop plays backwards
};

enum class TweenState {
    Waiting,   // made, not yet updated
    Playing,   // updated at least once (possibly still inside its delay)
    Complete,  // reached its end
    Killed,    // stopped before its end, or its target was destroyed
};

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;
    // Reads the start value and works out the end value (relative: end = start + change).
    using BeginFn = std::function<void(bool relative)>;
    // Writes the value at an eased fraction of the change (may leave [0, 1] for overshooting
    // eases).
    using ApplyFn = std::function<void(float eased)>;

    // A tween of one value, registered with the current engine's tween system. The factories in
    // Tweens.h build these for positions, scales, alphas and floats.
    static TweenPtr Create(float duration, BeginFn begin, ApplyFn apply);

    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // loops < 0 repeats forever; 0 counts as 1. The delay is waited once, before the first loop.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetRelative(bool relative = true);
    // True: advance with the real (unscaled) frame time, so the tween runs while the time scale is
    // 0.
    Tween& SetUpdate(bool unscaledTime);
    // The object whose destruction ends this tween quietly; Kill(target) finds tweens by it. A
    // component target is also found by its scene object.
    Tween& SetTarget(Object* target);
    Tween& OnComplete(Callback fn);
    // Runs after every change of the value.
    Tween& OnUpdate(Callback fn);

    // Stops the tween. With complete, it first jumps to its end (a sequence runs every callback it
    // has not reached yet, in order) and calls OnComplete. Tweens inside a sequence follow their
    // sequence: kill the sequence instead.
    void Kill(bool complete = false);

    [[nodiscard]] TweenState State() const { return state_; }
    // Not yet complete and not killed.
    [[nodiscard]] bool IsActive() const {
        return state_ == TweenState::Waiting || state_ == TweenState::Playing;
    }
    [[nodiscard]] bool IsPlaying() const { return IsActive(); }
    [[nodiscard]] bool IsComplete() const { return state_ == TweenState::Complete; }
    [[nodiscard]] bool IsNested() const { return nested_; }
    // Seconds of one loop, without the delay.
    [[nodiscard]] float Duration() const { return static_cast<float>(duration_); }
    [[nodiscard]] float Delay() const { return static_cast<float>(delay_); }
    [[nodiscard]] int Loops() const { return loops_; }
    // Delay plus every loop; infinite for endless loops.
    [[nodiscard]] double FullDuration() const;
    // Seconds played, delay included.
    [[nodiscard]] double Elapsed() const { return position_; }
    // The target while it lives (null once destroyed or when there is none).
    [[nodiscard]] Object* Target() const;
    // True when the tween was given a target (or needed one and got none) that is now gone.
    [[nodiscard]] bool TargetLost() const;

    // Like SetTarget, for factories whose value lives on the target: a null target counts as
    // already destroyed, so the tween ends quietly on its first update.
    Tween& RequireTarget(Object* target);

protected:
    Tween(float duration, BeginFn begin, ApplyFn apply);
    // Registers with the current engine's tween system and starts its clocks.
    static void Register(const TweenPtr& tween);

    // Reads start values when the delay has passed.
    virtual void Begin();
    // Shows the state at loop-local time `to` (seconds in [0, Duration()]), coming from `from`.
    virtual void Render(double from, double to);
    // A restart loop jumps from the end back to the start (toStart) or, played backwards, the
    // other way round.
    virtual void OnLoopJump(bool toStart) {}
    // Drops callbacks and held tweens once the tween has ended (breaks reference cycles).
    virtual void Release();

    // Moves the timeline to `t` seconds (delay included), showing values and running the callbacks
    // crossed on the way. Returns false when the tween ended quietly or was killed on the way.
    bool GoTo(double t);
    void EndQuietly();
    // Runs a callback; an exception is logged and the tween goes on.
    static void Invoke(const Callback& fn);

    double duration_ = 0;
    TweenState state_ = TweenState::Waiting;

private:
    friend class TweenManager;
    friend class Sequence;
    // Advances a top-level tween to the given game clocks.
    void Update(double scaledNow, double unscaledNow);
    void WalkLoops(double from, double to);
    void RenderLoop(long loop, double from, double to);
    // Loop index and loop-local time of a time counted from the end of the delay.
    void Locate(double u, long& loop, double& local) const;

    BeginFn begin_;
    ApplyFn apply_;
    Callback onComplete_;
    Callback onUpdate_;
    Ease ease_ = Ease::OutQuad;
    double delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool relative_ = false;
    bool unscaled_ = false;
    bool nested_ = false;
    bool begun_ = false;
    double position_ = 0;
    double lastScaled_ = 0;
    double lastUnscaled_ = 0;
    // Target: identity for look-ups, and the life token that tells of its destruction.
    Object* target_ = nullptr;
    Object* targetOwner_ = nullptr;  // the scene object of a component target
    std::weak_ptr<void> targetToken_;
    bool hasTarget_ = false;
};

}  // namespace engine
