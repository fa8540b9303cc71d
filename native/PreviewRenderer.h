#pragma once
// Draws the current synthetic camera frame into the textures the app attached, and tells whether
// the GPU side is ready. Runs where the host executes its render commands, with its GL context
// current; without a current context the render event does nothing.
namespace native {

class PreviewRenderer {
public:
    static void OnRenderEvent(int eventId);
    [[nodiscard]] static bool GpuInitialized();

    static constexpr int InitEvent = 1;
};

}  // namespace native
