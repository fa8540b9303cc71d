#pragma once
// Graphics: facts about the graphics API in use and the life of its context. The platform layer
// announces a context when it becomes current and before it goes away; GL objects remember the
// context generation they were made in, so an object outliving its context is remade, never
// deleted through a context that no longer owns it. One context is current at a time; contexts do
// not share objects. Main thread only.
#include <cstdint>
#include <string>

namespace engine {

class Graphics {
public:
    // Texture coordinate 0 is the bottom row on GL: a texture drawn by the API shows upright with
    // v growing upwards.
    [[nodiscard]] static bool UvStartsAtTop() { return false; }
    // The engine's name for the graphics API in use.
    [[nodiscard]] static const char* DeviceTypeName() { return "OpenGLES3"; }
    // Whether a scriptable render pipeline asset is configured. This engine draws with its one
    // built-in renderer, so never: per-camera work hooks onto the cameras' post-render callbacks.
    [[nodiscard]] static bool HasRenderPipelineAsset() { return false; }

    // True while a context is current on this thread.
    [[nodiscard]] static bool HasContext();
    // Changes each time a context is announced or withdrawn; 0 means no context was ever made.
    [[nodiscard]] static uint64_t ContextGeneration();
    // The GL renderer string of the current context ("" without one).
    [[nodiscard]] static std::string RendererName();

    // Platform use: the context `id` has just become current / is about to be destroyed. Destroying
    // a context that is not the current one leaves the current one in place.
    static void ContextCreated(const void* id);
    static void ContextDestroyed(const void* id);
};

}  // namespace engine
