#pragma once
// SortingLayers: the named layers renderers sort by, in drawing order (earlier names draw first,
// so later ones appear on top). "Default" always exists; a name no layer has sorts as "Default".
// Process-wide; scene builders define the list once at start-up.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
public:
    // Replaces the list; "Default" is put first when the list does not name it.
    static void Define(std::vector<std::string> namesInDrawingOrder);
    // The layer's position in the drawing order; "Default"'s for an unknown name.
    [[nodiscard]] static int ValueOf(std::string_view name);
    [[nodiscard]] static bool Exists(std::string_view name);
    [[nodiscard]] static const std::vector<std::string>& Names();
};

}  // namespace engine
