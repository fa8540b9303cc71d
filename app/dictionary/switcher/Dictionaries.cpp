/*
 * Swaps whole layouts in and out of one UI document. Awake takes the document and opens screen 0;
 * LoadScreen empties the root, adds a clone of the requested layout and wires its navigation
 * elements, whose clicks lead back into LoadScreen. currentScreen moves only after the checks have
 * passed, so it names the screen last shown and the back element can count from it.
 */
#include "app/dictionary/switcher/Dictionaries.h"

#include <array>
#include <optional>
#include <string>

#include "app/dictionary/switcher/LetterIndex.h"
#include "engine/storage/Resources.h"
#include "engine/ui/document/LayoutAsset.h"
#include "engine/ui/document/UIDocument.h"
#include "engine/ui/document/VisualElement.h"

namespace dictionary {
namespace {

// The navigation elements and the screens they open, in the order they are wired; no target
// means the previous index.
struct Navigation {
    const char* element;
    std::optional<int> target;
};
constexpr std::array<Navigation, 8> kNavigation{{
    {"Frame-485", 1},
    {"Frame-459", 0},
    {"Frame-502", 2},
    {Dictionaries::BackElement, std::nullopt},
    {"Save-Button", 3},
    {"Practice-Button", 4},
    {"Frame-463", 5},
    {"Frame-486", 6},
}};

}  // namespace

void Dictionaries::Awake() {
    uiDocument = GetComponent<engine::UIDocument>();
    LoadScreen(0);
}

void Dictionaries::LoadScreen(int index) {
    // The back element on screen 0 asks for 0 - 1 = -1 and ends here, so the start screen stays
    // up.
    if (index < 0 || index >= static_cast<int>(screens.size())) return;
    // A slot without a layout, or no document to show it in, is ignored like a missing index
    // rather than showing an empty screen.
    const std::shared_ptr<engine::LayoutAsset>& screen = screens[static_cast<size_t>(index)];
    engine::UIDocument* document = uiDocument.Get();
    if (!screen || !document) return;
    currentScreen = index;
    engine::VisualElement* root = document->RootVisualElement();
    root->Clear();
    root->Add(screen->CloneTree());
    // Lookup searches the tree, so wiring has to follow Add.
    RegisterButtons(*root);
    if (index == 0) LoadDictionaryUI(*root);
}

void Dictionaries::RegisterButtons(engine::VisualElement& root) {
    engine::Ref<Dictionaries> self(this);
    for (const Navigation& nav : kNavigation) {
        engine::VisualElement* element = root.Q(nav.element);
        if (!element) continue;
        std::optional<int> target = nav.target;
        // The component is looked up and currentScreen read at click time, not when the element is
        // wired.
        element->RegisterClick([self, target] {
            if (Dictionaries* d = self.Get())
                d->LoadScreen(target ? *target : d->currentScreen - 1);
        });
    }
}

void Dictionaries::LoadDictionaryUI(engine::VisualElement& root) {
    engine::VisualElement* container = root.Q(IndexContainer);
    if (!container) return;
    std::optional<std::string> list = engine::Resources::LoadText(WordListResource);
    // Both returns come before the clears, so without a container or list the earlier letter
    // headers stay.
    if (!list) return;
    catalogue::OrderedGroups groups = LetterIndex::Group(*list);
    container->Clear();
    letterHeaders_.clear();
    for (const auto& [letter, words] : groups) {
        auto header = std::make_shared<engine::TextElement>();
        header->text = letter;
        header->AddToClassList(LetterHeaderClass);
        letterHeaders_.push_back(std::move(header));
    }
}

}  // namespace dictionary
