/*
 * Drives an engine frame by frame with a fixed step, clock and random seed, so test runs repeat.
 * The constructor installs process-wide replacements for the clock and preferences, and the
 * destructor takes them down after the engine.
 */
#include "engine/testing/Harness.h"

#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace engine::testing {

Harness::Harness(int fps)
    : engine_(std::make_unique<Engine>()), clock_(std::make_shared<FakeClock>()), step_(1.0 / fps) {
    engine_->targetFrameRate = fps;
    PreferenceStore::SetDefault(PreferenceStore::InMemory());
    clock_->SetLocal({2026, 3, 2, 12, 0, 0});  // a fixed Monday noon, so dates repeat
    Clock::Set(clock_);
    Random::InitState(12345);
}

Harness::~Harness() {
    // The engine goes first, while the fake clock and the test's preferences are still in place
    // for its teardown.
    engine_.reset();
    Clock::Set(nullptr);
    // A fresh memory store, not null, keeps a later Default() from opening the user's real file.
    PreferenceStore::SetDefault(PreferenceStore::InMemory());
}

void Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Tick(step_);
}

void Harness::StepSeconds(double seconds) {
    // The small allowance absorbs rounding: at 60 fps, 0.1 seconds is 6 frames even if the
    // division lands just above 6, while 0.11 gives 6.6 and runs 7.
    Step(static_cast<int>(std::ceil(seconds / step_ - 1e-6)));
}

bool Harness::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    // Checking before each step means a condition that already holds costs no frames.
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

SceneObject* Harness::Create(std::string name, Transform* parent) {
    return SceneObject::Create(std::move(name), parent);
}

void Harness::RegisterScene(std::string name, std::function<void(Scene&)> builder) {
    engine_->Scenes().Register(std::move(name), std::move(builder));
}

Scene* Harness::LoadScene(const std::string& name) { return engine_->Scenes().LoadScene(name); }

void Harness::PointerDown(Vec2 p) { Input::InjectPointerDown(p); }
void Harness::PointerMove(Vec2 p) { Input::InjectPointerMove(p); }
void Harness::PointerUp(Vec2 p) { Input::InjectPointerUp(p); }

void Harness::Click(Vec2 p) {
    PointerDown(p);
    Step();
    PointerUp(p);
    Step();
}

}  // namespace engine::testing
