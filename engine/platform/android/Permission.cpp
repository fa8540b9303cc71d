#include "engine/platform/android/Permission.h"

#include <deque>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/Engine.h"

namespace engine {
namespace {

struct PermissionRecord {
    bool granted = true;  // the desktop grants what was never refused
    bool dontAskAgain = false;
    bool deniedBefore = false;
    std::optional<PermissionAnswer> answer;
};

// A request waiting for its outcome; plain requests have no callbacks.
struct PendingRequest {
    std::string permission;
    std::optional<PermissionCallbacks> callbacks;
};

struct PermissionState {
    std::map<std::string, PermissionRecord, std::less<>> records;
    std::optional<PermissionAnswer> defaultAnswer;
    PermissionPrompt prompt;
    std::deque<PendingRequest> queue;
    bool dialogOpen = false;
    // Counts resets, so that an answer to a dialog of before a reset is ignored.
    unsigned generation = 0;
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

void Deliver(std::function<void()> fn) {
    if (Engine* engine = Engine::CurrentOrNull())
        engine->Post(std::move(fn));
    else
        fn();
}

// The system's bookkeeping once a dialog closes with `answer`.
void Apply(PermissionRecord& r, PermissionAnswer answer) {
    switch (answer) {
        case PermissionAnswer::Grant:
            r.granted = true;
            break;
        case PermissionAnswer::Deny:
            r.deniedBefore = true;
            break;
        case PermissionAnswer::DenyAndDontAskAgain:
            r.deniedBefore = true;
            r.dontAskAgain = true;
            break;
    }
}

// Reports `answer` to the request's one matching callback (an unset one is skipped).
void Resolve(PendingRequest request, PermissionAnswer answer) {
    if (!request.callbacks) return;
    std::function<void(const std::string&)> callback;
    switch (answer) {
        case PermissionAnswer::Grant:
            callback = std::move(request.callbacks->PermissionGranted);
            break;
        case PermissionAnswer::Deny:
            callback = std::move(request.callbacks->PermissionDenied);
            break;
        case PermissionAnswer::DenyAndDontAskAgain:
            callback = std::move(request.callbacks->PermissionDeniedAndDontAskAgain);
            break;
    }
    if (!callback) return;
    Deliver(
        [callback = std::move(callback), name = std::move(request.permission)] { callback(name); });
}

void ProcessQueue();

// The prompt's answer to the dialog at the front of the queue.
void Answered(unsigned generation, PermissionAnswer answer) {
    PermissionState& s = State();
    if (generation != s.generation || !s.dialogOpen || s.queue.empty()) return;
    s.dialogOpen = false;
    PendingRequest request = std::move(s.queue.front());
    s.queue.pop_front();
    Apply(RecordOf(request.permission), answer);
    Resolve(std::move(request), answer);
    ProcessQueue();
}

// Decides the waiting requests in order, until one needs the user.
void ProcessQueue() {
    PermissionState& s = State();
    while (!s.dialogOpen && !s.queue.empty()) {
        PendingRequest& front = s.queue.front();
        PermissionRecord& r = RecordOf(front.permission);
        std::optional<PermissionAnswer> answer;
        if (r.granted) {
            answer = PermissionAnswer::Grant;
        } else if (r.dontAskAgain) {
            answer = PermissionAnswer::DenyAndDontAskAgain;
        } else {
            s.dialogs.push_back(front.permission);
            answer = r.answer ? r.answer : s.defaultAnswer;
            if (!answer && s.prompt) {
                s.dialogOpen = true;
                const unsigned generation = s.generation;
                auto once = std::make_shared<bool>(false);
                // Copies: the prompt may answer inside the call, which pops the request.
                PermissionPrompt prompt = s.prompt;
                const std::string name = front.permission;
                prompt(name, r.deniedBefore, [generation, once](PermissionAnswer a) {
                    if (*once) return;
                    *once = true;
                    Answered(generation, a);
                });
                return;
            }
            if (!answer) answer = PermissionAnswer::Grant;
            Apply(r, *answer);
        }
        PendingRequest request = std::move(front);
        s.queue.pop_front();
        Resolve(std::move(request), *answer);
    }
}

void Enqueue(std::string_view permission, std::optional<PermissionCallbacks> callbacks) {
    PermissionState& s = State();
    s.requests.emplace_back(permission);
    s.queue.push_back({std::string(permission), std::move(callbacks)});
    ProcessQueue();
}

}  // namespace

bool Permission::HasUserAuthorizedPermission(std::string_view permission) {
    auto& records = State().records;
    auto it = records.find(permission);
    return it == records.end() || it->second.granted;
}

void Permission::RequestUserPermission(std::string_view permission) {
    Enqueue(permission, std::nullopt);
}

void Permission::RequestUserPermission(std::string_view permission, PermissionCallbacks callbacks) {
    Enqueue(permission, std::move(callbacks));
}

void Permission::SetGranted(std::string_view permission, bool granted) {
    PermissionRecord& r = RecordOf(permission);
    r.granted = granted;
    if (granted) {
        r.dontAskAgain = false;
        r.deniedBefore = false;
    }
}

void Permission::SetAnswer(std::string_view permission, PermissionAnswer answer) {
    RecordOf(permission).answer = answer;
}

void Permission::SetDefaultAnswer(PermissionAnswer answer) {
    State().defaultAnswer = answer;
}

void Permission::SetPrompt(PermissionPrompt prompt) {
    State().prompt = std::move(prompt);
}

bool Permission::IsDialogOpen() {
    return State().dialogOpen;
}

std::vector<std::string> Permission::Requests() {
    return State().requests;
}
std::vector<std::string> Permission::DialogsShown() {
    return State().dialogs;
}

void Permission::Reset() {
    const unsigned generation = State().generation + 1;
    State() = PermissionState{};
    State().generation = generation;
}

}  // namespace engine
