/*
 * Each update stamps the colliders, keeps the pairs whose two sides are unchanged, searches the
 * world again for the changed ones, and compares the sorted result with the previous list to get
 * exits and enters. The new list is stored before the first callback runs, so a callback never
 * meets a half-built one. That list holds plain collider pointers which the next update
 * dereferences, so a collider must go through Forget before it dies. Events and receivers hold Ref
 * handles instead, tested again before use because callbacks may destroy objects.
 */
#include "engine/physics/TriggerTracker.h"

#include <algorithm>
#include <iterator>
#include <tuple>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

class Candidates : public b2QueryCallback {
public:
    std::vector<b2Fixture*> found;
    // Returning true keeps the query going; false would end it at the first fixture.
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        return true;
    }
};

TriggerStamp StampOf(const ColliderState& s, int layer) {
    TriggerStamp t;
    // While inactive, the pose and body type keep their defaults, so moving a disabled body does
    // not make its collider dirty.
    t.active = !s.fixtures.empty() && s.fixtureBody && s.fixtureBody->IsEnabled();
    if (t.active) {
        t.bodyType = s.fixtureBody->GetType();
        t.position = s.fixtureBody->GetPosition();
        t.angle = s.fixtureBody->GetAngle();
    }
    t.version = s.version;
    t.generation = s.generation;
    t.layer = layer;
    return t;
}

}  // namespace

SceneObject* TriggerTracker::HostOf(const Collider2D& c) {
    // Null also when no rigidbody is attached. Without the comparison, components on a shared
    // object would be listed twice in Send and hear each call twice.
    Rigidbody2D* rb = c.state_->attached;
    return rb && rb->GetSceneObject() != c.GetSceneObject() ? rb->GetSceneObject() : nullptr;
}

// Generations take part so that a collider whose generation changed makes a different pair: (3, 7,
// 1, 1) turning into (3, 7, 2, 1) is delivered as an exit and then an enter, even if the shapes
// overlap throughout.
bool TriggerTracker::Pair::operator<(const Pair& o) const {
    return std::tie(idA, idB, genA, genB) < std::tie(o.idA, o.idB, o.genA, o.genB);
}

bool TriggerTracker::Pair::operator==(const Pair& o) const {
    return idA == o.idA && idB == o.idB && genA == o.genA && genB == o.genB;
}

// Erasing leaves the remaining pairs in order, which the set differences in Update rely on.
void TriggerTracker::Forget(const Collider2D* c) {
    std::erase_if(pairs_, [c](const Pair& p) { return p.a == c || p.b == c; });
}

void TriggerTracker::Update(PhysicsWorld& world) {
    // A new matrix version can change which pairs are allowed while the colliders' own stamps stay
    // equal, so it marks all of them dirty.
    bool all = first_ || world.Matrix().Version() != matrixVersion_;
    first_ = false;
    matrixVersion_ = world.Matrix().Version();
    for (Collider2D* c : world.Colliders()) {
        ColliderState& s = *c->state_;
        TriggerStamp now = StampOf(s, c->GetSceneObject()->Layer());
        // This loop finishes before any search starts, because FindPairs reads the layer from the
        // other collider's stamp too.
        s.dirty = all || !(now == s.stamp);
        s.stamp = now;
    }

    // Pairs of two unchanged colliders stand; every changed collider looks for its pairs anew.
    std::vector<Pair> next;
    for (const Pair& p : pairs_) {
        const ColliderState& a = *p.a->state_;
        const ColliderState& b = *p.b->state_;
        if (!a.dirty && !b.dirty && a.stamp.active && b.stamp.active) next.push_back(p);
    }
    for (Collider2D* c : world.Colliders())
        if (c->state_->dirty && c->state_->stamp.active) FindPairs(world, *c, next);
    // Two dirty colliders both find their common pair, and colliders with several fixtures can
    // find it repeatedly. Sorting brings the copies together for unique and gives set_difference
    // the order it needs.
    std::sort(next.begin(), next.end());
    next.erase(std::unique(next.begin(), next.end()), next.end());

    std::vector<Event> events;
    std::vector<Pair> ended, begun;
    // With old pairs {P, Q} and new pairs {Q, R}, P has ended, R has begun, and Q causes no call.
    std::set_difference(pairs_.begin(), pairs_.end(), next.begin(), next.end(),
                        std::back_inserter(ended));
    std::set_difference(next.begin(), next.end(), pairs_.begin(), pairs_.end(),
                        std::back_inserter(begun));
    for (const Pair& p : ended) events.push_back({false, p.a, p.b, p.hostA, p.hostB});
    for (const Pair& p : begun) events.push_back({true, p.a, p.b, p.hostA, p.hostB});
    pairs_ = std::move(next);
    Deliver(events);
}

