#pragma once
// Dictionaries: drives a set of dictionary screens made with document layouts. It shows one
// screen at a time in the UI document of its own object (taken at creation, so the document goes
// on the object first), starting with screen 0 when it is created, and wires the navigation
// elements of the shown screen (found by name, first match, any element kind) to open other
// screens:
//   "Frame-485" -> 1, "Frame-459" -> 0, "Frame-502" -> 2, "Arrow-Arrow-Left-LG" -> the previous
//   index, "Save-Button" -> 3, "Practice-Button" -> 4, "Frame-463" -> 5, "Frame-486" -> 6.
// An index outside the screens, or a slot without a layout, is ignored. Each screen is a fresh
// clone, so nothing of an earlier screen survives. Showing screen 0 empties its "Frame-512"
// container and prepares one "letter-header" label per initial of the "signs-list" word list;
// the labels are kept here and not placed in the screen.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class LayoutAsset;
class TextElement;
class UIDocument;
class VisualElement;
}  // namespace engine

namespace dictionary {

class Dictionaries : public engine::Component {
public:
    static constexpr const char* WordListResource = "signs-list";
    static constexpr const char* IndexContainer = "Frame-512";
    static constexpr const char* LetterHeaderClass = "letter-header";
    // Navigates to the previous index rather than to a fixed screen.
    static constexpr const char* BackElement = "Arrow-Arrow-Left-LG";

    // One layout per screen, set in the scene; screen 0 is the start screen.
    std::vector<std::shared_ptr<engine::LayoutAsset>> screens;

    [[nodiscard]] int CurrentScreen() const { return currentScreen; }
    [[nodiscard]] engine::UIDocument* Document() const { return uiDocument.Get(); }
    // The letter headers prepared the last time screen 0 was shown, in ascending order.
    [[nodiscard]] const std::vector<std::shared_ptr<engine::TextElement>>& LetterHeaders() const {
        return letterHeaders_;
    }

protected:
    void Awake() override;

private:
    void LoadScreen(int index);
    void RegisterButtons(engine::VisualElement& root);
    void LoadDictionaryUI(engine::VisualElement& root);

    engine::Ref<engine::UIDocument> uiDocument;
    int currentScreen = 0;
    std::vector<std::shared_ptr<engine::TextElement>> letterHeaders_;
};

}  // namespace dictionary
