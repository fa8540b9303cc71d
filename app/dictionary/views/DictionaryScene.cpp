/*
 * Builds the dictionary scene in code. Register hands the templates and the Build function to the
 * engine; Build then makes the canvas with its header, search field, view buttons, scroll area and
 * message label, and adds a controller that is given references to them. Clicks and typing reach
 * the controller through handlers subscribed at the end. No sign group or sign button is made
 * here: the controller creates those from the two templates, so its fields must be set before its
 * Start runs.
 */
#include "app/dictionary/views/DictionaryScene.h"

#include <string>

#include "app/dictionary/views/DictionaryController.h"
#include "app/dictionary/views/DictionaryTemplates.h"
#include "app/dictionary/views/PanelParts.h"
#include "app/shell/flow/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace dictionary {
namespace {

namespace parts = PanelParts;

engine::InputField* SearchField(engine::Transform* parent) {
    auto* rect = parts::TopBand("SearchField", parent, 130, 84, 24);
    rect->GetSceneObject()->AddComponent<engine::Image>()->color = parts::Card;
    auto* field = rect->GetSceneObject()->AddComponent<engine::InputField>();
    engine::Label* text = parts::AddLabel(rect, "", 34, parts::Ink);
    // The typed text and the placeholder get the same four values, so the hint sits exactly where
    // the text will appear.
    parts::Fill(text->GetRectTransform(), 28, 28, 0, 0);
    text->alignment = engine::TextAnchor::MiddleLeft;
    // Keeps a long query on one line instead of breaking it inside the field.
    text->wrap = false;
    engine::Label* placeholder = parts::AddLabel(rect, "Search signs", 34, parts::Muted);
    parts::Fill(placeholder->GetRectTransform(), 28, 28, 0, 0);
    placeholder->alignment = engine::TextAnchor::MiddleLeft;
    // The field works through these two references; without them the labels would be plain text
    // beside it.
    field->textComponent = text;
    field->placeholder = placeholder;
    return field;
}

// Drawn not selected; the controller marks the open view's button.
engine::Button* ViewButton(engine::Transform* bar, const std::string& name,
                           const std::string& caption) {
    return parts::MakeButton(engine::RectTransform::Create(name, bar), caption, parts::Card,
                             parts::Accent, 32);
}

// The message over the list area when the open view lists nothing; hidden until then.
engine::Label* EmptyState(engine::Transform* parent) {
    auto* rect = parts::TopBand("EmptyState", parent, 380, 240, 64);
    engine::Label* label = parts::AddLabel(rect, "", 34, parts::Muted);
    label->alignment = engine::TextAnchor::UpperCenter;
    // This switches off the label's own object, the same one UpdateEmptyState turns on and off,
    // and leaves the band around it alone.
    label->GetSceneObject()->SetActive(false);
    return label;
}

engine::RectTransform* Grid(const std::string& name, engine::Transform* parent, int columns,
                            engine::Vec2 cell, float spacing) {
    auto* rect = engine::RectTransform::Create(name, parent);
    auto* grid = rect->GetSceneObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = {spacing, spacing};
    grid->padding = {8, 8, 8, 8};
    // The column count is fixed, so more buttons add rows and the grid grows downwards.
    grid->constraint = engine::GridConstraint::FixedColumnCount;
    grid->constraintCount = columns;
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    return rect;
}

}  // namespace

void DictionaryScene::Register(engine::Engine& engine) {
    // Build finds the templates by path, so they must be registered before the scene is built.
    DictionaryTemplates::Register(engine.Templates());
    engine.Scenes().Register(shell::SceneNames::Dictionary, Build);
}

void DictionaryScene::Build(engine::Scene& scene) {
    engine::SceneObject* root = scene.CreateObject("DictionaryCanvas");
    parts::MakeScreenCanvas(*root, 0);
    auto* canvas = engine::RectTransform::Ensure(root);
    root->AddComponent<engine::Image>()->color = parts::Paper;

    auto* header = parts::TopBand("Header", canvas, 24, 90, 24);
    engine::Label* title = parts::AddLabel(header, "Dictionary", 56, parts::Ink, true);
    title->alignment = engine::TextAnchor::MiddleLeft;

    engine::InputField* search = SearchField(canvas);

    auto* bar = parts::TopBand("ViewButtons", canvas, 234, 80, 24);
    auto* row = bar->GetSceneObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 12;
    engine::Button* alphabetical = ViewButton(bar, "AlphabeticalButton", "A-Z");
    engine::Button* categories = ViewButton(bar, "CategoriesButton", "Categories");
    engine::Button* saved = ViewButton(bar, "SavedButton", "Saved");

    auto* area = parts::Fill(engine::RectTransform::Create("Scroll", canvas), 0, 0, 330, 140);
    engine::RectTransform* content = parts::AddScrollView(area, 16, 16);
    // The groups' column and the two grids are siblings inside the scrolled content, so the
    // controller can hide either grid as a whole without touching the groups.
    auto* groups = engine::RectTransform::Create("SignGroups", content);
    auto* column = groups->GetSceneObject()->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = 16;
    // Groups keep their own height instead of being stretched to share out spare room in the
    // column.
    column->childForceExpandHeight = false;
    // Both grids come to almost the same width: 2 x 324 + 16 + 2 x 8 = 680 here, and 3 x 212 + 2 x
    // 12 + 2 x 8 = 676 for the saved signs.
    engine::RectTransform* categoryButtons = Grid("CategoryButtons", content, 2, {324, 100}, 16);
    engine::RectTransform* savedSigns = Grid("SavedSigns", content, 3, {212, 84}, 12);

    engine::Label* emptyState = EmptyState(canvas);

    auto* controller = root->AddComponent<DictionaryController>();
    engine::TemplateRegistry& templates = engine::Engine::Current().Templates();
    // The controller builds no groups while this reference is unset, and no buttons while the next
    // one is.
    controller->signGroupPrefab = templates.Find(DictionaryTemplates::SignGroupPath);
    controller->signButtonPrefab = templates.Find(DictionaryTemplates::SignButtonPath);
    // This is the groups' column and not the whole scrolled content, so new groups are stacked by
    // its vertical layout and stay apart from the grids.
    controller->contentPanel = groups;
    controller->categoryPanel = categoryButtons;
    controller->savedPanel = savedSigns;
    controller->alphabeticalButton = alphabetical;
    controller->categoriesButton = categories;
    controller->savedButton = saved;
    controller->emptyStateText = emptyState;

    // The handlers hold a reference by value and test it on each event, so they do nothing once
    // the controller is gone.
    engine::Ref<DictionaryController> target = controller;
    alphabetical->onClick.Subscribe([target] {
        if (target) target->SetAlphabeticalOrder();
    });
    categories->onClick.Subscribe([target] {
        if (target) target->SetCategoryOrder();
    });
    saved->onClick.Subscribe([target] {
        if (target) target->SetSavedOrder();
    });
    // Typing filters without changing the view: the category or saved button stays marked as
    // selected even though matching groups may then appear.
    search->onValueChanged.Subscribe([target](const std::string& query) {
        if (target) target->FilterSignsByQuery(query);
    });
}

}  // namespace dictionary
