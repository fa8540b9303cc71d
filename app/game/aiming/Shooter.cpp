/*
 * Turns pointer or button steering into a shot direction, draws it as a row of dots and drives the
 * magnifier. Update sorts the pointer into press, drag and release; each steer goes through
 * HandleTouchMove, which casts rays and stores shootDir and hitPoint, and OrientDots then draws
 * from shootDir. HandleTouchUp passes the stored pair to the player's bubbles and at once presses
 * and steers again at the same point, so the aim stays visible between shots. isUserPressing gates
 * steering, and dotsHidden gates firing.
 */
#include "app/game/aiming/Shooter.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <limits>

#include "app/game/aiming/ButtonAim.h"
#include "app/game/aiming/MagnifierPlacement.h"
#include "app/game/bubbles/ColorBubble.h"
#include "app/game/common/CanvasUtils.h"
#include "app/game/level/FileUtils.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kInfinity = std::numeric_limits<float>::infinity();

Vec2 Normalize2D(Vec2 v) {
    const float length = v.Length();
    // A vector too short to have a direction becomes zero, which OrientDots reads as nothing to
    // draw.
    return length > 1e-5f ? v / length : Vec2{};
}

// Mirrors a at a surface whose normal n must have unit length: (0.6, 0.8) against (-1, 0) gives
// (-0.6, 0.8).
Vec2 Reflect(Vec2 a, Vec2 n) {
    return a - n * (2 * Vec2::Dot(a, n));
}

int LayerOf(const engine::RaycastHit2D& hit) {
    const engine::SceneObject* o = hit.Object();
    return o ? o->Layer() : -1;
}

bool OnLayer(const engine::RaycastHit2D& hit, const char* layer) {
    return hit && LayerOf(hit) == engine::Layers::NameToLayer(layer);
}

// The layers whose hits make an aim valid.
bool IsAimTarget(const engine::RaycastHit2D& hit) {
    return OnLayer(hit, "Wall") || OnLayer(hit, "Bubble") || OnLayer(hit, "ZoomBlocker");
}

// The preference is read at each call, so a changed setting applies at the next release.
bool ButtonMode() {
    return engine::PreferenceStore::Default().GetInt("button_controls", 0) != 0;
}

bool MagnifierSetting() {
    return engine::PreferenceStore::Default().GetInt("zoom_controls", 0) == 1;
}

void SetObjectActive(const engine::Ref<engine::Transform>& t, bool active) {
    if (engine::Transform* transform = t.Get()) transform->GetSceneObject()->SetActive(active);
}

engine::SpriteRenderer* DotSprite(engine::SceneObject* dot) {
    return dot ? dot->GetComponentInChildren<engine::SpriteRenderer>(true) : nullptr;
}

}  // namespace

void Shooter::Start() {
    LoadLevel(engine::PreferenceStore::Default().GetInt("last_selected_level", 0));
    // The camera must be set before the first aim below, because ScreenPointAlong cannot project
    // without one.
    if (!mainCamera) mainCamera = engine::Camera::Main();
    CreateDots(DefaultMaxDots);
    shootDir = {0, 1};
    // The re-aim after a release goes to the last steered point; until the first steer that is
    // straight up, also when nothing lies that way.
    lastTouchPoint = ScreenPointAlong({0, 1});
    // A hit also sets hitDetected, so a release before any drag can already fire straight up.
    HitTest({0, 1});
    OrientDots();
}

void Shooter::LoadLevel(int levelNum) {
    currentLevelInfo = FileUtils::LoadLevel(levelNum);
}

void Shooter::Update() {
    if (!isInputEnabled) return;
    IShooterScreen* screen = GameScreen.Get();
    // The camera check matters here because PointerWorld dereferences it unchecked.
    if (!screen || !screen->CanPlayerShoot() || !mainCamera) return;

    bool pressed = false;
    bool released = false;
    Vec2 position;
    if (engine::Input::TouchCount() > 0) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        pressed = touch.phase == engine::TouchPhase::Began;
        released =
            touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
        position = touch.position;
    } else {
        pressed = engine::Input::GetMouseButtonDown(0);
        released = engine::Input::GetMouseButtonUp(0);
        position = engine::Input::MousePosition();
    }

    // The comparison is between world heights, so the pointer is converted first. A press below
    // the launcher line starts no drag.
    const bool aboveLine = PointerWorld(position).y >= LauncherLineY();
    if (pressed) {
        if (aboveLine) {
            isMouseDown = true;
            HandleTouchDown();
        }
    } else if (released) {
        isMouseDown = false;
        // In button mode, lifting the pointer ends the drag without firing.
        if (!ButtonMode()) HandleTouchUp();
    } else if (isMouseDown) {
        if (aboveLine)
            HandleTouchMove(position);
        else
            isMouseDown = false;  // the aim stays where it was
    }
}

