/*
 * Builds the menu scene in code: an overlay canvas, a bar along the bottom edge with four equal
 * tabs, and an object for notifications. Register hands Build to the scene registry under the
 * menu's name. Build creates the bar's controller before the tabs, because each tab's press
 * handler needs a reference to it; the finished tabs are then stored in the controller's fields,
 * so the two sides know each other.
 */
#include "app/shell/menu/MainMenuScene.h"

#include <string>

#include "app/game/common/SpriteSwapper.h"
#include "app/shell/flow/SceneNames.h"
#include "app/shell/menu/NavBarController.h"
#include "app/shell/notifications/NotificationController.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace shell {
namespace {

constexpr engine::Color BarColor{0.13f, 0.16f, 0.24f, 1};
constexpr engine::Color SelectedColor{0.91f, 0.42f, 0.12f, 1};
constexpr engine::Color UnselectedColor{0.27f, 0.32f, 0.44f, 1};
constexpr engine::Color TitleColor{1, 1, 1, 1};
constexpr float ButtonMargin = 10;

// Adds a tab button filling the quarter `index` of the bar; pressing it runs `action`.
engine::SceneObject* AddTab(engine::RectTransform* bar, int index, const std::string& title,
                            engine::Ref<NavBarController> controller,
                            void (NavBarController::*action)()) {
    auto* rect = engine::RectTransform::Create(title + "Tab", bar);
    // Anchors are fractions of the bar, so the tabs widen with it: index 1 spans 0.25 to 0.5 of
    // the width.
    rect->SetAnchors({index * 0.25f, 0}, {(index + 1) * 0.25f, 1});
    rect->SetPivot({0.5f, 0.5f});
    // Each side is inset by the margin of 10, which leaves 20 units between neighbouring tabs.
    rect->SetOffsetMin({ButtonMargin, ButtonMargin});
    rect->SetOffsetMax({-ButtonMargin, -ButtonMargin});
    engine::SceneObject* object = rect->GetSceneObject();

    auto* image = object->AddComponent<engine::Image>();
    image->sprite = engine::Sprite::Solid(UnselectedColor);
    auto* swapper = object->AddComponent<game::SpriteSwapper>();
    swapper->enabledSprite = engine::Sprite::Solid(SelectedColor);
    // The image begins with the same sprite the swapper uses for its disabled state, so a new tab
    // looks unselected until its swapper is enabled.
    swapper->disabledSprite = image->sprite;

    auto* button = object->AddComponent<engine::Button>();
    button->targetGraphic = image;
    // One handler serves all tabs: the member function passed in decides what a press does, and
    // the controller reference is tested before the call.
    button->onClick.Subscribe([controller, action] {
        if (controller) (controller.Get()->*action)();
    });

    auto* labelRect = engine::RectTransform::Create("Title", rect);
    labelRect->SetAnchors({0, 0}, {1, 1});
    labelRect->SetOffsetMin({0, 0});
    labelRect->SetOffsetMax({0, 0});
    auto* label = labelRect->GetSceneObject()->AddComponent<engine::Label>();
    label->text = title;
    label->fontSize = 28;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = TitleColor;
    // The title covers the whole tab; taking no raycasts, it lets presses through to the button's
    // image.
    label->raycastTarget = false;
    return object;
}

}  // namespace

void MainMenuScene::Register(engine::Engine& engine) {
    engine.Scenes().Register(SceneNames::MainMenu, Build);
}

void MainMenuScene::Build(engine::Scene& scene) {
    engine::SceneObject* root = scene.CreateObject("MainMenuCanvas");
    // The root needs its rectangle before the bar is created, since the bar takes it as its
    // parent.
    engine::RectTransform::Ensure(root);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = BarSortingOrder;
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {720, 1280};
    // Width and height weigh equally in the scale. On a 1440 by 2560 screen both are twice the
    // reference, so one unit covers two pixels.
    scaler->matchWidthOrHeight = 0.5f;

    auto* bar =
        engine::RectTransform::Create("NavBar", root->GetComponent<engine::RectTransform>());
    bar->SetAnchors({0, 0}, {1, 0});
    bar->SetPivot({0.5f, 0});
    // The anchors already stretch the bar across the canvas, so a width of 0 here adds nothing to
    // that; the height is absolute, because both anchors lie on the bottom edge.
    bar->SetSizeDelta({0, BarHeight});
    bar->SetAnchoredPosition({0, 0});
    bar->GetSceneObject()->AddComponent<engine::Image>()->color = BarColor;
    auto* controller = bar->GetSceneObject()->AddComponent<NavBarController>();

    const engine::Ref<NavBarController> ref(controller);
    // The index sets the place from left to right. A tab added here would need the quarter width
    // in AddTab changed as well, because four tabs fill the bar.
    controller->homeButton = AddTab(bar, 0, "Levels", ref, &NavBarController::OnHome);
    controller->dictionaryButton =
        AddTab(bar, 1, "Dictionary", ref, &NavBarController::OnDictionary);
    controller->storiesButton = AddTab(bar, 2, "Stories", ref, &NavBarController::OnStories);
    controller->quizButton = AddTab(bar, 3, "Quiz", ref, &NavBarController::OnQuiz);

    // The menu is where the player comes back to between games: leaving the app from here arms
    // the reminder to return.
    scene.CreateObject("Notifications")->AddComponent<NotificationController>();
}

}  // namespace shell
