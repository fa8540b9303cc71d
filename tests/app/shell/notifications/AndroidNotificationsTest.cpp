/*
 * Checks what is scheduled, shown and cancelled for the app's two reminders, with the harness
 * clock in place of real time. A test sets the local time, calls AndroidNotifications and reads
 * the result back from LocalNotifications; a due reminder comes up when the harness steps after
 * the clock has moved. Id 1001 is the re-engagement reminder, counted in real hours, and id 1002
 * the streak reminder, fixed to a wall clock time. The controller tests at the end reach the same
 * calls through a component's start and the engine's focus changes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>

#include "app/shell/notifications/AndroidNotifications.h"
#include "app/shell/notifications/NotificationController.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/android/LocalNotifications.h"
#include "engine/platform/android/Permission.h"
#include "engine/testing/Harness.h"

using engine::LocalDateTime;
using engine::LocalNotifications;
using engine::Permission;
using shell::AndroidNotifications;

namespace {

// Switches the process's time zone for one test and back.
class ScopedZone {
public:
    // Copies the old value before setenv, which may invalidate the pointer getenv returned. tzset
    // then makes the C library take up the new zone.
    explicit ScopedZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    // A TZ that was not set is removed again, because an unset variable means the system's own
    // zone and no stored value could stand for that.
    ~ScopedZone() {
        if (previous_)
            setenv("TZ", previous_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    // Not copyable, since a copy's destructor would put the old zone back while the first object
    // still needs the new one.
    ScopedZone(const ScopedZone&) = delete;
    ScopedZone& operator=(const ScopedZone&) = delete;

private:
    // Empty when TZ was not set at construction.
    std::optional<std::string> previous_;
};

// Without the zone's data file the C library may quietly use UTC, and the clock change test would
// then fail for a reason that has nothing to do with the reminders.
bool HasZone(const char* zone) {
    return std::filesystem::exists(std::filesystem::path("/usr/share/zoneinfo") / zone);
}

class AndroidNotificationsTest : public ::testing::Test {
protected:
    // Schedules, channels and permissions live in static state that outlasts a fixture. It is
    // cleared here as well as in TearDown, so a test does not depend on what ran earlier in the
    // same process.
    void SetUp() override {
        LocalNotifications::Reset();
        Permission::Reset();
    }
    void TearDown() override {
        LocalNotifications::Reset();
        Permission::Reset();
    }

    void SetLocal(const LocalDateTime& t) { harness.GetClock().SetLocal(t); }
    // Uses EXPECT_TRUE because the ASSERT macros return without a value and so need a void
    // function. A missing id is reported and a blank notification returned, which lets the caller
    // go on without reading an empty optional.
    static engine::PostedNotification Pending(int id) {
        auto found = LocalNotifications::FindScheduled(id);
        EXPECT_TRUE(found.has_value()) << "nothing scheduled under " << id;
        return found.value_or(engine::PostedNotification{});
    }
    static LocalDateTime DueLocal(int id) { return Pending(id).notification.FireTimeLocal(); }
    // Takes the weekday from a round trip through Unix time, so a value built here matches one
    // converted from a fire time when the two are compared whole. The trip uses the zone in force
    // at the call, so a ScopedZone has to be set up first.
    static LocalDateTime At(int y, int mo, int d, int h, int mi) {
        LocalDateTime t{y, mo, d, h, mi, 0};
        t.dayOfWeek = engine::Clock::ToLocal(engine::Clock::FromLocal(t)).dayOfWeek;
        return t;
    }

    engine::Harness harness;
};

}  // namespace

TEST_F(AndroidNotificationsTest, ChannelIsRegisteredWithItsFixedValues) {
    AndroidNotifications::RegisterNotificationChannel();
    // Registered a second time because each start of the menu's scene does so; the values must
    // come out the same.
    AndroidNotifications::RegisterNotificationChannel();
    auto channel = LocalNotifications::GetChannel("default_channel");
    ASSERT_TRUE(channel.has_value());
    EXPECT_EQ(channel->name, "Default Channel");
    EXPECT_EQ(channel->description, "Generic notifications");
    // The cast pins the enumerator's number and not just its name, so a renumbered enum fails
    // here.
    EXPECT_EQ(static_cast<int>(channel->importance), 3);
    EXPECT_EQ(channel->group, "");
    EXPECT_FALSE(channel->canShowBadge);
    EXPECT_FALSE(channel->enableLights);
    EXPECT_FALSE(channel->enableVibration);
    EXPECT_TRUE(channel->vibrationPattern.empty());
    EXPECT_FALSE(channel->canBypassDnd);
    EXPECT_EQ(static_cast<int>(channel->lockScreenVisibility), 0);
}

TEST_F(AndroidNotificationsTest, AuthorizationIsAskedOnlyWhileNotGranted) {
    AndroidNotifications::RequestAuthorization();
    // The reset state counts as granted, so the first call has nothing to ask.
    EXPECT_TRUE(Permission::Requests().empty());

    Permission::SetGranted(Permission::PostNotifications, false);
    // A refusal leaves the permission not granted, so the second call asks again and two requests
    // are recorded.
    Permission::SetAnswer(Permission::PostNotifications, engine::PermissionAnswer::Deny);
    AndroidNotifications::RequestAuthorization();
    AndroidNotifications::RequestAuthorization();
    EXPECT_EQ(Permission::Requests(),
              (std::vector<std::string>{"android.permission.POST_NOTIFICATIONS",
                                        "android.permission.POST_NOTIFICATIONS"}));
}

TEST_F(AndroidNotificationsTest, ReengagementReminderCarriesItsTextsAndIcons) {
    AndroidNotifications::RegisterNotificationChannel();
    SetLocal(At(2026, 3, 2, 14, 5));
    AndroidNotifications::ScheduleGenericReengagementReminder(1);

    auto pending = Pending(1001);
    EXPECT_EQ(pending.channelId, "default_channel");
    EXPECT_EQ(pending.notification.title, "Zanth AI");
    EXPECT_EQ(pending.notification.text, "Don't forget to check out the app!");
    EXPECT_EQ(pending.notification.smallIcon, "icon_0");
    EXPECT_EQ(pending.notification.largeIcon, "icon_1");
    EXPECT_EQ(DueLocal(1001), At(2026, 3, 2, 15, 5));
}

TEST_F(AndroidNotificationsTest, StreakReminderIsDueAtEightTheNextEvening) {
    struct Case {
        LocalDateTime win;
        LocalDateTime due;
    };
    // The hour of the win does not matter, only its date: a win at 00:00 gives 44 hours of notice
    // and one at 23:59 gives 20 hours and a minute. The last two rows carry the day over a month
    // end, in a February of 28 days, and over a year end.
    const Case cases[] = {
        {At(2026, 3, 2, 12, 0), At(2026, 3, 3, 20, 0)},
        {At(2026, 3, 2, 0, 0), At(2026, 3, 3, 20, 0)},
        {At(2026, 3, 2, 23, 59), At(2026, 3, 3, 20, 0)},
        {At(2026, 3, 2, 21, 0), At(2026, 3, 3, 20, 0)},
        {At(2026, 2, 28, 18, 0), At(2026, 3, 1, 20, 0)},
        {At(2026, 12, 31, 23, 59), At(2027, 1, 1, 20, 0)},
    };
    for (const Case& c : cases) {
        SetLocal(c.win);
        AndroidNotifications::ScheduleStreakExpiryReminder();
        EXPECT_EQ(DueLocal(1002), c.due) << engine::Clock::FormatDate(c.win) << " " << c.win.hour;
        auto pending = Pending(1002);
        EXPECT_EQ(pending.notification.title, "Keep your streak alive");
        EXPECT_EQ(pending.notification.text,
                  "You are about to lose your streak. Complete a level now!");
    }
    // Six schedules under one id leave one entry, because each replaces the one before.
    EXPECT_EQ(LocalNotifications::Scheduled().size(), 1u);
}

TEST_F(AndroidNotificationsTest, RemindersKeepTheirMeaningAcrossAChangeOfClocks) {
    if (!HasZone("America/New_York")) GTEST_SKIP() << "no zone database";
    ScopedZone zone("America/New_York");

    // The streak reminder keeps 20:00 on the wall clock on the days clocks change.
    SetLocal(At(2026, 3, 7, 22, 0));  // clocks go forward at 02:00 on 8 March
    AndroidNotifications::ScheduleStreakExpiryReminder();
    // The night loses an hour, so only 21 real hours lie between 22:00 and 20:00. Adding the usual
    // 22 hours as seconds would land on 21:00.
    EXPECT_EQ(DueLocal(1002), At(2026, 3, 8, 20, 0));
    SetLocal(At(2026, 10, 31, 23, 30));  // and back at 02:00 on 1 November
    // This night gains an hour: 23:30 to 20:00 is 21.5 real hours, and adding 20.5 would fire at
    // 19:00.
    AndroidNotifications::ScheduleStreakExpiryReminder();
    EXPECT_EQ(DueLocal(1002), At(2026, 11, 1, 20, 0));

    // The re-engagement reminder is one real hour after leaving, whatever the wall clock does.
    SetLocal(At(2026, 3, 8, 1, 30));
    AndroidNotifications::ScheduleGenericReengagementReminder(1);
    // 01:30 plus one real hour reads 03:30, since the wall clock jumps from 02:00 to 03:00.
    EXPECT_EQ(DueLocal(1001), At(2026, 3, 8, 3, 30));
    // 01:30 happens twice on this date, so a local time would be ambiguous and the clock is set
    // from UTC. An hour later, at 06:30 UTC, the wall clock reads 01:30 once more, which is why
    // the elapsed seconds are checked as well.
    harness.GetClock().SetUnix(engine::Clock::FromUtc({2026, 11, 1, 5, 30, 0}));  // 01:30 EDT
    AndroidNotifications::ScheduleGenericReengagementReminder(1);
    EXPECT_EQ(Pending(1001).notification.fireTime - engine::Clock::UnixNow(), 3600);
    EXPECT_EQ(DueLocal(1001), At(2026, 11, 1, 1, 30)) << "01:30 again, now standard time";
}

TEST_F(AndroidNotificationsTest, NextDaysWinMovesTheStreakReminderOnAndClearsTheShownOne) {
    // The channel is needed here because this test has the reminder shown; tests that only
    // schedule can do without it.
    AndroidNotifications::RegisterNotificationChannel();
    SetLocal(At(2026, 3, 2, 18, 0));  // Monday
    AndroidNotifications::ScheduleStreakExpiryReminder();

    SetLocal(At(2026, 3, 3, 20, 30));  // Tuesday, after the reminder came up
    harness.Step();
    ASSERT_EQ(LocalNotifications::Displayed().size(), 1u);
    EXPECT_EQ(LocalNotifications::Displayed()[0].id, 1002);

    // Scheduling has to clear id 1002 in both states, waiting and already shown, or the old
    // warning would stay up after the win that answers it.
    AndroidNotifications::ScheduleStreakExpiryReminder();
    EXPECT_TRUE(LocalNotifications::Displayed().empty()) << "the shown copy leaves the shade";
    ASSERT_EQ(LocalNotifications::Scheduled().size(), 1u);
    EXPECT_EQ(DueLocal(1002), At(2026, 3, 4, 20, 0));
}

TEST_F(AndroidNotificationsTest, MondayReminderIsReplacedByTuesdaysBeforeItFires) {
    SetLocal(At(2026, 3, 2, 9, 0));
    AndroidNotifications::ScheduleStreakExpiryReminder();
    SetLocal(At(2026, 3, 3, 9, 0));
    // Tuesday's win takes the place of the reminder due that evening at 20:00 and moves it to
    // Wednesday. Two entries here would mean a warning on a day the player has already won.
    AndroidNotifications::ScheduleStreakExpiryReminder();
    ASSERT_EQ(LocalNotifications::Scheduled().size(), 1u);
    EXPECT_EQ(DueLocal(1002), At(2026, 3, 4, 20, 0));
}

TEST_F(AndroidNotificationsTest, CancellingTheStreakReminderLeavesTheReengagementOne) {
    AndroidNotifications::RegisterNotificationChannel();
    SetLocal(At(2026, 3, 2, 18, 0));
    AndroidNotifications::ScheduleStreakExpiryReminder();
    SetLocal(At(2026, 3, 3, 20, 0));
    // The clock stands at exactly 20:00, so a reminder counts as due at its own minute and not
    // after it.
    harness.Step();  // 1002 is shown now
    AndroidNotifications::ScheduleGenericReengagementReminder(1);

    AndroidNotifications::CancelStreakExpiryReminder();
    EXPECT_TRUE(LocalNotifications::Displayed().empty());
    ASSERT_EQ(LocalNotifications::Scheduled().size(), 1u);
    EXPECT_EQ(LocalNotifications::Scheduled()[0].id, 1001);

    // The first half cancelled a reminder already shown; this half cancels one still waiting.
    AndroidNotifications::ScheduleStreakExpiryReminder();
    AndroidNotifications::CancelStreakExpiryReminder();
    EXPECT_FALSE(LocalNotifications::FindScheduled(1002).has_value());
}

TEST_F(AndroidNotificationsTest, SendNotificationUsesAChosenIdOnTheDefaultChannel) {
    AndroidNotifications::ScheduleGenericReengagementReminder(1);
    AndroidNotifications::SendNotification("Hi", "there", 2);
    auto scheduled = LocalNotifications::Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    // Index 1 is the sent notification: it was scheduled second and is also due later, at two
    // hours against one.
    EXPECT_EQ(scheduled[1].channelId, "default_channel");
    EXPECT_NE(scheduled[1].id, 1001);
    EXPECT_EQ(scheduled[1].notification.fireTime - engine::Clock::UnixNow(), 2 * 3600);
}

class NotificationControllerTest : public AndroidNotificationsTest {
protected:
    // Kept out of SetUp so that a test can set the permission first; the step is what runs the
    // component's start.
    void AddController() {
        harness.Create("Notifications")->AddComponent<shell::NotificationController>();
        harness.Step();
    }
};

TEST_F(NotificationControllerTest, SceneStartAsksForPermissionThenRegistersTheChannel) {
    Permission::SetGranted(Permission::PostNotifications, false);
    EXPECT_FALSE(LocalNotifications::GetChannel("default_channel").has_value());
    AddController();
    EXPECT_EQ(Permission::DialogsShown(),
              std::vector<std::string>{"android.permission.POST_NOTIFICATIONS"});
    EXPECT_TRUE(LocalNotifications::GetChannel("default_channel").has_value());
}

TEST_F(NotificationControllerTest, EachFocusLossPushesTheOneReminderAnHourOn) {
    AddController();
    SetLocal(At(2026, 3, 2, 14, 5));
    // Leaving at 14:05 makes the reminder due at 15:05, and leaving again at 14:40 moves that same
    // entry to 15:40.
    harness.GetEngine().NotifyFocus(false);
    harness.GetEngine().NotifyFocus(true);
    SetLocal(At(2026, 3, 2, 14, 40));
    harness.GetEngine().NotifyFocus(false);
    harness.GetEngine().NotifyFocus(true);

    ASSERT_EQ(LocalNotifications::Scheduled().size(), 1u) << "regaining focus cancels nothing";
    EXPECT_EQ(DueLocal(1001), At(2026, 3, 2, 15, 40));

    SetLocal(At(2026, 3, 2, 15, 39));
    harness.Step();
    // 15:05 has passed by now, so an empty shade also shows that the first due time was dropped.
    EXPECT_TRUE(LocalNotifications::Displayed().empty());
    SetLocal(At(2026, 3, 2, 15, 40));
    harness.Step();
    EXPECT_TRUE(
        harness.Logs().Contains("Notification 1001 shown on default_channel: Zanth AI - Don't "
                                "forget to check out the app!"));
}

TEST_F(NotificationControllerTest, RefusedPermissionStillSchedulesButShowsNothing) {
    Permission::SetGranted(Permission::PostNotifications, false);
    Permission::SetAnswer(Permission::PostNotifications, engine::PermissionAnswer::Deny);
    AddController();
    harness.GetEngine().NotifyFocus(false);
    // Scheduling does not depend on the permission; the refusal takes effect when the reminder
    // falls due, an hour further on.
    EXPECT_TRUE(LocalNotifications::FindScheduled(1001).has_value());

    harness.GetClock().Advance(std::chrono::hours(1));
    harness.Step();
    EXPECT_TRUE(LocalNotifications::Displayed().empty());
}
