#pragma once
// Permission: the phone's runtime permissions. A request for a permission already granted answers
// "granted" without a dialog; one the user refused with "don't ask again" answers that without a
// dialog; otherwise a dialog is shown and the user's answer decides. On the desktop every
// permission starts granted. The answer a dialog gets is a scripted setting when one is set (so
// tests can play each outcome), else the user's choice on screen when a prompt is installed
// (PermissionDialog draws one), else "grant". One dialog shows at a time: requests made while it
// is open wait in order and are decided once it closes, so a second request for a permission the
// user has just granted answers "granted" without a dialog. Answers reach the callbacks at the
// next frame's background step after they are decided (at once when no engine runs), exactly one
// callback per request. Main thread only.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The three outcomes of a request; each callback receives the permission's name.
struct PermissionCallbacks {
    std::function<void(const std::string&)> PermissionGranted;
    std::function<void(const std::string&)> PermissionDenied;
    std::function<void(const std::string&)> PermissionDeniedAndDontAskAgain;
};

// What the user answers when a permission dialog is shown.
enum class PermissionAnswer { Grant, Deny, DenyAndDontAskAgain };

// The on-screen side of a dialog: shows the dialog for `permission` and later passes the user's
// choice to `answer` (only the first call counts). `deniedBefore` tells whether the user refused
// this permission before, when a phone offers "don't ask again".
using PermissionPrompt = std::function<void(const std::string& permission, bool deniedBefore,
                                            std::function<void(PermissionAnswer)> answer)>;

class Permission {
public:
    static constexpr const char* Camera = "android.permission.CAMERA";
    static constexpr const char* PostNotifications = "android.permission.POST_NOTIFICATIONS";

    [[nodiscard]] static bool HasUserAuthorizedPermission(std::string_view permission);
    // Asks for the permission; the outcome is not reported.
    static void RequestUserPermission(std::string_view permission);
    // Asks for the permission and reports the outcome through one of the callbacks (an unset
    // callback is skipped).
    static void RequestUserPermission(std::string_view permission, PermissionCallbacks callbacks);

    // Desktop settings: whether a permission is granted now, and what a dialog for it is answered
    // (the default answer applies to permissions without their own).
    static void SetGranted(std::string_view permission, bool granted);
    static void SetAnswer(std::string_view permission, PermissionAnswer answer);
    static void SetDefaultAnswer(PermissionAnswer answer);
    // The prompt that asks the user when no answer is scripted (null: none, dialogs grant).
    static void SetPrompt(PermissionPrompt prompt);
    // True while a dialog waits for the user's choice.
    [[nodiscard]] static bool IsDialogOpen();

    // Every request in order, and the permissions a dialog was shown for, in order.
    [[nodiscard]] static std::vector<std::string> Requests();
    [[nodiscard]] static std::vector<std::string> DialogsShown();

    // The desktop default: everything granted, dialogs answered "grant", no prompt, nothing
    // recorded or waiting.
    static void Reset();
};

}  // namespace engine
