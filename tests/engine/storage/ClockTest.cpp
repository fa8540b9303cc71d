/*
 * Checks the conversions between Unix seconds, UTC and local time, the replaceable clock, calendar
 * arithmetic and date text. Tests that depend on daylight saving hold a NewYorkTime for their
 * whole body, since the zone and the installed clock belong to the process, and are skipped where
 * the zone file is absent. The last two work on calendar fields alone and set no zone. Inputs are
 * built with At, and On adds the weekday that a result must carry.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <optional>

#include "engine/storage/Clock.h"
#include "engine/storage/FakeClock.h"
#include "tests/engine/storage/ScopedEnv.h"

using engine::Clock;
using engine::FakeClock;
using engine::LocalDateTime;

namespace {

// Puts the process in a zone with daylight saving time for one scope, with the system clock
// back in place at the end.
class NewYorkTime {
public:
    // The variable is set while members are initialised, before tzset makes the C library read it.
    NewYorkTime() : env_(std::in_place, "TZ", "America/New_York") { tzset(); }
    ~NewYorkTime() {
        // The old TZ must be back before tzset reads it again. A plain member would be restored
        // only after this body, leaving the library on New York time.
        env_.reset();
        tzset();
        Clock::Set(nullptr);
    }
    NewYorkTime(const NewYorkTime&) = delete;
    NewYorkTime& operator=(const NewYorkTime&) = delete;

    // tzset reports no error for an unknown zone, so the tests look for the zone file first.
    static bool Available() {
        return std::filesystem::exists("/usr/share/zoneinfo/America/New_York");
    }

private:
    std::optional<ScopedEnv> env_;
};

// The weekday is left unset, so inputs built here also show that the conversions do not need it.
LocalDateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    LocalDateTime t;
    t.year = y;
    t.month = mo;
    t.day = d;
    t.hour = h;
    t.minute = mi;
    t.second = s;
    return t;
}

// The same fields with the weekday the result must carry (0 Sunday).
LocalDateTime On(int weekday, LocalDateTime t) {
    t.dayOfWeek = weekday;
    return t;
}

}  // namespace

TEST(Clock, LocalTimeFollowsTheZonesDaylightRules) {
    if (!NewYorkTime::Available()) GTEST_SKIP() << "no zone database on this machine";
    NewYorkTime zone;
    struct Case {
        std::int64_t unix;
        LocalDateTime local;
    };
    // Clocks went forward at 2024-03-10 07:00 UTC and back at 2024-11-03 06:00 UTC.
    const Case cases[] = {
        {1710053999, On(0, At(2024, 3, 10, 1, 59, 59))},  // the last second of standard time
        {1710054000, On(0, At(2024, 3, 10, 3, 0, 0))},    // 02:00 never happens
        {1719835200, On(1, At(2024, 7, 1, 8, 0, 0))},     // summer: UTC-4
        {1704110400, On(1, At(2024, 1, 1, 7, 0, 0))},     // winter: UTC-5
        {1730611800, On(0, At(2024, 11, 3, 1, 30, 0))},   // 01:30 daylight time...
        {1730615400, On(0, At(2024, 11, 3, 1, 30, 0))},   // ...and an hour later 01:30 again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unix);
        EXPECT_EQ(Clock::ToLocal(c.unix), c.local);
    }
    // 08:00 at UTC-4 is 12:00 UTC. Only hours that occur once are converted back, because 01:30 on
    // 3 November names two instants.
    EXPECT_EQ(Clock::FromLocal(At(2024, 7, 1, 8)), 1719835200);
    EXPECT_EQ(Clock::FromLocal(At(2024, 1, 1, 7)), 1704110400);
    // A day past the end of the month carries over: 32 January is 1 February.
    EXPECT_EQ(Clock::FromLocal(At(2024, 1, 32, 7)), Clock::FromLocal(At(2024, 2, 1, 7)));
    EXPECT_EQ(Clock::ToUtc(1719835200), On(1, At(2024, 7, 1, 12)));
    EXPECT_EQ(Clock::FromUtc(At(2024, 7, 1, 12)), 1719835200);
}

TEST(Clock, NowReadsTheInstalledClock) {
    if (!NewYorkTime::Available()) GTEST_SKIP() << "no zone database on this machine";
    NewYorkTime zone;
    auto fake = std::make_shared<FakeClock>();
    Clock::Set(fake);
    // 23:30 at UTC-5 is 04:30 UTC on the next day, so the local and UTC weekdays differ.
    fake->SetLocal(At(2024, 3, 9, 23, 30));
    EXPECT_EQ(Clock::Now(), On(6, At(2024, 3, 9, 23, 30)));
    EXPECT_EQ(Clock::UtcNow(), On(0, At(2024, 3, 10, 4, 30)));

    fake->Advance(std::chrono::hours(3));  // across the change: 23:30 + 3 h is 03:30 daylight time
    EXPECT_EQ(Clock::Now(), On(0, At(2024, 3, 10, 3, 30)));
    // Unix time is in whole seconds, so 999 ms more must not move it.
    fake->Advance(std::chrono::milliseconds(999));
    EXPECT_EQ(Clock::UnixNow(), Clock::FromLocal(At(2024, 3, 10, 3, 30)));

    // Half a second before 1970 is in the second that starts at -1, not in second 0.
    fake->SetNow(std::chrono::system_clock::time_point(std::chrono::milliseconds(-500)));
    EXPECT_EQ(Clock::UnixNow(), -1);
    Clock::Set(nullptr);
    EXPECT_NE(Clock::Current(), fake);
}

TEST(Clock, AddDaysKeepsTheWallClockTime) {
    if (!NewYorkTime::Available()) GTEST_SKIP() << "no zone database on this machine";
    NewYorkTime zone;
    struct Case {
        LocalDateTime from;
        int days;
        LocalDateTime to;
        // Hours that really pass between the two times, which differ from 24 a day when the clocks
        // change. Adding a flat 24 hours to noon on 9 March would give 13:00.
        std::int64_t realHours;
    };
    const Case cases[] = {
        {At(2024, 3, 9, 12), 1, On(0, At(2024, 3, 10, 12)), 23},   // clocks forward overnight
        {At(2024, 11, 2, 20), 1, On(0, At(2024, 11, 3, 20)), 25},  // clocks back overnight
        {At(2024, 3, 11, 0, 15), -2, On(6, At(2024, 3, 9, 0, 15)), -47},
        {At(2024, 12, 31, 8), 1, On(3, At(2025, 1, 1, 8)), 24},
        {At(2024, 3, 1, 6), -1, On(4, At(2024, 2, 29, 6)), -24},  // leap day
        {At(2024, 7, 4, 9), 0, On(4, At(2024, 7, 4, 9)), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Clock::FormatDate(c.from) + " + " + std::to_string(c.days));
        LocalDateTime result = Clock::AddDays(c.from, c.days);
        EXPECT_EQ(result, c.to);
        EXPECT_EQ(Clock::FromLocal(result) - Clock::FromLocal(c.from), c.realHours * 3600);
    }
}

TEST(Clock, DaysBetweenCountsCalendarDates) {
    struct Case {
        LocalDateTime from, to;
        int days;
    };
    // Only the dates count, not the hours between: two minutes across midnight make 1, while 9
    // March 12:00 to 11 March 01:00 makes 2 although it is under 48 hours. An earlier end gives a
    // negative count, -366 across leap year 2024.
    const Case cases[] = {
        {At(2024, 5, 1, 0, 0), At(2024, 5, 1, 23, 59), 0},
        {At(2024, 5, 1, 23, 59), At(2024, 5, 2, 0, 1), 1},
        {At(2024, 3, 9, 12), At(2024, 3, 11, 1), 2},  // across a change of clocks
        {At(2024, 2, 28), At(2024, 3, 1), 2},
        {At(2023, 2, 28), At(2023, 3, 1), 1},
        {At(2024, 12, 31), At(2025, 1, 1), 1},
        {At(2025, 1, 1), At(2024, 1, 1), -366},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Clock::DaysBetween(c.from, c.to), c.days)
            << Clock::FormatDate(c.from) << " to " << Clock::FormatDate(c.to);
}

TEST(Clock, DateTextRoundTripsAndRefusesEveryOtherForm) {
    // The hour is dropped, and parsing gives midnight with the weekday filled in.
    EXPECT_EQ(Clock::FormatDate(At(2024, 3, 7, 22)), "2024-03-07");
    EXPECT_EQ(Clock::FormatDate(At(987, 12, 31)), "0987-12-31");
    EXPECT_EQ(Clock::ParseDate("2024-02-29"), On(4, At(2024, 2, 29)));
    EXPECT_EQ(Clock::ParseDate("1999-12-31"), On(5, At(1999, 12, 31)));
    // Text must be exactly four, two and two digits joined by hyphens and name a real day.
    // "+024-02-01" has the right length, so a length check alone would let it through.
    for (const char* text :
         {"2024-2-01", " 2024-02-01", "2024-02-01 ", "2024-02-30", "2023-02-29", "2024-13-01",
          "2024-00-10", "2024/02/01", "+024-02-01", "2024-0a-01", "", "20240201"}) {
        EXPECT_EQ(Clock::ParseDate(text), std::nullopt) << "'" << text << "'";
    }
}
