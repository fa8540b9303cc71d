/*
 * Ties one process-wide NativeRenderHook to the end-of-camera event of a scriptable render
 * pipeline. Initialize subscribes OnEndCameraRendering, which passes each notification to the hook
 * together with a way to run its buffer through the render context.
 */
#include "app/recognition/hooks/UrpNativeRenderHook.h"

#include <cstdint>

#include "app/recognition/bindings/NativeEntryPoint.h"
#include "app/recognition/hooks/NativeRenderHook.h"
#include "app/recognition/hooks/ScriptablePipeline.h"

namespace recognition {
namespace {

// This hook's own slots, resolved apart from the other hook's.
NativeEntryPoint<void*()> getRenderEventFunc{"GetRenderEventFunc"};
NativeEntryPoint<std::int32_t()> isGpuInitialized{"IsGpuInitialized"};

// Created on first use; its lambdas resolve the entry points only when the hook calls them.
NativeRenderHook& Hook() {
    static NativeRenderHook hook(
        UrpNativeRenderHook::InitializedLine,
        {[] { return getRenderEventFunc.Get()(); }, [] { return isGpuInitialized.Get()(); }});
    return hook;
}

}  // namespace

void UrpNativeRenderHook::Initialize() {
    // Subscribing is passed in as a callback because it must come last, after the command buffer
    // has been filled.
    Hook().Initialize([] {
        ScriptablePipeline::EndCameraRendering().Subscribe(
            &UrpNativeRenderHook::OnEndCameraRendering);
    });
}

engine::Event<>& UrpNativeRenderHook::OnGpuInitialized() {
    return Hook().OnGpuInitialized;
}

bool UrpNativeRenderHook::HasFiredInitEvent() {
    return Hook().HasFiredInitEvent();
}

std::shared_ptr<engine::CommandBuffer> UrpNativeRenderHook::NativeCmdBuffer() {
    return Hook().NativeCmdBuffer();
}

void UrpNativeRenderHook::OnEndCameraRendering(ScriptableRenderContext& context,
                                               engine::Camera* /*camera*/) {
    Hook().AfterCameraRender([&context](const engine::CommandBuffer& buffer) {
        // This only queues a copy; without the Submit that follows, the native event would not run
        // here.
        context.ExecuteCommandBuffer(buffer);
        context.Submit();
    });
}

}  // namespace recognition
