#pragma once
// SoakRig: the real game scene in a headless engine for the soak program. Its cameras draw into a
// small offscreen context until the native side reports its GPU ready (and, in a signing level,
// the recognition pipeline is open); the screen is phone-shaped, 720 x 1280. The scenes the game
// leaves to ("MainMenu", "LevelPractice") are registered as empty stand-ins, so that leaving the
// game is a real scene change the soak can see. One rig per process: it owns the engine.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/testing/Harness.h"

namespace engine {
class OffscreenContext;
class SceneObject;
}  // namespace engine

namespace game {
class GameScreen;
}

namespace soak {

class SoakRig {
public:
    static constexpr int ScreenWidth = 720;
    static constexpr int ScreenHeight = 1280;

    explicit SoakRig(uint32_t gameSeed);
    ~SoakRig();
    SoakRig(const SoakRig&) = delete;
    SoakRig& operator=(const SoakRig&) = delete;

    [[nodiscard]] bool CanRender() const { return context_ != nullptr; }
    [[nodiscard]] bool Drawing() const { return drawing_; }
    // Frames are no longer drawn; the software rasteriser's time is saved from here on.
    void StopDrawing();

    [[nodiscard]] engine::testing::Harness& H() { return *harness_; }
    [[nodiscard]] engine::PreferenceStore& Prefs() { return harness_->Prefs(); }

    // Loads "GameScreen" for `level` and runs its first frame.
    void Open(int level);
    // The name of the active scene ("" when none).
    [[nodiscard]] std::string ActiveScene() const;
    // The game scene's screen, or null.
    [[nodiscard]] static game::GameScreen* Screen();

    // The screen point at the centre of a user-interface object: screen-space canvases map their
    // rectangles onto pixels, camera-space ones go through their camera.
    [[nodiscard]] static engine::Vec2 ScreenPointOf(const engine::SceneObject* object);
    [[nodiscard]] static engine::Vec2 ScreenPointOfWorld(engine::Vec3 world);

private:
    std::unique_ptr<engine::OffscreenContext> context_;
    std::unique_ptr<engine::testing::Harness> harness_;
    bool drawing_ = false;
};

}  // namespace soak
