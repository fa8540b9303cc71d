/*
 * Builds small trees of scene objects and checks parenting, sibling order, object and component
 * lookup, layer names and camera coordinate conversion. No test here steps a frame, so results
 * have to be right as soon as each call returns. Where several objects could match a lookup, the
 * id on a Marker tells which one was returned.
 */
#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

class Marker : public Component {
public:
    int id = 0;
};

// Compares with a tolerance because rotating and scaling in floating point seldom gives exact
// values.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST(Hierarchy, ParentingKeepsOrResetsWorldPosition) {
    Harness h;
    SceneObject* parent = h.Create("p");
    parent->GetTransform()->SetPosition({10, 5, 0});
    parent->GetTransform()->SetLocalScale({2, 2, 1});
    parent->GetTransform()->SetLocalRotation(90);

    SceneObject* a = h.Create("a");
    a->GetTransform()->SetPosition({11, 5, 0});
    // With true the world pose is kept, so the local values must absorb the parent's: the local
    // scale becomes 0.5 to cancel the parent's 2, which is why LossyScale still reads 1.
    a->GetTransform()->SetParent(parent->GetTransform(), true);
    ExpectNear(a->GetTransform()->Position(), {11, 5, 0});
    ExpectNear(a->GetTransform()->LossyScale(), {1, 1, 1});

    SceneObject* b = h.Create("b");
    b->GetTransform()->SetLocalPosition({1, 0, 0});
    // With false the local values are kept instead, and the world position changes to follow the
    // parent.
    b->GetTransform()->SetParent(parent->GetTransform(), false);
    // Local (1, 0) scaled by 2 and turned a quarter: (0, 2) from the parent.
    ExpectNear(b->GetTransform()->Position(), {10, 7, 0});
    // The inverse undoes translation, rotation and scale together: an object's own world position
    // is its local origin.
    ExpectNear(b->GetTransform()->InverseTransformPoint({10, 7, 0}), {0, 0, 0});
}

TEST(Hierarchy, SiblingOrderAndChildByIndexIncludeInactive) {
    Harness h;
    Transform* root = h.Create("root")->GetTransform();
    SceneObject* x = h.Create("x", root);
    SceneObject* y = h.Create("y", root);
    SceneObject* z = h.Create("z", root);
    y->SetActive(false);
    // Created as x, y, z, the order becomes z, x, y. The inactive y keeps its place and its index
    // of 2.
    z->GetTransform()->SetAsFirstSibling();
    ASSERT_EQ(root->ChildCount(), 3);
    EXPECT_EQ(root->GetChild(0)->GetSceneObject(), z);
    EXPECT_EQ(root->GetChild(1)->GetSceneObject(), x);
    EXPECT_EQ(root->GetChild(2)->GetSceneObject(), y);
    // An index past either end gives null; a negative one does not count from the back.
    EXPECT_EQ(root->GetChild(3), nullptr);
    EXPECT_EQ(root->GetChild(-1), nullptr);
    EXPECT_EQ(y->GetTransform()->GetSiblingIndex(), 2);
    // Searching from a transform reaches an inactive child, unlike the search by name over active
    // objects in SceneObject::Find.
    EXPECT_EQ(root->Find("y")->GetSceneObject(), y);
}

TEST(Hierarchy, CyclicParentingIsRefused) {
    Harness h;
    SceneObject* a = h.Create("a");
    SceneObject* b = h.Create("b", a->GetTransform());
    // b is already a's child, so this would close a loop. The call logs an error and leaves both
    // parent links as they were.
    a->GetTransform()->SetParent(b->GetTransform());
    EXPECT_EQ(b->GetTransform()->Parent(), a->GetTransform());
    EXPECT_EQ(a->GetTransform()->Parent(), nullptr);
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Error, "under itself"));
}

TEST(Hierarchy, FindAndComponentLookups) {
    Harness h;
    SceneObject* root = h.Create("GameScreen");
    SceneObject* hidden = h.Create("Hidden", root->GetTransform());
    hidden->AddComponent<Marker>()->id = 1;
    hidden->SetActive(false);
    SceneObject* shown = h.Create("Shown", root->GetTransform());
    shown->AddComponent<Marker>()->id = 2;

    EXPECT_EQ(SceneObject::Find("GameScreen"), root);
    EXPECT_EQ(SceneObject::Find("Hidden"), nullptr) << "only active objects are found by name";
    // Hidden is the earlier child, so it is skipped by default and found first once inactive
    // objects are included. The ids 2 and 1 tell the two results apart.
    EXPECT_EQ(root->GetComponentInChildren<Marker>()->id, 2);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true)->id, 1);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
    EXPECT_EQ(shown->GetComponentInParent<Marker>()->id, 2);
    EXPECT_EQ(Engine::FindObjectOfType<Marker>()->id, 2);
    EXPECT_EQ(Engine::FindObjectOfType<Marker>(true)->id, 1);
}

TEST(Hierarchy, FindObjectOfTypeSearchesScenesInLoadOrderThenPersistent) {
    Harness h;
    h.RegisterScene("A", [](Scene& s) { s.CreateObject("a")->AddComponent<Marker>()->id = 1; });
    h.RegisterScene("B", [](Scene& s) { s.CreateObject("b")->AddComponent<Marker>()->id = 2; });
    h.LoadScene("B");
    h.GetEngine().Scenes().LoadScene("A", LoadSceneMode::Additive);
    // B was registered second but loaded first, so its marker wins: load order decides, not
    // registration order.
    EXPECT_EQ(Engine::FindObjectOfType<Marker>()->id, 2);
    EXPECT_EQ(Engine::FindObjectsOfType<Marker>().size(), 2u);
}

TEST(Layers, NamesMasksAndUnknowns) {
    EXPECT_EQ(Layers::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(Layers::NameToLayer("Bubble"), 8);
    EXPECT_EQ(Layers::NameToLayer("nope"), -1);
    // A name without a layer adds no bit, so the mask is 256 + 512 = 768, the same as without
    // "nope".
    EXPECT_EQ(Layers::GetMask({"Bubble", "Wall", "nope"}), (1 << 8) | (1 << 9));
    EXPECT_EQ(Layers::LayerToName(99), "");
}

TEST(Camera, ScreenAndWorldRoundTripWithDepth) {
    Harness h;
    Screen::SetSize(720, 1280);
    SceneObject* o = h.Create("Main Camera");
    o->SetTag("MainCamera");
    auto* cam = o->AddComponent<Camera>();
    // The size is half the visible height: 16 units over 1280 pixels, or 80 pixels a unit. The top
    // edge is then at y = 2 + 8 = 10, and the left edge at x = 1 - 360 / 80 = -3.5.
    cam->orthographicSize = 8;
    o->GetTransform()->SetPosition({1, 2, -10});
    ASSERT_EQ(Camera::Main(), cam);
    // The third coordinate is the distance in front of the camera: 10 from z = -10 lands on z = 0,
    // while a depth of 0 stays in the camera's own plane.
    ExpectNear(cam->ScreenToWorldPoint({360, 640, 10}), {1, 2, 0});
    ExpectNear(cam->ScreenToWorldPoint({360, 1280, 10}), {1, 10, 0});
    ExpectNear(cam->ScreenToWorldPoint({0, 640, 0}), {1 - 8 * 720.0f / 1280, 2, -10});
    ExpectNear(cam->WorldToScreenPoint({1, 10, 0}), {360, 1280, 10});
    o->SetActive(false);
    // The tag alone is not enough: a camera on an inactive object is not returned.
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
