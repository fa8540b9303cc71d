/*
 * Lays out the shelf's screen in code and connects its controls to the controller. Register makes
 * the loaders, the templates and the scene known to the engine; Build then places the bands from
 * top to bottom at fixed offsets, adds the controller and subscribes the search field and the
 * filter buttons to it. The callbacks hold Refs and test them before use. The highlight of the
 * chosen filter is kept up here and not in the controller, so each filter callback both sets the
 * mode and recolours the buttons.
 */
#include "app/stories/shelf/StoriesScene.h"

#include <string>
#include <vector>

#include "app/shell/flow/SceneNames.h"
#include "app/stories/shelf/BookObject.h"
#include "app/stories/shelf/StoriesController.h"
#include "app/stories/shelf/StoriesTemplates.h"
#include "app/stories/shelf/StoryParts.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderResources.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace stories {
namespace {

namespace parts = StoryParts;

// Puts two labels over one another, the typed text and the hint, with the same side insets of 28
// so that the hint sits where the typing will start.
engine::InputField* SearchField(engine::Transform* parent) {
    auto* rect = parts::TopBand("SearchField", parent, 130, 84, 24);
    rect->GetSceneObject()->AddComponent<engine::Image>()->color = parts::Card;
    auto* field = rect->GetSceneObject()->AddComponent<engine::InputField>();
    engine::Label* text = parts::AddLabel(rect, "", 34, parts::Ink);
    parts::Stretch(text->GetRectTransform(), 28, 28, 0, 0);
    text->alignment = engine::TextAnchor::MiddleLeft;
    // Keeps the input on one line, since the field is just 84 units high.
    text->wrap = false;
    engine::Label* placeholder = parts::AddLabel(rect, "Search books", 34, parts::Muted);
    parts::Stretch(placeholder->GetRectTransform(), 28, 28, 0, 0);
    placeholder->alignment = engine::TextAnchor::MiddleLeft;
    field->textComponent = text;
    field->placeholder = placeholder;
    return field;
}

// Sets no size or position, which is left to the bar's layout group. Every button starts in the
// accent fill of a chosen filter, so ShowSelectedFilter has to run once before the bar tells them
// apart.
engine::Button* FilterButton(engine::Transform* bar, const std::string& name,
                             const std::string& caption) {
    return parts::MakeButton(engine::RectTransform::Create(name, bar), caption, parts::Accent,
                             parts::Card, 32);
}

// The chosen filter's button is filled with the accent colour and captioned in bold white; the
// others are white with an accent caption.
void ShowSelectedFilter(const std::vector<engine::Ref<engine::Button>>& buttons, size_t chosen) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        engine::Button* button = buttons[i].Get();
        if (!button) continue;
        const bool selected = i == chosen;
        if (auto* image = button->GetComponent<engine::Image>())
            image->color = selected ? parts::Accent : parts::Card;
        if (auto* caption = button->GetComponentInChildren<engine::Label>(true)) {
            caption->color = selected ? parts::Card : parts::Accent;
            caption->bold = selected;
        }
    }
}

}  // namespace

void StoriesScene::Register(engine::Engine& engine) {
    // Books name their pictures as sprites; registering twice changes nothing.
    engine::RegisterRenderLoaders();
    BookObject::RegisterLoaders();
    StoriesTemplates::Register(engine.Templates());
    engine.Scenes().Register(shell::SceneNames::Stories, Build);
}

void StoriesScene::Build(engine::Scene& scene) {
    engine::SceneObject* root = scene.CreateObject("StoriesCanvas");
    // Order 0 puts the tab beneath the phrase list (105) and the locked-book alert (110).
    parts::MakeScreenCanvas(*root, 0);
    auto* canvas = engine::RectTransform::Ensure(root);
    root->AddComponent<engine::Image>()->color = parts::Paper;

    auto* header = parts::TopBand("Header", canvas, 24, 90, 24);
    engine::Label* title = parts::AddLabel(header, "Stories", 56, parts::Ink, true);
    title->alignment = engine::TextAnchor::MiddleLeft;

    engine::InputField* search = SearchField(canvas);

    auto* bar = parts::TopBand("FilterButtons", canvas, 234, 80, 24);
    auto* row = bar->GetSceneObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 12;
    engine::Button* all = FilterButton(bar, "AllButton", "All");
    engine::Button* unlocked = FilterButton(bar, "UnlockedButton", "Unlocked");
    engine::Button* reading = FilterButton(bar, "ReadingButton", "Reading");

    // The filter bar ends at 234 + 80 = 314, so the top margin of 330 leaves a gap of 16 units
    // below it.
    auto* area = parts::Stretch(engine::RectTransform::Create("Scroll", canvas), 0, 0, 330, 140);
    engine::RectTransform* content = parts::AddScrollView(area);
    auto* grid = content->GetSceneObject()->AddComponent<engine::GridLayoutGroup>();
    // The cell is the size BuildBookButton gives its card. Two columns take 2 x 320 + 16 of
    // spacing + 32 of padding = 688 of the 720 units, and the centred alignment shares out the
    // rest; a wider cell soon overflows the screen.
    grid->cellSize = {320, 470};
    grid->spacing = {16, 16};
    grid->padding = {16, 16, 16, 16};
    grid->constraint = engine::GridConstraint::FixedColumnCount;
    grid->constraintCount = 2;
    grid->childAlignment = engine::TextAnchor::UpperCenter;

    auto* controller = root->AddComponent<StoriesController>();
    // The template and the container must both be set before the controller's Start, which copies
    // the one into the other.
    controller->bookButtonPrefab =
        engine::Engine::Current().Templates().Find(StoriesTemplates::BookButtonPath);
    controller->bookButtonContainer = content;

    engine::Ref<StoriesController> target = controller;
    // The order fixes the indices the callbacks pass to ShowSelectedFilter: 0 for all, 1 for
    // unlocked, 2 for reading.
    const std::vector<engine::Ref<engine::Button>> filters{all, unlocked, reading};
    ShowSelectedFilter(filters, 0);  // the shelf opens on all books
    all->onClick.Subscribe([target, filters] {
        if (target) target->FilterAllBooks();
        ShowSelectedFilter(filters, 0);
    });
    unlocked->onClick.Subscribe([target, filters] {
        if (target) target->FilterBooksByUnlocked();
        ShowSelectedFilter(filters, 1);
    });
    reading->onClick.Subscribe([target, filters] {
        if (target) target->FilterBooksByReading();
        ShowSelectedFilter(filters, 2);
    });
    // Runs on each change of the text, not on a final confirmation; the mode and its highlighted
    // button stay as they are.
    search->onValueChanged.Subscribe([target](const std::string& text) {
        if (target) target->FilterBooksByTitle(text);
    });
}

}  // namespace stories
