#include "engine/platform/android/Permission.h"

#include <map>
#include <optional>

#include "engine/core/Engine.h"

namespace engine {
namespace {

struct PermissionRecord {
    bool granted = true;  // the desktop grants what was never refused
    bool dontAskAgain = false;
    std::optional<PermissionAnswer> answer;
};

struct PermissionState {
    std::map<std::string, PermissionRecord, std::less<>> records;
    PermissionAnswer defaultAnswer = PermissionAnswer::Grant;
    std::vector<std::string> requests;
    std::vector<std::string> dialogs;
};

PermissionState& State() {
    static PermissionState state;
    return state;
}

PermissionRecord& RecordOf(std::string_view permission) {
    auto& records = State().records;
    auto it = records.find(permission);
    if (it == records.end())
        it = records.emplace(std::string(permission), PermissionRecord{}).first;
    return it->second;
}

// Decides the outcome now, as the system would once the dialog closes.
PermissionAnswer Decide(std::string_view permission) {
    PermissionState& s = State();
    s.requests.emplace_back(permission);
    PermissionRecord& r = RecordOf(permission);
    if (r.granted) return PermissionAnswer::Grant;
    if (r.dontAskAgain) return PermissionAnswer::DenyAndDontAskAgain;
    s.dialogs.emplace_back(permission);
    PermissionAnswer answer = r.answer.value_or(s.defaultAnswer);
    if (answer == PermissionAnswer::Grant) r.granted = true;
    if (answer == PermissionAnswer::DenyAndDontAskAgain) r.dontAskAgain = true;
    return answer;
}

void Deliver(std::function<void()> fn) {
    if (Engine* engine = Engine::CurrentOrNull())
        engine->Post(std::move(fn));
    else
        fn();
}

}  // namespace

bool Permission::HasUserAuthorizedPermission(std::string_view permission) {
    auto& records = State().records;
    auto it = records.find(permission);
    return it == records.end() || it->second.granted;
}

void Permission::RequestUserPermission(std::string_view permission) {
    Decide(permission);
}

void Permission::RequestUserPermission(std::string_view permission, PermissionCallbacks callbacks) {
    PermissionAnswer answer = Decide(permission);
    std::function<void(const std::string&)> callback;
    switch (answer) {
        case PermissionAnswer::Grant:
            callback = std::move(callbacks.PermissionGranted);
            break;
        case PermissionAnswer::Deny:
            callback = std::move(callbacks.PermissionDenied);
            break;
        case PermissionAnswer::DenyAndDontAskAgain:
            callback = std::move(callbacks.PermissionDeniedAndDontAskAgain);
            break;
    }
    if (!callback) return;
    Deliver([callback = std::move(callback), name = std::string(permission)] { callback(name); });
}

void Permission::SetGranted(std::string_view permission, bool granted) {
    PermissionRecord& r = RecordOf(permission);
    r.granted = granted;
    if (granted) r.dontAskAgain = false;
}

void Permission::SetAnswer(std::string_view permission, PermissionAnswer answer) {
    RecordOf(permission).answer = answer;
}

void Permission::SetDefaultAnswer(PermissionAnswer answer) {
    State().defaultAnswer = answer;
}

std::vector<std::string> Permission::Requests() {
    return State().requests;
}
std::vector<std::string> Permission::DialogsShown() {
    return State().dialogs;
}

void Permission::Reset() {
    State() = PermissionState{};
}

}  // namespace engine
