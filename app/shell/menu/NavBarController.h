#pragma once
// NavBarController: the main menu's bar of four tabs. Each tab is a scene of its own, loaded
// additively beside the main menu while the other three are unloaded, so one tab scene is open at a
// time and the menu's own objects stay. The last tab opened is kept under "last_selected_nav_tab"
// and reopened whenever the menu starts. Each button object carries a SpriteSwapper whose enabled
// sprite marks its tab as selected; the bar keeps no other state.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace shell {

class NavBarController : public engine::Component {
public:
    static constexpr const char* LastSelectedTabKey = "last_selected_nav_tab";
    static constexpr const char* NextLevelKey = "next_level";
    // The frontier the unlock-all action moves to: every level below it counts as played.
    static constexpr int UnlockAllNextLevel = 218;

    engine::Ref<engine::SceneObject> homeButton;
    engine::Ref<engine::SceneObject> dictionaryButton;
    engine::Ref<engine::SceneObject> storiesButton;
    engine::Ref<engine::SceneObject> quizButton;

    void OnHome();
    void OnDictionary();
    void OnStories();
    void OnQuiz();
    // Starts unloading the scene of that name in the background when it is loaded.
    void UnloadScenes(std::string_view sceneName);
    // Moves the frontier to the end, then opens a freshly built level map.
    void UnlockAllLevels();

    // One row of the tab table (key, scene, button field); defined with the table.
    struct Tab;

protected:
    void Start() override;

private:
    void OpenTab(const Tab& tab);
    void ShowSelected(const Tab& tab);
    [[nodiscard]] engine::SceneObject* ButtonOf(const Tab& tab) const;
};

}  // namespace shell
