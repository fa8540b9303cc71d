#pragma once
// CommandBuffer: a named list of render commands that a camera runs after it has drawn (see
// Camera::AddCommandBuffer) or that code executes directly. Its one kind of command is a native
// plugin event: a C function called with an event id on the render thread — here the main thread,
// with the GL context current. The renderer restores its own GL state after the commands ran.
#include <string>
#include <vector>

namespace engine {

using RenderEventFunc = void (*)(int eventId);

class CommandBuffer {
public:
    CommandBuffer() = default;
    explicit CommandBuffer(std::string bufferName) : name(std::move(bufferName)) {}

    std::string name;

    // Appends a call of fn(eventId). A null function is refused with a warning.
    void IssuePluginEvent(RenderEventFunc fn, int eventId);
    void Clear() { commands_.clear(); }
    [[nodiscard]] size_t CommandCount() const { return commands_.size(); }

    // Runs the commands in the order they were added.
    void Execute() const;

private:
    struct PluginEvent {
        RenderEventFunc fn;
        int eventId;
    };
    std::vector<PluginEvent> commands_;
};

}  // namespace engine
