#pragma once
// PermissionDialog: the desktop's drawing of the phone's permission dialog. Once Install has run,
// every dialog of the Permission stand-in that has no scripted answer shows here and waits for the
// user: "Allow" grants, "Don't allow" denies, and as on a current phone a second refusal of the
// same permission counts as "don't ask again", so the system asks no more. It draws on its own
// screen-space overlay canvas above every app canvas, in the persistent scene, over a dimmed
// backdrop that takes every press, so nothing under it can be used while it shows. One dialog
// shows at a time; the next waiting request shows as this one closes. Main thread only.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/android/Permission.h"

namespace engine {

class Image;
class Label;

class PermissionDialog : public Component {
public:
    static constexpr const char* ObjectName = "PermissionDialog";
    // Above every canvas the app makes, its scene-transition cover included.
    static constexpr int SortingOrder = 32000;
    // The app's name as the system dialog shows it.
    static constexpr const char* AppLabel = "Zanth";

    // Makes the on-screen dialog the prompt of the Permission stand-in (until its Reset).
    static void Install();
    // The dialog on screen, or null when none shows.
    [[nodiscard]] static PermissionDialog* Shown();
    // The question the dialog asks for a permission, in the phone's words.
    [[nodiscard]] static std::string Question(std::string_view permission);

    // The user's choices, as the dialog's controls make them; each closes the dialog.
    void Allow();
    void DontAllow();

    [[nodiscard]] const std::string& PermissionName() const { return permission_; }
    // Whether "Don't allow" now refuses for good (the user refused this permission before).
    [[nodiscard]] bool RefusalIsFinal() const { return deniedBefore_; }

private:
    static PermissionDialog& Ensure();
    void Build();
    void Show(const std::string& permission, bool deniedBefore,
              std::function<void(PermissionAnswer)> answer);
    void Close(PermissionAnswer answer);

    static Ref<PermissionDialog> instance_;
    Ref<Label> question_;
    Ref<Image> glyph_;
    std::string permission_;
    bool deniedBefore_ = false;
    std::function<void(PermissionAnswer)> answer_;
};

}  // namespace engine
