/*
 * Converts between moments and calendar fields, and serves the current moment from one
 * process-wide clock held behind a mutex. Now and UtcNow both go through UnixNow, NowPoint and
 * Current, so installing another clock with Set changes all of them. The zone-aware conversions
 * rely on the C library's tm functions, while day counting and date parsing use the chrono
 * calendar types, which never consult the time zone.
 */
#include "engine/storage/Clock.h"

#include <cstdio>
#include <ctime>
#include <mutex>

namespace engine {
namespace {

struct ClockState {
    std::mutex mutex;
    std::shared_ptr<IClock> clock = std::make_shared<SystemClock>();
};

ClockState& State() {
    // Built on the first call, so code that runs during static initialisation can already use it.
    static ClockState state;
    return state;
}

// tm counts years from 1900 and months from 0: March 2024 arrives as 124 and 2.
LocalDateTime FromTm(const std::tm& tm) {
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
            tm.tm_min,         tm.tm_sec,     tm.tm_wday};
}

// A tm for mktime: tm_isdst -1 lets the zone's rules decide whether daylight time applies.
std::tm ToTm(const LocalDateTime& t) {
    std::tm tm{};
    tm.tm_year = t.year - 1900;
    tm.tm_mon = t.month - 1;
    tm.tm_mday = t.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_sec = t.second;
    tm.tm_isdst = -1;
    return tm;
}

// Only the day is normalised, so month must already be 1-12. January 32 becomes January 1 plus 31
// days, February 1.
std::chrono::sys_days DateOf(const LocalDateTime& t) {
    using namespace std::chrono;
    // Out-of-range days count on from the month's first, as the calendar types define it.
    return sys_days{year{t.year} / month{static_cast<unsigned>(t.month)} / 1} + days{t.day - 1};
}

}  // namespace

void Clock::Set(std::shared_ptr<IClock> clock) {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    s.clock = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

// Returns a shared copy, so a clock in use outlives a concurrent Set and its Now runs without the
// lock held.
std::shared_ptr<IClock> Clock::Current() {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    return s.clock;
}

std::chrono::system_clock::time_point Clock::NowPoint() {
    return Current()->Now();
}

std::int64_t Clock::UnixNow() {
    using namespace std::chrono;
    // floor, unlike a truncating cast, also rounds down before 1970: -1.5 seconds gives -2.
    return floor<seconds>(NowPoint().time_since_epoch()).count();
}

LocalDateTime Clock::Now() {
    return ToLocal(UnixNow());
}
LocalDateTime Clock::UtcNow() {
    return ToUtc(UnixNow());
}

LocalDateTime Clock::ToLocal(std::int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    return FromTm(tm);
}

LocalDateTime Clock::ToUtc(std::int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    return FromTm(tm);
}

std::int64_t Clock::FromLocal(const LocalDateTime& local) {
    std::tm tm = ToTm(local);
    return static_cast<std::int64_t>(std::mktime(&tm));
}

std::int64_t Clock::FromUtc(const LocalDateTime& utc) {
    std::tm tm = ToTm(utc);
    tm.tm_isdst = 0;
    return static_cast<std::int64_t>(timegm(&tm));
}

LocalDateTime Clock::AddDays(const LocalDateTime& local, int days) {
    // Moving the day field and letting mktime normalise keeps the wall-clock hour across a change
    // of clocks, where adding 86400-second steps would drift by the change.
    std::tm tm = ToTm(local);
    tm.tm_mday += days;
    // Called for its effect on tm: it rewrites the fields in range and fills in the weekday.
    std::mktime(&tm);
    return FromTm(tm);
}

int Clock::DaysBetween(const LocalDateTime& from, const LocalDateTime& to) {
    // Whole dates are subtracted, so a 23- or 25-hour day still counts as one.
    return static_cast<int>((DateOf(to) - DateOf(from)).count());
}

std::string Clock::FormatDate(const LocalDateTime& date) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", date.year, date.month, date.day);
    return buffer;
}

std::optional<LocalDateTime> Clock::ParseDate(std::string_view text) {
    // The length test comes first and keeps every index below in bounds.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    auto number = [&](size_t from, size_t count) -> std::optional<int> {
        int value = 0;
        for (size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9') return std::nullopt;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    auto y = number(0, 4), m = number(5, 2), d = number(8, 2);
    if (!y || !m || !d) return std::nullopt;
    using namespace std::chrono;
    year_month_day ymd{year{*y}, month{static_cast<unsigned>(*m)}, day{static_cast<unsigned>(*d)}};
    // Refuses dates such as 2023-02-29 before the weekday is computed from them.
    if (!ymd.ok()) return std::nullopt;
    LocalDateTime result;
    result.year = *y;
    result.month = *m;
    result.day = *d;
    result.dayOfWeek = static_cast<int>(weekday{sys_days{ymd}}.c_encoding());
    return result;
}

}  // namespace engine
