/*
 * Builds the dictionary's four templates in code: each builder receives a bare object, lays out
 * its rectangles and images, adds the component that drives it and hands that component its parts.
 * Button and back-key handlers keep a Ref to the component and test it before the call, so a press
 * that comes after the component is gone does nothing. References to other templates are fetched
 * by path while a builder runs, so the registry must hold them by then.
 */
#include "app/dictionary/views/DictionaryTemplates.h"

#include <memory>

#include "app/dictionary/views/CategoryCanvas.h"
#include "app/dictionary/views/DictionarySignCanvas.h"
#include "app/dictionary/views/LabelFit.h"
#include "app/dictionary/views/PanelParts.h"
#include "app/dictionary/views/SignButton.h"
#include "app/dictionary/views/SignGroup.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/media/VideoPlayer.h"
#include "engine/ui/BackKeyTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace dictionary {
namespace {

namespace parts = PanelParts;

// Builders are given only the object, so the registry is reached through the current engine.
engine::TemplateRef Find(const char* path) {
    return engine::Engine::Current().Templates().Find(path);
}

// Shrinks the label's text to fit between the given sizes.
void FitText(engine::Label* label, int maxSize, int minSize) {
    // This is only the starting size; LabelFit replaces it when it first measures the text, and
    // again after a later text or box change.
    label->fontSize = maxSize;
    auto* fit = label->GetSceneObject()->AddComponent<LabelFit>();
    fit->label = label;
    fit->maxFontSize = maxSize;
    fit->minFontSize = minSize;
}

// The back key closes the panel or card on the object.
template <class T>
void CloseOnBack(engine::SceneObject& object, T* closable) {
    // The handler tells its caller whether it closed anything: false when the panel is already
    // gone, true after CloseCanvas.
    engine::Ref<T> target = closable;
    object.AddComponent<engine::BackKeyTarget>()->onBack = [target] {
        if (!target) return false;
        target->CloseCanvas();
        return true;
    };
}

// A close button of 88 x 88 in the parent's top-right corner.
engine::Button* CloseButton(engine::Transform* parent) {
    // Anchor and pivot are both the top-right corner, so an offset of -16 on each axis moves the
    // button inwards: it covers the units from 16 to 104 off the top and right edges. Layouts that
    // share the parent must keep clear of that square.
    auto* rect = engine::RectTransform::Create("CloseButton", parent);
    rect->SetAnchors({1, 1}, {1, 1});
    rect->SetPivot({1, 1});
    rect->SetSizeDelta({88, 88});
    rect->SetAnchoredPosition({-16, -16});
    return parts::MakeButton(rect, "X", parts::AccentSoft, parts::Ink, 40);
}

// The fixed size has to hold three columns: 3 x 204 for the cells, 2 x 12 between them and 2 x 18
// at the sides make 672 of the 688 units. A wider cell or gap must be checked against this sum.
void BuildSignGroup(engine::SceneObject& object) {
    auto* rect = engine::RectTransform::Ensure(&object);
    rect->SetSizeDelta({688, 200});
    object.AddComponent<engine::Image>()->color = parts::Card;
    auto* grid = object.AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {204, 84};
    grid->spacing = {12, 12};
    // The 84 at the top makes room for the title, which ends at 12 + 64 = 76, so the first row
    // starts 8 units below it.
    grid->padding = {18, 18, 84, 18};
    grid->constraint = engine::GridConstraint::FixedColumnCount;
    grid->constraintCount = 3;
    grid->childAlignment = engine::TextAnchor::UpperCenter;

    auto* title = parts::TopBand("Title", rect, 12, 64, 24);
    // The title is a child of the same object as the grid; without this the grid would place it as
    // the first cell among the buttons.
    title->GetSceneObject()->AddComponent<engine::LayoutElement>()->ignoreLayout = true;
    engine::Label* label = parts::AddLabel(title, "", 40, parts::Accent, true);
    label->alignment = engine::TextAnchor::MiddleLeft;

    auto* group = object.AddComponent<SignGroup>();
    group->SignButtonPrefab = Find(DictionaryTemplates::SignButtonPath);
    group->categoryText = label;
}

void BuildSignButton(engine::SceneObject& object) {
    auto* rect = engine::RectTransform::Ensure(&object);
    // Same size as the group's grid cells, so the caption box worked out below also holds inside a
    // group.
    rect->SetSizeDelta({204, 84});
    engine::Button* click = parts::MakeButton(rect, "", parts::AccentSoft, parts::Ink,
                                              DictionaryTemplates::ButtonFontSize);
    auto* button = object.AddComponent<SignButton>();
    // MakeButton returns the button and not its caption, so the label it made is fetched from the
    // children. It starts empty.
    button->signText = object.GetComponentInChildren<engine::Label>(true);
    // The margins leave the caption 204 - 20 = 184 by 84 - 8 = 76 units, and this is the box
    // LabelFit measures against.
    parts::Fill(button->signText->GetRectTransform(), 10, 10, 4, 4);
    FitText(button->signText.Get(), DictionaryTemplates::ButtonFontSize,
            DictionaryTemplates::ButtonMinFontSize);
    button->categoryCanvasPrefab = Find(DictionaryTemplates::CategoryCanvasPath);
    button->signCanvasPrefab = Find(DictionaryTemplates::SignCanvasPath);
    engine::Ref<SignButton> target = button;
    click->onClick.Subscribe([target] {
        if (target) target->OpenSignDetail();
    });
}

void BuildCategoryCanvas(engine::SceneObject& object) {
    parts::MakeScreenCanvas(object, DictionaryTemplates::CategoryCanvasOrder);
    auto* root = engine::RectTransform::Ensure(&object);
    object.AddComponent<engine::Image>()->color = parts::Paper;

    // Drawn over the navigation bar, the panel's list runs to the bottom of the screen.
    auto* area = parts::Fill(engine::RectTransform::Create("Scroll", root), 0, 0, 120, 24);
    engine::RectTransform* content = parts::AddScrollView(area, 16, 16);

    auto* panel = object.AddComponent<CategoryCanvas>();
    panel->signGroupPrefab = Find(DictionaryTemplates::SignGroupPath);
    panel->contentPanel = content;
    engine::Ref<CategoryCanvas> target = panel;
    CloseButton(root)->onClick.Subscribe([target] {
        if (target) target->CloseCanvas();
    });
    CloseOnBack(object, panel);
}

// Positions inside the card are fixed and depend on its height of 1000: the title ends at 140, the
// clip runs from 160 to 720, and the save button, measured from the bottom edge, lies between 810
// and 920. Changing one band means checking its neighbours.
void BuildSignCanvas(engine::SceneObject& object) {
    parts::MakeScreenCanvas(object, DictionaryTemplates::SignCanvasOrder);
    auto* root = engine::RectTransform::Ensure(&object);
    // The backdrop dims the tab and takes the presses meant for it.
    object.AddComponent<engine::Image>()->color = engine::Color(0, 0, 0, 0.55f);

    auto* card = parts::Centered("Card", root, {640, 1000});
    card->GetSceneObject()->AddComponent<engine::Image>()->color = parts::Card;

    // Inset past the close button with a margin, so no name reaches it.
    auto* title = parts::TopBand("Title", card, 40, 100, 130);
    engine::Label* name =
        parts::AddLabel(title, "", DictionaryTemplates::TitleFontSize, parts::Ink, true);
    FitText(name, DictionaryTemplates::TitleFontSize, DictionaryTemplates::TitleMinFontSize);

    // An inset of 40 on each side of the 640-unit card gives a width of 560, equal to the height,
    // so the clip's area is square.
    auto* video = parts::TopBand("Video", card, 160, 560, 40);
    auto* player = video->GetSceneObject()->AddComponent<engine::VideoPlayer>();
    // The clip is not known until Initialize runs, and PlayVideo then starts it by hand.
    player->playOnAwake = false;
    player->isLooping = true;
    video->GetSceneObject()->AddComponent<engine::RawImage>()->ShowVideo(player);

    auto* save = engine::RectTransform::Create("SaveButton", card);
    save->SetAnchors({0.5f, 0}, {0.5f, 0});
    save->SetPivot({0.5f, 0});
    save->SetSizeDelta({420, 110});
    save->SetAnchoredPosition({0, 80});
    engine::Button* saveButton = parts::MakeButton(save, "Save", parts::Accent, parts::Card, 40);

    auto* check = engine::RectTransform::Create("SaveCheck", save);
    check->SetAnchors({0, 0.5f}, {0, 0.5f});
    check->SetPivot({0, 0.5f});
    check->SetSizeDelta({76, 76});
    // The mark is 76 high in a button of 110, which leaves 17 above and below; the same 17 on the
    // left makes the margins even.
    check->SetAnchoredPosition({17, 0});
    check->GetSceneObject()->AddComponent<engine::Image>()->color = parts::Saved;
    parts::AddLabel(check, "\u2713", 48, parts::Card, true);
    // The mark must start hidden, because Initialize only ever turns it on. Left active, it would
    // show each sign as saved and make the first press remove instead of add.
    check->GetSceneObject()->SetActive(false);

    auto* canvas = object.AddComponent<DictionarySignCanvas>();
    canvas->contentPanel = card;
    canvas->vp = player;
    canvas->signText = name;
    canvas->saveCheck = check->GetSceneObject();
    engine::Ref<DictionarySignCanvas> target = canvas;
    saveButton->onClick.Subscribe([target] {
        if (target) target->SaveToFavorites();
    });
    CloseButton(card)->onClick.Subscribe([target] {
        if (target) target->CloseCanvas();
    });
    CloseOnBack(object, canvas);
}

}  // namespace

// The templates refer to one another in a circle: group to button, button to category panel, panel
// back to group. This works because a builder takes only a reference from Find and does not build
// the other template, so building one copy never sets off an endless chain.
void DictionaryTemplates::Register(engine::TemplateRegistry& registry) {
    registry.Register(SignGroupPath, BuildSignGroup);
    registry.Register(SignButtonPath, BuildSignButton);
    registry.Register(CategoryCanvasPath, BuildCategoryCanvas);
    registry.Register(SignCanvasPath, BuildSignCanvas);
}

}  // namespace dictionary
