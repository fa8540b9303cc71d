#pragma once
// The app's view of the GPU-ready event: after the first scene has loaded it listens to the render
// hook of the renderer in use, and offers OnGpuInitialized to components; one that subscribes
// after the event has fired is called at once (see GpuReadyFacade). Process-wide, never reset.
#include "app/recognition/hooks/GpuReadyFacade.h"

namespace recognition {

class NativePipelineHooks {
public:
    NativePipelineHooks() = delete;

    // Listens to UrpNativeRenderHook when a render-pipeline asset is configured, else to
    // BiNativePipelineHooks. Once; later calls do nothing.
    static void InitializeFacade();
    // The hook event the facade listens to for that configuration.
    [[nodiscard]] static engine::Event<>& HookEventFor(bool hasRenderPipelineAsset);

    // OnGpuInitialized subscribe and unsubscribe.
    static void SubscribeGpuInitialized(GpuReadyListener listener);
    static void UnsubscribeGpuInitialized(const GpuReadyListener& listener);

    [[nodiscard]] static bool IsGpuReady();

private:
    static GpuReadyFacade& Facade();
};

}  // namespace recognition
