#pragma once
// LayerCollisionMatrix: which pairs of the 32 layers meet (collide and form trigger contacts).
// Symmetric; every pair meets until told otherwise. Out-of-range layers never meet.
#include <array>
#include <cstdint>

#include "engine/core/Layers.h"

namespace engine {

class LayerCollisionMatrix {
public:
    LayerCollisionMatrix() { masks_.fill(~0u); }

    [[nodiscard]] static bool Valid(int layer) { return layer >= 0 && layer < Layers::kCount; }

    [[nodiscard]] bool Collide(int a, int b) const {
        return Valid(a) && Valid(b) && (masks_[static_cast<size_t>(a)] >> b & 1u) != 0;
    }
    void Set(int a, int b, bool collide) {
        if (!Valid(a) || !Valid(b)) return;
        auto bit = [](int l) { return 1u << static_cast<unsigned>(l); };
        auto& ma = masks_[static_cast<size_t>(a)];
        auto& mb = masks_[static_cast<size_t>(b)];
        ma = collide ? ma | bit(b) : ma & ~bit(b);
        mb = collide ? mb | bit(a) : mb & ~bit(a);
        ++version_;
    }
    // Changes whenever a pair changes (trigger contacts are recomputed then).
    [[nodiscard]] uint32_t Version() const { return version_; }

private:
    std::array<uint32_t, Layers::kCount> masks_{};
    uint32_t version_ = 0;
};

}  // namespace engine
