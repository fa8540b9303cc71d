#pragma once
// A clock that stands still until told otherwise: tests install it with Clock::Set and move it by
// hand, so dates and countdowns do not depend on when the test runs.
#include <chrono>
#include <cstdint>
#include <mutex>

#include "engine/storage/Clock.h"

namespace engine {

class FakeClock final : public IClock {
public:
    explicit FakeClock(std::int64_t unixSeconds = 0) { SetUnix(unixSeconds); }

    [[nodiscard]] std::chrono::system_clock::time_point Now() const override {
        std::lock_guard lock(mutex_);
        return now_;
    }
    void SetNow(std::chrono::system_clock::time_point now) {
        std::lock_guard lock(mutex_);
        now_ = now;
    }
    void SetUnix(std::int64_t unixSeconds) {
        SetNow(std::chrono::system_clock::time_point(std::chrono::seconds(unixSeconds)));
    }
    // Sets "now" to a local wall-clock time under the current time zone.
    void SetLocal(const LocalDateTime& local) { SetUnix(Clock::FromLocal(local)); }
    void Advance(std::chrono::system_clock::duration by) {
        std::lock_guard lock(mutex_);
        now_ += by;
    }

private:
    mutable std::mutex mutex_;
    std::chrono::system_clock::time_point now_;
};

}  // namespace engine
