/*
 * Gives the start-up tests countable results: listener calls, commands in a buffer that may be
 * null, and log entries matched by level and text.
 */
#pragma once
// What the start-up tests read: the hooks' state and a listener that counts its calls.
#include <string>

#include "app/recognition/hooks/BiNativePipelineHooks.h"
#include "app/recognition/hooks/GpuReadyListener.h"
#include "app/recognition/hooks/UrpNativeRenderHook.h"
#include "engine/core/Log.h"

namespace recognition_test {

struct CountingListener {
    int calls = 0;
    void Call() { ++calls; }
    [[nodiscard]] recognition::GpuReadyListener Listener() {
        return recognition::GpuReadyListener::Of<&CountingListener::Call>(this);
    }
};

inline std::size_t Commands(const std::shared_ptr<engine::CommandBuffer>& buffer) {
    return buffer ? buffer->CommandCount() : 0;
}

inline int Count(const engine::LogCapture& log, engine::LogLevel level, const std::string& text) {
    int n = 0;
    for (const engine::LogEntry& entry : log.Entries()) {
        // The text may sit anywhere in the message, and an entry that holds it twice still adds
        // only one.
        n += entry.level == level && entry.message.find(text) != std::string::npos ? 1 : 0;
    }
    return n;
}

}  // namespace recognition_test
