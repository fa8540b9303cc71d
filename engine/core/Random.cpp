#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {
std::mt19937& Gen() {
    static std::mt19937 gen(std::random_device{}());
    return gen;
}
}  // namespace

void Random::InitState(uint32_t seed) { Gen().seed(seed); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(Gen());
}

float Random::Range(float min, float max) {
    if (max < min) std::swap(min, max);
    // 24 bits of the generator make every float step reachable, both ends included.
    uint32_t bits = Gen()() >> 8;
    float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
    return min + (max - min) * t;
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace engine
