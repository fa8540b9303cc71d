/*
 * Forwards scene start and loss of focus to AndroidNotifications; each loss replaces the pending
 * reminder, so the hour counts from the latest one.
 */
#include "app/shell/notifications/NotificationController.h"

#include "app/shell/notifications/AndroidNotifications.h"

namespace shell {

void NotificationController::Start() {
    AndroidNotifications::RequestAuthorization();
    AndroidNotifications::RegisterNotificationChannel();
}

void NotificationController::OnApplicationFocus(bool focused) {
    if (!focused) AndroidNotifications::ScheduleGenericReengagementReminder(ReengagementDelayHours);
}

}  // namespace shell
