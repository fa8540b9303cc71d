/*
 * Gives the aiming tests a fixture that wires a real Shooter and InputDetector to fakes. SetUp
 * creates and links the objects; a test then adds boxes or bubbles, calls Begin to run one frame,
 * and steers through the shooter's touch handlers, with ScreenOf turning world points into pixels.
 * Results are read back from the fakes' records, the dots and the magnifier objects.
 */
#pragma once
// A headless aiming scene: a 720 x 1280 screen seen by a camera at z = -10 that shows 100 pixels
// per world unit with the world origin at the screen centre; side walls with inner faces at
// x = -3 and 3, the top line at y = 5.4 (its lower face), the shooter and the launcher at
// (0, -4), and recording stand-ins for the game screen and the player's bubbles. The tap router
// sits before the shooter, as in the game scene.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/game/aiming/ButtonAim.h"
#include "app/game/aiming/IShooterBubbles.h"
#include "app/game/aiming/IShooterScreen.h"
#include "app/game/aiming/InputDetector.h"
#include "app/game/aiming/Shooter.h"
#include "app/game/bubbles/ColorBubble.h"
#include "engine/core/Camera.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"

namespace game::testing {

// Answers from plain fields on each call, so a test can forbid shooting or open popups in the
// middle of a run.
class FakeScreen : public engine::Component, public IShooterScreen {
public:
    bool canShoot = true;
    size_t popups = 0;
    [[nodiscard]] bool CanPlayerShoot() const override { return canShoot; }
    [[nodiscard]] size_t OpenPopupCount() const override { return popups; }
};

// One call made by the shooter: signing is true for TriggerRecognizer and false for ShootBubble.
// Both kinds go into the same list, which keeps their order relative to each other.
struct ShotRecord {
    bool signing = false;
    engine::Vec2 dir, hit;
};

class FakeBubbles : public engine::Component, public IShooterBubbles {
public:
    std::vector<ShotRecord> shots;
    std::vector<engine::SceneObject*> taps;
    engine::Ref<engine::SceneObject> current;

    void ShootBubble(engine::Vec2 dir, engine::Vec2 hit) override {
        shots.push_back({false, dir, hit});
    }
    void TriggerRecognizer(engine::Vec2 dir, engine::Vec2 hit) override {
        shots.push_back({true, dir, hit});
    }
    // Records the tapped object without acting on it; the pointer is not owned and may outlive the
    // object if a test destroys it.
    void ProcessInput(engine::SceneObject* go) override { taps.push_back(go); }
    [[nodiscard]] engine::SceneObject* CurrentBubble() const override { return current.Get(); }
};

class AimScene : public ::testing::Test {
protected:
    // Holds only for the 720 x 1280 screen with the camera size set below; a test that resizes the
    // screen can't use ScreenOf or AimAt.
    static constexpr float PixelsPerUnit = 100;
    static constexpr float WallInnerX = 3;
    static constexpr float TopLineY = 5.4f;
    static constexpr engine::Vec2 Launcher{0, -4};

    void SetUp() override {
        engine::SceneObject* cam = harness.Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->GetTransform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<engine::Camera>();
        // Half the visible height in world units: 1280 pixels / (2 x 6.4) = 100 pixels per unit.
        camera->orthographicSize = 6.4f;

        // A box is placed by its centre, so a wall 1 wide sits half a unit further out: centre
        // -3.5 spans -4 to -3. The height of 40 reaches far beyond the visible 12.8 units, so
        // steep bounces still meet a wall.
        MakeBox("Wall", "Wall", {-WallInnerX - 0.5f, 0}, {1, 40});
        MakeBox("Wall (1)", "Wall", {WallInnerX + 0.5f, 0}, {1, 40});
        // Centre 5.5 less half the height of 0.2 puts the lower face at 5.4. The width of 8 spans
        // -4 to 4, closing the gap between the walls. It shares their layer and differs from them
        // by its name.
        MakeBox(Shooter::TopLineName, "Wall", {0, TopLineY + 0.1f}, {8, 0.2f});

        engine::SceneObject* screenObject = harness.Create("GameScreen");
        screen = screenObject->AddComponent<FakeScreen>();
        bubbles = screenObject->AddComponent<FakeBubbles>();

        detector = harness.Create("InputDetector")->AddComponent<InputDetector>();
        detector->gameScreen = screen;
        detector->playerBubbles = bubbles;

        pivot = engine::RectTransform::Create("PrimaryBubblePivot");
        pivot->SetPosition({Launcher.x, Launcher.y, 0});

        engine::SceneObject* shooterObject = harness.Create("Shooter");
        shooterObject->GetTransform()->SetPosition({Launcher.x, Launcher.y, 0});
        shooter = shooterObject->AddComponent<Shooter>();
        // Each dot needs a SpriteRenderer, because DotsShown reads its colour.
        shooter->DotPrefab = engine::MakeTemplate(
            "Dot", [](engine::SceneObject& o) { o.AddComponent<engine::SpriteRenderer>(); });
        shooter->GameScreen = screen;
        shooter->PlayerBubbles = bubbles;
        shooter->PrimaryBubblePivot = pivot;
        // The detector is created before the shooter, so this link can be made only now.
        detector->shooter = shooter;

        zoomCamera = harness.Create("ZoomCamera");
        zoomImage = harness.Create("ZoomImage");
        // Both start inactive, so MagnifierShown is false until the shooter turns them on.
        zoomCamera->SetActive(false);
        zoomImage->SetActive(false);
        shooter->zoomCamera = zoomCamera->GetTransform();
        shooter->zoomImage = zoomImage->GetTransform();
    }

