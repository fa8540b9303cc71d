#pragma once
// UIManager: shows an ordered sequence of full-screen document layouts (such as tutorial pages) in
// the UI document of its own object (taken when the scene starts, so the document goes on the
// object first), starting with page 0. Each page shown is a fresh clone of its layout, so nothing
// of a page survives leaving it. The first element of each recognised name on the shown page
// acts on click:
//   "Continue-Button", "tapRectangle" -> the next page (nothing on the last page),
//   "Skip-Tutorial-Button"            -> the last page,
//   "Level-Button"                    -> "GameScreen" loaded in the background, single mode.
// An index outside the pages, a slot without a layout, or a missing document is ignored: the
// page shown stays. Only the index of the page shown is kept.
//
// `onPageShown`, when set, runs with each freshly shown page after its actions are registered, so
// a scene can fill in texts or wire elements of its own that a rebuilt page would otherwise lose.
#include <functional>
#include <memory>
#include <vector>

#include "app/game/gameplay/InterfaceRef.h"
#include "app/shell/sequencer/IScreenController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class LayoutAsset;
class UIDocument;
class VisualElement;
}  // namespace engine

namespace shell {

class UIManager : public engine::Component {
public:
    static constexpr const char* ContinueElement = "Continue-Button";
    static constexpr const char* TapElement = "tapRectangle";
    static constexpr const char* SkipElement = "Skip-Tutorial-Button";
    static constexpr const char* LevelElement = "Level-Button";

    // The pages in order; set in the scene.
    std::vector<std::shared_ptr<engine::LayoutAsset>> screens;
    // Runs with each page as it is shown; set in the scene.
    std::function<void(engine::VisualElement& page)> onPageShown;

    [[nodiscard]] int CurrentScreen() const { return currentScreen; }
    [[nodiscard]] engine::UIDocument* Document() const { return uiDocument.Get(); }

    // Shows page `index`; does nothing when it is outside the pages, has no layout, or there is no
    // document to show it in.
    void LoadScreen(int index);

protected:
    void Start() override;

private:
    void RegisterButtons(engine::VisualElement& page);

    engine::Ref<engine::UIDocument> uiDocument;
    int currentScreen = 0;

public:
    // Set in the scene; kept for the scene's wiring only.
    game::InterfaceRef<IScreenController> screenController;
};

}  // namespace shell
