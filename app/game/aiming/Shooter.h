#pragma once
// Shooter: turns the player's pointer into an aim and a shot. While the player presses at or above
// the launcher it lays out the aim line (a row of dots, its children, that bounces once off a side
// wall), keeps the aim direction and the point the aim hits, and on release hands the shot (or, in
// a signing level, the signing trigger) to the player's bubbles. With the magnifier setting on it
// shows an enlarged view of the bubble the aim reaches. The aim buttons steer it through
// HandleTouchMove. What callers may rely on:
// - shootDir, hitPoint and hitDetected always hold the last valid aim (a ray that met a wall, a
//   bubble or a magnifier blocker); a release consumes hitDetected and re-aims at once at the same
//   point, with the magnifier held off until the pointer moves 6 pixels from the release point.
// - A release without any valid aim, even straight up, shoots nothing.
// - The tap router (InputDetector) decides with SetInputEnabled whether a press is the shooter's;
//   the scene attaches it before the shooter so that its decision governs the same press.
// Missing scene references (camera, magnifier objects, "GameCanvas") make the steps that need them
// do nothing instead of failing.
#include <memory>
#include <vector>

#include "app/game/aiming/IShooterBubbles.h"
#include "app/game/aiming/IShooterScreen.h"
#include "app/game/gameplay/InterfaceRef.h"
#include "app/game/level/LevelInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {
class Camera;
class RectTransform;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class Shooter : public engine::Component {
public:
    static constexpr int DefaultMaxDots = 32;
    static constexpr int SuperAimMaxDots = 17;
    static constexpr float DotGap = 0.32f;  // world units between dots
    // The magnifier image's assumed half size when it has neither a rectangle nor a sprite.
    static constexpr float DefaultZoomImagePaddingPixels = 64;
    static constexpr float ZoomVerticalOffset = 0.85f;  // target bubble to magnifier centre
    static constexpr float AimAdjustmentThresholdPixels = 6;
    // Hits nearer the shooter than this are its own surroundings, skipped by the aim line.
    static constexpr float MinAimHitDistance = 0.05f;
    static constexpr float DotFadeDuration = 1;
    // The top line shares the walls' layer but the aim line does not bounce off it.
    static constexpr const char* TopLineName = "TopLine(Clone)";
    static constexpr const char* AimButtonsObjectName = "GameCanvas";

    // Scene references.
    engine::TemplateRef DotPrefab;  // one aim dot (a sprite)
    InterfaceRef<IShooterScreen> GameScreen;
    InterfaceRef<IShooterBubbles> PlayerBubbles;
    // The launcher; presses below its world y are not aims.
    engine::Ref<engine::RectTransform> PrimaryBubblePivot;
    engine::Ref<engine::Transform> zoomCamera;  // the magnifier's camera object
    engine::Ref<engine::Transform> zoomImage;   // the magnifier's image (rectangle or sprite)
    float MaxAngle = 30;
    // Taken as the main camera at set-up when the scene leaves it empty.
    engine::Ref<engine::Camera> mainCamera;
    float aimMagnification = 2;
    // Margin kept between the magnifier image and the screen edge.
    float zoomEdgeSafetyPaddingPixels = 16;

    // The press, steer (a screen point) and release of the aim.
    void HandleTouchDown();
    void HandleTouchMove(engine::Vec2 touch);
    void HandleTouchUp();

    // Replaces the aim line by a shorter one of SuperAimMaxDots dots, for the rest of the scene.
    void ApplySuperAim();
    [[nodiscard]] bool IsSuperAimEnabled() const { return isSuperAimEnabled; }

    // Whether the shooter takes part in the current press (the tap router decides per press).
    void SetInputEnabled(bool inputEnabled) { isInputEnabled = inputEnabled; }
    [[nodiscard]] bool IsInputEnabled() const { return isInputEnabled; }
    // The aim is live: pointer moves and aim buttons steer it. The aim buttons switch it.
    [[nodiscard]] bool IsUserPressing() const { return isUserPressing; }
    void SetUserPressing(bool pressing) { isUserPressing = pressing; }

    void Initialize(float height) { tileHeight = height; }
    void LoadLevel(int levelNum);

    // Fades the aim line out; a release then does nothing until the line is shown again.
    void FadeOutDots();

    [[nodiscard]] bool IsMouseDown() const { return isMouseDown; }
    [[nodiscard]] bool DotsHidden() const { return dotsHidden; }
    [[nodiscard]] bool HitDetected() const { return hitDetected; }
    [[nodiscard]] engine::Vec2 HitPoint() const { return hitPoint; }
    [[nodiscard]] engine::Vec2 ShootDir() const { return shootDir; }
    [[nodiscard]] engine::Vec2 LastTouchPoint() const { return lastTouchPoint; }
    [[nodiscard]] bool MagnifierSuppressed() const { return suppressMagnifierUntilAimAdjusted; }
    [[nodiscard]] float TileHeight() const { return tileHeight; }
    [[nodiscard]] const LevelInfo* CurrentLevelInfo() const { return currentLevelInfo.get(); }
    // The aim dots, from the launcher outwards.
    [[nodiscard]] const std::vector<engine::Ref<engine::SceneObject>>& Dots() const { return dots; }

    // The magnifier centre for a target bubble at `target` (world): above it unless that needs
    // more clamping to the screen than below it.
    [[nodiscard]] engine::Vec3 BestMagnifierPosition(engine::Vec3 target) const;

protected:
    void Start() override;
    void Update() override;

private:
    [[nodiscard]] engine::Vec2 Origin() const;
    [[nodiscard]] float LauncherLineY() const;
    [[nodiscard]] engine::Vec3 PointerWorld(engine::Vec2 screen) const;
    void CreateDots(int count);
    void DestroyDots();
    // Aims along d when a ray that way meets a wall, a bubble or a magnifier blocker.
    bool HitTest(engine::Vec2 d);
    // The screen point one world unit from the shooter along d.
    [[nodiscard]] engine::Vec2 ScreenPointAlong(engine::Vec2 d) const;
    void OrientDots();
    void FadeDots(float to);
    void SetMagnifierImageActive(bool active);
    void SetMagnifierActive(bool active);
    void ShowMagnifier(engine::Vec3 target);
    [[nodiscard]] engine::Vec2 ZoomImageHalfSize(engine::Vec3 centre) const;

    bool isMouseDown = false;
    bool dotsHidden = false;
    bool hitDetected = false;
    engine::Vec2 hitPoint;
    engine::Vec2 shootDir{0, 1};
    std::vector<engine::Ref<engine::SceneObject>> dots;
    bool isInputEnabled = false;
    bool isUserPressing = false;
    float tileHeight = 0;
    std::shared_ptr<LevelInfo> currentLevelInfo;
    bool isSuperAimEnabled = false;
    bool suppressMagnifierUntilAimAdjusted = false;
    engine::Vec2 postShotAimPoint;
    engine::Vec2 lastTouchPoint;
};

}  // namespace game
