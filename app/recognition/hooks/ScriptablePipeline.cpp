/*
 * Runs the queued command buffers in order and owns the process-wide end-of-camera event.
 */
#include "app/recognition/hooks/ScriptablePipeline.h"

#include <utility>

namespace recognition {

void ScriptableRenderContext::Submit() {
    // Emptied before running, so a buffer that raises is not run again by the next Submit.
    std::vector<engine::CommandBuffer> run = std::exchange(queued_, {});
    for (const engine::CommandBuffer& buffer : run) {
        buffer.Execute();
    }
}

engine::Event<ScriptableRenderContext&, engine::Camera*>& ScriptablePipeline::EndCameraRendering() {
    static engine::Event<ScriptableRenderContext&, engine::Camera*> event;
    return event;
}

}  // namespace recognition