// Opens the gate that HandleTouchMove checks. Only the magnifier's image is switched here; the
// next steer decides on image and camera together.
void Shooter::HandleTouchDown() {
    isUserPressing = true;
    FadeDots(1);
    if (!suppressMagnifierUntilAimAdjusted) SetMagnifierImageActive(true);
}

void Shooter::HandleTouchMove(Vec2 touch) {
    if (!isUserPressing) return;
    lastTouchPoint = touch;
    // The distance is measured from the aim point of the last shot, not from the previous touch,
    // so a slow drag lifts the suppression too once it has gone far enough.
    if (suppressMagnifierUntilAimAdjusted &&
        Vec2::Distance(touch, postShotAimPoint) >= AimAdjustmentThresholdPixels)
        suppressMagnifierUntilAimAdjusted = false;

    // The next button hold starts from wherever the pointer last steered the aim.
    if (engine::SceneObject* canvas = engine::SceneObject::Find(AimButtonsObjectName))
        if (auto* buttons = canvas->GetComponent<ButtonAim>()) buttons->SetAimPoint(touch);

    // The touch has been recorded and shared by now; only the ray casts need the camera.
    if (!mainCamera) return;
    const Vec3 toTouch = PointerWorld(touch) - GetTransform()->Position();
    const float length = toTouch.Length();
    // A touch right on the shooter gives a zero direction instead of a division by zero.
    const Vec3 unit = length > 1e-5f ? toTouch / length : Vec3{};
    Vec2 a{unit.x, unit.y};

    if (suppressMagnifierUntilAimAdjusted) SetMagnifierActive(false);
    if (dotsHidden) FadeDots(1);

    const Vec2 origin = Origin();
    const engine::RaycastHit2D first = engine::Physics2D::Raycast(origin, a);
    if (first) {
        const bool blocker = OnLayer(first, "ZoomBlocker");
        // A hit on another layer leaves the previous direction and hit point in force.
        if (IsAimTarget(first)) {
            hitDetected = true;
            hitPoint = first.point;
            shootDir = a;
        }
        // From here a is the direction after the bounce; shootDir keeps the one before it, which
        // is what gets fired.
        if (OnLayer(first, "Wall")) a = Normalize2D(Reflect(a, first.normal));
        // The small step moves the start off the surface just hit, so that a wall is not found
        // again by its own bounce.
        const engine::RaycastHit2D second = engine::Physics2D::Raycast(first.point + a * 0.01f, a);
        engine::SceneObject* target = second ? second.Object() : nullptr;
        IShooterBubbles* bubbles = PlayerBubbles.Get();
        // The magnifier needs its setting on, no blocker as the first hit, no suppression after a
        // shot, and a colour bubble as the second hit that is not the one about to be fired.
        const bool magnify = target && OnLayer(second, "Bubble") && MagnifierSetting() &&
                             !blocker && !suppressMagnifierUntilAimAdjusted &&
                             target->GetComponent<ColorBubble>() &&
                             !(bubbles && bubbles->CurrentBubble() == target);
        if (magnify) {
            ShowMagnifier(target->GetTransform()->Position());
            OrientDots();
            return;
        }
    }
    SetMagnifierActive(false);
    OrientDots();
}

void Shooter::HandleTouchUp() {
    isUserPressing = false;
    // The press has ended even if the dots are faded out, but nothing is fired at an aim the
    // player cannot see.
    if (dotsHidden) return;

    bool aimed = hitDetected;
    if (!aimed) {
        // Without a recorded hit the stored direction is tried once more, or straight up if that
        // direction is practically zero.
        const Vec2 d = shootDir.SqrLength() > FLT_MIN ? shootDir.Normalized() : Vec2{0, 1};
        aimed = HitTest(d);
    }
    if (aimed) {
        hitDetected = false;
        // Set before the steer at the end of this method: that steer goes to the same point, so
        // the distance is 0 and the magnifier stays off until the aim really moves.
        suppressMagnifierUntilAimAdjusted = true;
        postShotAimPoint = lastTouchPoint;
        if (IShooterBubbles* bubbles = PlayerBubbles.Get()) {
            // A level without loaded info is played as a regular one.
            if (currentLevelInfo && currentLevelInfo->IsZanthAI)
                bubbles->TriggerRecognizer(shootDir, hitPoint);
            else
                bubbles->ShootBubble(shootDir, hitPoint);
        }
    }
    // The aim is live again at once, at the same point.
    SetMagnifierActive(false);
    // The press must come first, since the steer returns at once while isUserPressing is false.
    HandleTouchDown();
    HandleTouchMove(lastTouchPoint);
}

void Shooter::ApplySuperAim() {
    // The old row is removed first; otherwise both rows would be laid over each other from dot 0.
    DestroyDots();
    CreateDots(SuperAimMaxDots);
    isSuperAimEnabled = true;
}