void TriggerTracker::FindPairs(PhysicsWorld& world, Collider2D& c, std::vector<Pair>& out) {
    const ColliderState& s = *c.state_;
    for (b2Fixture* f : s.fixtures) {
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, s.fixtureBody->GetTransform(), 0);
        Candidates q;
        // The query compares Box2D's enlarged bounding boxes, so it can return fixtures that do
        // not touch; the exact overlap test comes last, after the cheaper filters.
        world.World().QueryAABB(&q, box);
        for (b2Fixture* g : q.found) {
            if (g->GetBody() == f->GetBody()) continue;
            Collider2D* other = PhysicsWorld::ColliderOf(g);
            if (!other || other == &c) continue;
            if (!f->IsSensor() && !g->IsSensor()) continue;
            if (f->GetBody()->GetType() == b2_staticBody &&
                g->GetBody()->GetType() == b2_staticBody)
                continue;
            const ColliderState& o = *other->state_;
            if (!world.Matrix().Collide(s.stamp.layer, o.stamp.layer)) continue;
            if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, f->GetBody()->GetTransform(),
                               g->GetBody()->GetTransform()))
                continue;
            // The lower id goes first, so a search from either side gives the same key: ids 9 and
            // 4 become (4, 9) both ways, and the duplicate can be removed.
            bool first = c.InstanceId() < other->InstanceId();
            Collider2D* a = first ? &c : other;
            Collider2D* b = first ? other : &c;
            out.push_back({a->InstanceId(), b->InstanceId(), a->state_->generation,
                           b->state_->generation, a, b, HostOf(*a), HostOf(*b)});
        }
    }
}

void TriggerTracker::Deliver(const std::vector<Event>& events) {
    for (const Event& e : events) {
        if (!e.a || !e.b) continue;
        Send(*e.a, e.hostA.Get(), *e.b, e.enter);
        // The first side's callbacks may have destroyed either collider, so both are tested again
        // before the second side is told.
        if (!e.a || !e.b) continue;
        Send(*e.b, e.hostB.Get(), *e.a, e.enter);
    }
}

void TriggerTracker::Send(Collider2D& self, SceneObject* host, Collider2D& other, bool enter) {
    // Snapshot the receivers: a callback may add, remove or destroy components.
    std::vector<Ref<Component>> receivers;
    for (auto& comp : self.GetSceneObject()->Components()) receivers.emplace_back(comp.get());
    if (host)
        for (auto& comp : host->Components()) receivers.emplace_back(comp.get());
    Ref<Collider2D> otherRef(&other);
    Engine* engine = Engine::CurrentOrNull();
    for (auto& r : receivers) {
        Component* comp = r.Get();
        Collider2D* o = otherRef.Get();
        // Once the other collider is gone there is nothing left to pass, so the remaining
        // receivers are skipped.
        if (!o) return;
        if (!comp || !comp->IsActiveAndEnabled()) continue;
        auto call = [comp, o, enter] {
            if (enter)
                comp->OnTriggerEnter2D(o);
            else
                comp->OnTriggerExit2D(o);
        };
        if (engine)
            engine->RunGuarded(enter ? "OnTriggerEnter2D" : "OnTriggerExit2D", call);
        else
            call();
    }
}

}  // namespace engine
