/*
 * Each builder adds one component to an object, sets it up and returns a raw pointer, so a test
 * can place an object, give it shapes and a body, and keep only the handles it needs.
 */
#pragma once
// Small builders and a trigger recorder shared by the physics tests.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"

namespace physics_test {

using namespace engine;

// Writes "<own object>.enter(<other object>)" and ".exit(...)" to a shared journal.
class TriggerRecorder : public Component {
public:
    // Borrowed, not owned. Recorders may share one vector, whose order is then the delivery order
    // across objects; while null, nothing is noted.
    std::vector<std::string>* journal = nullptr;
    void OnTriggerEnter2D(Collider2D* other) override { Note("enter", other); }
    void OnTriggerExit2D(Collider2D* other) override { Note("exit", other); }

private:
    // The first name is that of the recorder's own object, not of the touched collider's: a body
    // whose child is touched logs under the body's name.
    void Note(const char* what, Collider2D* other) {
        if (journal)
            journal->push_back(ObjectName() + "." + what + "(" + other->ObjectName() + ")");
    }
};

// Depth starts at 0; tests that need another z set the position again afterwards.
inline SceneObject* MakeObject(Harness& h, const std::string& name, Vec2 at, int layer = 0) {
    SceneObject* o = h.Create(name);
    o->GetTransform()->SetPosition({at.x, at.y, 0});
    o->SetLayer(layer);
    return o;
}

inline CircleCollider2D* AddCircle(SceneObject* o, float radius, bool trigger = false) {
    auto* c = o->AddComponent<CircleCollider2D>();
    c->SetRadius(radius);
    c->SetIsTrigger(trigger);
    return c;
}

inline BoxCollider2D* AddBox(SceneObject* o, Vec2 size, bool trigger = false) {
    auto* c = o->AddComponent<BoxCollider2D>();
    c->SetSize(size);
    c->SetIsTrigger(trigger);
    return c;
}

// Pass a gravityScale of 0 where a dynamic body must not fall by itself.
inline Rigidbody2D* AddBody(SceneObject* o, RigidbodyType2D type, float gravityScale = 1) {
    auto* rb = o->AddComponent<Rigidbody2D>();
    rb->SetBodyType(type);
    rb->SetGravityScale(gravityScale);
    return rb;
}

inline TriggerRecorder* Record(SceneObject* o, std::vector<std::string>& journal) {
    auto* r = o->AddComponent<TriggerRecorder>();
    r->journal = &journal;
    return r;
}

// Drops the depth.
inline Vec2 Pos(SceneObject* o) {
    Vec3 p = o->GetTransform()->Position();
    return {p.x, p.y};
}

}  // namespace physics_test
