/*
 * Checks which hooks a component receives, in what order and at what moment, through creation,
 * activation, frames, destruction, pause, quit and exceptions. Each Recorder appends "label.Hook"
 * to the vector behind the global journal pointer, which the Lifecycle fixture aims at its own log
 * for one test at a time. Tests compare the whole log, or clear it first to look at a single
 * phase. Frames run only when stepped, so entries logged before a step come directly from the call
 * just made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// Null except while a Lifecycle test runs, so Note checks it before writing.
std::vector<std::string>* journal = nullptr;

// Writes every hook it receives to the journal, tagged with its label.
class Recorder : public Component {
public:
    std::string label = "r";
    int field = 0;
    // Starts at -1, which differs from the default of field, so a recorder that never woke can be
    // told from one that woke with 0.
    int fieldSeenInAwake = -1;

protected:
    void Awake() override {
        // Takes a snapshot, because field itself could be set later and would not show what was
        // there when Awake ran.
        fieldSeenInAwake = field;
        Note("Awake");
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* hook) {
        if (journal) journal->push_back(label + "." + hook);
    }
};

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { journal = &log; }
    // Runs before the members are destroyed, so any hook raised while h goes away finds a null
    // journal and is dropped.
    void TearDown() override { journal = nullptr; }
    std::vector<std::string> log;
    Harness h;
};

TEST_F(Lifecycle, AwakeInsideInstantiateStartBeforeFirstUpdateDestroyAfterUpdates) {
    // The builder sets field after AddComponent returns, so the component's Awake has to wait
    // until the whole builder has run. Waking inside AddComponent would record 0 instead of 7.
    Template tmpl{"Thing", [](SceneObject& o) {
                      auto* r = o.AddComponent<Recorder>();
                      r->field = 7;
                  }};
    SceneObject* obj = Engine::Instantiate(tmpl);
    EXPECT_EQ(obj->Name(), "Thing(Clone)");
    // Start is missing on purpose: it waits for the first frame, where it comes just before the
    // first Update.
    EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    EXPECT_EQ(obj->GetComponent<Recorder>()->fieldSeenInAwake, 7) << "Awake sees the builder's fields";

    h.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update",
                                             "r.LateUpdate"}));
    log.clear();

    class Killer : public Component {
    public:
        // A Ref reads as null once its object is destroyed, so in later frames the test in Update
        // fails and nothing is destroyed twice.
        Ref<SceneObject> target;
        void Update() override {
            if (target) Engine::Destroy(target.Get());
        }
    };
    // The killer is created after the recorder, so its Update runs after the recorder's.
    h.Create("killer")->AddComponent<Killer>()->target = obj;
    h.Step();  // the killer starts (its first update is this frame)
    // Destroy is called during the Update phase, yet the recorder still gets its LateUpdate in
    // that frame. Only then does it go, with OnDisable ahead of OnDestroy.
    EXPECT_EQ(log, (std::vector<std::string>{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(Lifecycle, ACopyMadeUnderAnObjectOfASceneBeingBuiltWakesWithTheScene) {
    Template tmpl{"Button", [](SceneObject& o) { o.AddComponent<Recorder>()->label = "copy"; }};
    h.RegisterScene("Map", [&](Scene& scene) {
        SceneObject* parent = scene.CreateObject("ScrollView");
        parent->AddComponent<Recorder>()->label = "parent";
        // The parent is not awake while its scene is being built, so the copy does not wake inside
        // Instantiate as it would elsewhere. Once the builder returns, the parent gets Awake and
        // OnEnable first, then the copy.
        Engine::Instantiate(tmpl, parent->GetTransform());
    });
    h.LoadScene("Map");
    EXPECT_EQ(log, (std::vector<std::string>{"parent.Awake", "parent.OnEnable", "copy.Awake",
                                             "copy.OnEnable"}));
    h.Step();
    EXPECT_NE(std::find(log.begin(), log.end(), "copy.Start"), log.end());
}

TEST_F(Lifecycle, EnableAndDisableFollowActiveInHierarchy) {
    SceneObject* parent = h.Create("parent");
    SceneObject* child = h.Create("child", parent->GetTransform());
    child->AddComponent<Recorder>()->label = "c";
    // Drops the Awake and OnEnable that AddComponent caused, leaving only what the switches below
    // do.
    log.clear();

    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    child->SetActive(false);  // already inactive in the hierarchy: nothing more
    parent->SetActive(true);  // the child stays off by its own switch
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable"}));
    child->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
}

TEST_F(Lifecycle, AwakeWaitsForFirstActivation) {
    SceneObject* parent = h.Create("parent");
    parent->SetActive(false);
    SceneObject* child = h.Create("child", parent->GetTransform());
    // The child's own switch is on, but its parent is off, so not even Awake runs. Both hooks come
    // when the parent is activated, without a step.
    child->AddComponent<Recorder>();
    EXPECT_TRUE(log.empty());
    parent->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(Lifecycle, DisabledComponentGetsNoUpdateAndStartsWhenEnabled) {
    auto* r = h.Create("o")->AddComponent<Recorder>();
    // Awake and OnEnable already ran inside AddComponent, so disabling now adds just OnDisable.
    // Start stays pending over the two frames and runs in the first frame after enabling.
    r->SetEnabled(false);
    h.Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable"}));
    log.clear();
    r->SetEnabled(true);
    h.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(Lifecycle, DelayedDestroyTakesEffectOnTime) {
    SceneObject* o = h.Create("o");
    o->AddComponent<Recorder>();
    Ref<SceneObject> ref(o);
    Engine::Destroy(o, 0.5f);
    // 29 frames are about 0.483 s, just short of the delay.
    h.Step(29);
    EXPECT_TRUE(ref);
    h.Step(1);  // t = 30/60 = 0.5 s
    EXPECT_FALSE(ref);
    EXPECT_EQ(log.back(), "r.OnDestroy");
}

TEST_F(Lifecycle, RefReadsNullAfterDestroyIncludingChildrenAndComponents) {
    SceneObject* o = h.Create("o");
    SceneObject* child = h.Create("child", o->GetTransform());
    // The refs point at the object, its child and a component on that child, so destroying the
    // root has to clear all three levels.
    Ref<SceneObject> ro(o), rc(child);
    Ref<Recorder> comp(child->AddComponent<Recorder>());
    Engine::Destroy(o);  // outside a frame it takes effect at once
    EXPECT_FALSE(ro);
    EXPECT_FALSE(rc);
    EXPECT_FALSE(comp);
    EXPECT_EQ(comp.Get(), nullptr);
}

TEST_F(Lifecycle, DestroyingOneComponentKeepsTheObject) {
    SceneObject* o = h.Create("o");
    Ref<Recorder> r(o->AddComponent<Recorder>());
    Engine::Destroy(r.Get());
    EXPECT_FALSE(r);
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(o->IsAlive());
}

TEST_F(Lifecycle, AppNotificationsReachActiveComponents) {
    h.Create("a")->AddComponent<Recorder>()->label = "a";
    SceneObject* off = h.Create("b");
    off->AddComponent<Recorder>()->label = "b";
    // The OnDisable this causes is cleared from the log next, so an entry for b after that could
    // only come from a notification.
    off->SetActive(false);
    log.clear();
    h.GetEngine().NotifyPause(true);
    h.GetEngine().NotifyPause(false);
    bool quitRaised = false;
    h.GetEngine().quitting.Subscribe([&] { quitRaised = true; });
    h.GetEngine().Quit();
    EXPECT_EQ(log, (std::vector<std::string>{"a.Pause", "a.Resume", "a.Quit"}));
    EXPECT_TRUE(quitRaised);
    EXPECT_TRUE(h.GetEngine().QuitRequested());
}

TEST_F(Lifecycle, ExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
    class Thrower : public Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    // Created before the recorder, so it throws first in the frame. The recorder's Update then
    // proves that the remaining components still ran.
    h.Create("t")->AddComponent<Thrower>();
    h.Create("r")->AddComponent<Recorder>();
    h.Step();
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Error, "boom"));
    EXPECT_NE(std::find(log.begin(), log.end(), "r.Update"), log.end());
}

}  // namespace
