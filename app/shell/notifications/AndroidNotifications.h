#pragma once
// AndroidNotifications: the app's local reminders on the phone's notification service. It asks for
// the notification permission, registers the one channel every notification goes to, and arms the
// two reminders. Each reminder id has at most one copy pending or shown: arming it again cancels
// the scheduled and the displayed copy first, then sends the new one under the same id. Fire times
// follow the local clock (engine Clock). Nothing here reports an error; with the permission
// refused, scheduling goes on and the system shows nothing.
#include <string>

#include "engine/platform/android/Notification.h"
#include "engine/storage/Clock.h"

namespace shell {

class AndroidNotifications {
public:
    static constexpr const char* DefaultChannelId = "default_channel";
    static constexpr int GenericReminderNotificationId = 1001;
    static constexpr int StreakReminderNotificationId = 1002;

    static constexpr const char* SmallIcon = "icon_0";
    static constexpr const char* LargeIcon = "icon_1";
    static constexpr const char* GenericReminderTitle = "Zanth AI";
    static constexpr const char* GenericReminderText = "Don't forget to check out the app!";
    static constexpr const char* StreakReminderTitle = "Keep your streak alive";
    static constexpr const char* StreakReminderText =
        "You are about to lose your streak. Complete a level now!";
    // The streak reminder's local hour on the day after the win.
    static constexpr int StreakReminderHour = 20;

    // Asks for "android.permission.POST_NOTIFICATIONS" unless it is granted; the outcome is not
    // followed.
    static void RequestAuthorization();
    // Registers "default_channel" (again: the same values replace it).
    static void RegisterNotificationChannel();
    [[nodiscard]] static engine::NotificationChannel DefaultChannel();

    // A notification due delayInHours hours of real time from now, or at the given local time.
    [[nodiscard]] static engine::Notification BuildNotification(const std::string& title,
                                                                const std::string& message,
                                                                int delayInHours);
    [[nodiscard]] static engine::Notification BuildNotification(
        const std::string& title, const std::string& message,
        const engine::LocalDateTime& fireTime);

    // Sends on the default channel under an id the service chooses.
    static void SendNotification(const std::string& title, const std::string& message,
                                 int delayInHours);
    // Cancels the scheduled and then the displayed notification with the id, then sends the new
    // one on the default channel under that id.
    static void ReplaceScheduledNotification(int notificationId, const std::string& title,
                                             const std::string& message, int delayInHours);
    static void ReplaceScheduledNotification(int notificationId, const std::string& title,
                                             const std::string& message,
                                             const engine::LocalDateTime& fireTime);

    // The re-engagement reminder, delayInHours from now.
    static void ScheduleGenericReengagementReminder(int delayInHours);
    // The streak reminder, at 20:00 local time on the day after today.
    static void ScheduleStreakExpiryReminder();
    static void CancelStreakExpiryReminder();
};

}  // namespace shell
