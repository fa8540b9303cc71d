#pragma once
// SettingsController: the actions of the settings panel, bound to its buttons with their arguments.
// It shows the build's version, replays the two tutorial levels through the practice scene, loads
// other scenes, opens links through the platform's open-URL operation and opens the phone's
// notification settings page of the app (its details page when that one cannot start).
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

namespace shell {

class SettingsController : public engine::Component {
public:
    // Scene arguments that replay a tutorial level: they store the level and open the practice.
    static constexpr const char* RegularTutorialScene = "ZanthHowToPlay";
    static constexpr const char* SigningTutorialScene = "ZanthAIHowToPlay";
    static constexpr int RegularTutorialLevel = 1;
    static constexpr int SigningTutorialLevel = 2;
    static constexpr const char* LastSelectedLevelKey = "last_selected_level";
    static constexpr const char* NotificationSettingsAction =
        "android.settings.APP_NOTIFICATION_SETTINGS";
    static constexpr const char* AppDetailsAction = "android.settings.APPLICATION_DETAILS_SETTINGS";

    engine::Ref<engine::Label> versionText;

    // The two tutorial names (exact case) write their level to "last_selected_level" and load the
    // practice scene; any other name is loaded as it is. Either way behind the `leftWipe` effect.
    void LoadScene(std::string_view sceneName);
    void OpenLink(std::string_view url);
    // Starts the notification settings intent for this app's package and uid; only when the phone
    // side refuses to start it, the app's details page. Every reference made is released, also on
    // failure; other failures are not caught here.
    void OpenNotificationSettings();

protected:
    void Start() override;
};

}  // namespace shell
