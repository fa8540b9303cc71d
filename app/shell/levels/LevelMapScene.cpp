#include "app/shell/levels/LevelMapScene.h"

#include <cmath>
#include <string>

#include "app/game/scenes/GameSprites.h"
#include "app/shell/flow/SceneNames.h"
#include "app/shell/levels/LevelAvatar.h"
#include "app/shell/levels/LevelButton.h"
#include "app/shell/levels/LevelMapTemplates.h"
#include "app/shell/levels/LevelScreen.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiBuilder.h"

namespace shell {
namespace {

constexpr float NavBarHeight = 140;
// Room above the first button and below the last one, where the last button's popup opens.
constexpr float TopMargin = 180;
constexpr float BottomMargin = 560;

engine::RectTransform* Fill(engine::RectTransform* rect, float top = 0, float bottom = 0) {
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetOffsetMin({0, bottom});
    rect->SetOffsetMax({0, -top});
    return rect;
}

// The x of level n's button on the winding path, from the centre.
float PathX(int level) {
    return 190 * std::sin((level - 1) * 0.9f);
}

// The map's scrolling joins the scroll view itself; the overlays get root objects of their own,
// built after the map so that they draw above it.
void AddRegisteredParts(engine::Scene& scene, engine::SceneObject& scrollView) {
    const engine::TemplateRegistry& templates = engine::Engine::Current().Templates();
    if (const engine::TemplateRef scrolling = templates.Find(LevelMapScene::ScrollingTemplatePath))
        scrolling->build(scrollView);
    for (const char* path :
         {LevelMapScene::ProfileTemplatePath, LevelMapScene::SettingsTemplatePath})
        if (const engine::TemplateRef part = templates.Find(path))
            part->build(*scene.CreateObject(part->name));
    if (const engine::TemplateRef tour = templates.Find(LevelMapScene::TutorialTemplatePath))
        tour->build(*scene.CreateObject(tour->name));
}

}  // namespace

void LevelMapScene::Register(engine::Engine& engine) {
    LevelMapTemplates::Register(engine.Templates());
    engine.Scenes().Register(SceneNames::LevelSelect, Build);
}

void LevelMapScene::Build(engine::Scene& scene) {
    engine::SceneObject* root = scene.CreateObject("LevelMapCanvas");
    auto* canvasRect = engine::RectTransform::Ensure(root);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {720, 1280};
    scaler->matchWidthOrHeight = 0.5f;

    auto* background = Fill(engine::RectTransform::Create("Background", canvasRect));
    auto* backgroundImage = background->GetSceneObject()->AddComponent<engine::Image>();
    backgroundImage->sprite = game::GameSprites::Get("Sprites/Backgrounds/Meadow");
    backgroundImage->raycastTarget = false;

    auto* area = Fill(engine::RectTransform::Create("ScrollView", canvasRect), 0, NavBarHeight);
    auto* scroll = area->GetSceneObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::MovementType::Clamped;
    auto* viewport = Fill(engine::RectTransform::Create("Viewport", area));
    viewport->GetSceneObject()->AddComponent<engine::RectMask2D>();
    viewport->GetSceneObject()->AddComponent<engine::Image>()->color = engine::Color::Clear();

    const float height = TopMargin + (LevelCount - 1) * ButtonSpacing + BottomMargin;
    auto* content = engine::RectTransform::Create("Content", viewport);
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, height});
    content->SetAnchoredPosition({0, 0});
    scroll->viewport = viewport;
    scroll->content = content;

    const engine::TemplateRef buttonTemplate =
        engine::Engine::Current().Templates().Find(LevelMapTemplates::LevelButtonPath);
    for (int level = 1; buttonTemplate && level <= LevelCount; ++level) {
        // Built in place rather than instantiated: copies made while the scene itself is being
        // built would not be switched on with it.
        auto* rect = engine::RectTransform::Create("LevelButton" + std::to_string(level), content);
        engine::SceneObject* object = rect->GetSceneObject();
        buttonTemplate->build(*object);
        rect->SetAnchors({0.5f, 1}, {0.5f, 1});
        rect->SetAnchoredPosition({PathX(level), -(TopMargin + (level - 1) * ButtonSpacing)});
        object->GetComponent<LevelButton>()->NumLevel = level;
    }

    // A small marker that floats beside the first level.
    auto* avatar = engine::RectTransform::Create("Avatar", content);
    avatar->SetAnchors({0.5f, 1}, {0.5f, 1});
    avatar->SetSizeDelta({70, 70});
    avatar->SetAnchoredPosition({PathX(1) - 130, -TopMargin + 40});
    auto* avatarImage = avatar->GetSceneObject()->AddComponent<engine::Image>();
    avatarImage->sprite = game::GameSprites::Get("Sprites/Bubbles/ZanthPink");
    avatarImage->raycastTarget = false;
    avatar->GetSceneObject()->AddComponent<LevelAvatar>()->StartFloatingAnimation();

    // The screen's popups get a canvas of their own above the main menu's navigation bar, so
    // their backdrops cover the bar and take the presses meant for it.
    engine::SceneObject* popups = scene.CreateObject("LevelScreenPopups");
    engine::UiBuilder::MakeScreenCanvas(*popups, PopupSortingOrder, {720, 1280});
    engine::SceneObject* screenObject = scene.CreateObject("LevelScreen");
    screenObject->AddComponent<LevelScreen>()->Canvas = popups->GetComponent<engine::Canvas>();

    AddRegisteredParts(scene, *area->GetSceneObject());
}

}  // namespace shell
