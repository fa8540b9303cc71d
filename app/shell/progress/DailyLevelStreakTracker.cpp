/*
 * Keeps the streak as a count and a date in the preference store and works out from the days
 * between that date and today whether it holds, grows or starts over. Reading can write too,
 * because a lapsed streak is set to 0 when it is read.
 */
#include "app/shell/progress/DailyLevelStreakTracker.h"

#include <optional>
#include <string>

#include "app/shell/notifications/AndroidNotifications.h"
#include "engine/storage/PreferenceStore.h"

namespace shell {
namespace {

engine::LocalDateTime Today() {
    engine::LocalDateTime today = engine::Clock::Now();
    // Clears the time of day so that whole dates are compared: wins at 23:50 and at 00:10 the next
    // morning count as one day apart.
    today.hour = today.minute = today.second = 0;
    return today;
}

std::optional<engine::LocalDateTime> StoredDate() {
    engine::LocalDateTime date;
    const std::string stored = engine::PreferenceStore::Default().GetString(
        DailyLevelStreakTracker::LastLevelCompletedDateKey, "");
    if (!DailyLevelStreakTracker::TryParseStoredDate(stored, date)) return std::nullopt;
    return date;
}

}  // namespace

bool DailyLevelStreakTracker::TryParseStoredDate(std::string_view storedDate,
                                                 engine::LocalDateTime& date) {
    const std::optional<engine::LocalDateTime> parsed = engine::Clock::ParseDate(storedDate);
    if (!parsed) return false;
    // Reached only after a successful parse, so on failure the caller's date keeps its value.
    date = *parsed;
    return true;
}

int DailyLevelStreakTracker::GetCurrentStreak() {
    const int count = engine::PreferenceStore::Default().GetInt(LevelStreakCountKey, 0);
    // After a win on Monday the count still stands on Tuesday (1 day) and lapses on Wednesday (2
    // days). A date in the future gives a negative number and passes as well.
    if (const auto stored = StoredDate();
        stored && engine::Clock::DaysBetween(*stored, Today()) < 2)
        return count;
    return ResetStreakIfNeeded(count);
}

int DailyLevelStreakTracker::RecordLevelCompletionForToday() {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Default();
    const engine::LocalDateTime today = Today();
    int count = prefs.GetInt(LevelStreakCountKey, 0);
    if (const auto stored = StoredDate()) {
        const int days = engine::Clock::DaysBetween(*stored, today);
        if (days == 0) return count;
        // With a count of 4 from Monday, a win on Tuesday makes 5 and a win on Thursday makes 1. A
        // stored date in the future also starts again at 1.
        count = days == 1 ? count + 1 : 1;
    } else {
        count = 1;
    }
    prefs.SetInt(LevelStreakCountKey, count);
    prefs.SetString(LastLevelCompletedDateKey, engine::Clock::FormatDate(today));
    prefs.Save();
    ScheduleStreakExpiryReminder();
    return count;
}

int DailyLevelStreakTracker::ResetStreakIfNeeded(int currentStreak) {
    if (currentStreak != 0) {
        engine::PreferenceStore& prefs = engine::PreferenceStore::Default();
        // The date stays as it was; the next win finds it too old or unreadable and starts at 1.
        prefs.SetInt(LevelStreakCountKey, 0);
        prefs.Save();
    }
    return 0;
}

void DailyLevelStreakTracker::ScheduleStreakExpiryReminder() {
    AndroidNotifications::ScheduleStreakExpiryReminder();
}

}  // namespace shell