    // Runs the set-up of every component (the shooter's dots and first aim).
    void Begin() { harness.Step(); }

    // Centre and size are in world units, as the object's scale is left alone. The object is
    // returned so that a test can destroy it between cases.
    engine::SceneObject* MakeBox(const std::string& name, const char* layer, engine::Vec2 centre,
                                 engine::Vec2 size) {
        engine::SceneObject* o = harness.Create(name);
        o->SetLayer(engine::Layers::NameToLayer(layer));
        o->GetTransform()->SetPosition({centre.x, centre.y, 0});
        o->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return o;
    }
    // A board bubble of radius 0.5 on "Bubble"; a colour bubble unless told otherwise.
    engine::SceneObject* MakeBubble(engine::Vec2 centre, bool color = true) {
        engine::SceneObject* o = harness.Create("Bubble");
        o->SetLayer(engine::Layers::NameToLayer("Bubble"));
        o->GetTransform()->SetPosition({centre.x, centre.y, 0});
        o->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
        // Without this component the bubble is still a valid aim target, but the magnifier does
        // not open over it.
        if (color) o->AddComponent<ColorBubble>();
        return o;
    }

    // The world origin maps to the screen centre (360, 640), and y grows upwards in both spaces:
    // the launcher at (0, -4) becomes (360, 240).
    static engine::Vec2 ScreenOf(engine::Vec2 world) {
        return {world.x * PixelsPerUnit + 360, world.y * PixelsPerUnit + 640};
    }
    // Steers the live aim to a world point.
    void AimAt(engine::Vec2 world) { shooter->HandleTouchMove(ScreenOf(world)); }

    // Visibility is judged by alpha, with more than half counting as shown. Entry k belongs to the
    // same dot as DotWorld(k).
    [[nodiscard]] std::vector<bool> DotsShown() const {
        std::vector<bool> shown;
        for (const auto& dot : shooter->Dots())
            shown.push_back(dot->GetComponent<engine::SpriteRenderer>()->color.a > 0.5f);
        return shown;
    }
    // Call Begin first and keep k below the number of dots; the index is not checked here.
    [[nodiscard]] engine::Vec2 DotWorld(size_t k) const {
        return shooter->Dots()[k]->GetTransform()->Position();
    }
    // Camera and image must both be active; one alone counts as not shown.
    [[nodiscard]] bool MagnifierShown() const {
        return zoomCamera->ActiveSelf() && zoomImage->ActiveSelf();
    }

    // The raw pointers below own nothing and stay null until SetUp fills them, so a derived
    // fixture with its own SetUp must call this one first. Each test gets a fresh fixture and with
    // it a fresh scene.
    engine::testing::Harness harness;
    engine::Camera* camera = nullptr;
    FakeScreen* screen = nullptr;
    FakeBubbles* bubbles = nullptr;
    InputDetector* detector = nullptr;
    engine::RectTransform* pivot = nullptr;
    Shooter* shooter = nullptr;
    engine::SceneObject* zoomCamera = nullptr;
    engine::SceneObject* zoomImage = nullptr;
};

}  // namespace game::testing
