#pragma once
// The render hook for the engine's built-in renderer: after each camera it renders, the native
// render event runs directly (see NativeRenderHook). Process-wide; initialised once at start-up,
// before the first scene loads.
#include <memory>
#include <string_view>

#include "app/recognition/bindings/NativeLibrary.h"
#include "engine/core/Event.h"
#include "engine/render/CommandBuffer.h"

namespace engine {
class Camera;
}

namespace recognition {

class BiNativePipelineHooks {
public:
    static constexpr std::string_view LIB_NAME = NativeLibrary::DllName;
    static constexpr const char* InitializedLine = "BiRP Native Render Hook initialized via code.";

    BiNativePipelineHooks() = delete;

    // Start-up; later calls do nothing. Raises the not-found error when the library or
    // GetRenderEventFunc is missing (the hook then stays silent).
    static void Initialize();
    // The one-time GPU-ready event of this hook.
    [[nodiscard]] static engine::Event<>& OnGpuInitialized();
    [[nodiscard]] static bool HasFiredInitEvent();
    [[nodiscard]] static std::shared_ptr<engine::CommandBuffer> NativeCmdBuffer();

private:
    static void OnPostRenderBuiltIn(engine::Camera* camera);
};

}  // namespace recognition
