/*
 * Holds the sequence shared by the render hooks: Initialize prepares a command buffer with the
 * native render event and then subscribes, and AfterCameraRender replays that buffer and polls for
 * readiness. What differs per renderer comes in as the subscribe and execute callbacks.
 */
#include "app/recognition/hooks/NativeRenderHook.h"

#include <utility>

#include "app/recognition/hooks/AssetManagerHandOver.h"
#include "engine/core/Log.h"

namespace recognition {

NativeRenderHook::NativeRenderHook(std::string initializedLine, NativeCalls calls)
    : initializedLine_(std::move(initializedLine)), calls_(std::move(calls)) {}

void NativeRenderHook::Initialize(const std::function<void()>& subscribe) {
    if (initialized_) {
        return;
    }
    // Set before the steps that can raise, so a failed start-up is not tried again.
    initialized_ = true;
    AssetManagerHandOver::Run();
    engine::Log::Info(initializedLine_);
    nativeCmdBuffer_ = std::make_shared<engine::CommandBuffer>(CommandBufferName);
    auto* event = reinterpret_cast<engine::RenderEventFunc>(calls_.getRenderEventFunc());
    nativeCmdBuffer_->IssuePluginEvent(event, RenderEventId);
    subscribe();
}

void NativeRenderHook::AfterCameraRender(
    const std::function<void(const engine::CommandBuffer&)>& execute) {
    if (nativeCmdBuffer_) {
        execute(*nativeCmdBuffer_);
    }
    // The flag is tested first, so a ready hook costs no native call per camera.
    if (hasFiredInitEvent_ || calls_.isGpuInitialized() == 0) {
        return;
    }
    // Set before Invoke, so a handler that raises does not make the next camera raise the event
    // again.
    hasFiredInitEvent_ = true;
    engine::Log::Info("[Quor] GPU Initialized successfully! Raising OnGpuInitialized event.");
    OnGpuInitialized.Invoke();
}

}  // namespace recognition
