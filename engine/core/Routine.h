#pragma once
// Routines: resumable procedures written as C++20 coroutines (`co_await` a wait). A component
// starts one with StartRoutine; it runs at once up to its first wait, then the engine resumes it
// once per frame when its wait is over (see Engine.h for where in the frame). A routine ends when it
// returns, when stopped, or when its component's object is deactivated or destroyed. An exception
// thrown inside ends only that routine and is logged.
//
//   Routine Blink() {
//       co_await WaitForSeconds(0.5f);
//       co_await NextFrame();
//       co_await WaitUntil([this] { return ready; });
//   }
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;
class RoutineScheduler;

// Identifies a started routine; stays valid (and reads as not running) after it ends.
struct RoutineHandle {
    uint64_t id = 0;
    [[nodiscard]] bool IsValid() const { return id != 0; }
    // True while the routine has not ended (needs the current engine).
    [[nodiscard]] bool IsRunning() const;
    bool operator==(const RoutineHandle&) const = default;
};

enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, RealSeconds, Until, Routine };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double until = 0;              // game or real time at which a timed wait ends
    uint64_t setOnFrame = 0;       // the frame the wait began on; no wait ends on that frame
    std::function<bool()> condition;
    uint64_t routineId = 0;
};

class [[nodiscard]] Routine {
public:
    struct promise_type {
        WaitState wait;
        std::exception_ptr exception;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    [[nodiscard]] bool IsEmpty() const { return !handle_; }
    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

    // `co_await OtherRoutine()` starts it under the same owner and waits for it to end.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(std::coroutine_handle<promise_type> parent);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() && { return Awaiter{Release()}; }

private:
    Handle handle_ = nullptr;
};

namespace detail {
// Sets the waiting routine's wait from the current engine's clock.
void BeginWait(Routine::promise_type& p, WaitKind kind, double seconds);
}

// Waits until the next frame's routine step.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        detail::BeginWait(h.promise(), WaitKind::NextFrame, 0);
    }
    void await_resume() const noexcept {}
};

// Waits until the end of the current frame, after rendering.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        detail::BeginWait(h.promise(), WaitKind::EndOfFrame, 0);
    }
    void await_resume() const noexcept {}
};

// Waits for seconds of scaled game time (resumes on the first later frame at or past the mark).
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        detail::BeginWait(h.promise(), WaitKind::Seconds, seconds);
    }
    void await_resume() const noexcept {}
};

// Waits for seconds of real time, regardless of the time scale.
struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        detail::BeginWait(h.promise(), WaitKind::RealSeconds, seconds);
    }
    void await_resume() const noexcept {}
};

// Waits until the condition holds; it is checked once per frame from the next frame on.
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
        h.promise().wait.condition = std::move(condition);
        detail::BeginWait(h.promise(), WaitKind::Until, 0);
    }
    void await_resume() const noexcept {}
};

// Waits while the condition holds.
inline WaitUntil WaitWhile(std::function<bool()> c) {
    return WaitUntil([c = std::move(c)] { return !c(); });
}

// `co_await handle` waits for an already started routine to end.
struct RoutineAwaiter {
    RoutineHandle target;
    bool await_ready() const noexcept { return !target.IsRunning(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};
inline RoutineAwaiter operator co_await(RoutineHandle h) { return RoutineAwaiter{h}; }

// Runs routines for the engine. One per engine; components reach it through StartRoutine.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Starts a routine (owner may be null for engine-level routines) and runs it to its first wait.
    RoutineHandle Start(Component* owner, Routine routine);
    RoutineHandle Start(Component* owner, Routine::Handle handle);
    void Stop(RoutineHandle handle);
    void StopAllOf(const Component* owner);
    void StopAll();
    [[nodiscard]] bool IsRunning(RoutineHandle handle) const;
    [[nodiscard]] size_t Count() const;
    // The owner of the routine running right now (null outside routines).
    [[nodiscard]] Component* RunningOwner() const;

    // Resumes every routine whose frame wait is over (all kinds but end-of-frame).
    void ResumeFrameWaits(uint64_t frame, double time, double realTime);
    // Resumes routines waiting for the end of the frame.
    void ResumeEndOfFrame(uint64_t frame);

private:
    struct Entry {
        uint64_t id;
        Routine::Handle handle;
        Component* owner;
        std::weak_ptr<void> ownerToken;
        bool stopRequested = false;
    };
    Entry* Find(uint64_t id);
    const Entry* Find(uint64_t id) const;
    void Resume(size_t index);
    void Finish(Entry& e);
    void ResumeWaitersOf(uint64_t id);
    void Compact();
    bool Ready(const Entry& e, uint64_t frame, double time, double realTime) const;

    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
    std::vector<uint64_t> runningStack_;
    int iterating_ = 0;
};

}  // namespace engine
