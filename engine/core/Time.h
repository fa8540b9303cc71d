#pragma once
// Frame time, read through the current engine. Inside a fixed step DeltaTime() is the fixed delta.
#include <cstdint>

namespace engine {

struct TimeState {
    double time = 0;               // scaled game time since start-up
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    double fixedTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    uint64_t frameCount = 0;
    bool inFixedStep = false;
};

class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static double TimeSinceStart();  // scaled
    static double UnscaledTime();
    static double RealtimeSinceStartup();
    static uint64_t FrameCount();
};

}  // namespace engine
