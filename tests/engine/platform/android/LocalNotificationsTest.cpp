/*
 * Drives the static LocalNotifications service through its two lists: scheduled entries wait for
 * their fire time, and displaying moves the due ones to the displayed list or drops them with a
 * log line. The service and Permission keep their state between tests, so the fixture resets both
 * around each test and registers the "main" channel first. Fire times are offsets from
 * Clock::UnixNow(). An entry comes due either through a harness step, which also takes in clock
 * advances, or through a direct call to DisplayDue().
 */
#include <gtest/gtest.h>

#include "engine/platform/android/LocalNotifications.h"
#include "engine/platform/android/Permission.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

class LocalNotificationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        LocalNotifications::Reset();
        Permission::Reset();
        LocalNotifications::RegisterChannel(Channel("main", "Main"));
    }
    void TearDown() override {
        LocalNotifications::Reset();
        Permission::Reset();
    }

    static NotificationChannel Channel(std::string id, std::string name) {
        NotificationChannel c;
        c.id = std::move(id);
        c.name = std::move(name);
        return c;
    }
    // An offset of 0 is due at once, while a positive one stays scheduled until the clock has
    // moved that many seconds.
    Notification At(std::int64_t offsetSeconds, std::string title = "T") {
        Notification n;
        n.title = std::move(title);
        n.text = "body";
        n.fireTime = Clock::UnixNow() + offsetSeconds;
        return n;
    }
    // Keeps the order of the list, so comparisons check the sorting as well as the membership.
    static std::vector<int> Ids(const std::vector<PostedNotification>& list) {
        std::vector<int> ids;
        for (const auto& p : list) ids.push_back(p.id);
        return ids;
    }

    // As a member it is constructed before SetUp runs and destroyed after TearDown, so both resets
    // happen while the harness exists.
    Harness harness;
};

}  // namespace

TEST_F(LocalNotificationsTest, RegisteringAChannelAgainReplacesIt) {
    NotificationChannel channel = Channel("main", "Renamed");
    // Changes a second field besides the name, so the comparison below fails if just part of the
    // channel is replaced.
    channel.importance = NotificationImportance::High;
    LocalNotifications::RegisterChannel(channel);
    EXPECT_EQ(LocalNotifications::GetChannel("main"), channel);
    EXPECT_FALSE(LocalNotifications::GetChannel("other").has_value());
}

TEST_F(LocalNotificationsTest, ExplicitIdReplacesThePendingCopyAndChosenIdsAvoidIdsInUse) {
    LocalNotifications::SendWithExplicitId(At(60, "first"), "main", 1);
    // Replaces the entry with the same id, so its fire time moves from 60 to 30 seconds and the
    // list still holds one copy of id 1.
    LocalNotifications::SendWithExplicitId(At(30, "second"), "main", 1);
    LocalNotifications::SendWithExplicitId(At(90), "main", 2);
    ASSERT_EQ(Ids(LocalNotifications::Scheduled()), (std::vector<int>{1, 2}));
    EXPECT_EQ(LocalNotifications::FindScheduled(1)->notification.title, "second");

    // Ids 1 and 2 are taken, so 3 is chosen. Firing at 10 seconds puts it ahead of 1 at 30 and 2
    // at 90.
    int chosen = LocalNotifications::Send(At(10), "main");
    EXPECT_EQ(chosen, 3);
    EXPECT_EQ(Ids(LocalNotifications::Scheduled()), (std::vector<int>{3, 1, 2})) << "soonest first";
}

TEST_F(LocalNotificationsTest, DueNotificationIsDisplayedWhenTheClockPassesItsFireTime) {
    LocalNotifications::SendWithExplicitId(At(3600, "Hello"), "main", 7);
    harness.Step();
    EXPECT_TRUE(LocalNotifications::Displayed().empty());

    // Stops one second short of the fire time. The next second reaches 3600 exactly, which must
    // already count as due.
    harness.GetClock().Advance(std::chrono::seconds(3599));
    harness.Step();
    EXPECT_TRUE(LocalNotifications::Displayed().empty());

    harness.GetClock().Advance(std::chrono::seconds(1));
    harness.Step();
    EXPECT_EQ(Ids(LocalNotifications::Displayed()), std::vector<int>{7});
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
    // A count of 1 over three steps shows that the entry was displayed once. The text "body" comes
    // from At.
    EXPECT_EQ(harness.Logs().Count("Notification 7 shown on main: Hello - body"), 1);
}

TEST_F(LocalNotificationsTest, CancelTouchesOnlyItsListAndItsId) {
    LocalNotifications::SendWithExplicitId(At(0), "main", 1);
    LocalNotifications::DisplayDue();
    // Id 1 is now on both lists, as scheduling does not touch the copy already displayed.
    LocalNotifications::SendWithExplicitId(At(60), "main", 1);
    LocalNotifications::SendWithExplicitId(At(60), "main", 2);

    LocalNotifications::CancelScheduled(1);
    EXPECT_EQ(Ids(LocalNotifications::Scheduled()), std::vector<int>{2});
    EXPECT_EQ(Ids(LocalNotifications::Displayed()), std::vector<int>{1});

    // Id 2 is scheduled but not displayed, and 99 is on neither list, so both calls must change
    // nothing.
    LocalNotifications::CancelDisplayed(2);
    LocalNotifications::CancelScheduled(99);
    EXPECT_EQ(Ids(LocalNotifications::Displayed()), std::vector<int>{1});
    LocalNotifications::CancelDisplayed(1);
    EXPECT_TRUE(LocalNotifications::Displayed().empty());
    EXPECT_EQ(Ids(LocalNotifications::Scheduled()), std::vector<int>{2});
}

TEST_F(LocalNotificationsTest, DisplayingAnIdAgainReplacesTheShownCopy) {
    LocalNotifications::SendWithExplicitId(At(0, "old"), "main", 5);
    LocalNotifications::DisplayDue();
    LocalNotifications::SendWithExplicitId(At(0, "new"), "main", 5);
    LocalNotifications::DisplayDue();
    auto shown = LocalNotifications::Displayed();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].notification.title, "new");
}

TEST_F(LocalNotificationsTest, DueNotificationIsDroppedUnseenWithoutPermissionOrChannel) {
    Permission::SetGranted(Permission::PostNotifications, false);
    LocalNotifications::SendWithExplicitId(At(0), "main", 1);
    // Permission is refused for this one too, yet the missing channel is the reason expected in
    // the log.
    LocalNotifications::SendWithExplicitId(At(0), "nowhere", 2);
    harness.Step();
    EXPECT_TRUE(LocalNotifications::Displayed().empty());
    // A refused entry leaves the schedule as well, so it is not tried again on a later frame.
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
    EXPECT_TRUE(harness.Logs().Contains("Notification 1 not shown: notifications are not allowed"));
    EXPECT_TRUE(harness.Logs().Contains(LogLevel::Warning, "Notification 2 not shown: no channel"));
}
