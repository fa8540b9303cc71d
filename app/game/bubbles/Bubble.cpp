#include "app/game/bubbles/Bubble.h"

#include "app/game/gameplay/GameLogic.h"
#include "app/game/systems/ObjectPool.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void Bubble::Shoot(engine::Vec2 dir) {
    shooting = true;
    // Only contacts of this flight count: a touch while it waited at the launcher would keep the
    // flight from the top row for good.
    CollidingWithAnotherBubble = false;
    const float length = dir.Length();
    shootDir = length > 1e-5f ? engine::Vec3(dir.x / length, dir.y / length, 0) : engine::Vec3{};
}

void Bubble::SetColliderEnabled(bool colliderEnabled) {
    if (engine::CircleCollider2D* c = circleCollider.Get()) c->SetEnabled(colliderEnabled);
}

void Bubble::ForgetWallBounds() {
    wallBoundsCached = false;
    leftWallX = rightWallX = 0;
}

void Bubble::CacheWallBounds() {
    if (wallBoundsCached) return;
    engine::SceneObject* a = engine::SceneObject::Find("Wall");
    engine::SceneObject* b = engine::SceneObject::Find("Wall (1)");
    if (!a || !b) return;
    auto* ca = a->GetComponent<engine::Collider2D>();
    auto* cb = b->GetComponent<engine::Collider2D>();
    if (!ca || !cb) return;
    engine::Bounds left = ca->Bounds();
    engine::Bounds right = cb->Bounds();
    // On equal centres the object named "Wall" is the left one.
    if (right.center.x < left.center.x) std::swap(left, right);
    leftWallX = left.center.x + left.extents.x;
    rightWallX = right.center.x - right.extents.x;
    wallBoundsCached = true;
}

void Bubble::Awake() {
    circleCollider = GetComponent<engine::CircleCollider2D>();
    spriteRenderer = GetComponentInChildren<engine::SpriteRenderer>(true);
    if (spriteRenderer) originalSprite = spriteRenderer->sprite;
    CacheWallBounds();
}

void Bubble::OnEnable() {
    shooting = false;
    CollidingWithAnotherBubble = false;
    SetColliderEnabled(true);
    IsBeingDestroyed = false;
}

void Bubble::OnDisable() {
    if (engine::SpriteRenderer* r = spriteRenderer.Get()) r->sprite = originalSprite;
}

void Bubble::FixedUpdate() {
    if (!shooting) return;
    engine::Transform* t = GetTransform();
    t->SetPosition(t->Position() + shootDir * (Speed * engine::Time::FixedDeltaTime()));
    // Copies made before the walls were fitted (and forgotten) look for them now.
    CacheWallBounds();
    if (!wallBoundsCached) return;
    // The radius is not taken into account and the position is not corrected: the bubble
    // overlaps the wall a little and the next step carries it back inside.
    const float x = t->Position().x;
    if (x <= leftWallX || x >= rightWallX) ReverseDirection();
}

void Bubble::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    Bubble* bubble = other->GetComponent<Bubble>();
    if (!bubble) return;
    CollidingWithAnotherBubble = true;
    // Both objects hear the contact; the board bubble's callback is the one that stops the
    // flying bubble, with the board bubble as the touched one.
    bubble->Stop(this);
}

void Bubble::Stop(Bubble* touched) {
    if (!shooting) return;
    shooting = false;
    if (game::GameLogic* logic = GameLogic.Get()) logic->HandleMatches(this, touched);
}

void Bubble::PlaceEffect(ObjectPool* pool) const {
    if (!pool) return;
    if (engine::SceneObject* fx = pool->GetObject()) {
        fx->GetTransform()->SetPosition(GetTransform()->Position());
    }
}

}  // namespace game
