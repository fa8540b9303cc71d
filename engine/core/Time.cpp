/*
 * Gives static access to the current engine's TimeState, switching to the fixed clock inside a
 * fixed step.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {
TimeState& T() { return Engine::Current().TimeData(); }
}  // namespace

// With the default state, a fixed step reads 0.02 whatever the frame's own delta is.
float Time::DeltaTime() { return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime; }
float Time::UnscaledDeltaTime() { return T().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return T().fixedDeltaTime; }
float Time::TimeScale() { return T().timeScale; }
// A negative scale is stored as 0.
void Time::SetTimeScale(float scale) { T().timeScale = scale < 0 ? 0 : scale; }
double Time::TimeSinceStart() { return T().inFixedStep ? T().fixedTime : T().time; }
double Time::UnscaledTime() { return T().unscaledTime; }
double Time::RealtimeSinceStartup() { return T().realtimeSinceStartup; }
uint64_t Time::FrameCount() { return T().frameCount; }

}  // namespace engine
