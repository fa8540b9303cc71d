/*
 * Static front for the current engine's PhysicsWorld: each call looks the world up, creating it if
 * needed, and forwards to it. Without a current engine, setters do nothing, queries come back
 * empty and getters return the defaults.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Vec2 Physics2D::Gravity() {
    auto w = PhysicsWorld::Current();
    return w ? w->Gravity() : Vec2{0, -9.81f};
}

void Physics2D::SetGravity(Vec2 gravity) {
    if (auto w = PhysicsWorld::Current()) w->SetGravity(gravity);
}

bool Physics2D::QueriesHitTriggers() {
    auto w = PhysicsWorld::Current();
    // A missing world reads as true, the default.
    return !w || w->queriesHitTriggers;
}

void Physics2D::SetQueriesHitTriggers(bool hit) {
    if (auto w = PhysicsWorld::Current()) w->queriesHitTriggers = hit;
}

bool Physics2D::QueriesStartInColliders() {
    auto w = PhysicsWorld::Current();
    return !w || w->queriesStartInColliders;
}

void Physics2D::SetQueriesStartInColliders(bool report) {
    if (auto w = PhysicsWorld::Current()) w->queriesStartInColliders = report;
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    // The matrix stores which pairs meet, so the flag is inverted.
    if (auto w = PhysicsWorld::Current()) w->SetLayerCollision(a, b, !ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
    auto w = PhysicsWorld::Current();
    // Collide is false for layers outside 0 to 31, so with a world present such a pair reads as
    // ignored.
    return w && !w->Matrix().Collide(a, b);
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    std::vector<RaycastHit2D> hits;
    if (auto w = PhysicsWorld::Current())
        w->CastRay(origin, direction, distance, layerMask, false, hits);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                int layerMask) {
    std::vector<RaycastHit2D> hits;
    if (auto w = PhysicsWorld::Current())
        w->CastRay(origin, direction, distance, layerMask, true, hits);
    return hits;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
    auto all = OverlapPointAll(point, layerMask);
    // The world returns the list sorted by ascending z, so the front is the collider with the
    // lowest z.
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, int layerMask) {
    auto w = PhysicsWorld::Current();
    return w ? w->PointOverlaps(point, layerMask) : std::vector<Collider2D*>{};
}

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, int layerMask) {
    auto all = OverlapCircleAll(center, radius, layerMask);
    // Relies on the same depth order as OverlapPoint.
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, int layerMask) {
    auto w = PhysicsWorld::Current();
    return w ? w->CircleOverlaps(center, radius, layerMask) : std::vector<Collider2D*>{};
}

void Physics2D::SyncTransforms() {
    // Useful before reading Box2D state directly; the call does nothing while the world is locked.
    if (auto w = PhysicsWorld::Current()) w->Sync();
}

}  // namespace engine
