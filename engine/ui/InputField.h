#pragma once
// InputField: editable single-line text. A press selects and focuses it; while focused, text typed
// on the keyboard (Input::InputString) is appended and "backspace" removes
// the last character; "return", "enter" or "escape", or a press elsewhere, ends the edit.
// `onValueChanged` is raised with the text after every change (also from SetText),
// `onEndEdit` with the text when an edit ends. The text is shown in `textComponent`, and
// `placeholder` is drawn only while the text is empty. `characterLimit` (0: none) caps the length
// in characters.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class Label;

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IUpdateSelectedHandler {
public:
    Ref<Label> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    [[nodiscard]] const std::string& Text() const { return text_; }
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    [[nodiscard]] bool IsFocused() const { return focused_; }
    // Focuses the field (it becomes the event system's selection).
    void ActivateInputField();
    // Ends the edit (onEndEdit is raised when it was focused).
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnUpdateSelected() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(const std::string& text, bool notify);
    void UpdateDisplay();

    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
