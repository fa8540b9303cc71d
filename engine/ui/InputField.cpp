/*
 * Keeps the edited text and the focus state, and passes every text change through Set, which
 * filters, limits, displays and optionally announces it. Focus comes from a click, a selection or
 * a direct call, and ends in DeactivateInputField, which raises onEndEdit. OnUpdateSelected
 * gathers the typed keys into one change before looking for the keys that end the edit.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"

namespace engine {
namespace {
// The byte length of the first `limit` characters of a UTF-8 text.
size_t PrefixBytes(const std::string& s, size_t limit) {
    size_t chars = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // Continuation bytes (10xxxxxx) do not start a character: after a one-byte and a two-byte
        // character, a limit of 2 returns 3.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
        if (chars++ == limit) return i;
    }
    return s.size();
}

void PopLastCharacter(std::string& s) {
    while (!s.empty()) {
        bool continuation = (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80;
        s.pop_back();
        if (!continuation) break;
    }
}

// Drops control characters (line breaks, tabs) that a single-line field does not hold.
std::string Printable(const std::string& s) {
    // The unsigned cast keeps bytes from 0x80 up; a signed char would make them negative and drop
    // them, breaking multi-byte characters.
    std::string out;
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) out += c;
    return out;
}
}  // namespace

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateDisplay();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    if (focused_) DeactivateInputField();
}

void InputField::SetText(const std::string& text) {
    Set(text, true);
}
void InputField::SetTextWithoutNotify(const std::string& text) {
    Set(text, false);
}

void InputField::Set(const std::string& text, bool notify) {
    std::string t = Printable(text);
    if (characterLimit > 0) t.resize(PrefixBytes(t, static_cast<size_t>(characterLimit)));
    // Compared after filtering, so typing past the limit or entering a tab raises no event.
    if (t == text_) return;
    text_ = std::move(t);
    UpdateDisplay();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::UpdateDisplay() {
    if (Label* l = textComponent.Get()) l->text = text_;
    if (Graphic* p = placeholder.Get()) p->SetRenderedAlpha(text_.empty() ? 1.0f : 0.0f);
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    focused_ = true;
    if (EventSystem* es = EventSystem::Current(); es && es->CurrentSelected() != GetSceneObject())
        es->SetSelected(GetSceneObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the selection is, so that a nested OnDeselect returns early and onEndEdit is
    // raised once.
    focused_ = false;
    if (EventSystem* es = EventSystem::Current(); es && es->CurrentSelected() == GetSceneObject())
        es->SetSelected(nullptr);
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button == PointerButton::Left) ActivateInputField();
}

void InputField::OnSelect() {
    if (IsInteractable()) focused_ = true;
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::OnUpdateSelected() {
    if (!focused_) return;
    std::string next = text_;
    if (Input::GetKeyDown("backspace")) PopLastCharacter(next);
    next += Input::InputString();
    if (next != text_) Set(next, true);
    // Checked last, so text typed in the same update is part of what onEndEdit reports.
    if (Input::GetKeyDown("return") || Input::GetKeyDown("enter") || Input::GetKeyDown("escape"))
        DeactivateInputField();
}

}  // namespace engine
