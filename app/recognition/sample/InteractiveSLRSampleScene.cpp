/*
 * Builds the sample scene in code: a camera, then a screen canvas holding a title, a preview
 * image, a result label and a hint. The InteractiveSLRSample component sits on the canvas object
 * and is handed the preview and the result label, the two parts it works on.
 */
#include "app/recognition/sample/InteractiveSLRSampleScene.h"

#include "app/recognition/engine/InteractiveSLRSample.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

namespace recognition {
namespace {

using engine::Color;

const Color Background = Color::FromRGBA8(24, 38, 64);
const Color Light = Color::FromRGBA8(240, 244, 250);
const Color Muted = Color::FromRGBA8(170, 186, 210);

}  // namespace

void InteractiveSLRSampleScene::Register(engine::Engine& engine) {
    // Passes the function itself, so no object is created here. Loading by SceneName depends on
    // this call having been made first.
    engine.Scenes().Register(SceneName, &InteractiveSLRSampleScene::Build);
}

void InteractiveSLRSampleScene::Build(engine::Scene& scene) {
    engine::SceneObject* eye = scene.CreateObject("Main Camera");
    eye->SetTag("MainCamera");
    eye->GetTransform()->SetPosition({0, 0, -10});
    eye->AddComponent<engine::Camera>()->backgroundColor = Background;

    engine::SceneObject* root = scene.CreateObject("InteractiveSLRSample");
    engine::UiBuilder::MakeScreenCanvas(*root, 10);
    engine::Transform* canvas = root->GetTransform();

    auto* title = engine::UiBuilder::TopBand("Title", canvas, 120, 80, 40);
    engine::UiBuilder::AddLabel(title, "Sign recognition", 48, Light, true);

    // The preview keeps the texture's 16:9 shape across the screen's width.
    auto* previewRect = engine::UiBuilder::Centered("CameraPreview", canvas, {680, 382}, {0, 160});
    auto* preview = previewRect->GetSceneObject()->AddComponent<engine::RawImage>();
    preview->raycastTarget = false;

    auto* resultRect = engine::UiBuilder::Centered("Result", canvas, {680, 90}, {0, -110});
    // Opens with the prompt and is the label handed to the component below.
    engine::Label* result = engine::UiBuilder::AddLabel(resultRect, PromptText, 34, Light, true);

    // Read as centre offsets, the three blocks do not overlap: heights 382, 90 and 120 at 160,
    // -110 and -220 leave gaps of 34 and 5 units.
    auto* hintRect = engine::UiBuilder::Centered("Hint", canvas, {680, 120}, {0, -220});
    engine::UiBuilder::AddLabel(hintRect, "Each tap or click recognises the sign just made.", 26,
                                Muted);

    // Both references are assigned after the component is added, so its constructor cannot use
    // them.
    auto* sample = root->AddComponent<InteractiveSLRSample>();
    sample->previewImage = preview;
    sample->resultText = result;
}

}  // namespace recognition
