#pragma once
// The real game scene in a headless engine whose cameras render into a small offscreen context
// (so the native side reports its GPU ready and signing levels can open their pipeline), on a
// phone-shaped 720 x 1280 screen. Helpers press popup buttons through the event system, aim and
// release with injected pointer input, and find what the scene holds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/boot/AppScenes.h"
#include "app/game/aiming/Shooter.h"
#include "app/game/bubbles/Bubble.h"
#include "app/game/bubbles/ColorBubble.h"
#include "app/game/gameplay/GameLogic.h"
#include "app/game/level/Level.h"
#include "app/game/levelscenes/GameScreenScene.h"
#include "app/game/player/PlayerBubbles.h"
#include "app/game/screens/GameScreen.h"
#include "app/recognition/engine/SlrEngine.h"
#include "app/recognition/hooks/AssetManagerHandOver.h"
#include "app/recognition/hooks/NativeHooksStartup.h"
#include "app/recognition/hooks/NativePipelineHooks.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioDevice.h"
#include "engine/media/MediaResources.h"
#include "engine/platform/android/AndroidBridge.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"

namespace game::testing {

class GameSceneRig {
public:
    static constexpr int ScreenWidth = 720;
    static constexpr int ScreenHeight = 1280;

    // With `wholeApp` every scene of the app is registered as the app does it; otherwise only the
    // game scene.
    explicit GameSceneRig(bool wholeApp = false, int contextWidth = 72, int contextHeight = 128)
        : context_(engine::OffscreenContext::Create(contextWidth, contextHeight)) {
        harness_ = std::make_unique<engine::testing::Harness>(60);
        engine::Screen::SetSize(ScreenWidth, ScreenHeight);
        engine::AudioDevice::OpenSilent();
        if (context_) engine::Renderer::Of(harness_->GetEngine()).SetScreenTarget(context_->Target());
        Bubble::ForgetWallBounds();
        if (wholeApp) {
            app::SetUpApp(harness_->GetEngine());
            return;
        }
        engine::RegisterMediaLoaders();
        // As on a desktop, the native library reads the asset folder itself.
        engine::AndroidBridge::DefineClass(recognition::AssetManagerHandOver::AssetUtilClass)
            .staticMethods[recognition::AssetManagerHandOver::AssetUtilMethod] =
            [](std::vector<engine::AndroidValue>&) -> engine::AndroidValue { return true; };
        recognition::NativeHooksStartup::Install(harness_->GetEngine());
        GameScreenScene::Register(harness_->GetEngine());
    }
    ~GameSceneRig() {
        recognition::SlrEngine::CloseForGood();
        harness_.reset();
        engine::AudioDevice::Close();
        Bubble::ForgetWallBounds();
    }
    GameSceneRig(const GameSceneRig&) = delete;
    GameSceneRig& operator=(const GameSceneRig&) = delete;

    [[nodiscard]] bool CanRender() const { return context_ != nullptr; }
    [[nodiscard]] engine::OffscreenContext* Context() const { return context_.get(); }
    // Frames are no longer drawn (the native side needs the drawing only until it reports its GPU
    // ready and the recognition pipeline is open); it saves the software rasteriser's time.
    void StopDrawing() { engine::Renderer::Of(harness_->GetEngine()).SetScreenTarget(nullptr); }
    void ResumeDrawing() {
        if (context_) engine::Renderer::Of(harness_->GetEngine()).SetScreenTarget(context_->Target());
    }
    [[nodiscard]] engine::testing::Harness& H() { return *harness_; }
    [[nodiscard]] engine::PreferenceStore& Prefs() { return harness_->Prefs(); }

    // Loads the game scene for `level` and runs its first frame.
    void Open(int level) {
        Prefs().SetInt("last_selected_level", level);
        harness_->LoadScene(shell_GameScreen());
        harness_->Step();
    }

    [[nodiscard]] GameScreen* Screen() const { return engine::Engine::FindObjectOfType<GameScreen>(); }
    [[nodiscard]] GameLogic* Logic() const { return engine::Engine::FindObjectOfType<GameLogic>(); }
    [[nodiscard]] PlayerBubbles* Player() const {
        return engine::Engine::FindObjectOfType<PlayerBubbles>();
    }
    [[nodiscard]] Shooter* Aim() const { return engine::Engine::FindObjectOfType<Shooter>(); }
    [[nodiscard]] engine::Camera* Camera() const { return engine::Camera::Main(); }

    template <class T>
    [[nodiscard]] T* Find() const {
        return engine::Engine::FindObjectOfType<T>();
    }

    // The screen point at the centre of a user-interface object (screen-space canvases map their
    // rectangles onto screen pixels; camera-space ones go through the camera).
    [[nodiscard]] engine::Vec2 ScreenPointOf(const engine::SceneObject* object) const {
        auto* rect = dynamic_cast<engine::RectTransform*>(object->GetTransform());
        if (!rect) return {};
        const auto corners = rect->GetWorldCorners();
        engine::Vec3 c{};
        for (const auto& p : corners) c = c + p * 0.25f;
        return {c.x, c.y};
    }
    [[nodiscard]] engine::Vec2 ScreenPointOfWorld(engine::Vec3 world) const {
        const engine::Vec3 s = Camera()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    // A click through the event system on the object's centre, then the button's 0.1 s delay.
    void Press(const engine::SceneObject* object) {
        ASSERT_NE(object, nullptr);
        harness_->Click(ScreenPointOf(object));
        harness_->StepSeconds(0.2);
    }

    // Presses at `from`, drags to `to` and releases there, a frame apart.
    void AimAndRelease(engine::Vec2 to) {
        harness_->PointerDown(to);
        harness_->Step();
        harness_->PointerMove({to.x + 1, to.y});
        harness_->Step();
        harness_->PointerMove(to);
        harness_->Step();
        harness_->PointerUp(to);
        harness_->Step();
    }

    // The open popup of that type, or null.
    template <class T>
    [[nodiscard]] T* OpenPopup() const {
        T* popup = engine::Engine::FindObjectOfType<T>();
        return popup;
    }

private:
    static std::string shell_GameScreen() { return "GameScreen"; }

    std::unique_ptr<engine::OffscreenContext> context_;
    std::unique_ptr<engine::testing::Harness> harness_;
};

}  // namespace game::testing
