#pragma once
// Wall-clock dates and times under the local time zone's rules (TZ and the system zone database).
// Everything reads the current moment through one replaceable IClock, so tests can pin "now" with a
// FakeClock; conversions and calendar arithmetic are pure functions of their arguments and the
// zone.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A broken-down calendar date and time. month is 1-12, day 1-31, dayOfWeek 0 (Sunday) to 6.
// dayOfWeek is an output: it is filled by every function that returns a LocalDateTime and ignored
// by those that take one.
struct LocalDateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int dayOfWeek = 4;

    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

// The source of the current moment.
class IClock {
public:
    virtual ~IClock() = default;
    [[nodiscard]] virtual std::chrono::system_clock::time_point Now() const = 0;
};

// The operating system's clock.
class SystemClock final : public IClock {
public:
    [[nodiscard]] std::chrono::system_clock::time_point Now() const override {
        return std::chrono::system_clock::now();
    }
};

class Clock {
public:
    // Replaces the clock every caller reads; null restores the system clock.
    static void Set(std::shared_ptr<IClock> clock);
    [[nodiscard]] static std::shared_ptr<IClock> Current();

    // The current moment from the installed clock.
    [[nodiscard]] static std::chrono::system_clock::time_point NowPoint();
    // Whole seconds since 1970-01-01 00:00:00 UTC, rounded down.
    [[nodiscard]] static std::int64_t UnixNow();
    // The current local date and time, and the same moment in UTC.
    [[nodiscard]] static LocalDateTime Now();
    [[nodiscard]] static LocalDateTime UtcNow();

    [[nodiscard]] static LocalDateTime ToLocal(std::int64_t unixSeconds);
    [[nodiscard]] static LocalDateTime ToUtc(std::int64_t unixSeconds);
    // The moment a local wall-clock time names. Out-of-range fields are normalised (day 32 is the
    // next month's first). A time that occurs twice when clocks go back resolves to one of the two
    // moments; a time that clocks skip when they go forward resolves to a moment near the gap.
    [[nodiscard]] static std::int64_t FromLocal(const LocalDateTime& local);
    [[nodiscard]] static std::int64_t FromUtc(const LocalDateTime& utc);

    // The same wall-clock time `days` calendar days later (earlier when negative). Across a change
    // of clocks this keeps the hour, so it is not always a multiple of 24 hours of real time.
    [[nodiscard]] static LocalDateTime AddDays(const LocalDateTime& local, int days);
    // Calendar days from `from`'s date to `to`'s date, ignoring the time of day; negative when
    // `to` is earlier.
    [[nodiscard]] static int DaysBetween(const LocalDateTime& from, const LocalDateTime& to);

    // The date as "yyyy-MM-dd" (four-digit year, zero-padded month and day).
    [[nodiscard]] static std::string FormatDate(const LocalDateTime& date);
    // Exact inverse of FormatDate: ten characters, digits and dashes only, a real calendar date.
    // The time of day of the result is midnight.
    [[nodiscard]] static std::optional<LocalDateTime> ParseDate(std::string_view text);
};

}  // namespace engine
