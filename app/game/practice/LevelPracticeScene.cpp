/*
 * Builds the practice scene: a base canvas with the background and a review button, a second
 * canvas for the level number, the sound system and the screen component that drives them. The
 * builder only creates and connects the objects. The picture and the level text are left empty for
 * the screen to fill when it starts.
 */
#include "app/game/practice/LevelPracticeScene.h"

#include "app/game/popups/GamePopupTemplates.h"
#include "app/game/practice/PracticeScreen.h"
#include "app/game/scenes/SoundTemplates.h"
#include "app/shell/flow/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

namespace game {

void LevelPracticeScene::Register(engine::Engine& engine) {
    // The screen opens its popup by path as soon as it starts, so the popup templates have to be
    // in the registry before the scene runs.
    GamePopupTemplates::Register(engine.Templates());
    engine.Scenes().Register(shell::SceneNames::LevelPractice, Build);
}

void LevelPracticeScene::Build(engine::Scene& scene) {
    engine::SceneObject* canvasObject = scene.CreateObject("PracticeCanvas");
    engine::Canvas* canvas = engine::UiBuilder::MakeScreenCanvas(*canvasObject, 0);
    // The cast relies on the object having a RectTransform, so it must stay after the call that
    // makes the canvas.
    auto* root = static_cast<engine::RectTransform*>(canvasObject->GetTransform());

    auto* background =
        engine::UiBuilder::Stretch(engine::RectTransform::Create("Background", root));
    auto* backgroundImage = background->GetSceneObject()->AddComponent<engine::Image>();
    // The picture is stretched over the whole canvas, so it is kept out of pointer hits and cannot
    // take presses meant for the controls.
    backgroundImage->raycastTarget = false;

    // The level's number above the review card, on a canvas of its own over the popups' backdrop.
    engine::SceneObject* headerObject = scene.CreateObject("PracticeHeader");
    engine::UiBuilder::MakeScreenCanvas(*headerObject, 1);
    auto* header = engine::UiBuilder::TopBand("Header", headerObject->GetTransform(), 8, 60, 40);
    engine::Label* levelText =
        engine::UiBuilder::AddLabel(header, "", 40, engine::Color::White(), true);

    engine::SceneObject* soundObject = scene.CreateObject("SoundSystem");
    SoundTemplates::BuildSoundSystem(*soundObject, {SoundTemplates::LoadEffectCollection()});

    // The references below must be set before the screen's Start runs, since Start reads them once
    // and skips an image or label that is null.
    auto* screen = scene.CreateObject(PracticeScreen::ObjectName)->AddComponent<PracticeScreen>();
    screen->Canvas = canvas;
    screen->BackgroundImage = backgroundImage;
    screen->LevelText = levelText;

    // Behind the review card: the way back to it once it has been closed.
    auto* again = engine::UiBuilder::Centered("ReviewButton", root, {420, 110});
    engine::Button* reviewButton = engine::UiBuilder::MakeButton(
        again, "Review the signs", engine::Color::FromRGBA8(120, 80, 210), engine::Color::White(), 38);
    // The handler holds a Ref and looks the screen up at each press, so a press does nothing when
    // the screen no longer resolves.
    reviewButton->onClick.Subscribe([ref = engine::Ref<PracticeScreen>(screen)] {
        if (PracticeScreen* s = ref.Get()) s->OnReviewButtonPressed();
    });
}

}  // namespace game
