/*
 * Exercises the daily win streak against a harness whose clock is set by hand, checking the
 * returned streak, the stored count and date, and the scheduled reminder. The tracker is called
 * through static functions, so state passes from one call to the next through preferences, which
 * the tests seed and read back directly. Two tables run one record or one read each against a
 * fixed today. The zone table instead walks a single store through a series of moments, so each
 * step depends on what the earlier ones left behind. The clock, and the zone where one is used,
 * must be set before the tracker is called.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/shell/notifications/AndroidNotifications.h"
#include "app/shell/progress/DailyLevelStreakTracker.h"
#include "engine/platform/android/LocalNotifications.h"
#include "engine/testing/Harness.h"
#include "tests/app/shell/progress/ScopedTimeZone.h"

namespace shell {
namespace {

using engine::LocalNotifications;
using Tracker = DailyLevelStreakTracker;

// Today is Tuesday 14 May 2024, late in the evening (local time).
class StreakTest : public ::testing::Test {
protected:
    // Scheduled notifications are reached through static calls rather than the harness, so they
    // are cleared both before and after each test. Otherwise a reminder left by one test could
    // satisfy ReminderArmed in another.
    void SetUp() override {
        LocalNotifications::Reset();
        // The stored dates in both case tables are chosen relative to this day, so moving it means
        // shifting every one of them.
        h.GetClock().SetLocal({2024, 5, 14, 23, 30, 0});
    }
    void TearDown() override { LocalNotifications::Reset(); }

    // An empty optional leaves its key absent, which is a different case from storing an empty
    // string or a zero count.
    void Store(std::optional<std::string> date, std::optional<int> count) {
        if (date) h.Prefs().SetString(Tracker::LastLevelCompletedDateKey, *date);
        if (count) h.Prefs().SetInt(Tracker::LevelStreakCountKey, *count);
    }
    [[nodiscard]] static bool ReminderArmed() {
        return LocalNotifications::FindScheduled(AndroidNotifications::StreakReminderNotificationId)
            .has_value();
    }

    engine::Harness h;
};

// The stored form is strictly four, two and two digits with dashes, naming a day that exists:
// 2024-02-29 passes because 2024 is a leap year, while 2023-02-29 fails. Missing zero padding,
// outer spaces, another field order, other separators and a trailing time are refused too. On
// failure just the return value is checked, so nothing here fixes what the output date then holds.
TEST(StreakDate, ParsesOnlyTheExactStoredForm) {
    engine::LocalDateTime date;
    ASSERT_TRUE(Tracker::TryParseStoredDate("2024-02-29", date));
    EXPECT_EQ(date.year, 2024);
    EXPECT_EQ(date.month, 2);
    EXPECT_EQ(date.day, 29);
    for (const char* text : {"", "2024-2-29", " 2024-02-29", "2024-02-29 ", "2023-02-29",
                             "29-02-2024", "2024/02/29", "2024-02-29T00:00"})
        EXPECT_FALSE(Tracker::TryParseStoredDate(text, date)) << '"' << text << '"';
}

struct RecordCase {
    const char* name;
    // No value means the key was never written.
    std::optional<std::string> stored;
    std::optional<int> count;
    int result;
    bool written;  // count, today's date and a new reminder
};

class StreakRecord : public StreakTest, public ::testing::WithParamInterface<RecordCase> {};

// When nothing should be written, the seeded values themselves are the expectation. The fallbacks
// -1 and "none" are values no case stores, so an absent key cannot pass for a stored one.
TEST_P(StreakRecord, CountsTodaysWinOnce) {
    const RecordCase& c = GetParam();
    Store(c.stored, c.count);
    EXPECT_EQ(Tracker::RecordLevelCompletionForToday(), c.result);
    EXPECT_EQ(h.Prefs().GetInt(Tracker::LevelStreakCountKey, -1),
              c.written ? c.result : c.count.value_or(-1));
    EXPECT_EQ(h.Prefs().GetString(Tracker::LastLevelCompletedDateKey, "none"),
              c.written ? "2024-05-14" : c.stored.value_or("none"));
    // Store never schedules anything, so an armed reminder can come only from the call under test.
    EXPECT_EQ(ReminderArmed(), c.written);
}

// A win extends the streak only if the stored date is exactly yesterday: 2024-05-13 with 3 gives
// 4, while 2024-05-12 with 3 starts again at 1. LastYear has today's month and day, so it catches
// a comparison that ignores the year. A future date also restarts the count here, although a read
// leaves it alone.
INSTANTIATE_TEST_SUITE_P(Cases, StreakRecord,
                         ::testing::Values(RecordCase{"FirstEver", std::nullopt, std::nullopt, 1,
                                                      true},
                                           RecordCase{"AgainToday", "2024-05-14", 3, 3, false},
                                           RecordCase{"Yesterday", "2024-05-13", 3, 4, true},
                                           RecordCase{"TwoDaysAgo", "2024-05-12", 3, 1, true},
                                           RecordCase{"LastYear", "2023-05-14", 9, 1, true},
                                           RecordCase{"Unparseable", "14/05/2024", 5, 1, true},
                                           RecordCase{"Empty", "", 5, 1, true},
                                           RecordCase{"Tomorrow", "2024-05-15", 5, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The win is at 23:30 on the 14th, so the reminder falls on the 15th even though that day is only
// half an hour away.
TEST_F(StreakTest, TheReminderIsForTomorrowEvening) {
    (void)Tracker::RecordLevelCompletionForToday();
    auto pending =
        LocalNotifications::FindScheduled(AndroidNotifications::StreakReminderNotificationId);
    ASSERT_TRUE(pending.has_value());
    const engine::LocalDateTime due = pending->notification.FireTimeLocal();
    EXPECT_EQ(due.year, 2024);
    EXPECT_EQ(due.month, 5);
    EXPECT_EQ(due.day, 15);
    EXPECT_EQ(due.hour, AndroidNotifications::StreakReminderHour);
}

struct ReadCase {
    const char* name;
    std::optional<std::string> stored;
    int count;
    int streak;
    // Kept apart from the returned streak because a read can also change the store: a lapsed
    // streak is written back as 0.
    int countAfter;
};

class StreakRead : public StreakTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(StreakRead, LapsesOnceAWholeDayPassesWithoutAWin) {
    const ReadCase& c = GetParam();
    Store(c.stored, c.count);
    EXPECT_EQ(Tracker::GetCurrentStreak(), c.streak);
    EXPECT_EQ(h.Prefs().GetInt(Tracker::LevelStreakCountKey, -1), c.countAfter);
}

// A win yesterday still counts, since today's may yet come: on the 14th a streak last fed on the
// 13th stays 4, but one from the 12th drops to 0 because the whole 13th was missed. A date that is
// missing or cannot be parsed counts as lapsed, a future one as alive.
INSTANTIATE_TEST_SUITE_P(Cases, StreakRead,
                         ::testing::Values(ReadCase{"Today", "2024-05-14", 4, 4, 4},
                                           ReadCase{"Yesterday", "2024-05-13", 4, 4, 4},
                                           ReadCase{"TwoDaysAgo", "2024-05-12", 4, 0, 0},
                                           ReadCase{"Unparseable", "yesterday", 4, 0, 0},
                                           ReadCase{"Missing", std::nullopt, 4, 0, 0},
                                           ReadCase{"Future", "2024-06-01", 4, 4, 4},
                                           ReadCase{"LapsedAtZeroAlready", "2024-01-01", 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The count is taken from the argument, not from preferences: 0 leaves the key absent, while 6
// writes a 0 although nothing was stored before.
TEST_F(StreakTest, ResettingAZeroStreakWritesNothing) {
    EXPECT_EQ(Tracker::ResetStreakIfNeeded(0), 0);
    EXPECT_FALSE(h.Prefs().HasKey(Tracker::LevelStreakCountKey));
    EXPECT_EQ(Tracker::ResetStreakIfNeeded(6), 0);
    EXPECT_EQ(h.Prefs().GetInt(Tracker::LevelStreakCountKey, -1), 0);
}

TEST_F(StreakTest, ConsecutiveDaysAcrossAMonthEnd) {
    h.GetClock().SetLocal({2024, 2, 28, 9, 0, 0});
    EXPECT_EQ(Tracker::RecordLevelCompletionForToday(), 1);
    h.GetClock().SetLocal({2024, 2, 29, 22, 0, 0});
    EXPECT_EQ(Tracker::RecordLevelCompletionForToday(), 2);
    // Only two hours and five minutes after the previous win, yet a new calendar day, so the count
    // rises to 3. Elapsed hours play no part.
    h.GetClock().SetLocal({2024, 3, 1, 0, 5, 0});
    EXPECT_EQ(Tracker::RecordLevelCompletionForToday(), 3);
    EXPECT_EQ(Tracker::GetCurrentStreak(), 3);
    h.GetClock().SetLocal({2024, 3, 3, 0, 5, 0});
    EXPECT_EQ(Tracker::GetCurrentStreak(), 0);
}

// Streaks in zones whose clocks change, driven by real moments (UTC) so that an hour that comes
// twice is named without doubt. Each step checks first that the zone shows the expected local
// date, then records a win or reads the streak.
struct ZoneStep {
    int year, month, day, hour, minute;  // UTC
    const char* localDate;
    bool record;  // a win; otherwise the profile reads the streak
    // Expected both as the returned value and as the stored count after the step.
    int streak;
    const char* what;
};

struct ZoneCase {
    const char* name;
    const char* zone;
    std::vector<ZoneStep> steps;
};

// googletest finds this by argument-dependent lookup, so it must stay in ZoneCase's namespace. It
// prints the case name in place of the struct's raw bytes.
void PrintTo(const ZoneCase& c, std::ostream* os) {
    *os << c.name;
}

class StreakInZones : public StreakTest, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(StreakInZones, CountsLocalCalendarDays) {
    const ZoneCase& c = GetParam();
    // Must be in place before any local date is worked out. Its destructor restores the old zone
    // even when the ASSERT below leaves the test early.
    test::ScopedTimeZone zone(c.zone);
    for (const ZoneStep& step : c.steps) {
        SCOPED_TRACE(std::string(step.localDate) + ": " + step.what);
        h.GetClock().SetUnix(
            engine::Clock::FromUtc({step.year, step.month, step.day, step.hour, step.minute, 0}));
        ASSERT_EQ(engine::Clock::FormatDate(engine::Clock::Now()), step.localDate);
        const int streak =
            step.record ? Tracker::RecordLevelCompletionForToday() : Tracker::GetCurrentStreak();
        EXPECT_EQ(streak, step.streak);
        EXPECT_EQ(h.Prefs().GetInt(Tracker::LevelStreakCountKey, -1), step.streak);
    }
}

constexpr bool Win = true, Read = false;

// Steps within a case build on each other. In ClocksForward, 22:10 UTC on 31 March is 00:10 on 1
// April at two hours ahead, so the streak goes from 2 to 3. In ClockMovedBackByHand, the win on
// the 8th replaces the stored 10th, so back on the 10th the whole 9th counts as missed and the
// read gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, StreakInZones,
    ::testing::Values(
        ZoneCase{"ClocksForward",
                 test::CentralEurope,
                 {{2024, 3, 30, 22, 30, "2024-03-30", Win, 1, "first day, 23:30"},
                  {2024, 3, 31, 1, 30, "2024-03-31", Win, 2, "03:30, the 23-hour day"},
                  {2024, 3, 31, 21, 30, "2024-03-31", Win, 2, "23:30 the same day"},
                  {2024, 3, 31, 22, 10, "2024-04-01", Win, 3, "00:10, still the 31st in UTC"},
                  {2024, 4, 2, 21, 59, "2024-04-02", Read, 3, "23:59 the day after"},
                  {2024, 4, 2, 22, 0, "2024-04-03", Read, 0, "midnight: a whole day missed"},
                  {2024, 4, 3, 8, 0, "2024-04-03", Win, 1, "a new start"}}},
        ZoneCase{"ClocksBack",
                 test::CentralEurope,
                 {{2024, 10, 26, 21, 50, "2024-10-26", Win, 1, "23:50"},
                  {2024, 10, 27, 0, 30, "2024-10-27", Win, 2, "02:30 summer time"},
                  {2024, 10, 27, 1, 30, "2024-10-27", Win, 2, "02:30 again, winter time"},
                  {2024, 10, 28, 22, 59, "2024-10-28", Read, 2, "23:59 the day after"},
                  {2024, 10, 28, 23, 0, "2024-10-29", Read, 0, "midnight, still the 28th in UTC"}}},
        ZoneCase{"ClocksChangeAtMidnight",
                 test::MidnightChanges,
                 {{2024, 10, 5, 15, 0, "2024-10-05", Win, 1, "noon"},
                  {2024, 10, 6, 2, 30, "2024-10-05", Win, 1, "23:30"},
                  {2024, 10, 6, 3, 0, "2024-10-06", Win, 2, "01:00, half an hour later"},
                  {2025, 2, 16, 0, 30, "2025-02-15", Win, 1, "22:30, months on"},
                  {2025, 2, 16, 1, 30, "2025-02-15", Win, 1, "23:30 summer time"},
                  {2025, 2, 16, 2, 30, "2025-02-15", Win, 1, "23:30 again, after clocks went back"},
                  {2025, 2, 16, 3, 30, "2025-02-16", Win, 2, "00:30"},
                  {2025, 2, 18, 3, 30, "2025-02-18", Win, 1, "a day missed"}}},
        ZoneCase{"AheadOfUtc",
                 test::FarEast,
                 {{2024, 5, 14, 9, 30, "2024-05-14", Win, 1, "23:30"},
                  {2024, 5, 14, 10, 30, "2024-05-15", Win, 2, "00:30, the same UTC day"},
                  {2024, 5, 16, 9, 59, "2024-05-16", Read, 2, "23:59 the day after"},
                  {2024, 5, 16, 10, 0, "2024-05-17", Read, 0, "midnight"}}},
        ZoneCase{"BehindUtc",
                 test::FarWest,
                 {{2024, 5, 15, 10, 30, "2024-05-14", Win, 1, "23:30, the next UTC day"},
                  {2024, 5, 15, 11, 30, "2024-05-15", Win, 2, "00:30"}}},
        ZoneCase{"ClockMovedBackByHand",
                 test::CentralEurope,
                 {{2024, 6, 9, 10, 0, "2024-06-09", Win, 1, "noon"},
                  {2024, 6, 10, 10, 0, "2024-06-10", Win, 2, "noon the next day"},
                  {2024, 6, 8, 10, 0, "2024-06-08", Read, 2, "clock set two days back: alive"},
                  {2024, 6, 8, 11, 0, "2024-06-08", Win, 1, "a win then starts again"},
                  {2024, 6, 10, 10, 0, "2024-06-10", Read, 0, "clock put right: lapsed"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Noon on the 5th is three hours behind UTC and 20:00 on the 6th only two, so the reminder is 31
// real hours away, not the 32 the wall clock suggests. Adding a fixed span, or starting from the
// 6th's missing midnight, could miss the hour.
TEST_F(StreakTest, ReminderIsForTomorrowEveningWhenTomorrowHasNoMidnight) {
    test::ScopedTimeZone zone(test::MidnightChanges);
    h.GetClock().SetUnix(engine::Clock::FromUtc({2024, 10, 5, 15, 0, 0}));  // noon on the 5th
    (void)Tracker::RecordLevelCompletionForToday();
    auto pending =
        LocalNotifications::FindScheduled(AndroidNotifications::StreakReminderNotificationId);
    ASSERT_TRUE(pending.has_value());
    // 20:00 on the 6th is summer time, 22:00 UTC.
    EXPECT_EQ(pending->notification.fireTime, engine::Clock::FromUtc({2024, 10, 6, 22, 0, 0}));
}

}  // namespace
}  // namespace shell
