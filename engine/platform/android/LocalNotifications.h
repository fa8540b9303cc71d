#pragma once
// LocalNotifications: the phone's local-notification service. Notifications are posted to a
// registered channel under an id; one with the id of a pending one replaces it. When the clock
// (engine Clock) passes a notification's fire time it is displayed: on the desktop that is one log
// line, and it stays in Displayed until cancelled or replaced by the next display of its id. A due
// notification whose channel is not registered, or while "android.permission.POST_NOTIFICATIONS"
// is not granted, is dropped unseen, as the phone does. Due notifications are displayed at the
// background step of every frame once something has been sent (and by DisplayDue). Main thread
// only.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/android/Notification.h"

namespace engine {

// A notification as the service holds it.
struct PostedNotification {
    int id = 0;
    std::string channelId;
    Notification notification;
};

class LocalNotifications {
public:
    // Registers the channel, replacing one with the same id.
    static void RegisterChannel(const NotificationChannel& channel);
    [[nodiscard]] static std::optional<NotificationChannel> GetChannel(std::string_view id);

    // Schedules the notification under an id the service chooses (one not in use) and returns it.
    static int Send(const Notification& notification, std::string_view channelId);
    // Schedules the notification under the given id, replacing a scheduled one with that id.
    static void SendWithExplicitId(const Notification& notification, std::string_view channelId,
                                   int id);
    // Removes the scheduled notification, or the displayed one, with this id (nothing if none).
    static void CancelScheduled(int id);
    static void CancelDisplayed(int id);

    // What is scheduled, soonest first (ties by id), and what is displayed, in order of display.
    [[nodiscard]] static std::vector<PostedNotification> Scheduled();
    [[nodiscard]] static std::vector<PostedNotification> Displayed();
    [[nodiscard]] static std::optional<PostedNotification> FindScheduled(int id);

    // Displays every scheduled notification whose fire time the clock has reached.
    static void DisplayDue();

    // No channels, nothing scheduled or displayed.
    static void Reset();
};

}  // namespace engine
