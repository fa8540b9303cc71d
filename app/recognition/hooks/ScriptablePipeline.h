#pragma once
// The notification a scriptable render pipeline gives after each camera, with the render context
// that camera was drawn through. This engine draws with its built-in renderer only, so nothing
// raises EndCameraRendering in a running app; the hook that listens to it stays silent, as the
// inactive renderer's hook does on a phone. Main thread only.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/CommandBuffer.h"

namespace engine {
class Camera;
}

namespace recognition {

// Work queued for one camera: command buffers added, run in order by Submit.
class ScriptableRenderContext {
public:
    // Copies the buffer's commands as they are now.
    void ExecuteCommandBuffer(const engine::CommandBuffer& buffer) { queued_.push_back(buffer); }
    // Runs and forgets what was queued.
    void Submit();

private:
    std::vector<engine::CommandBuffer> queued_;
};

class ScriptablePipeline {
public:
    ScriptablePipeline() = delete;
    // Raised after each camera when a scriptable pipeline draws the frame.
    static engine::Event<ScriptableRenderContext&, engine::Camera*>& EndCameraRendering();
};

}  // namespace recognition
