#pragma once
// NotificationController: placed in a scene, it asks for the notification permission and registers
// the channel when the scene starts, and arms the re-engagement reminder one hour ahead every time
// the app loses focus (regaining focus leaves it pending).
#include "engine/core/Component.h"

namespace shell {

class NotificationController : public engine::Component {
public:
    // Hours from a loss of focus to the re-engagement reminder.
    static constexpr int ReengagementDelayHours = 1;

protected:
    void Start() override;
    void OnApplicationFocus(bool focused) override;
};

}  // namespace shell
