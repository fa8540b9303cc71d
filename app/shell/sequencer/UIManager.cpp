#include "app/shell/sequencer/UIManager.h"

#include "app/shell/flow/SceneFlow.h"
#include "app/shell/flow/SceneNames.h"
#include "engine/ui/document/LayoutAsset.h"
#include "engine/ui/document/UIDocument.h"
#include "engine/ui/document/VisualElement.h"

namespace shell {

void UIManager::Start() {
    uiDocument = GetComponent<engine::UIDocument>();
    LoadScreen(0);
}

void UIManager::LoadScreen(int index) {
    if (index < 0 || index >= static_cast<int>(screens.size())) return;
    // A slot without a layout, or no document to show it in, is ignored like a missing index
    // rather than emptying the document.
    const std::shared_ptr<engine::LayoutAsset>& screen = screens[static_cast<size_t>(index)];
    engine::UIDocument* document = uiDocument.Get();
    if (!screen || !document) return;
    currentScreen = index;
    std::shared_ptr<engine::VisualElement> page = screen->CloneTree();
    engine::VisualElement* root = document->RootVisualElement();
    root->Clear();
    root->Add(page);
    RegisterButtons(*page);
    if (onPageShown) onPageShown(*page);
}

void UIManager::RegisterButtons(engine::VisualElement& page) {
    engine::Ref<UIManager> self(this);
    auto wire = [&page](const char* name, auto action) {
        if (engine::VisualElement* element = page.Q(name)) element->RegisterClick(action);
    };
    auto next = [self] {
        if (UIManager* m = self.Get()) m->LoadScreen(m->currentScreen + 1);
    };
    wire(ContinueElement, next);
    wire(TapElement, next);
    wire(SkipElement, [self] {
        if (UIManager* m = self.Get()) m->LoadScreen(static_cast<int>(m->screens.size()) - 1);
    });
    // The game plays the level already stored as the last selected one; nothing is written here.
    wire(LevelElement, [] { SceneFlow::Load(SceneNames::GameScreen, SceneLoadWay::Background); });
}

}  // namespace shell
