#include "engine/render/CommandBuffer.h"

#include "engine/core/Log.h"

namespace engine {

void CommandBuffer::IssuePluginEvent(RenderEventFunc fn, int eventId) {
    if (!fn) {
        Log::Warning("CommandBuffer \"" + name + "\": plugin event without a function ignored");
        return;
    }
    commands_.push_back({fn, eventId});
}

void CommandBuffer::Execute() const {
    // A copy, so a command that clears or extends this buffer does not disturb the run.
    std::vector<PluginEvent> run = commands_;
    for (const PluginEvent& c : run) c.fn(c.eventId);
}

}  // namespace engine
