#pragma once
// Sequence: timed steps on one timeline — tweens, intervals and callbacks — kept as a flat list of
// steps with start times. Each update moves the playhead by the frame's time and visits every step
// boundary on the way in time order, so no time is lost at a boundary: after an interval of 0.5 s,
// a callback and a 0.2 s move, the callback runs in the frame that crosses 0.5 s and the move ends
// exactly on its end value in the frame that crosses 0.7 s. At one instant, a step that ends comes
// before a callback there, which comes before a step that starts there (then in order of adding).
// Like any tween it starts on the tween system's next update, so callbacks at time 0 never run
// inside the call that built the sequence. Steps are added before that first update only.
// The sequence ends quietly (no further callbacks) when its target or the target of a tween inside
// it is destroyed. The timeline runs linearly (the ease setting is not used). Yoyo loops play
// tweens backwards without running callbacks.
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence;
using SequencePtr = std::shared_ptr<Sequence>;

class Sequence : public Tween {
public:
    // An empty sequence, registered with the current engine's tween system.
    static SequencePtr Create();

    // Adds a tween at the end of the timeline.
    Sequence& Append(const TweenPtr& tween);
    // Adds a tween at the start time of the step added last, so the two run side by side.
    Sequence& Join(const TweenPtr& tween);
    // Adds a tween at a time in seconds; the timeline grows when it ends later.
    Sequence& Insert(float time, const TweenPtr& tween);
    // The same for a tween met through a setter chain: seq->Append(Tweens::Move(...)->SetEase(e)).
    Sequence& Append(Tween& tween) { return Append(tween.shared_from_this()); }
    Sequence& Join(Tween& tween) { return Join(tween.shared_from_this()); }
    Sequence& Insert(float time, Tween& tween) { return Insert(time, tween.shared_from_this()); }
    Sequence& AppendInterval(float seconds);
    // Shifts every step later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Callback fn);
    Sequence& InsertCallback(float time, Callback fn);

    // The common settings, returning the sequence for chaining.
    Sequence& OnComplete(Callback fn) {
        Tween::OnComplete(std::move(fn));
        return *this;
    }
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) {
        Tween::SetLoops(loops, type);
        return *this;
    }
    Sequence& SetUpdate(bool unscaledTime) {
        Tween::SetUpdate(unscaledTime);
        return *this;
    }
    Sequence& SetTarget(Object* target) {
        Tween::SetTarget(target);
        return *this;
    }

    [[nodiscard]] size_t StepCount() const { return steps_.size(); }

protected:
    Sequence();
    void Render(double from, double to) override;
    void OnLoopJump(bool toStart) override;
    void Release() override;

private:
    struct Step {
        double start = 0;
        double duration = 0;
        TweenPtr tween;  // null for a callback
        Callback callback;
        bool done = false;  // tween shown at its end, or callback run, on this pass
    };
    // False (with a warning) once the sequence has started, or for a tween that cannot be added.
    bool CanAdd(const TweenPtr& tween);
    void AddStep(Step step);
    void Forward(double to);
    void Backward(double to);
    void FastForward();
    // Shows a tween step at its local time; false when its target is gone (the sequence ended).
    bool Show(Step& step, double local);

    std::vector<Step> steps_;  // ordered by start time, then by order of adding
    double lastStart_ = 0;
    double playhead_ = 0;
};

}  // namespace engine
