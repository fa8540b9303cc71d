/*
 * Assembles the quick start scene from one object that carries the document, the page sequencer
 * and the back key handling. Build settles the level first, then gives the sequencer its layouts
 * and a callback that completes each page as it is shown.
 */
#include "app/shell/sequencer/QuickStartScene.h"

#include <string>

#include "app/shell/flow/SceneFlow.h"
#include "app/shell/flow/SceneNames.h"
#include "app/shell/sequencer/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Resources.h"
#include "engine/ui/BackKeyTarget.h"
#include "engine/ui/document/LayoutAsset.h"
#include "engine/ui/document/UIDocument.h"
#include "engine/ui/document/VisualElement.h"

namespace shell {
namespace {

constexpr const char* LastSelectedLevelKey = "last_selected_level";

void GoHome() {
    (void)SceneFlow::Load(SceneNames::MainMenu, SceneLoadWay::LeftWipe);
}

// The parts of a page the layouts cannot know: the level the play button starts, and home.
void CompletePage(engine::VisualElement& page, int level) {
    // Runs for each page shown, and a page without one of these elements simply skips that step.
    // Only the text is set here, as UIManager wires the play button's click itself.
    if (auto* play = page.Q<engine::TextElement>(UIManager::LevelElement))
        play->text = "Play level " + std::to_string(level);
    if (engine::VisualElement* home = page.Q(QuickStartScene::HomeElement))
        home->RegisterClick(GoHome);
}

}  // namespace

void QuickStartScene::Register(engine::Engine& engine) {
    engine.Scenes().Register(Name, Build);
}

int QuickStartScene::EnsurePlayableLevel() {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Default();
    const int stored = prefs.GetInt(LastSelectedLevelKey, 0);
    // A stored 7 is kept when the resource "Levels/7" exists. With nothing stored the value is 0,
    // which fails the range test and leads to FirstLevel.
    if (stored >= 1 && engine::Resources::Exists("Levels/" + std::to_string(stored))) return stored;
    prefs.SetInt(LastSelectedLevelKey, FirstLevel);
    return FirstLevel;
}

void QuickStartScene::Build(engine::Scene& scene) {
    const int level = EnsurePlayableLevel();
    engine::SceneObject* object = scene.CreateObject("QuickStartPages");
    // The document goes on first: the sequencer takes it from its object when it starts.
    object->AddComponent<engine::UIDocument>();
    auto* sequencer = object->AddComponent<UIManager>();
    // The pages and the callback have to be set before the sequencer starts, because its Start
    // shows page 0 at once.
    for (const char* path : Pages)
        sequencer->screens.push_back(engine::LayoutAsset::LoadResource(path));
    // The level is captured by value, since the callback runs after Build has returned.
    sequencer->onPageShown = [level](engine::VisualElement& page) { CompletePage(page, level); };
    object->AddComponent<engine::BackKeyTarget>()->onBack = [] {
        GoHome();
        return true;
    };
}

}  // namespace shell
