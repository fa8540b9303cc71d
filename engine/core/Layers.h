#pragma once
// Layers: 32 named layers that objects sit on; physics masks and camera culling use them by name.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int kCount = 32;
    // The layer's index, or -1 for a name no layer has.
    [[nodiscard]] static int NameToLayer(std::string_view name);
    [[nodiscard]] static std::string LayerToName(int layer);
    // A bit mask of the named layers; unknown names add nothing.
    [[nodiscard]] static int GetMask(std::initializer_list<std::string_view> names);
    // Names a user layer (8..31).
    static void Define(int layer, std::string name);
};

}  // namespace engine
