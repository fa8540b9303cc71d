#pragma once
// Wires the render hooks and the GPU-ready facade into a run of the app, in the two phases of
// start-up: both hooks before the first scene loads (each whatever renderer is active), the
// facade once the first scene has loaded. The app's entry point calls Install once.
namespace engine {
class Engine;
}

namespace recognition {

class NativeHooksStartup {
public:
    NativeHooksStartup() = delete;

    // Initialises both hooks now and the facade after the engine's first scene load. An error
    // of a hook's initialisation (the native library or GetRenderEventFunc missing) is logged.
    static void Install(engine::Engine& engine);
    // The phases by themselves.
    static void BeforeFirstScene();
    static void AfterFirstScene();
};

}  // namespace recognition
