/*
 * Runs start-up in two steps: Install initialises both render hooks at once, then leaves a
 * one-shot handler on the scene-loaded event that connects the facade. The hooks' events therefore
 * exist before the facade picks one of them.
 */
#include "app/recognition/hooks/NativeHooksStartup.h"

#include <memory>
#include <string>
#include <utility>

#include "app/recognition/hooks/BiNativePipelineHooks.h"
#include "app/recognition/hooks/ErrorText.h"
#include "app/recognition/hooks/NativePipelineHooks.h"
#include "app/recognition/hooks/UrpNativeRenderHook.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace recognition {

void NativeHooksStartup::BeforeFirstScene() {
    // Each hook on its own: one that fails leaves the other in place.
    for (auto [name, initialize] :
         {std::pair{"UrpNativeRenderHook", &UrpNativeRenderHook::Initialize},
          std::pair{"BiNativePipelineHooks", &BiNativePipelineHooks::Initialize}}) {
        try {
            initialize();
        } catch (...) {
            engine::Log::Error(std::string(name) + ".Initialize threw: " + CurrentErrorText());
        }
    }
}

void NativeHooksStartup::AfterFirstScene() {
    NativePipelineHooks::InitializeFacade();
}

void NativeHooksStartup::Install(engine::Engine& engine) {
    BeforeFirstScene();
    // The handler needs its own subscription in order to remove it, but that value exists only
    // after Subscribe returns; the shared holder is captured first and filled afterwards.
    auto subscription = std::make_shared<engine::Subscription>();
    *subscription = engine.Scenes().sceneLoaded.Subscribe(
        [&engine, subscription](engine::Scene*, engine::LoadSceneMode) {
            // Removed first, so later scene loads do not come here again.
            engine.Scenes().sceneLoaded.Unsubscribe(*subscription);
            AfterFirstScene();
        });
}

}  // namespace recognition
