/*
 * Runs a scene change as one routine that outlives the scene it started in. LoadLevel creates the
 * object and starts Fade, which builds the overlay, raises its alpha, loads the scene, lowers the
 * alpha and destroys the canvas. The canvas has to exist before the overlay is built, so both
 * Awake and Fade ask for it.
 */
#include "app/game/screens/Transition.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMaterial.h"

namespace game {

engine::Ref<engine::SceneObject> Transition::canvasObject;
engine::Ref<engine::SceneObject> Transition::overlay;

void Transition::LoadLevel(const std::string& level, float duration, engine::Color fadeColor) {
    engine::SceneObject* object = engine::SceneObject::Create(ObjectName);
    auto* transition = object->AddComponent<Transition>();
    transition->StartFade(level, duration, fadeColor);
    if (engine::SceneObject* canvas = transition->ownCanvas.Get()) {
        // The routine runs on this object, so it hangs under the persistent canvas; left in the
        // old scene, it would go with that scene and the fade would stop halfway.
        object->GetTransform()->SetParent(canvas->GetTransform(), false);
        object->GetTransform()->SetAsLastSibling();
    }
}

void Transition::StartFade(const std::string& level, float duration, engine::Color fadeColor) {
    StartRoutine(Fade(level, duration, fadeColor));
}

void Transition::Awake() {
    EnsureCanvas();
}

void Transition::EnsureCanvas() {
    // Keeps the canvas made in Awake when Fade asks again, so one component never has two.
    if (ownCanvas) return;
    auto* rect = engine::RectTransform::Create(CanvasName);
    auto* canvas = rect->GetSceneObject()->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    engine::Engine::Current().Scenes().DontDestroyOnLoad(rect->GetSceneObject());
    ownCanvas = rect->GetSceneObject();
    canvasObject = ownCanvas;
}

float Transition::Alpha() const {
    const engine::Image* shown = image.Get();
    return shown ? shown->RenderedAlpha() : 0.0f;
}

void Transition::SetAlpha(float alpha) {
    if (engine::Image* shown = image.Get()) shown->SetRenderedAlpha(engine::mathf::Clamp01(alpha));
}

// Takes the level name by value, because the routine goes on after the caller's string may be
// gone.
engine::Routine Transition::Fade(std::string level, float duration, engine::Color fadeColor) {
    EnsureCanvas();
    auto* canvasRect = ownCanvas->GetComponent<engine::RectTransform>();
    // The overlay copies its size from the canvas rectangle below, so that is refreshed first.
    if (auto* canvas = ownCanvas->GetComponent<engine::Canvas>()) canvas->UpdateRootRect();

    auto texture = engine::Texture2D::Solid(fadeColor);
    auto* rect = engine::RectTransform::Create(OverlayName);
    auto* fadeImage = rect->GetSceneObject()->AddComponent<engine::Image>();
    fadeImage->sprite = engine::Sprite::Create(texture, {0.5f, 0.5f}, 1);
    fadeImage->material = std::make_shared<engine::UiMaterial>();
    fadeImage->material->mainTexture = texture;
    fadeImage->SetRenderedAlpha(0);
    image = fadeImage;
    overlay = rect->GetSceneObject();

    rect->SetLocalScale({1, 1, 1});
    rect->SetSizeDelta(canvasRect ? canvasRect->Size() : engine::Vec2{});
    rect->SetParent(canvasRect, false);
    rect->SetAnchoredPosition({0, 0});
    rect->SetAsFirstSibling();

    const float half = duration * 0.5f;
    float t = 0;
    // With a duration of 1 second half is 0.5, so 0.1 seconds in the alpha is 0.2. A last frame
    // that overshoots half is clamped in SetAlpha.
    while (t < half) {
        t += engine::Time::DeltaTime();
        SetAlpha(t / half);
        co_await engine::EndOfFrame();
    }
    // A duration of 0 skips the loop and its division by zero, so full alpha is set here; the
    // frame's wait lets it be drawn before the load.
    SetAlpha(1);
    co_await engine::EndOfFrame();

    engine::Engine::Current().Scenes().LoadScene(level, engine::LoadSceneMode::Single);

    t = 0;
    while (t < half) {
        t += engine::Time::DeltaTime();
        SetAlpha(1 - t / half);
        co_await engine::EndOfFrame();
    }
    SetAlpha(0);
    co_await engine::EndOfFrame();
    // Takes the image and this component's own object with it.
    if (engine::SceneObject* canvas = ownCanvas.Get()) engine::Destroy(canvas);
}

}  // namespace game
