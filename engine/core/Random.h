#pragma once
// Random numbers for game rules: one seedable process-wide generator.
#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(uint32_t seed);
    // An int in [min, max): the maximum is excluded (min when max <= min).
    static int Range(int min, int max);
    // A float in [min, max]: both ends included.
    static float Range(float min, float max);
    // A float in [0, 1].
    static float Value();
};

}  // namespace engine
