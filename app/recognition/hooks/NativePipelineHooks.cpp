/*
 * Forwards the app's subscriptions to one process-wide GpuReadyFacade and connects that facade to
 * the event of one of the two render hooks.
 */
#include "app/recognition/hooks/NativePipelineHooks.h"

#include <utility>

#include "app/recognition/hooks/BiNativePipelineHooks.h"
#include "app/recognition/hooks/UrpNativeRenderHook.h"
#include "engine/render/Graphics.h"

namespace recognition {

// Built on first use, so components may subscribe before InitializeFacade has run; their listeners
// wait in the facade.
GpuReadyFacade& NativePipelineHooks::Facade() {
    static GpuReadyFacade facade;
    return facade;
}

engine::Event<>& NativePipelineHooks::HookEventFor(bool hasRenderPipelineAsset) {
    return hasRenderPipelineAsset ? UrpNativeRenderHook::OnGpuInitialized()
                                  : BiNativePipelineHooks::OnGpuInitialized();
}

void NativePipelineHooks::InitializeFacade() {
    // The renderer is looked up at this call, and the first choice stays: Listen ignores a second
    // source.
    Facade().Listen(HookEventFor(engine::Graphics::HasRenderPipelineAsset()));
}

void NativePipelineHooks::SubscribeGpuInitialized(GpuReadyListener listener) {
    Facade().Subscribe(std::move(listener));
}

void NativePipelineHooks::UnsubscribeGpuInitialized(const GpuReadyListener& listener) {
    Facade().Unsubscribe(listener);
}

bool NativePipelineHooks::IsGpuReady() {
    return Facade().IsReady();
}

}  // namespace recognition
