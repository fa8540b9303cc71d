/*
 * Drives input fields, toggles, sliders and buttons with injected pointer, text and key input, and
 * checks their values and the callbacks they raise. The UiScene fixture places the widgets by
 * screen box, so the click positions below can be read straight off those boxes. Injected text and
 * keys take effect when the harness steps. Callbacks are collected in order, which also shows
 * where none was raised.
 */
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiScene.h"

namespace engine::test {
namespace {

using WidgetsTest = UiScene;

TEST_F(WidgetsTest, InputFieldEditsTypedTextAndReportsChangesAndTheEnd) {
    Image* box = Graphic("Field", {0, 0, 400, 80});
    auto* field = box->GetSceneObject()->AddComponent<InputField>();
    auto* label = Graphic<Label>("Text", {0, 0, 400, 80}, box->GetTransform());
    // The label covers the whole field, so it is left out of hit testing and the press lands on
    // the box that carries the InputField.
    label->raycastTarget = false;
    field->textComponent = label;
    std::vector<std::string> changes, ends;
    field->onValueChanged.Subscribe([&](const std::string& t) { changes.push_back(t); });
    field->onEndEdit.Subscribe([&](const std::string& t) { ends.push_back(t); });

    Input::InjectText("lost");  // nothing focused: typing goes nowhere
    // This step uses up the unfocused text before the click; otherwise it could still arrive once
    // the field has focus.
    harness_.Step();
    harness_.Click({10, 10});
    ASSERT_TRUE(field->IsFocused());
    Input::InjectText("h\xC3\xA9");  // "hé"
    harness_.Step();
    Input::InjectText("llo");
    harness_.Step();
    Input::InjectKey("backspace", true);
    harness_.Step();
    Input::InjectKey("backspace", false);
    Input::InjectKey("return", true);
    harness_.Step();
    // One entry per step that changed the text, not per character: "llo" adds a single one. The
    // return key ends the edit without adding a change.
    EXPECT_EQ(changes, (std::vector<std::string>{"h\xC3\xA9", "h\xC3\xA9llo", "h\xC3\xA9ll"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"h\xC3\xA9ll"}));
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(label->text, "h\xC3\xA9ll");

    // A press elsewhere ends an edit too; the limit counts characters, not bytes.
    field->characterLimit = 2;
    harness_.Click({10, 10});
    // Three characters of two bytes are cut to two characters, four bytes. A limit counted in
    // bytes would leave only one.
    field->SetText("\xC3\xA9\xC3\xA9\xC3\xA9");
    EXPECT_EQ(field->Text(), "\xC3\xA9\xC3\xA9");
    // The field ends at x 400 and y 80, so this press is outside it.
    harness_.Click({600, 600});
    EXPECT_EQ(ends.back(), "\xC3\xA9\xC3\xA9");
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(WidgetsTest, ToggleGroupKeepsOneToggleOn) {
    auto* group = canvasRect_->GetSceneObject()->AddComponent<ToggleGroup>();
    Toggle* a = Graphic("A", {0, 0, 100, 100})->GetSceneObject()->AddComponent<Toggle>();
    Toggle* b = Graphic("B", {200, 0, 100, 100})->GetSceneObject()->AddComponent<Toggle>();
    std::vector<std::string> log;
    a->onValueChanged.Subscribe([&](bool on) { log.push_back(on ? "a on" : "a off"); });
    b->onValueChanged.Subscribe([&](bool on) { log.push_back(on ? "b on" : "b off"); });
    a->SetGroup(group);
    b->SetGroup(group);
    a->SetIsOn(true);
    // x 250 lies in B, which spans 200 to 300.
    harness_.Click({250, 50});
    EXPECT_TRUE(b->IsOn());
    EXPECT_FALSE(a->IsOn());
    harness_.Click({250, 50});  // the last one on stays on
    EXPECT_TRUE(b->IsOn());
    group->allowSwitchOff = true;
    harness_.Click({250, 50});
    EXPECT_FALSE(b->IsOn());
    // The old toggle reports off before the new one reports on. The refused second click leaves no
    // entry.
    EXPECT_EQ(log, (std::vector<std::string>{"a on", "a off", "b on", "b off"}));
}

TEST_F(WidgetsTest, SliderTakesItsValueFromThePointerAlongTheTrack) {
    RectTransform* track = Place("Slider", {100, 100, 400, 40});
    auto* slider = track->GetSceneObject()->AddComponent<Slider>();
    Graphic("Track", {0, 0, 400, 40}, track);
    RectTransform* fill = RectTransform::Create("Fill", track);
    slider->fillRect = fill;
    slider->SetMaxValue(10);
    std::vector<float> values;
    slider->onValueChanged.Subscribe([&](float v) { values.push_back(v); });

    // The track starts at x 100 and is 400 wide: (400 - 100) / 400 = 0.75, times the maximum of 10
    // gives 7.5.
    harness_.PointerDown({400, 120});  // 75 % along
    harness_.Step();
    EXPECT_NEAR(slider->Value(), 7.5f, 1e-4f);
    // Three pixels further is 303 / 400 of the track, so 7.575 must be reported even for so small
    // a move.
    harness_.PointerMove({403, 120});  // drags start at once, without a threshold
    harness_.Step();
    harness_.PointerMove({900, 120});  // past the end: clamped
    harness_.Step();
    harness_.PointerUp({900, 120});
    harness_.Step();
    EXPECT_FLOAT_EQ(slider->Value(), 10);
    EXPECT_EQ(fill->AnchorMax().x, 1);

    slider->SetWholeNumbers(true);
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->Value(), 3);
    // The slider shows its value by moving the fill's right anchor: 3 of 10 puts it at 0.3.
    EXPECT_NEAR(fill->AnchorMax().x, 0.3f, 1e-5f);
    slider->SetValueWithoutNotify(6);
    // Neither the release at the clamped end, nor switching to whole numbers at 10, nor
    // SetValueWithoutNotify(6) adds an entry.
    const float expected[] = {7.5f, 7.575f, 10, 3};
    ASSERT_EQ(values.size(), std::size(expected));
    for (size_t i = 0; i < values.size(); ++i) EXPECT_NEAR(values[i], expected[i], 1e-4f) << i;
}

TEST_F(WidgetsTest, ButtonsIgnoreClicksWhileNotInteractable) {
    int clicks = 0;
    Image* image = Graphic("Button", {0, 0, 100, 100});
    auto* button = image->GetSceneObject()->AddComponent<Button>();
    button->onClick.Subscribe([&] { ++clicks; });
    button->interactable = false;
    harness_.Click({50, 50});
    // Press() bypasses the pointer, so the interactable check has to hold for calls from code as
    // well.
    button->Press();
    EXPECT_EQ(clicks, 0);
    harness_.Step();
    EXPECT_EQ(image->Tint(), button->colors.disabledColor);
    button->interactable = true;
    harness_.Click({50, 50});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::test
