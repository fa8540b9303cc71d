#pragma once
// ListShuffle: shuffles a list in place with one process-wide generator, seeded from the clock on
// first use (Seed makes it repeatable).
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace game {

class ListShuffle {
public:
    ListShuffle() = delete;

    [[nodiscard]] static std::mt19937& Rng();
    static void Seed(uint32_t seed) { Rng().seed(seed); }

    // Every order equally likely: from the end, swap each place with a uniformly drawn one at
    // or before it.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        size_t n = list.size();
        while (n > 1) {
            std::uniform_int_distribution<size_t> pick(0, n - 1);
            const size_t k = pick(Rng());
            --n;
            std::swap(list[k], list[n]);
        }
    }
};

}  // namespace game