void Shooter::FadeOutDots() {
    // Fading to 0 also blocks firing, until a press or a steer brings the dots back.
    FadeDots(0);
}

Vec2 Shooter::Origin() const {
    const Vec3 p = GetTransform()->Position();
    return {p.x, p.y};
}

// Worked out anew at each call, so the line follows the pivot.
float Shooter::LauncherLineY() const {
    return CanvasUtils::CanvasToWorldPoint(PrimaryBubblePivot.Get()).y;
}

// Callers must have checked mainCamera.
Vec3 Shooter::PointerWorld(Vec2 screen) const {
    return mainCamera->ScreenToWorldPoint({screen.x, screen.y, 0});
}

void Shooter::CreateDots(int count) {
    if (!DotPrefab) return;
    for (int i = 0; i < count; ++i) {
        engine::SceneObject* dot = engine::Engine::Instantiate(*DotPrefab, GetTransform());
        dot->GetTransform()->SetLocalPosition({0, 0, 0});
        // Until OrientDots runs, opacity rises along the row: 0, 0.2, 0.4 and so on, reaching 1 at
        // the sixth dot.
        if (auto* sprite = DotSprite(dot)) sprite->SetAlpha(std::min(1.0f, i * 0.2f));
        dots.emplace_back(dot);
    }
}

void Shooter::DestroyDots() {
    for (auto& dot : dots)
        if (engine::SceneObject* o = dot.Get()) engine::Destroy(o);
    dots.clear();
}

// Tries a direction and stores it as the aim only if its first hit is a valid target. On failure
// nothing changes, so the caller's previous aim survives.
bool Shooter::HitTest(Vec2 d) {
    d = Normalize2D(d);
    const Vec2 origin = Origin();
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(origin, d);
    if (!IsAimTarget(hit)) return false;
    hitDetected = true;
    hitPoint = hit.point;
    shootDir = d;
    lastTouchPoint = ScreenPointAlong(d);
    return true;
}

Vec2 Shooter::ScreenPointAlong(Vec2 d) const {
    if (!mainCamera) return lastTouchPoint;
    // Projects the point reached by adding d to the shooter's position; for a unit d that lies one
    // world unit away.
    const Vec3 s = mainCamera->WorldToScreenPoint(GetTransform()->Position() + Vec3{d});
    return {s.x, s.y};
}

void Shooter::OrientDots() {
    const Vec2 a = Normalize2D(shootDir);
    if (a == Vec2{}) return;
    const Vec2 origin = Origin();

    const auto hits = engine::Physics2D::RaycastAll(origin, a);
    // Hits nearer than the minimum distance are skipped, so a collider at the launcher itself does
    // not cut the line off at its start.
    const auto first = std::find_if(hits.begin(), hits.end(), [](const engine::RaycastHit2D& h) {
        return h.distance >= MinAimHitDistance;
    });
    const bool anyHit = first != hits.end();
    // Infinity stands for no obstacle, so every dot then falls on the straight part.
    const float reach = anyHit ? first->distance : kInfinity;
    // A wall with the top line's name ends the line as a bubble would, without a bounce.
    const bool bounce = anyHit && OnLayer(*first, "Wall") && first->Object()->Name() != TopLineName;

    Vec2 wallPoint;
    Vec2 reflected;
    float bounceReach = kInfinity;
    if (bounce) {
        wallPoint = first->point;
        reflected = Normalize2D(Reflect(a, first->normal));
        const engine::RaycastHit2D second =
            engine::Physics2D::Raycast(wallPoint + reflected * 0.01f, reflected);
        if (second) bounceReach = second.distance;
    }

    int shownPastWall = 0;
    for (size_t k = 0; k < dots.size(); ++k) {
        // With a gap of 1 and a wall at 3.5, dots 0 to 3 lie on the straight part and dot 4 sits
        // 0.5 past the wall. Dot 5 is hidden as the gap, and dot 6 shows again if nothing blocks
        // the bounce before it.
        const float g = static_cast<float>(k) * DotGap;
        Vec2 point;
        bool shown = true;
        if (g <= reach) {
            point = origin + a * g;
        } else if (!bounce) {
            // Dots beyond an obstacle without a bounce are parked on the hit point, invisible.
            point = origin + a * reach;
            shown = false;
        } else {
            const float g2 = g - reach;
            point = wallPoint + reflected * g2;
            if (g2 > bounceReach) {
                shown = false;
            } else {
                // The gap right after the wall marks the bounce.
                shown = ++shownPastWall != 2;
            }
        }
        engine::SceneObject* dot = dots[k].Get();
        if (!dot) continue;
        const Vec2 local = point - origin;
        // The world offset serves directly as the local position, which holds while the shooter's
        // transform is neither rotated nor scaled.
        dot->GetTransform()->SetLocalPosition({local.x, local.y, 0});
        // A fade still running would overwrite the opacity set next.
        engine::Tweens::Kill(dot);
        if (auto* sprite = DotSprite(dot)) sprite->SetAlpha(shown ? 1.0f : 0.0f);
    }
}

