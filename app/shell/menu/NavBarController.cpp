/*
 * Switches between four tab scenes through one static table that ties a stored key to a scene name
 * and a button field. Start and the four press handlers all end in OpenTab, which loads the chosen
 * scene if needed, has the other three unloaded and then updates the button looks. UnlockAllLevels
 * takes a path of its own, because it loads the level map even when one is already open. Table
 * rows are passed by reference throughout, since the selected row is recognised by its address.
 */
#include "app/shell/menu/NavBarController.h"

#include <array>

#include "app/game/common/SpriteSwapper.h"
#include "app/shell/flow/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/storage/PreferenceStore.h"

namespace shell {

// The button is a pointer to member, not an object, so one static table serves whichever
// controller instance it is applied to.
struct NavBarController::Tab {
    const char* key;
    const char* scene;
    engine::Ref<engine::SceneObject> NavBarController::*button;
};

namespace {

using Tab = NavBarController::Tab;

// In the order a stored key is matched against.
const std::array<Tab, 4>& Tabs() {
    // The press handlers index these rows directly, 0 for home up to 3 for quiz, and row 0 is also
    // the default tab, so reordering the rows means changing the handlers too.
    static const std::array<Tab, 4> tabs{{
        {"home", SceneNames::LevelSelect, &NavBarController::homeButton},
        {"dictionary", SceneNames::Dictionary, &NavBarController::dictionaryButton},
        {"stories", SceneNames::Stories, &NavBarController::storiesButton},
        {"quiz", SceneNames::Quiz, &NavBarController::quizButton},
    }};
    return tabs;
}

// The order in which a tab switch unloads the other tab scenes.
constexpr std::array<const char*, 4> UnloadOrder{SceneNames::Dictionary, SceneNames::Stories,
                                                 SceneNames::Quiz, SceneNames::LevelSelect};

}  // namespace

void NavBarController::Start() {
    auto& prefs = engine::PreferenceStore::Default();
    // With no stored key yet, "home" is written first, so the loop below finds a match on a first
    // run.
    if (!prefs.HasKey(LastSelectedTabKey)) prefs.SetString(LastSelectedTabKey, Tabs()[0].key);
    const std::string stored = prefs.GetString(LastSelectedTabKey);
    // A stored key that matches no row opens no tab and leaves the button looks as they were
    // built.
    for (const Tab& tab : Tabs()) {
        if (stored == tab.key) {
            OpenTab(tab);
            return;
        }
    }
}

void NavBarController::OnHome() {
    OpenTab(Tabs()[0]);
}
void NavBarController::OnDictionary() {
    OpenTab(Tabs()[1]);
}
void NavBarController::OnStories() {
    OpenTab(Tabs()[2]);
}
void NavBarController::OnQuiz() {
    OpenTab(Tabs()[3]);
}

void NavBarController::OpenTab(const Tab& tab) {
    auto& scenes = engine::Engine::Current().Scenes();
    // Pressing the tab that is already open skips both the write and the load, but still runs the
    // unload pass and refreshes the looks.
    if (!scenes.IsLoaded(tab.scene)) {
        engine::PreferenceStore::Default().SetString(LastSelectedTabKey, tab.key);
        scenes.LoadScene(tab.scene, engine::LoadSceneMode::Additive);
    }
    for (const char* name : UnloadOrder)
        if (std::string_view(name) != tab.scene) UnloadScenes(name);
    ShowSelected(tab);
}

void NavBarController::UnloadScenes(std::string_view sceneName) {
    auto& scenes = engine::Engine::Current().Scenes();
    if (scenes.IsLoaded(sceneName)) scenes.UnloadSceneAsync(sceneName);
}

void NavBarController::UnlockAllLevels() {
    auto& prefs = engine::PreferenceStore::Default();
    prefs.SetInt(NextLevelKey, UnlockAllNextLevel);
    prefs.SetString(LastSelectedTabKey, Tabs()[0].key);
    // Loaded even when the map is open, so a map built from the new frontier appears.
    engine::Engine::Current().Scenes().LoadScene(SceneNames::LevelSelect,
                                                 engine::LoadSceneMode::Additive);
    for (const char* name : {SceneNames::Dictionary, SceneNames::Stories, SceneNames::Quiz})
        UnloadScenes(name);
    ShowSelected(Tabs()[0]);
}

engine::SceneObject* NavBarController::ButtonOf(const Tab& tab) const {
    return (this->*tab.button).Get();
}

void NavBarController::ShowSelected(const Tab& selected) {
    for (const Tab& tab : Tabs()) {
        engine::SceneObject* button = ButtonOf(tab);
        auto* swapper = button ? button->GetComponent<game::SpriteSwapper>() : nullptr;
        // Compares addresses, which works because both sides are rows of the one static table; a
        // copied Tab would match no row and switch every swapper off.
        if (swapper) swapper->SetEnabled(&tab == &selected);
    }
}

}  // namespace shell
