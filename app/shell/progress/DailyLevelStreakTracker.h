#pragma once
// DailyLevelStreakTracker: the daily level streak, the number of consecutive local calendar days
// on each of which at least one level was won. The win popup records the day on every win; the
// profile reads the streak, which lapses once a whole day has passed without a win. The count and
// the local date of the last counted win live in the preference store, the date as "yyyy-MM-dd";
// a date that does not read back counts as no win at all. Every write is followed by a save.
#include <string_view>

#include "engine/storage/Clock.h"

namespace shell {

class DailyLevelStreakTracker {
public:
    DailyLevelStreakTracker() = delete;

    static constexpr const char* LevelStreakCountKey = "LevelStreakCount";
    static constexpr const char* LastLevelCompletedDateKey = "LastLevelCompletedDate";
    static constexpr const char* DateFormat = "yyyy-MM-dd";

    // Exactly "yyyy-MM-dd", digits and dashes only, a real calendar date, no surrounding blanks.
    [[nodiscard]] static bool TryParseStoredDate(std::string_view storedDate,
                                                 engine::LocalDateTime& date);
    // The stored count while the last counted win was today or yesterday (or lies in the future);
    // otherwise the stored count is reset to 0 and 0 is returned.
    [[nodiscard]] static int GetCurrentStreak();
    // Counts today's win: a second win on the same day changes nothing; a win the day after the
    // last one adds 1; any other (or no readable) last date starts again at 1. A counted win
    // stores the count and today's date and re-arms the streak reminder. Returns the streak.
    static int RecordLevelCompletionForToday();
    // Writes 0 (and saves) unless the given streak is 0 already; returns 0.
    static int ResetStreakIfNeeded(int currentStreak);
    // The reminder that the streak is about to lapse, at 20:00 tomorrow.
    static void ScheduleStreakExpiryReminder();
};

}  // namespace shell
