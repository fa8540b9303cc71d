#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/shell/notifications/AndroidNotifications.h"
#include "app/shell/progress/DailyLevelStreakTracker.h"
#include "engine/platform/android/LocalNotifications.h"
#include "engine/testing/Harness.h"

namespace shell {
namespace {

using engine::LocalNotifications;
using Tracker = DailyLevelStreakTracker;

// Today is Tuesday 14 May 2024, late in the evening (local time).
class StreakTest : public ::testing::Test {
protected:
    void SetUp() override {
        LocalNotifications::Reset();
        h.GetClock().SetLocal({2024, 5, 14, 23, 30, 0});
    }
    void TearDown() override { LocalNotifications::Reset(); }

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
    std::optional<std::string> stored;
    std::optional<int> count;
    int result;
    bool written;  // count, today's date and a new reminder
};

class StreakRecord : public StreakTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(StreakRecord, CountsTodaysWinOnce) {
    const RecordCase& c = GetParam();
    Store(c.stored, c.count);
    EXPECT_EQ(Tracker::RecordLevelCompletionForToday(), c.result);
    EXPECT_EQ(h.Prefs().GetInt(Tracker::LevelStreakCountKey, -1),
              c.written ? c.result : c.count.value_or(-1));
    EXPECT_EQ(h.Prefs().GetString(Tracker::LastLevelCompletedDateKey, "none"),
              c.written ? "2024-05-14" : c.stored.value_or("none"));
    EXPECT_EQ(ReminderArmed(), c.written);
}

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
    int countAfter;
};

class StreakRead : public StreakTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(StreakRead, LapsesOnceAWholeDayPassesWithoutAWin) {
    const ReadCase& c = GetParam();
    Store(c.stored, c.count);
    EXPECT_EQ(Tracker::GetCurrentStreak(), c.streak);
    EXPECT_EQ(h.Prefs().GetInt(Tracker::LevelStreakCountKey, -1), c.countAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, StreakRead,
                         ::testing::Values(ReadCase{"Today", "2024-05-14", 4, 4, 4},
                                           ReadCase{"Yesterday", "2024-05-13", 4, 4, 4},
                                           ReadCase{"TwoDaysAgo", "2024-05-12", 4, 0, 0},
                                           ReadCase{"Unparseable", "yesterday", 4, 0, 0},
                                           ReadCase{"Missing", std::nullopt, 4, 0, 0},
                                           ReadCase{"Future", "2024-06-01", 4, 4, 4},
                                           ReadCase{"LapsedAtZeroAlready", "2024-01-01", 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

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
    h.GetClock().SetLocal({2024, 3, 1, 0, 5, 0});
    EXPECT_EQ(Tracker::RecordLevelCompletionForToday(), 3);
    EXPECT_EQ(Tracker::GetCurrentStreak(), 3);
    h.GetClock().SetLocal({2024, 3, 3, 0, 5, 0});
    EXPECT_EQ(Tracker::GetCurrentStreak(), 0);
}

}  // namespace
}  // namespace shell
