#include "engine/platform/android/LocalNotifications.h"

#include <algorithm>
#include <limits>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/android/Permission.h"

namespace engine {
namespace {

struct NotificationState {
    std::map<std::string, NotificationChannel, std::less<>> channels;
    std::vector<PostedNotification> scheduled;
    std::vector<PostedNotification> displayed;
    int lastChosenId = 0;
};

NotificationState& State() {
    static NotificationState state;
    return state;
}

const char hookKey = 0;

// Displays due notifications on every frame of the running engine from the first send on.
void HookIntoFrames() {
    if (Engine* engine = Engine::CurrentOrNull())
        engine->AddHookOnce(&hookKey, FramePhase::Background, &LocalNotifications::DisplayDue);
}

bool InUse(const NotificationState& s, int id) {
    auto has = [id](const PostedNotification& p) { return p.id == id; };
    return std::any_of(s.scheduled.begin(), s.scheduled.end(), has) ||
           std::any_of(s.displayed.begin(), s.displayed.end(), has);
}

void Remove(std::vector<PostedNotification>& list, int id) {
    std::erase_if(list, [id](const PostedNotification& p) { return p.id == id; });
}

void Show(NotificationState& s, PostedNotification posted) {
    const std::string prefix = "Notification " + std::to_string(posted.id) + " ";
    if (!s.channels.count(posted.channelId)) {
        Log::Warning(prefix + "not shown: no channel \"" + posted.channelId + "\"");
        return;
    }
    if (!Permission::HasUserAuthorizedPermission(Permission::PostNotifications)) {
        Log::Info(prefix + "not shown: notifications are not allowed");
        return;
    }
    Log::Info(prefix + "shown on " + posted.channelId + ": " + posted.notification.title + " - " +
              posted.notification.text);
    Remove(s.displayed, posted.id);
    s.displayed.push_back(std::move(posted));
}

}  // namespace

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    State().channels[channel.id] = channel;
}

std::optional<NotificationChannel> LocalNotifications::GetChannel(std::string_view id) {
    auto& channels = State().channels;
    auto it = channels.find(id);
    if (it == channels.end()) return std::nullopt;
    return it->second;
}

int LocalNotifications::Send(const Notification& notification, std::string_view channelId) {
    NotificationState& s = State();
    int id = s.lastChosenId;
    do {
        id = id == std::numeric_limits<int>::max() ? 1 : id + 1;
    } while (InUse(s, id));
    s.lastChosenId = id;
    SendWithExplicitId(notification, channelId, id);
    return id;
}

void LocalNotifications::SendWithExplicitId(const Notification& notification,
                                            std::string_view channelId, int id) {
    NotificationState& s = State();
    Remove(s.scheduled, id);
    s.scheduled.push_back({id, std::string(channelId), notification});
    HookIntoFrames();
}

void LocalNotifications::CancelScheduled(int id) {
    Remove(State().scheduled, id);
}
void LocalNotifications::CancelDisplayed(int id) {
    Remove(State().displayed, id);
}

std::vector<PostedNotification> LocalNotifications::Scheduled() {
    std::vector<PostedNotification> out = State().scheduled;
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        if (a.notification.fireTime != b.notification.fireTime)
            return a.notification.fireTime < b.notification.fireTime;
        return a.id < b.id;
    });
    return out;
}

std::vector<PostedNotification> LocalNotifications::Displayed() {
    return State().displayed;
}

std::optional<PostedNotification> LocalNotifications::FindScheduled(int id) {
    for (const PostedNotification& p : State().scheduled)
        if (p.id == id) return p;
    return std::nullopt;
}

void LocalNotifications::DisplayDue() {
    NotificationState& s = State();
    const std::int64_t now = Clock::UnixNow();
    std::vector<PostedNotification> due;
    for (PostedNotification& p : Scheduled())
        if (p.notification.fireTime <= now) due.push_back(std::move(p));
    for (PostedNotification& p : due) {
        Remove(s.scheduled, p.id);
        Show(s, std::move(p));
    }
}

void LocalNotifications::Reset() {
    State() = NotificationState{};
}

}  // namespace engine
