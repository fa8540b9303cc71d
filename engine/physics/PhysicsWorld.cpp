/*
 * Keeps one Box2D world per engine in step with the scene's colliders and rigidbodies. Components
 * register here, and Sync later reconciles bodies, then fixtures, then masses with the current
 * transforms and settings. A fixed step syncs, prepares velocities, steps Box2D, writes poses back
 * to transforms and finally updates trigger contacts. Queries sync first, gather candidates from
 * Box2D's broad phase and filter them by layer mask and trigger setting. Version counters and
 * saved transform chains let unchanged colliders skip the rebuild.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

// The engine pointer is just a lookup key. The weak reference keeps the registry from extending a
// world's life, and an expired entry is passed over even if a new engine has the same address.
struct Entry {
    Engine* engine;
    std::weak_ptr<PhysicsWorld> world;
};
// Never destroyed, so worlds that outlive static destruction can still leave it.
std::vector<Entry>& Registry() {
    static auto* entries = new std::vector<Entry>();
    return *entries;
}

b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

// World position and rotation without scale: Box2D bodies have none, so scale goes into the shape
// pieces instead.
Pose2D PoseOf(const Transform& t) {
    Vec3 p = t.Position();
    return {{p.x, p.y}, t.Rotation()};
}

// Box2D's broad phase cannot hold a body at an infinite or NaN place: such a move is refused
// (and a new body starts at the origin).
bool Placeable(const Pose2D& pose, const Transform& t) {
    // One test covers three values, because an infinity or NaN in any term survives the sum;
    // opposite infinities add up to NaN.
    if (std::isfinite(pose.position.x + pose.position.y + pose.degrees)) return true;
    Log::Error("Physics: '" + t.ObjectName() +
               "' has a non-finite position or rotation; its body is not moved there");
    return false;
}

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
    }
    return b2_dynamicBody;
}

// The Box2D shape of a piece; the caller keeps the storage alive for CreateFixture.
struct ShapeStorage {
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2EdgeShape edge;
    // CreateFixture clones the shape it is given, so one storage can serve piece after piece. The
    // returned pointer is overwritten by the next piece of the same kind.
    const b2Shape* Make(const ShapePiece& p) {
        switch (p.kind) {
            case ShapePiece::Kind::Circle:
                circle.m_p = ToB2(p.center);
                circle.m_radius = p.radius;
                return &circle;
            case ShapePiece::Kind::Box:
                // SetAsBox takes half extents. The angle comes from the x axis alone and the y
                // axis gives just its length, so a skewed frame still produces a true rectangle.
                polygon.SetAsBox(p.axisX.Length(), p.axisY.Length(), ToB2(p.center),
                                 std::atan2(p.axisX.y, p.axisX.x));
                return &polygon;
            case ShapePiece::Kind::Segment:
                // Two-sided, so the segment collides from either side.
                edge.SetTwoSided(ToB2(p.a), ToB2(p.b));
                return &edge;
        }
        return nullptr;
    }
};

// Collects fixtures whose fat boxes overlap a query box.
class BoxQuery : public b2QueryCallback {
public:
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        // True asks Box2D to continue with the next candidate.
        return true;
    }
};

// Collects accepted hits in the order Box2D's tree yields them, which is not by distance; CastRay
// sorts them. Set accept before casting, since calling an empty std::function throws.
class RayQuery : public b2RayCastCallback {
public:
    struct Hit {
        b2Fixture* fixture;
        Vec2 point, normal;
        float fraction;
    };
    std::vector<Hit> hits;
    std::function<bool(const b2Fixture*)> accept;
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        if (!accept(fixture)) return -1;  // ignore this fixture, go on
        hits.push_back({fixture, FromB2(point), FromB2(normal), fraction});
        return 1;  // keep the full length: every hit is wanted
    }
};

// Ascending z, with the instance id breaking ties so that the result does not depend on
// broad-phase order. Depths are read once up front, not in each comparison.
void SortByDepth(std::vector<Collider2D*>& cs) {
    std::vector<std::pair<float, Collider2D*>> keyed;
    keyed.reserve(cs.size());
    for (Collider2D* c : cs) keyed.push_back({c->GetTransform()->Position().z, c});
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        return a.second->InstanceId() < b.second->InstanceId();
    });
    for (size_t i = 0; i < cs.size(); ++i) cs[i] = keyed[i].second;
}

}  // namespace

// --- lifetime -----------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine), world_(b2Vec2(0, -9.81f)), filter_(matrix_) {
    // Replaces Box2D's category and mask filter with the layer matrix. Box2D keeps the bare
    // pointer, so the filter has to live as long as the world uses it.
    world_.SetContactFilter(&filter_);
}

PhysicsWorld::~PhysicsWorld() {
    // This world's own entry has expired by now.
    std::erase_if(Registry(), [](const Entry& e) { return e.world.expired(); });
}

// Finds the engine's live world or makes one and hooks it into the fixed step. The registry holds
// it weakly, so the hook's captured pointer is what keeps it alive between calls.
std::shared_ptr<PhysicsWorld> PhysicsWorld::Of(Engine& engine) {
    auto& reg = Registry();
    for (auto& e : reg)
        if (e.engine == &engine)
            if (auto w = e.world.lock()) return w;
    auto world = std::shared_ptr<PhysicsWorld>(new PhysicsWorld(engine));
    reg.push_back({&engine, world});
    // The hook owns the world: the world goes when the engine drops its hooks, after the scenes.
    engine.AddHook(FramePhase::FixedStep,
                   [world] { world->FixedStep(world->engine_.TimeData().fixedDeltaTime); });
    return world;
}

std::shared_ptr<PhysicsWorld> PhysicsWorld::Current() {
    Engine* e = Engine::CurrentOrNull();
    return e ? Of(*e) : nullptr;
}

// --- settings -----------------------------------------------------------------------------------

Vec2 PhysicsWorld::Gravity() const {
    return FromB2(world_.GetGravity());
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    world_.SetGravity(ToB2(gravity));
    // Box2D does not integrate sleeping bodies, so without waking them resting bodies would ignore
    // the new gravity.
    for (b2Body* b = world_.GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (!LayerCollisionMatrix::Valid(a) || !LayerCollisionMatrix::Valid(b)) {
        Log::Error("Layer collision: layers must be 0 to 31 (got " + std::to_string(a) + ", " +
                   std::to_string(b) + ")");
        return;
    }
    // An unchanged pair skips the walk over all fixtures below.
    if (matrix_.Collide(a, b) == collide) return;
    matrix_.Set(a, b, collide);
    for (b2Body* body = world_.GetBodyList(); body; body = body->GetNext())
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

// Reads the layer stored at the last sync, not the object's present one. A layer change therefore
// takes effect when SyncCollider stores it and refilters the fixtures.
bool PhysicsWorld::LayerFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    Collider2D* ca = ColliderOf(a);
    Collider2D* cb = ColliderOf(b);
    if (!ca || !cb) return true;
    return matrix_.Collide(ca->state_->layer, cb->state_->layer);
}

Collider2D* PhysicsWorld::ColliderOf(const b2Fixture* fixture) {
    // Box2D offers the user data through a non-const accessor only.
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

// --- registration -------------------------------------------------------------------------------

void PhysicsWorld::Register(Collider2D& c) {
    // A non-null state_ is what marks the collider as registered; index is its slot in colliders_
    // and makes removal constant time.
    c.state_ = std::make_unique<ColliderState>();
    c.state_->index = colliders_.size();
    colliders_.push_back(&c);
}

void PhysicsWorld::Unregister(Collider2D& c) {
    ColliderState& s = *c.state_;
    // Contacts are forgotten first, while the collider is still whole. Fixtures go before the own
    // body, because DestroyBody frees what is attached and would leave the stored pointers
    // dangling.
    triggers_.Forget(&c);
    ClearFixtures(s);
    if (s.ownBody) world_.DestroyBody(s.ownBody);
    s.ownBody = nullptr;
    // Swap with the last entry: removing slot 1 of 4 moves the pointer from slot 3 to slot 1 and
    // updates its index. If the collider is itself last, the assignments change nothing.
    Collider2D* last = colliders_.back();
    colliders_[s.index] = last;
    last->state_->index = s.index;
    colliders_.pop_back();
}

void PhysicsWorld::Register(Rigidbody2D& rb) {
    rb.state_ = std::make_unique<BodyState>();
    rb.state_->index = bodies_.size();
    bodies_.push_back(&rb);
    // With several Rigidbody2D on one object, the first registered stays the one colliders attach
    // to.
    bodyByObject_.try_emplace(rb.GetSceneObject(), &rb);
    // Makes each collider search its ancestors again at the next sync, as this body may now be
    // nearer than its current one.
    ++bodiesVersion_;
    CreateBody(rb);
}

void PhysicsWorld::Unregister(Rigidbody2D& rb) {
    BodyState& s = *rb.state_;
    // Shapes on this body go first; their colliders find a new body at the next sync.
    for (Collider2D* c : colliders_)
        if (c->state_->attached == &rb) ClearFixtures(*c->state_);
    if (s.body) world_.DestroyBody(s.body);
    s.body = nullptr;
    ++bodiesVersion_;
    Rigidbody2D* last = bodies_.back();
    bodies_[s.index] = last;
    last->state_->index = s.index;
    bodies_.pop_back();
    const SceneObject* owner = rb.GetSceneObject();
    // If this was the body its object's colliders use, another Rigidbody2D on the same object
    // takes its place when there is one.
    if (auto it = bodyByObject_.find(owner); it != bodyByObject_.end() && it->second == &rb) {
        bodyByObject_.erase(it);
        for (Rigidbody2D* other : bodies_)
            if (other->GetSceneObject() == owner) {
                bodyByObject_.emplace(owner, other);
                break;
            }
    }
}

void PhysicsWorld::OnColliderDisabled(Collider2D& c) {
    ColliderState& s = *c.state_;
    ++s.generation;
    ClearFixtures(s);
    // The own body is switched off, not destroyed, so SyncCollider can reuse it when the collider
    // is enabled again.
    if (s.ownBody && s.ownBody->IsEnabled()) s.ownBody->SetEnabled(false);
}

void PhysicsWorld::OnBodyEnabledChanged(Rigidbody2D& rb) {
    if (Locked()) return;  // the next sync applies it
    SyncBody(rb);
}

void PhysicsWorld::CreateBody(Rigidbody2D& rb) {
    BodyState& s = *rb.state_;
    // Settings are kept in the component in degrees and converted to radians here, which lets
    // velocities set before the body existed take effect.
    Pose2D pose = PoseOf(*rb.GetTransform());
    if (!Placeable(pose, *rb.GetTransform())) pose = {};
    b2BodyDef def;
    def.type = ToB2(rb.type_);
    def.position = ToB2(pose.position);
    def.angle = pose.degrees * kDeg2Rad;
    def.linearVelocity = ToB2(rb.velocity_);
    def.angularVelocity = rb.angularVelocity_ * kDeg2Rad;
    def.gravityScale = rb.gravityScale_;
    def.fixedRotation = rb.FreezeRotation();
    def.enabled = rb.IsActiveAndEnabled() && rb.simulated_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    s.body = world_.CreateBody(&def);
    // Stores the pose the body really received. After a refused pose that is the origin, so a
    // later finite pose is seen as a move.
    s.synced = pose;
    s.chain.Capture(*rb.GetTransform());
    // There are no fixtures yet; Sync computes the mass after the colliders have attached theirs.
    s.massDirty = true;
    reachValid_ = false;
}

// Gives a dynamic body the component's mass while keeping the centre and the distribution that its
// shapes imply. Other body types have no mass to set, so their flag is simply cleared.
void PhysicsWorld::ApplyMass(Rigidbody2D& rb) {
    BodyState& s = *rb.state_;
    s.massDirty = false;
    if (!s.body || s.body->GetType() != b2_dynamicBody) return;
    // Must come first: it derives mass, centre and inertia from the fixtures again, discarding the
    // override from an earlier call.
    s.body->ResetMassData();
    b2MassData md;
    s.body->GetMassData(&md);
    float mass = rb.mass_;
    float c2 = b2Dot(md.center, md.center);
    float inertia = 0;
    // Box2D's inertia is about the body origin, so it is moved to the centre of mass, scaled by
    // the mass ratio and moved back. With shape mass 4, inertia 10, c2 of 1 and a wanted mass of
    // 2: (10 - 4) * 0.5 + 2 * 1 = 5. Without shapes it stays 0 and torques do not turn the body.
    if (md.mass > 0 && md.I > 0) inertia = (md.I - md.mass * c2) * (mass / md.mass) + mass * c2;
    md.mass = mass;
    md.I = inertia;
    s.body->SetMassData(&md);
}

// --- reconciliation -----------------------------------------------------------------------------

void PhysicsWorld::Sync() {
    // Box2D forbids changing bodies during a step, and syncing_ stops a nested call from starting
    // a second pass over the same lists.
    if (Locked() || syncing_) return;
    syncing_ = true;
    // The order matters: colliders need their body and its synced pose, and rebuilding fixtures
    // marks masses dirty. Doing masses last computes each once, however many shapes changed.
    for (Rigidbody2D* rb : bodies_) SyncBody(*rb);
    for (Collider2D* c : colliders_) SyncCollider(*c);
    for (Rigidbody2D* rb : bodies_)
        if (rb->state_->massDirty) ApplyMass(*rb);
    syncing_ = false;
}

void PhysicsWorld::SyncBody(Rigidbody2D& rb) {
    BodyState& s = *rb.state_;
    if (!s.body) CreateBody(rb);
    bool want = rb.IsActiveAndEnabled() && rb.simulated_;
    // A disabled body skips this, leaving the old chain in place, so moves made meanwhile are
    // picked up when it is enabled.
    if (want && !s.chain.Matches(*rb.GetTransform())) {
        Transform& t = *rb.GetTransform();
        Pose2D pose = PoseOf(t);
        // Captured even if the pose is then refused, so a non-finite transform logs one error per
        // change and not one per sync.
        s.chain.Capture(t);
        // The chain can change while the world pose does not, for example by scaling; the body is
        // then left undisturbed.
        if (!(pose == s.synced) && Placeable(pose, t)) {
            // Code moved the transform: the body goes there.
            s.body->SetTransform(ToB2(pose.position), pose.degrees * kDeg2Rad);
            s.synced = pose;
            reachValid_ = false;
            // SetTransform does not wake a body, so a sleeping one would hang at its new place.
            if (s.body->GetType() != b2_staticBody) s.body->SetAwake(true);
        }
    }
    // Runs after the move, so an enabled body enters the broad phase at its new place.
    if (s.body->IsEnabled() != want) {
        s.body->SetEnabled(want);
        if (want && s.body->GetType() != b2_staticBody) s.body->SetAwake(true);
    }
}

// The nearest body wins, starting with the collider's own object. Whether that Rigidbody2D is
// enabled is not asked: its colliders stay on the disabled body and leave the simulation with it.
Rigidbody2D* PhysicsWorld::FindRigidbody(const Collider2D& c) const {
    for (const SceneObject* o = c.GetSceneObject(); o; o = o->ParentObject())
        if (auto it = bodyByObject_.find(o); it != bodyByObject_.end() && it->second->state_->body)
            return it->second;
    return nullptr;
}

// Brings one collider's fixtures up to date by the cheapest path that fits: nothing, a refilter,
// or a full rebuild.
void PhysicsWorld::SyncCollider(Collider2D& c) {
    ColliderState& s = *c.state_;
    if (!c.IsActiveAndEnabled()) {
        ClearFixtures(s);
        if (s.ownBody && s.ownBody->IsEnabled()) s.ownBody->SetEnabled(false);
        return;
    }
    Transform* ct = c.GetTransform();
    int layer = c.GetSceneObject()->Layer();
    // ClearFixtures resets fresh, so a collider that was disabled or lost its body takes the long
    // path even when the versions agree.
    if (s.fresh && s.shapeVersion == c.shapeVersion_ && s.bodiesVersion == bodiesVersion_ &&
        s.chain.Matches(*ct)) {
        // Same shape, same transforms, same ancestry: only the layer may have changed.
        if (layer != s.layer) {
            s.layer = layer;
            for (b2Fixture* f : s.fixtures) f->Refilter();
            ++s.version;
        }
        return;
    }
    Rigidbody2D* rb = FindRigidbody(c);
    b2Body* target;
    Frame2D toBody;
    if (rb) {
        // A Rigidbody2D has appeared above a collider that was static until now; its private body
        // is no longer needed.
        if (s.ownBody) {
            ClearFixtures(s);
            world_.DestroyBody(s.ownBody);
            s.ownBody = nullptr;
        }
        target = rb->state_->body;
        // World space first, then into the body's frame: a collider at (12, 1) on an unrotated
        // body at (10, 0) gets the local offset (2, 1). The body has no scale, so the object's
        // scale remains in the pieces.
        toBody = Frame2D::RigidInverse(rb->state_->synced.position, rb->state_->synced.degrees) *
                 Frame2D::World(*ct);
    } else {
        Pose2D pose = PoseOf(*ct);
        if (!s.ownBody) {
            if (!Placeable(pose, *ct)) pose = {};
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = ToB2(pose.position);
            def.angle = pose.degrees * kDeg2Rad;
            s.ownBody = world_.CreateBody(&def);
            s.ownPose = pose;
        } else {
            if (!(pose == s.ownPose) && Placeable(pose, *ct)) {
                s.ownBody->SetTransform(ToB2(pose.position), pose.degrees * kDeg2Rad);
                s.ownPose = pose;
                reachValid_ = false;
            }
            // Undoes the switch-off made when the collider was disabled.
            if (!s.ownBody->IsEnabled()) s.ownBody->SetEnabled(true);
        }
        target = s.ownBody;
        // The own body carries position and rotation, so the pieces keep little more than scale
        // and offset. Moving a static collider thus usually leaves them equal and needs no
        // rebuild.
        toBody = Frame2D::RigidInverse(pose.position, pose.degrees) * Frame2D::World(*ct);
    }
    scratch_.clear();
    c.BuildPieces(toBody, scratch_);
    // Degenerate pieces never reach CreateFixture; a collider left with none simply has no
    // fixtures.
    std::erase_if(scratch_, [](const ShapePiece& p) { return p.Degenerate(); });
    // The comparison has a tolerance because going to world space and back adds rounding noise. An
    // exact test could rebuild the fixtures of a child riding on a moving body again and again,
    // dropping their contacts.
    if (target != s.fixtureBody || c.isTrigger_ != s.builtTrigger ||
        !NearlyEqual(scratch_, s.pieces)) {
        // Stored before the fixtures exist, since ShouldCollide reads it for them.
        s.layer = layer;
        RebuildFixtures(c, target, rb);
    } else if (layer != s.layer) {
        s.layer = layer;
        for (b2Fixture* f : s.fixtures) f->Refilter();
        ++s.version;
    }
    // Records the inputs of this pass, which the shortcut at the top compares next time.
    s.chain.Capture(*ct);
    s.shapeVersion = c.shapeVersion_;
    s.bodiesVersion = bodiesVersion_;
    s.fresh = true;
}

// Replaces the collider's fixtures with one per piece in scratch_, which SyncCollider must have
// filled in the target body's frame.
void PhysicsWorld::RebuildFixtures(Collider2D& c, b2Body* target, Rigidbody2D* rb) {
    ColliderState& s = *c.state_;
    ClearFixtures(s);
    ShapeStorage storage;
    for (const ShapePiece& piece : scratch_) {
        b2FixtureDef def;
        def.shape = storage.Make(piece);
        // Equal density just weighs the shapes against each other by area; ApplyMass scales the
        // total to the component's mass.
        def.density = 1;
        def.friction = 0.4f;
        def.isSensor = c.isTrigger_;
        // ColliderOf reads this pointer back, so the fixture must not outlive its collider.
        def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        s.fixtures.push_back(target->CreateFixture(&def));
    }
    s.pieces = scratch_;
    s.builtTrigger = c.isTrigger_;
    s.fixtureBody = target;
    s.attached = rb;
    ++s.version;
    reachValid_ = false;
    // CreateFixture recomputes the body's mass from density, overwriting the component's mass
    // until ApplyMass runs again.
    if (rb) rb->state_->massDirty = true;
}

void PhysicsWorld::ClearFixtures(ColliderState& s) {
    if (s.fixtureBody && !Locked())
        for (b2Fixture* f : s.fixtures) s.fixtureBody->DestroyFixture(f);
    // Losing shapes shifts the centre of mass. This has to be tested before the list and the
    // attached pointer are cleared below.
    if (s.attached && !s.fixtures.empty()) s.attached->state_->massDirty = true;
    s.fixtures.clear();
    s.pieces.clear();
    s.fixtureBody = nullptr;
    s.attached = nullptr;
    s.fresh = false;
    ++s.version;
    reachValid_ = false;
}

// --- stepping -----------------------------------------------------------------------------------

void PhysicsWorld::FixedStep(float dt) {
    // Written this way to refuse NaN as well; PreStep divides by dt.
    if (!(dt > 0)) return;
    // Code may have moved transforms since the last step, and the bodies must start from there.
    Sync();
    PreStep(dt);
    world_.Step(dt, 8, 3);
    // Bodies have moved, so the cached box around all fixtures is stale.
    reachValid_ = false;
    PostStep();
    // Last, when Box2D is unlocked and the transforms hold their new poses.
    triggers_.Update(*this);
}

void PhysicsWorld::PreStep(float dt) {
    for (Rigidbody2D* rb : bodies_) {
        BodyState& s = *rb->state_;
        b2Body* b = s.body;
        if (!b || !b->IsEnabled()) {
            // A pending move is dropped, so the body does not jump there when it is enabled later.
            s.move.reset();
            continue;
        }
        // PostStep needs the pose from before the step to see what moved and to restore frozen
        // axes.
        s.preStepPosition = b->GetPosition();
        s.preStepAngle = b->GetAngle();
        if (s.move) {
            // Static bodies ignore velocity, so they are placed directly.
            if (b->GetType() == b2_staticBody) {
                b->SetTransform(ToB2(*s.move), b->GetAngle());
                s.move.reset();
            } else {
                s.savedVelocity = b->GetLinearVelocity();
                // The velocity that covers the distance in one step, so the body meets others on
                // its way: from x = 1 to x = 3 in 0.02 s is 100 units per second. The real
                // velocity is saved and returns in PostStep.
                b->SetLinearVelocity(ToB2((*s.move - FromB2(b->GetPosition())) / dt));
            }
        }
        // Read after the move was set, so a frozen axis cancels that part of the move as well.
        b2Vec2 v = b->GetLinearVelocity();
        if (HasFlag(rb->constraints_, RigidbodyConstraints2D::FreezePositionX)) v.x = 0;
        if (HasFlag(rb->constraints_, RigidbodyConstraints2D::FreezePositionY)) v.y = 0;
        if (v != b->GetLinearVelocity()) b->SetLinearVelocity(v);
        // Box2D's fixed rotation only keeps torques out; a set angular velocity would still turn
        // it.
        if (b->IsFixedRotation() && b->GetAngularVelocity() != 0) b->SetAngularVelocity(0);
    }
}

void PhysicsWorld::PostStep() {
    for (Rigidbody2D* rb : bodies_) {
        BodyState& s = *rb->state_;
        b2Body* b = s.body;
        if (!b || !b->IsEnabled()) continue;
        if (s.move) {
            // Contacts or Box2D's limit on travel per step can leave the body short of its target,
            // so it is put there exactly. This comes before the freeze below, which then takes
            // back the frozen axes.
            b->SetTransform(ToB2(*s.move), b->GetAngle());
            b->SetLinearVelocity(s.savedVelocity);
            s.move.reset();
        }
        bool fx = HasFlag(rb->constraints_, RigidbodyConstraints2D::FreezePositionX);
        bool fy = HasFlag(rb->constraints_, RigidbodyConstraints2D::FreezePositionY);
        if (fx || fy) {
            // Zero velocity before the step is not enough: contacts can still push the body along
            // a frozen axis.
            b2Vec2 p = b->GetPosition(), v = b->GetLinearVelocity();
            if (fx) p.x = s.preStepPosition.x, v.x = 0;
            if (fy) p.y = s.preStepPosition.y, v.y = 0;
            if (p != b->GetPosition()) b->SetTransform(p, b->GetAngle());
            b->SetLinearVelocity(v);
        }
        if (b->GetType() == b2_staticBody) continue;
        bool moved = b->GetPosition() != s.preStepPosition;
        bool turned = b->GetAngle() != s.preStepAngle;
        // A body at rest leaves its transform untouched, so the saved chain still matches at the
        // next sync.
        if (!moved && !turned) continue;
        Transform* t = rb->GetTransform();
        if (moved) {
            // Box2D knows no depth; the object keeps its own.
            float z = t->Position().z;
            t->SetPosition({b->GetPosition().x, b->GetPosition().y, z});
        }
        if (turned) t->SetRotation(b->GetAngle() * kRad2Deg);
        // Read back from the transform, because conversion through parents and degrees can change
        // the last bits. Storing the body's own pose would make the next sync take that difference
        // for a move by code.
        s.synced = PoseOf(*t);
        s.chain.Capture(*t);
    }
}

// --- queries ------------------------------------------------------------------------------------

bool PhysicsWorld::Queryable(const b2Fixture* f, int mask) const {
    const Collider2D* c = ColliderOf(f);
    if (!c) return false;
    // The object's current layer, not the synced copy that the contact filter uses.
    int layer = c->GetSceneObject()->Layer();
    if (!LayerCollisionMatrix::Valid(layer)) return false;
    // Layer 2 tests bit 2: a mask of ~4 has it clear and refuses, while -1 has all bits set and
    // accepts.
    if ((static_cast<unsigned>(mask) >> static_cast<unsigned>(layer) & 1u) == 0) return false;
    return !f->IsSensor() || queriesHitTriggers;
}

float PhysicsWorld::Reach(Vec2 origin) {
    // The box is rebuilt just after fixtures or bodies have changed; repeated unbounded rays reuse
    // it.
    if (!reachValid_) {
        // The box around every fixture, so an unbounded ray can be cast to a finite end.
        bool any = false;
        for (const Collider2D* c : colliders_)
            for (b2Fixture* f : c->state_->fixtures) {
                reachBox_ = any ? b2AABB{b2Min(reachBox_.lowerBound, f->GetAABB(0).lowerBound),
                                         b2Max(reachBox_.upperBound, f->GetAABB(0).upperBound)}
                                : f->GetAABB(0);
                any = true;
            }
        if (!any) reachBox_ = {{0, 0}, {0, 0}};
        reachValid_ = true;
        reachEmpty_ = !any;
    }
    // With nothing to hit, zero lets CastRay return early.
    if (reachEmpty_) return 0;
    // Takes the farther side on each axis, which gives the distance to the farthest corner. From
    // (0, 0) with a box from (0, 0) to (3, 4) the result is 5 + 1 = 6; the extra unit carries the
    // ray past the corner.
    float dx = std::max(std::fabs(reachBox_.lowerBound.x - origin.x),
                        std::fabs(reachBox_.upperBound.x - origin.x));
    float dy = std::max(std::fabs(reachBox_.lowerBound.y - origin.y),
                        std::fabs(reachBox_.upperBound.y - origin.y));
    return std::sqrt(dx * dx + dy * dy) + 1;
}

std::vector<Collider2D*> PhysicsWorld::PointOverlaps(Vec2 point, int mask) {
    Sync();
    BoxQuery q;
    b2AABB box;
    // A tiny box is enough to gather candidates; TestPoint then decides exactly. Box2D's edge
    // shapes contain no point, so edge colliders are not found here.
    box.lowerBound = {point.x - 1e-4f, point.y - 1e-4f};
    box.upperBound = {point.x + 1e-4f, point.y + 1e-4f};
    world_.QueryAABB(&q, box);
    std::vector<Collider2D*> out;
    for (b2Fixture* f : q.found)
        if (Queryable(f, mask) && f->TestPoint(ToB2(point)))
            if (Collider2D* c = ColliderOf(f); std::find(out.begin(), out.end(), c) == out.end())
                out.push_back(c);
    SortByDepth(out);
    return out;
}

std::vector<Collider2D*> PhysicsWorld::CircleOverlaps(Vec2 center, float radius, int mask) {
    // A zero, negative or NaN radius falls back to a point query, which syncs by itself.
    if (!(radius > 0)) return PointOverlaps(center, mask);
    Sync();
    b2CircleShape probe;
    probe.m_p = ToB2(center);
    probe.m_radius = radius;
    // The probe's centre is already in world space, so its transform is the identity.
    b2Transform identity;
    identity.SetIdentity();
    BoxQuery q;
    b2AABB box;
    probe.ComputeAABB(&box, identity, 0);
    world_.QueryAABB(&q, box);
    std::vector<Collider2D*> out;
    for (b2Fixture* f : q.found) {
        if (!Queryable(f, mask)) continue;
        // Overlapping boxes do not mean overlapping shapes: a circle near a box's corner can pass
        // the first test and fail this one.
        if (!b2TestOverlap(&probe, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform()))
            continue;
        if (Collider2D* c = ColliderOf(f); std::find(out.begin(), out.end(), c) == out.end())
            out.push_back(c);
    }
    SortByDepth(out);
    return out;
}

// Fills out with the colliders containing the origin, in depth order, and then with the ray's hits
// by distance. With all false it stops at the first entry.
void PhysicsWorld::CastRay(Vec2 origin, Vec2 direction, float distance, int mask, bool all,
                           std::vector<RaycastHit2D>& out) {
    out.clear();
    float len = direction.Length();
    if (len <= 1e-5f) {
        // A ray without a direction asks what lies at the origin.
        for (Collider2D* c : PointOverlaps(origin, mask)) {
            out.push_back({c, origin, {0, 0}, 0, 0});
            if (!all) break;
        }
        return;
    }
    Vec2 d = direction / len;
    if (!(distance >= 0)) distance = 0;  // negative or NaN
    std::vector<Collider2D*> inside;
    // PointOverlaps syncs by itself; the other branch must do so explicitly, or the ray would see
    // stale bodies.
    if (queriesStartInColliders)
        inside = PointOverlaps(origin, mask);
    else
        Sync();
    for (Collider2D* c : inside) {
        // There is no surface to report from inside, so the normal points back along the ray and
        // the distance is 0.
        out.push_back({c, origin, -d, 0, 0});
        if (!all) return;
    }
    float length = std::isfinite(distance) ? distance : Reach(origin);
    // Box2D needs a ray with some length; distance 0 ends here with just the colliders around the
    // origin.
    if (!(length > 0)) return;
    RayQuery q;
    q.accept = [&](const b2Fixture* f) {
        return Queryable(f, mask) &&
               std::find(inside.begin(), inside.end(), ColliderOf(f)) == inside.end();
    };
    world_.RayCast(&q, ToB2(origin), ToB2(origin + d * length));
    // Box2D solves each hit over the whole ray in floats, which loses precision on long rays;
    // solving again over a short stretch around the hit gives the exact point.
    if (length > 2)
        for (auto& h : q.hits) {
            // For length 100 and fraction 0.5 the stretch runs from 49 to 51; a refined fraction
            // of 0.5 gives 49 + 0.5 * 2 = 50. Near the origin it starts at 0.
            float from = std::max(0.0f, h.fraction * length - 1);
            b2RayCastInput in;
            in.p1 = ToB2(origin + d * from);
            in.p2 = ToB2(origin + d * (from + 2));
            in.maxFraction = 1;
            b2RayCastOutput refined;
            // If the short ray just misses, the first, coarser hit is kept.
            if (!h.fixture->RayCast(&refined, in, 0)) continue;
            float dist = from + refined.fraction * 2;
            h.fraction = dist / length;
            h.point = origin + d * dist;
            h.normal = FromB2(refined.normal);
        }
    // Nearest first; a collider made of several shapes reports its nearest one.
    std::stable_sort(
        q.hits.begin(), q.hits.end(), [](const RayQuery::Hit& a, const RayQuery::Hit& b) {
            // Sorted after the refinement, which can change the order of close hits; equal
            // fractions fall back to the instance id.
            if (a.fraction != b.fraction) return a.fraction < b.fraction;
            return ColliderOf(a.fixture)->InstanceId() < ColliderOf(b.fixture)->InstanceId();
        });
    size_t firstRay = out.size();
    for (const auto& h : q.hits) {
        Collider2D* c = ColliderOf(h.fixture);
        bool seen = false;
        // Hits come nearest first, so the first one kept for a collider is its nearest. Entries
        // before firstRay need no check, because accept has excluded them.
        for (size_t i = firstRay; i < out.size() && !seen; ++i) seen = out[i].collider == c;
        if (seen) continue;
        float dist = h.fraction * length;
        // For an unbounded ray the fraction is relative to the finite length from Reach.
        out.push_back({c, h.point, h.normal, dist, length > 0 ? dist / length : 0});
        if (!all) return;
    }
}

}  // namespace engine