// Each dot's running fade is stopped before a new one starts, so two never compete. In
// HandleTouchMove the OrientDots call that follows replaces these fades with final values.
void Shooter::FadeDots(float to) {
    for (auto& ref : dots) {
        engine::SceneObject* dot = ref.Get();
        if (!dot) continue;
        engine::Tweens::Kill(dot);
        if (auto* sprite = DotSprite(dot)) engine::Tweens::Fade(sprite, dot, to, DotFadeDuration);
    }
    // The flag changes at once, not when the fade ends, so a release during a fade-out already
    // fires nothing.
    dotsHidden = to <= 0;
}

void Shooter::SetMagnifierImageActive(bool active) {
    SetObjectActive(zoomImage, active);
}

void Shooter::SetMagnifierActive(bool active) {
    SetObjectActive(zoomImage, active);
    SetObjectActive(zoomCamera, active);
}

void Shooter::ShowMagnifier(Vec3 target) {
    SetMagnifierActive(true);
    // The camera stands one unit off the target along negative z, centred on it.
    if (engine::Transform* camera = zoomCamera.Get()) camera->SetPosition(target - Vec3{0, 0, 1});
    if (engine::Transform* image = zoomImage.Get())
        image->SetPosition(BestMagnifierPosition(target));
}

Vec3 Shooter::BestMagnifierPosition(Vec3 target) const {
    if (!mainCamera) return target;
    // The half size is passed as a function because Best asks for it at two centres.
    return MagnifierPlacement::Best(*mainCamera, target, ZoomVerticalOffset,
                                    zoomEdgeSafetyPaddingPixels,
                                    [this](Vec3 centre) { return ZoomImageHalfSize(centre); });
}

Vec2 Shooter::ZoomImageHalfSize(Vec3 centre) const {
    engine::Transform* image = zoomImage.Get();
    if (!image) return {DefaultZoomImagePaddingPixels, DefaultZoomImagePaddingPixels};
    // The image is measured as if it stood at the given centre: its present outline is shifted by
    // this much, and the image itself does not move.
    const Vec3 shift = centre - image->Position();

    if (auto* rect = dynamic_cast<engine::RectTransform*>(image)) {
        // The canvas's camera maps its corners: none for an overlay canvas.
        const engine::Camera* camera = mainCamera.Get();
        if (auto* canvas = image->GetComponentInParent<engine::Canvas>(true)) {
            if (canvas->EffectiveRenderMode() == engine::RenderMode::ScreenSpaceOverlay)
                camera = nullptr;
            else if (canvas->worldCamera)
                camera = canvas->worldCamera.Get();
        }
        const std::array<Vec3, 4> corners = rect->GetWorldCorners();
        // Starting from opposite infinities, the first corner sets both limits. The result is the
        // box around all corners, so a rotated image is covered too: limits (100, 200) and (300,
        // 260) give (100, 30).
        Vec2 lo{kInfinity, kInfinity};
        Vec2 hi{-kInfinity, -kInfinity};
        for (const Vec3& corner : corners) {
            const Vec2 s = engine::RectTransformUtility::WorldToScreenPoint(camera, corner + shift);
            lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
            hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
        }
        return (hi - lo) / 2;
    }

    auto* sprite = image->GetSceneObject()->GetComponent<engine::SpriteRenderer>();
    if (sprite && mainCamera) {
        const engine::Bounds bounds = sprite->GetBounds();
        const Vec3 c = bounds.center + shift;
        const Vec3 e = bounds.extents;
        const Vec3 sc = mainCamera->WorldToScreenPoint(c);
        auto screenX = [&](Vec3 p) {
            return std::fabs(mainCamera->WorldToScreenPoint(p).x - sc.x);
        };
        auto screenY = [&](Vec3 p) {
            return std::fabs(mainCamera->WorldToScreenPoint(p).y - sc.y);
        };
        // Both opposite edges are projected and the larger distance is kept, because under
        // perspective the two sides need not be equally far from the centre.
        return {std::max(screenX(c + Vec3{e.x, 0, 0}), screenX(c - Vec3{e.x, 0, 0})),
                std::max(screenY(c + Vec3{0, e.y, 0}), screenY(c - Vec3{0, e.y, 0}))};
    }
    // An image that is neither a rectangle nor a measurable sprite gets the same default size as a
    // missing one.
    return {DefaultZoomImagePaddingPixels, DefaultZoomImagePaddingPixels};
}

}  // namespace game
