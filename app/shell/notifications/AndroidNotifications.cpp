/*
 * Builds notification values and hands them to the platform service, holding no state of its own.
 * Both reminders go through ReplaceScheduledNotification to Replace, which clears an id before
 * sending under it again. SendNotification lets the service pick the id, so repeated calls add
 * notifications instead of replacing one. Every send names the default channel, and Android 8 and
 * later drop a notification whose channel does not exist, so RegisterNotificationChannel has to
 * run before the first send.
 */
#include "app/shell/notifications/AndroidNotifications.h"

#include "engine/platform/android/LocalNotifications.h"
#include "engine/platform/android/Permission.h"

namespace shell {

using engine::Clock;
using engine::LocalNotifications;

void AndroidNotifications::RequestAuthorization() {
    if (!engine::Permission::HasUserAuthorizedPermission(engine::Permission::PostNotifications))
        engine::Permission::RequestUserPermission(engine::Permission::PostNotifications);
}

engine::NotificationChannel AndroidNotifications::DefaultChannel() {
    engine::NotificationChannel channel;
    channel.id = DefaultChannelId;
    channel.name = "Default Channel";
    channel.description = "Generic notifications";
    // Android keeps the behaviour a channel was created with: raising the importance or turning on
    // vibration here later has no effect on a device that already has a channel with this id.
    channel.importance = engine::NotificationImportance::Default;
    channel.group = "";
    channel.canShowBadge = false;
    channel.enableLights = false;
    channel.enableVibration = false;
    channel.vibrationPattern = {};
    channel.canBypassDnd = false;
    channel.lockScreenVisibility = engine::LockScreenVisibility::Private;
    return channel;
}

void AndroidNotifications::RegisterNotificationChannel() {
    LocalNotifications::RegisterChannel(DefaultChannel());
}

engine::Notification AndroidNotifications::BuildNotification(const std::string& title,
                                                             const std::string& message,
                                                             int delayInHours) {
    // Counted in real hours, so a reminder "an hour later" is one even when clocks change between.
    engine::Notification n;
    n.title = title;
    n.text = message;
    n.smallIcon = SmallIcon;
    n.largeIcon = LargeIcon;
    // Unix seconds, widened to 64 bits before the multiplication, because a 32-bit int would
    // overflow beyond 596523 hours. A delay of 1 gives now + 3600; a delay of 0 is due at once.
    n.fireTime = Clock::UnixNow() + static_cast<std::int64_t>(delayInHours) * 3600;
    return n;
}

engine::Notification AndroidNotifications::BuildNotification(
    const std::string& title, const std::string& message, const engine::LocalDateTime& fireTime) {
    // The delay of 0 is a placeholder: this call fills in the texts and icons, and the fire time
    // it sets is overwritten on the next line.
    engine::Notification n = BuildNotification(title, message, 0);
    n.fireTime = Clock::FromLocal(fireTime);
    return n;
}

void AndroidNotifications::SendNotification(const std::string& title, const std::string& message,
                                            int delayInHours) {
    (void)LocalNotifications::Send(BuildNotification(title, message, delayInHours),
                                   DefaultChannelId);
}

namespace {

void Replace(int id, const engine::Notification& notification) {
    // A pending copy and a shown one are cancelled separately, so neither the old schedule nor the
    // old entry outlives the new one. Both cancels must come before the send, as the new
    // notification carries the same id and would be cancelled with them.
    LocalNotifications::CancelScheduled(id);
    LocalNotifications::CancelDisplayed(id);
    LocalNotifications::SendWithExplicitId(notification, AndroidNotifications::DefaultChannelId,
                                           id);
}

}  // namespace

void AndroidNotifications::ReplaceScheduledNotification(int notificationId,
                                                        const std::string& title,
                                                        const std::string& message,
                                                        int delayInHours) {
    Replace(notificationId, BuildNotification(title, message, delayInHours));
}

void AndroidNotifications::ReplaceScheduledNotification(int notificationId,
                                                        const std::string& title,
                                                        const std::string& message,
                                                        const engine::LocalDateTime& fireTime) {
    Replace(notificationId, BuildNotification(title, message, fireTime));
}

void AndroidNotifications::ScheduleGenericReengagementReminder(int delayInHours) {
    // The fixed id makes a repeated call push the reminder back: with a delay of 1, calls at 10:00
    // and 10:20 leave one reminder, due at 11:20.
    ReplaceScheduledNotification(GenericReminderNotificationId, GenericReminderTitle,
                                 GenericReminderText, delayInHours);
}

void AndroidNotifications::ScheduleStreakExpiryReminder() {
    // A wall-clock hour on the next calendar day, so a change of clocks overnight keeps it at
    // 20:00.
    engine::LocalDateTime today = Clock::Now();
    // The time is cleared before the day is added, so the moment of the call has no influence:
    // 09:15 or 23:50 on a Monday both give Tuesday 00:00, then Tuesday 20:00. Arming again on the
    // same day therefore keeps the same fire time.
    today.hour = today.minute = today.second = 0;
    engine::LocalDateTime fire = Clock::AddDays(today, 1);
    fire.hour = StreakReminderHour;
    fire.minute = fire.second = 0;
    ReplaceScheduledNotification(StreakReminderNotificationId, StreakReminderTitle,
                                 StreakReminderText, fire);
}

void AndroidNotifications::CancelStreakExpiryReminder() {
    LocalNotifications::CancelScheduled(StreakReminderNotificationId);
    LocalNotifications::CancelDisplayed(StreakReminderNotificationId);
}

}  // namespace shell
