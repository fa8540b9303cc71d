#pragma once
// The records of the local-notification service: a channel notifications are posted to, and one
// notification as the app builds it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/Clock.h"

namespace engine {

// The phone's importance levels (their numeric values are the phone's).
enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };
// How much of a notification the lock screen shows.
enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    std::string group;  // empty: no channel group
    bool canShowBadge = true;
    bool enableLights = false;
    bool enableVibration = false;
    std::vector<std::int64_t> vibrationPattern;  // empty: none
    bool canBypassDnd = false;
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Private;

    friend bool operator==(const NotificationChannel&, const NotificationChannel&) = default;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    // The moment it is due, in whole seconds since 1970-01-01 UTC; FireTimeLocal gives the local
    // date and time it names.
    std::int64_t fireTime = 0;

    [[nodiscard]] LocalDateTime FireTimeLocal() const { return Clock::ToLocal(fireTime); }

    friend bool operator==(const Notification&, const Notification&) = default;
};

}  // namespace engine
