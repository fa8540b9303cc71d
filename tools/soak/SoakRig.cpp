/*
 * Builds a silent engine with the game scene registered, starts a level in it and turns objects
 * into screen points for input. Construction prepares the process-wide state (random seed, screen
 * size, audio, wall bounds) before the scenes are registered, and Open then picks the level
 * through a preference and loads the scene. The static lookups work on whatever engine and main
 * camera are current, so they belong between construction and destruction.
 */
#include "tools/soak/SoakRig.h"

#include <vector>

#include "app/game/bubbles/Bubble.h"
#include "app/game/levelscenes/GameScreenScene.h"
#include "app/game/screens/GameScreen.h"
#include "app/recognition/engine/SlrEngine.h"
#include "app/recognition/hooks/AssetManagerHandOver.h"
#include "app/recognition/hooks/NativeHooksStartup.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/media/AudioDevice.h"
#include "engine/media/MediaResources.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/platform/android/AndroidBridge.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace soak {

// The target has the screen's 9:16 shape at a tenth of its size (720 / 10 = 72, 1280 / 10 = 128).
// A null context is tolerated: drawing_ stays false and the rest of the setup still runs.
SoakRig::SoakRig(uint32_t gameSeed) : context_(engine::OffscreenContext::Create(72, 128)) {
    harness_ = std::make_unique<engine::testing::Harness>(60);
    engine::Random::InitState(gameSeed);
    engine::Screen::SetSize(ScreenWidth, ScreenHeight);
    engine::AudioDevice::OpenSilent();
    if (context_) {
        engine::Renderer::Of(harness_->GetEngine()).SetScreenTarget(context_->Target());
        drawing_ = true;
    }
    game::Bubble::ForgetWallBounds();
    engine::RegisterMediaLoaders();
    // As on a desktop, the native library reads the asset folder itself.
    engine::AndroidBridge::DefineClass(recognition::AssetManagerHandOver::AssetUtilClass)
        .staticMethods[recognition::AssetManagerHandOver::AssetUtilMethod] =
        [](std::vector<engine::AndroidValue>&) -> engine::AndroidValue { return true; };
    recognition::NativeHooksStartup::Install(harness_->GetEngine());
    game::GameScreenScene::Register(harness_->GetEngine());
    // Where the game's buttons lead out of the level: empty scenes, so a leave shows as one.
    for (const char* name : {"MainMenu", "LevelPractice"})
        harness_->RegisterScene(name, [](engine::Scene&) {});
}

// The engine goes while context_ still exists, since the renderer may still point at its target.
SoakRig::~SoakRig() {
    recognition::SlrEngine::CloseForGood();
    harness_.reset();
    engine::AudioDevice::Close();
    game::Bubble::ForgetWallBounds();
}

// The context is kept, so CanRender() stays true while Drawing() turns false.
void SoakRig::StopDrawing() {
    engine::Renderer::Of(harness_->GetEngine()).SetScreenTarget(nullptr);
    drawing_ = false;
}

void SoakRig::Open(int level) {
    // Written before the load, because the scene name alone carries no level number.
    Prefs().SetInt("last_selected_level", level);
    harness_->LoadScene("GameScreen");
    harness_->Step();
}

std::string SoakRig::ActiveScene() const {
    const engine::Scene* scene = harness_->GetEngine().Scenes().GetActiveScene();
    return scene ? scene->Name() : std::string();
}

game::GameScreen* SoakRig::Screen() {
    return engine::Engine::FindObjectOfType<game::GameScreen>();
}

// A null object gives (0, 0), which callers cannot tell from a real point there.
engine::Vec2 SoakRig::ScreenPointOf(const engine::SceneObject* object) {
    if (!object) return {};
    auto* rect = dynamic_cast<engine::RectTransform*>(object->GetTransform());
    if (!rect) return ScreenPointOfWorld(object->GetTransform()->Position());
    engine::Vec3 c{};
    // Averages the four corners: x values 100, 300, 300 and 100 give 200.
    for (const engine::Vec3& p : rect->GetWorldCorners()) c = c + p * 0.25f;
    const auto* canvas = object->GetComponentInParent<engine::Canvas>(true);
    const engine::Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
    // The root canvas decides, not a nested one. With no canvas, an overlay or no camera set, the
    // world centre already counts as pixels.
    if (root && root->renderMode != engine::RenderMode::ScreenSpaceOverlay) {
        if (const engine::Camera* camera = root->worldCamera.Get()) {
            const engine::Vec3 s = camera->WorldToScreenPoint(c);
            return {s.x, s.y};
        }
    }
    return {c.x, c.y};
}

engine::Vec2 SoakRig::ScreenPointOfWorld(engine::Vec3 world) {
    const engine::Camera* camera = engine::Camera::Main();
    // Without a main camera the world x and y come back unconverted.
    if (!camera) return {world.x, world.y};
    const engine::Vec3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

}  // namespace soak
