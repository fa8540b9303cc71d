/*
 * Tracks the current context's id and a generation counter that GL objects compare against.
 * Creating A, then B, gives generations 1 and 2; destroying A then changes nothing, while
 * destroying B gives 3.
 */
#include "engine/render/Graphics.h"

#include "engine/render/Gl.h"

namespace engine {
namespace {
struct ContextState {
    const void* current = nullptr;
    uint64_t generation = 0;
};
ContextState& State() {
    static ContextState s;
    return s;
}
}  // namespace

bool Graphics::HasContext() {
    return State().current;
}
uint64_t Graphics::ContextGeneration() {
    return State().generation;
}

std::string Graphics::RendererName() {
    if (!HasContext()) return {};
    const GLubyte* s = glGetString(GL_RENDERER);
    // glGetString returns null on an error, which std::string cannot take.
    return s ? reinterpret_cast<const char*>(s) : "";
}

void Graphics::ContextCreated(const void* id) {
    State().current = id;
    State().generation++;
}

void Graphics::ContextDestroyed(const void* id) {
    if (State().current != id) return;
    State().current = nullptr;
    State().generation++;
}

}  // namespace engine
