#pragma once
// BaseScreen: a screen that owns a canvas and opens popups over it. Each popup is loaded in the
// background by its resource path ("Popups/<Name>"), shown behind its own dimming backdrop (a
// black "Panel" stretched over the canvas, faded to alpha 0.859375 in 0.2 s) and kept on a stack;
// the backdrops are kept on a second stack, entry for entry. What callers may rely on:
// - PopupCount() is zero exactly when no popup is open; a popup counts from the frame its load
//   completes until it closes or is destroyed.
// - Closing a popup removes that popup's own entry and backdrop, wherever it sits in the stack;
//   closing it twice, or closing with nothing open, changes nothing.
// - A path that names no template opens nothing and leaves no backdrop (it is logged).
// - The open callback runs after the popup's creation hook and before its start hook.
// - The back key (Escape) presses the close button (the object "CloseButton") of the topmost
//   open popup that has one, one popup per press; with no such popup open it does nothing here.
// Starting the screen rebinds the sound facade.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Canvas;
class SceneObject;
}  // namespace engine

namespace game {

class Popup;

class BaseScreen : public engine::Component {
public:
    static constexpr float BackdropAlpha = 0.859375f;
    static constexpr float BackdropFadeDuration = 0.2f;
    static constexpr const char* BackdropName = "Panel";
    static constexpr const char* CloseButtonName = "CloseButton";

    // The screen's canvas, set by the scene; backdrops and popups are parented under it.
    engine::Ref<engine::Canvas> Canvas;

    // Starts opening the popup template at `popupName` and returns at once. When the copy is made,
    // `onOpened` receives its component of type T (it is not called when the copy has none).
    template <class T>
    void OpenPopup(std::string popupName, std::function<void(T*)> onOpened = {}) {
        std::function<void(engine::SceneObject*)> erased;
        if (onOpened)
            erased = [onOpened = std::move(onOpened)](engine::SceneObject* copy) {
                if (T* component = copy->GetComponent<T>()) onOpened(component);
            };
        StartOpening(std::move(popupName), std::move(erased));
    }

    // Takes the topmost entry off both stacks and fades its backdrop out (the popup itself stays
    // until its own Close). Nothing when no popup is open.
    void ClosePopup();
    // Takes this popup's entry off both stacks and fades its backdrop out; nothing when the popup
    // has no entry. Popup::Close calls it.
    void ClosePopup(const engine::SceneObject* popup);
    // Closes the topmost popup through its Popup::Close; an entry whose popup is gone is removed
    // with its backdrop. Nothing when no popup is open.
    void CloseCurrentPopup();

    [[nodiscard]] size_t PopupCount() const { return currentPopups.size(); }
    // A popup's template is still loading (it has no entry yet).
    [[nodiscard]] bool IsOpeningPopup() const { return openingPopups > 0; }
    // Open popups and their backdrops, the most recently opened last.
    [[nodiscard]] const std::vector<engine::Ref<engine::SceneObject>>& CurrentPopups() const {
        return currentPopups;
    }
    [[nodiscard]] const std::vector<engine::Ref<engine::SceneObject>>& CurrentPanels() const {
        return currentPanels;
    }

protected:
    // Rebinds the sound facade; screens that override it call it first.
    void Start() override;

private:
    friend class Popup;

    void StartOpening(std::string popupName, std::function<void(engine::SceneObject*)> onOpened);
    engine::Routine OpenPopupRoutine(std::string popupName,
                                     std::function<void(engine::SceneObject*)> onOpened);
    // The backdrop object, added under the canvas as its last child, fading in.
    engine::SceneObject* CreateBackdrop();
    // Removes entry `index` from both stacks and fades its backdrop out.
    void RemoveEntry(size_t index);
    // A popup object is going without Close.
    void ForgetPopup(const engine::SceneObject* popup);
    static void FadeOutAndDestroy(engine::SceneObject* panel);
    // Presses the popup's active close button; false when it has none that takes a press.
    static bool PressCloseButton(engine::SceneObject& popup);

    std::vector<engine::Ref<engine::SceneObject>> currentPopups;
    std::vector<engine::Ref<engine::SceneObject>> currentPanels;
    int openingPopups = 0;
};

}  // namespace game
