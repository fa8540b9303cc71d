/*
 * Drives one NativeRenderHook from the engine's camera post-render notification. Initialize
 * arranges the subscription, each notification passes control to the hook, and the remaining
 * methods expose the hook's state.
 */
#include "app/recognition/hooks/BiNativePipelineHooks.h"

#include <cstdint>

#include "app/recognition/bindings/NativeEntryPoint.h"
#include "app/recognition/hooks/NativeRenderHook.h"
#include "engine/core/Camera.h"

namespace recognition {
namespace {

// This hook's own slots, resolved apart from the other hook's.
NativeEntryPoint<void*()> getRenderEventFunc{"GetRenderEventFunc"};
NativeEntryPoint<std::int32_t()> isGpuInitialized{"IsGpuInitialized"};

// The lambdas call Get only when the hook runs them, so building the hook looks up no entry point.
NativeRenderHook& Hook() {
    static NativeRenderHook hook(
        BiNativePipelineHooks::InitializedLine,
        {[] { return getRenderEventFunc.Get()(); }, [] { return isGpuInitialized.Get()(); }});
    return hook;
}

}  // namespace

void BiNativePipelineHooks::Initialize() {
    // The subscription is handed over as a callback, leaving the hook to decide when it runs.
    Hook().Initialize([] {
        engine::Camera::OnPostRenderAny().Subscribe(&BiNativePipelineHooks::OnPostRenderBuiltIn);
    });
}

engine::Event<>& BiNativePipelineHooks::OnGpuInitialized() {
    return Hook().OnGpuInitialized;
}

bool BiNativePipelineHooks::HasFiredInitEvent() {
    return Hook().HasFiredInitEvent();
}

std::shared_ptr<engine::CommandBuffer> BiNativePipelineHooks::NativeCmdBuffer() {
    return Hook().NativeCmdBuffer();
}

void BiNativePipelineHooks::OnPostRenderBuiltIn(engine::Camera* /*camera*/) {
    // The buffer is executed directly, so the camera argument is not needed.
    Hook().AfterCameraRender([](const engine::CommandBuffer& buffer) { buffer.Execute(); });
}

}  // namespace recognition
