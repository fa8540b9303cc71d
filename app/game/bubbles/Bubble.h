#pragma once
// Bubble: the component of every bubble object. It knows the board cell it occupies, flies when
// shot (moved in the fixed step at Speed, turning at the side walls), and on its first contact with
// a board bubble hands itself to the game logic, exactly once per flight. Pooled bubbles reset
// themselves when they are taken from their pool (activation) and given back (deactivation).
//
// Object layout the kinds rely on: a CircleCollider2D trigger on the object itself and, for the
// visual, a SpriteRenderer on the object or below it. The board grid (game::Level) holds bubbles
// through this type and tells the kinds apart by Kind().
#include <memory>

#include "app/game/common/BubbleTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class CircleCollider2D;
class Collider2D;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class FxPool;
class GameLogic;
class ObjectPool;

enum class BubbleKind { Color, Blocker, Booster, PurchasableBooster, Collectable, Special };

class Bubble : public engine::Component {
public:
    static constexpr float DefaultSpeed = 14;

    // The board cell while the bubble is on the board.
    int Row = 0;
    int Column = 0;
    // Receives the bubble when its flight ends; set by whoever hands the bubble out.
    engine::Ref<game::GameLogic> GameLogic;
    // Flight speed in world units per second.
    float Speed = DefaultSpeed;
    // Set once this bubble's trigger has met another bubble since its activation or the start of
    // its flight, whichever came last.
    bool CollidingWithAnotherBubble = false;
    // Set by the game logic when it starts destroying the bubble, so that it is destroyed once.
    bool IsBeingDestroyed = false;

    [[nodiscard]] virtual BubbleKind Kind() const = 0;
    // Whether the game logic may destroy this bubble.
    [[nodiscard]] virtual bool CanBeDestroyed() const { return true; }
    // Shows the bubble's pop effect from the matching pool of fxPool (null: nothing).
    virtual void ShowExplosionFx(FxPool* fxPool) {}

    // Begins the flight along dir (normalised; a direction of length 1e-5 or less stands still).
    void Shoot(engine::Vec2 dir);
    // Ends the flight without a handover.
    void ForceStop() { shooting = false; }
    // Switches the collider off, so that a popping bubble takes no further contacts.
    void Explode() { SetColliderEnabled(false); }
    void SetColliderEnabled(bool colliderEnabled);
    // Negates the x component of the flight direction.
    void ReverseDirection() { shootDir.x = -shootDir.x; }

    [[nodiscard]] bool IsShooting() const { return shooting; }
    [[nodiscard]] engine::Vec3 ShootDirection() const { return shootDir; }
    [[nodiscard]] engine::CircleCollider2D* Collider() const { return circleCollider.Get(); }
    [[nodiscard]] engine::SpriteRenderer* Renderer() const { return spriteRenderer.Get(); }

    // The inner faces of the side walls, found once per process from the objects named "Wall"
    // and "Wall (1)" when the first bubble is created or flies after both exist (so copies made
    // before the walls were fitted turn too). Without them bubbles fly straight on.
    [[nodiscard]] static bool WallBoundsCached() { return wallBoundsCached; }
    [[nodiscard]] static float LeftWallX() { return leftWallX; }
    [[nodiscard]] static float RightWallX() { return rightWallX; }
    // Forgets the walls, so that the next bubble looks them up again (tests build many scenes).
    static void ForgetWallBounds();

    // A contact with another bubble: marks this one and stops the other when it flies.
    void OnTriggerEnter2D(engine::Collider2D* other) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    // Takes an effect from pool (null: none) and places it at this bubble's position.
    void PlaceEffect(ObjectPool* pool) const;

    engine::Vec3 shootDir{};
    bool shooting = false;
    engine::Ref<engine::CircleCollider2D> circleCollider;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    std::shared_ptr<engine::Sprite> originalSprite;

private:
    // Ends this bubble's flight against `touched` and hands it to the game logic; nothing when
    // the bubble is not flying.
    void Stop(Bubble* touched);
    static void CacheWallBounds();

    static inline float leftWallX = 0;
    static inline float rightWallX = 0;
    static inline bool wallBoundsCached = false;
};

}  // namespace game

// The board grid reaches colour bubbles through this header.
#include "app/game/bubbles/ColorBubble.h"
