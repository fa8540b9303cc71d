#pragma once
// What each render hook does, once per renderer kind: at start-up it hands the asset manager to
// the native library, builds the command buffer "Native GL Event" holding the library's render
// event (id 1) and subscribes its per-camera operation; after every camera render it runs that
// buffer and, until the library first says its GPU side is ready, asks it; on the first yes it
// raises OnGpuInitialized, once for the life of the hook. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/render/CommandBuffer.h"

namespace recognition {

class NativeRenderHook {
public:
    static constexpr const char* CommandBufferName = "Native GL Event";
    static constexpr int RenderEventId = 1;

    // The two native calls a hook makes; each raises when the library or the entry point is
    // missing (the hooks resolve their own slots of GetRenderEventFunc and IsGpuInitialized).
    struct NativeCalls {
        std::function<void*()> getRenderEventFunc;
        std::function<std::int32_t()> isGpuInitialized;
    };

    // `initializedLine` is the hook's own log line.
    NativeRenderHook(std::string initializedLine, NativeCalls calls);
    NativeRenderHook(const NativeRenderHook&) = delete;
    NativeRenderHook& operator=(const NativeRenderHook&) = delete;

    // The start-up steps; `subscribe` hooks the per-camera operation to the renderer's
    // notification. Runs once: later calls do nothing. When GetRenderEventFunc cannot be found
    // the error propagates after the (empty) command buffer was made and before `subscribe`: the
    // hook then never issues events and never fires.
    void Initialize(const std::function<void()>& subscribe);

    // The per-camera operation: `execute` runs the command buffer the renderer's way; then the
    // readiness poll. An IsGpuInitialized that cannot be found raises here, after the buffer ran.
    void AfterCameraRender(const std::function<void(const engine::CommandBuffer&)>& execute);

    // Raised at most once, at the camera render after which the library first reports ready.
    engine::Event<> OnGpuInitialized;

    [[nodiscard]] bool IsInitialized() const { return initialized_; }
    [[nodiscard]] bool HasFiredInitEvent() const { return hasFiredInitEvent_; }
    // Null until Initialize has run.
    [[nodiscard]] const std::shared_ptr<engine::CommandBuffer>& NativeCmdBuffer() const {
        return nativeCmdBuffer_;
    }

private:
    std::string initializedLine_;
    NativeCalls calls_;
    bool initialized_ = false;
    bool hasFiredInitEvent_ = false;
    std::shared_ptr<engine::CommandBuffer> nativeCmdBuffer_;
};

}  // namespace recognition
