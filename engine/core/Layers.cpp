/*
 * Converts between layer names, indexes and bit masks by scanning one process-wide table that is
 * built on first use. Slots without a name hold an empty string.
 */
#include "engine/core/Layers.h"

#include <array>

namespace engine {
namespace {
std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        n[8] = "Bubble";
        n[9] = "Wall";
        n[10] = "ZoomBlocker";
        return n;
    }();
    return names;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Without this check an empty name would match the first unnamed slot, 3.
    if (name.empty()) return -1;
    auto& n = Names();
    for (int i = 0; i < kCount; ++i)
        if (n[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    return Names()[static_cast<size_t>(layer)];
}

int Layers::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    // For "Water" and "UI" this gives 1 << 4 | 1 << 5 = 48.
    for (auto name : names)
        if (int l = NameToLayer(name); l >= 0) mask |= 1 << l;
    return mask;
}

void Layers::Define(int layer, std::string name) {
    // Indexes 0 to 7 and those outside the table are ignored silently.
    if (layer >= 8 && layer < kCount) Names()[static_cast<size_t>(layer)] = std::move(name);
}

}  // namespace engine
