/*
 * Checks how scenes are loaded, stacked, unloaded and looked up through SceneManager, and when
 * each change becomes visible. The fixture registers the Menu and Tab builders before every test,
 * and loading a scene runs its builder. Loads asked for outside a frame take effect at once, those
 * asked for during a frame wait for its end, and the Async calls finish in a later step.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

class Counter : public Component {
public:
    // Static, so the tally survives the components it counts. It also survives from test to test,
    // which is why SetUp resets it.
    static inline int destroyed = 0;
    void OnDestroy() override { ++destroyed; }
};

class Loader : public Component {
public:
    std::string next;
    void Update() override {
        if (!next.empty()) Engine::Current().Scenes().LoadScene(next);
        // Clearing the name makes this a single request; otherwise every later Update would ask
        // again.
        next.clear();
    }
};

class ScenesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Counter::destroyed = 0;
        h.RegisterScene("Menu", [](Scene& s) {
            s.CreateObject("menu")->AddComponent<Counter>();
            s.CreateObject("loader")->AddComponent<Loader>();
        });
        h.RegisterScene("Tab", [](Scene& s) { s.CreateObject("tab")->AddComponent<Counter>(); });
    }
    Harness h;
    SceneManager& sm() { return h.GetEngine().Scenes(); }
};

TEST_F(ScenesTest, SingleLoadReplacesAllButPersistentObjects) {
    h.LoadScene("Menu");
    SceneObject* keeper = h.Create("keeper");
    keeper->AddComponent<Counter>();
    sm().DontDestroyOnLoad(keeper);
    sm().LoadScene("Tab", LoadSceneMode::Additive);
    // Menu and Tab only: the scene that holds persistent objects is not counted.
    EXPECT_EQ(sm().SceneCount(), 2);
    h.LoadScene("Tab");
    EXPECT_EQ(sm().SceneCount(), 1);
    // The counters of Menu and of the first Tab went. The keeper's and the newly loaded Tab's are
    // still alive.
    EXPECT_EQ(Counter::destroyed, 2);
    EXPECT_TRUE(keeper->IsAlive());
    EXPECT_EQ(keeper->GetScene()->Name(), SceneManager::kPersistentSceneName);
}

TEST_F(ScenesTest, LoadAskedDuringAFrameTakesEffectAtItsEnd) {
    h.LoadScene("Menu");
    SceneObject* loader = SceneObject::Find("loader");
    loader->GetComponent<Loader>()->next = "Tab";
    h.Step();  // first frame: the loader starts and asks for the load in its Update
    EXPECT_TRUE(sm().IsLoaded("Tab"));
    EXPECT_FALSE(sm().IsLoaded("Menu"));
}

TEST_F(ScenesTest, BackgroundLoadsAndUnloadsFinishOnALaterFrame) {
    h.LoadScene("Menu");
    auto op = sm().LoadSceneAsync("Tab", LoadSceneMode::Additive);
    bool raised = false;
    // Subscribing after the call is early enough, as the operation cannot complete before the next
    // step.
    op->completed.Subscribe([&] { raised = true; });
    EXPECT_FALSE(op->IsDone());
    EXPECT_FALSE(sm().IsLoaded("Tab"));
    h.Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(raised);
    EXPECT_TRUE(sm().IsLoaded("Tab"));

    auto un = sm().UnloadSceneAsync("Tab");
    EXPECT_TRUE(sm().IsLoaded("Tab"));
    h.Step();
    EXPECT_TRUE(un->IsDone());
    EXPECT_FALSE(sm().IsLoaded("Tab"));
}

TEST_F(ScenesTest, SeveralCopiesAndMovingObjects) {
    h.LoadScene("Menu");
    Scene* a = sm().LoadScene("Tab", LoadSceneMode::Additive);
    Scene* b = sm().LoadScene("Tab", LoadSceneMode::Additive);
    ASSERT_NE(a, b);
    EXPECT_NE(a->Handle(), b->Handle());
    // With two scenes of the same name, the lookup gives the one loaded first.
    EXPECT_EQ(sm().GetSceneByName("Tab"), a);

    SceneObject* panel = h.Create("panel");
    // Loading further scenes additively did not change where new objects go: still into Menu.
    EXPECT_EQ(panel->GetScene()->Name(), "Menu");
    sm().MoveObjectToScene(panel, b);
    EXPECT_EQ(panel->GetScene(), b);
    Ref<SceneObject> ref(panel);
    // Passes the scene itself, because the name "Tab" fits both copies and would not single out b.
    sm().UnloadSceneAsync(b);
    h.Step();
    EXPECT_FALSE(ref) << "a moved object unloads with its new scene";
}

TEST_F(ScenesTest, UnknownSceneIsLoggedAndIgnored) {
    EXPECT_EQ(h.LoadScene("Nowhere"), nullptr);
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Error, "Nowhere"));
}

}  // namespace
