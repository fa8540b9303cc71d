#pragma once
// Harness: a headless engine for tests. It owns an engine, steps frames at a fixed step (60 frames
// a second unless told otherwise), injects pointers, captures the log, and swaps in an in-memory
// preference store and a fake clock when the storage module is linked.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/storage/FakeClock.h"
#include "engine/storage/PreferenceStore.h"

namespace engine::testing {

class Harness {
public:
    explicit Harness(int framesPerSecond = 60);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    [[nodiscard]] Engine& GetEngine() { return *engine_; }
    [[nodiscard]] double FrameStep() const { return step_; }

    // Runs frames at the fixed step.
    void Step(int frames = 1);
    // Runs as many frames as `seconds` of game time need (rounded up).
    void StepSeconds(double seconds);
    // Steps until the condition holds or maxFrames pass; returns whether it held.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 600);

    SceneObject* Create(std::string name, Transform* parent = nullptr);
    void RegisterScene(std::string name, std::function<void(Scene&)> builder);
    Scene* LoadScene(const std::string& name);

    // Pointer input, in screen pixels; each call takes effect on the next stepped frame.
    void PointerDown(Vec2 screen);
    void PointerMove(Vec2 screen);
    void PointerUp(Vec2 screen);
    // Down, one frame, up, one frame.
    void Click(Vec2 screen);

    [[nodiscard]] LogCapture& Logs() { return log_; }
    // The in-memory preference store that stands in for the default one while the harness lives.
    [[nodiscard]] PreferenceStore& Prefs() { return PreferenceStore::Default(); }
    // The fake clock that stands in for the system clock while the harness lives.
    [[nodiscard]] FakeClock& GetClock() { return *clock_; }

private:
    LogCapture log_;
    std::unique_ptr<Engine> engine_;
    std::shared_ptr<FakeClock> clock_;
    double step_;
};

}  // namespace engine::testing

namespace engine {
// Tests that say `using namespace engine` next to GoogleTest's own `testing` use this name.
using testing::Harness;
}  // namespace engine
