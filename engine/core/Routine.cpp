/*
 * Drives coroutines from a list of entries, each owning one suspended frame. Start runs a routine
 * up to its first wait; the awaiters record that wait in the promise, and the two per-frame passes
 * resume entries whose wait is over. Any resumed routine may start or stop others, so loops go by
 * index, ended entries only lose their handle, and Compact removes them later. The stack of
 * running ids tells Stop which frames can't be destroyed yet and gives nested routines their
 * owner.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace detail {
void BeginWait(Routine::promise_type& p, WaitKind kind, double seconds) {
    p.wait.kind = kind;
    Engine* e = Engine::CurrentOrNull();
    // Without an engine the mark and frame stay 0, so a timed wait is over on the first pass with
    // a frame above 0.
    if (!e) return;
    const TimeState& t = e->TimeData();
    p.wait.setOnFrame = t.frameCount;
    if (kind == WaitKind::Seconds) p.wait.until = t.time + seconds;
    if (kind == WaitKind::RealSeconds) p.wait.until = t.realtimeSinceStartup + seconds;
}
}  // namespace detail

bool RoutineHandle::IsRunning() const {
    Engine* e = Engine::CurrentOrNull();
    return e && e->Routines().IsRunning(*this);
}

Routine& Routine::operator=(Routine&& o) noexcept {
    // Self-assignment would otherwise destroy the frame it is meant to keep.
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::Awaiter::await_suspend(std::coroutine_handle<promise_type> parent) {
    RoutineScheduler& s = Engine::Current().Routines();
    // The child inherits the running routine's owner. The parent's wait is still None during this
    // call, so a child that ends at once can't resume the parent through ResumeWaitersOf;
    // returning false does that instead.
    RoutineHandle child = s.Start(s.RunningOwner(), this->child);
    if (!s.IsRunning(child)) return false;  // ended without waiting: carry on at once
    parent.promise().wait.kind = WaitKind::Routine;
    parent.promise().wait.routineId = child.id;
    parent.promise().wait.setOnFrame = Engine::Current().TimeData().frameCount;
    return true;
}

void RoutineAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    h.promise().wait.kind = WaitKind::Routine;
    h.promise().wait.routineId = target.id;
}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    // Release hands the frame to the scheduler; otherwise the Routine's destructor would destroy
    // it too.
    return Start(owner, routine.Release());
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine::Handle handle) {
    if (!handle) return {};
    uint64_t id = nextId_++;
    Entry e{id, handle, owner, owner ? owner->LifeToken() : std::weak_ptr<void>()};
    entries_.push_back(std::move(e));
    Resume(entries_.size() - 1);
    // Removing entries shifts indexes, so it must wait until no pass is looping and no routine is
    // running.
    if (iterating_ == 0 && runningStack_.empty()) Compact();
    return {id};
}

RoutineScheduler::Entry* RoutineScheduler::Find(uint64_t id) {
    for (auto& e : entries_)
        if (e.id == id && e.handle) return &e;
    return nullptr;
}

const RoutineScheduler::Entry* RoutineScheduler::Find(uint64_t id) const {
    for (auto& e : entries_)
        if (e.id == id && e.handle) return &e;
    return nullptr;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const { return Find(handle.id) != nullptr; }

size_t RoutineScheduler::Count() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.handle; }));
}

Component* RoutineScheduler::RunningOwner() const {
    if (runningStack_.empty()) return nullptr;
    // The back of the stack is the innermost routine, the one actually executing.
    const Entry* e = Find(runningStack_.back());
    return e ? e->owner : nullptr;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    Entry* e = Find(handle.id);
    if (!e) return;
    // The whole stack is searched, since a routine that is starting another is still executing
    // beneath it.
    if (std::find(runningStack_.begin(), runningStack_.end(), e->id) != runningStack_.end()) {
        e->stopRequested = true;  // it is on the stack: end it once it suspends
        return;
    }
    Finish(*e);
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    if (!owner) return;
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].handle && entries_[i].owner == owner) Stop({entries_[i].id});
}

void RoutineScheduler::StopAll() {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].handle) Stop({entries_[i].id});
}

void RoutineScheduler::Finish(Entry& e) {
    if (e.handle) e.handle.destroy();
    // A null handle marks the entry as ended; Find, Count and the passes then skip it until
    // Compact.
    e.handle = nullptr;
}

void RoutineScheduler::Compact() {
    std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
}

void RoutineScheduler::Resume(size_t index) {
    uint64_t id = entries_[index].id;
    Routine::Handle h = entries_[index].handle;
    // Clears the finished wait, including its condition, before the routine sets its next one.
    h.promise().wait = WaitState{};
    runningStack_.push_back(id);
    h.resume();
    runningStack_.pop_back();
    Entry* e = Find(id);  // the vector may have grown while it ran
    if (!e) return;
    // Waiters are not resumed on this path; Ready lets them go on in a later ResumeFrameWaits,
    // once the id is no longer found.
    if (h.promise().exception) {
        try {
            std::rethrow_exception(h.promise().exception);
        } catch (const std::exception& ex) {
            Log::Error(std::string("Routine ended by an exception: ") + ex.what());
        } catch (...) {
            Log::Error("Routine ended by an unknown exception");
        }
        Finish(*e);
        return;
    }
    if (h.done() || e->stopRequested) {
        // Read before Finish, because done() can't be asked of a destroyed frame. For a routine
        // that was stopped before its end this is false, and its waiters go on through Ready.
        bool ended = h.done();
        Finish(*e);
        // Routines waiting for this one carry on in the same step, as if it had returned to them.
        if (ended) ResumeWaitersOf(id);
    }
}

void RoutineScheduler::ResumeWaitersOf(uint64_t id) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& w = entries_[i];
        if (!w.handle || (w.owner && w.ownerToken.expired())) continue;
        const WaitState& ws = w.handle.promise().wait;
        // If routine 1 awaits routine 2, the end of 2 resumes 1 here without waiting for another
        // frame.
        if (ws.kind == WaitKind::Routine && ws.routineId == id) Resume(i);
    }
}

bool RoutineScheduler::Ready(const Entry& e, uint64_t frame, double time, double realTime) const {
    const WaitState& w = e.handle.promise().wait;
    // Absorbs rounding in summed frame times: a wait until 2.5 is over at 2.4999995.
    constexpr double kEpsilon = 1e-6;
    switch (w.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame: return frame > w.setOnFrame;
        // Left to ResumeEndOfFrame.
        case WaitKind::EndOfFrame: return false;
        case WaitKind::Seconds: return frame > w.setOnFrame && time + kEpsilon >= w.until;
        case WaitKind::RealSeconds: return frame > w.setOnFrame && realTime + kEpsilon >= w.until;
        case WaitKind::Until: {
            if (frame <= w.setOnFrame) return false;
            try {
                return !w.condition || w.condition();
            } catch (const std::exception& ex) {
                Log::Error(std::string("Routine wait condition threw: ") + ex.what());
                // A condition that throws counts as met, so the routine goes on instead of failing
                // again each frame.
                return true;
            }
        }
        case WaitKind::Routine: return !IsRunning({w.routineId});
    }
    return false;
}

void RoutineScheduler::ResumeFrameWaits(uint64_t frame, double time, double realTime) {
    ++iterating_;
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (!e.handle) continue;
        // The owner was destroyed: end the routine without running any more of its code, which
        // could use that owner.
        if (e.owner && e.ownerToken.expired()) {
            Finish(e);
            continue;
        }
        // Resume may reallocate the entries, so e must not be used after it. Entries added
        // meanwhile are visited too.
        if (Ready(e, frame, time, realTime)) Resume(i);
    }
    if (--iterating_ == 0) Compact();
}

void RoutineScheduler::ResumeEndOfFrame(uint64_t frame) {
    ++iterating_;
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (!e.handle) continue;
        if (e.owner && e.ownerToken.expired()) {
            Finish(e);
            continue;
        }
        const WaitState& w = e.handle.promise().wait;
        // Unlike Ready, >= lets a wait begun in this frame end in it. The index then moves on, so
        // a routine that awaits the end of frame in a loop runs once per pass.
        if (w.kind == WaitKind::EndOfFrame && frame >= w.setOnFrame) Resume(i);
    }
    if (--iterating_ == 0) Compact();
}

}  // namespace engine
