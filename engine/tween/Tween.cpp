/*
 * Drives a tween from its first update to its end. The manager calls Update once a frame, which
 * turns the clock into a timeline position for GoTo; a parent sequence calls GoTo directly with
 * its own local time. GoTo waits out the delay, runs Begin once, and lets WalkLoops split the move
 * into stretches within single loops, which Render turns into values. User callbacks can change
 * the state at many points, so the state is read again after each of them before going on.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {
// Times this close to a boundary count as on it: frame times are sums of float steps.
constexpr double kEps = 1e-5;
}  // namespace

TweenPtr Tween::Create(float duration, BeginFn begin, ApplyFn apply) {
    TweenPtr tween(new Tween(duration, std::move(begin), std::move(apply)));
    Register(tween);
    return tween;
}

Tween::Tween(float duration, BeginFn begin, ApplyFn apply)
    : duration_(std::max(duration, 0.0f)), begin_(std::move(begin)), apply_(std::move(apply)) {}

Tween::~Tween() = default;

// Both clocks are noted, so the first update counts from now and SetUpdate may switch clocks later
// without a jump in time.
void Tween::Register(const TweenPtr& tween) {
    const TimeState& t = Engine::Current().TimeData();
    tween->lastScaled_ = t.time;
    tween->lastUnscaled_ = t.unscaledTime;
    TweenManager::Current().Add(tween);
}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Any negative count is stored as -1, the mark for endless loops that is tested elsewhere as
    // loops_ < 0.
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    relative_ = relative;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    unscaled_ = unscaledTime;
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    target_ = target;
    hasTarget_ = target != nullptr;
    targetToken_ = target ? target->LifeToken() : std::weak_ptr<void>();
    auto* component = dynamic_cast<Component*>(target);
    // Lets TweenManager::Kill find this tween by the scene object as well as by the component
    // itself.
    targetOwner_ = component ? static_cast<Object*>(component->GetSceneObject()) : nullptr;
    return *this;
}

Tween& Tween::RequireTarget(Object* target) {
    SetTarget(target);
    // For a null target the token is empty and counts as expired, so with this flag set TargetLost
    // is true at once.
    hasTarget_ = true;
    return *this;
}

Tween& Tween::OnComplete(Callback fn) {
    onComplete_ = std::move(fn);
    return *this;
}

Tween& Tween::OnUpdate(Callback fn) {
    onUpdate_ = std::move(fn);
    return *this;
}

double Tween::FullDuration() const {
    // Loops of no length add no time, so even an endless count gives a finite total here.
    // Otherwise a delay of 0.5, a duration of 2 and 3 loops give 6.5.
    if (duration_ <= 0) return delay_;
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return delay_ + duration_ * loops_;
}

Object* Tween::Target() const {
    return hasTarget_ && !targetToken_.expired() ? target_ : nullptr;
}

bool Tween::TargetLost() const {
    return hasTarget_ && targetToken_.expired();
}

void Tween::Kill(bool complete) {
    if (!IsActive()) return;
    if (nested_) {
        Log::Warning("A tween inside a sequence follows its sequence; kill the sequence instead");
        return;
    }
    if (!complete) {
        // Setting the state is enough: the manager drops the tween in its next sweep, so its list
        // does not change under a running callback.
        state_ = TweenState::Killed;
        return;
    }
    double end = FullDuration();
    if (!std::isfinite(end)) {  // endless loops: finish the loop in progress
        long loop = 0;
        double local = 0;
        Locate(std::max(position_ - delay_, 0.0), loop, local);
        // With delay 0.5, duration 2 and position 5.5, the tween is in loop 2, and the end becomes
        // 0.5 + 3 * 2 = 6.5.
        end = delay_ + double(loop + 1) * duration_;
    }
    GoTo(end);
    // A finite tween was already completed by GoTo. An endless one has an infinite total that GoTo
    // does not reach, so it is completed here.
    if (state_ == TweenState::Playing) {
        state_ = TweenState::Complete;
        Invoke(onComplete_);
    }
}

void Tween::EndQuietly() {
    state_ = TweenState::Killed;
}

// Exceptions stop here because one that reached TweenManager::Update would end the whole tween.
void Tween::Invoke(const Callback& fn) {
    if (!fn) return;
    try {
        fn();
    } catch (const std::exception& ex) {
        Log::Error(std::string("Tween callback threw: ") + ex.what());
    } catch (...) {
        Log::Error("Tween callback threw an unknown exception");
    }
}

void Tween::Update(double scaledNow, double unscaledNow) {
    double dt = unscaled_ ? unscaledNow - lastUnscaled_ : scaledNow - lastScaled_;
    lastScaled_ = scaledNow;
    lastUnscaled_ = unscaledNow;
    if (!IsActive()) return;
    // A clock that went backwards counts as no time passed, so it does not rewind the tween.
    GoTo(position_ + std::max(dt, 0.0));
}

bool Tween::GoTo(double t) {
    if (state_ == TweenState::Killed) return false;
    if (TargetLost()) {
        EndQuietly();
        return false;
    }
    const double total = FullDuration();
    t = std::clamp(t, 0.0, total);
    // A time just short of the end becomes the end, so the last value is exact and no extra frame
    // is needed. With an infinite total this is never true.
    if (t > total - kEps) t = total;
    if (state_ == TweenState::Waiting || (state_ == TweenState::Complete && t < total))
        state_ = TweenState::Playing;  // a sequence may wind a finished tween back
    if (!begun_) {
        // During the delay no value is written and onUpdate_ does not run.
        if (t < delay_ - kEps) {
            position_ = t;
            return true;
        }
        // begun_ is not reset, so a tween wound back by a sequence keeps the start value it read
        // the first time.
        begun_ = true;
        Begin();
        if (state_ != TweenState::Playing) return state_ != TweenState::Killed;
        // The walk starts where the delay ends, even when one frame jumps past it: delay 0.5 and t
        // = 0.7 walk from 0 to 0.2.
        position_ = delay_;
    }
    // A tween already Complete that is shown at its end again stays Complete, so the check below
    // returns before its callbacks run a second time.
    WalkLoops(std::max(position_ - delay_, 0.0), std::max(t - delay_, 0.0));
    // A callback on the way may have killed or completed this tween; then it has had its say.
    if (state_ != TweenState::Playing) return state_ != TweenState::Killed;
    position_ = t;
    if (onUpdate_) {
        Invoke(onUpdate_);
        if (state_ != TweenState::Playing) return state_ != TweenState::Killed;
    }
    if (t >= total) {
        // Set before the callback, so that a Kill from inside it finds the tween inactive and does
        // nothing.
        state_ = TweenState::Complete;
        Invoke(onComplete_);
    }
    return state_ != TweenState::Killed;
}

// With duration 2, u = 4 gives loop 1 at local 2, and u = 4.5 gives loop 2 at local 0.5. The small
// 1e-9 keeps a boundary time with a little rounding error in the earlier loop.
void Tween::Locate(double u, long& loop, double& local) const {
    loop = 0;
    if (duration_ <= 0 || u <= 0) {
        local = 0;
        return;
    }
    // A time exactly on a loop boundary is the end of the earlier loop, not the start of the next.
    long i = static_cast<long>(std::ceil(u / duration_ - 1e-9)) - 1;
    if (i < 0) i = 0;
    // Times past the end stay in the last loop, where the clamp below holds them at its end.
    if (loops_ > 0 && i > loops_ - 1) i = loops_ - 1;
    loop = i;
    local = std::clamp(u - double(i) * duration_, 0.0, duration_);
}

void Tween::WalkLoops(double from, double to) {
    long i0 = 0, i1 = 0;
    double p0 = 0, p1 = 0;
    Locate(from, i0, p0);
    Locate(to, i1, p1);
    if (i0 == i1) {
        RenderLoop(i0, p0, p1);
        return;
    }
    const bool restart = loopType_ == LoopType::Restart;
    if (i1 > i0) {
        // Every loop crossed is played in full, so a sequence misses no callbacks in a long frame.
        // With duration 2, going from 1.5 to 4.5 plays loop 0 from 1.5 to 2, loop 1 from 0 to 2
        // and loop 2 from 0 to 0.5.
        RenderLoop(i0, p0, duration_);
        for (long i = i0 + 1; i <= i1 && state_ == TweenState::Playing; ++i) {
            position_ = delay_ + double(i) * duration_;
            // Yoyo needs no jump, since each loop begins where the one before it ended.
            if (restart) OnLoopJump(true);
            if (state_ == TweenState::Playing) RenderLoop(i, 0, i == i1 ? p1 : duration_);
        }
    } else {
        // Time runs backwards here when a parent sequence rewinds a looping tween.
        RenderLoop(i0, p0, 0);
        for (long i = i0 - 1; i >= i1 && state_ == TweenState::Playing; --i) {
            position_ = delay_ + double(i + 1) * duration_;
            if (restart) OnLoopJump(false);
            if (state_ == TweenState::Playing) RenderLoop(i, duration_, i == i1 ? p1 : 0);
        }
    }
}

// Odd yoyo loops are mirrored: with duration 2, going from 0 to 0.5 in loop 1 renders from 2 to
// 1.5. The mirroring comes before easing, so the way back retraces the same values.
void Tween::RenderLoop(long loop, double from, double to) {
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1)
        Render(duration_ - from, duration_ - to);
    else
        Render(from, to);
}

void Tween::Begin() {
    if (begin_) begin_(relative_);
}

void Tween::Render(double, double to) {
    if (!apply_) return;
    // A tween without length has no progress to divide, so it shows its end value.
    float fraction = duration_ > 0 ? static_cast<float>(to / duration_) : 1.0f;
    apply_(EaseValue(ease_, fraction));
}

// Frees whatever the functions captured, perhaps a pointer to this very tween. State and position
// stay, so handles can still be queried.
void Tween::Release() {
    begin_ = nullptr;
    apply_ = nullptr;
    onComplete_ = nullptr;
    onUpdate_ = nullptr;
}

}  // namespace engine
