#pragma once
// The GPU-ready event as the app sees it: listeners wait until the notification arrives, then are
// called once each, in subscription order; a listener that subscribes afterwards is called at
// once, inside its subscribe call, and is not kept. Readiness never goes back. Main thread only.
#include <vector>

#include "app/recognition/hooks/GpuReadyListener.h"
#include "engine/core/Event.h"

namespace recognition {

class GpuReadyFacade {
public:
    GpuReadyFacade() = default;
    GpuReadyFacade(const GpuReadyFacade&) = delete;
    GpuReadyFacade& operator=(const GpuReadyFacade&) = delete;

    // Listens to `source` (a render hook's one-time event); later calls do nothing.
    void Listen(engine::Event<>& source);
    [[nodiscard]] bool IsListening() const { return listening_; }

    // A missing listener is ignored.
    void Subscribe(GpuReadyListener listener);
    // Removes the first pending listener of the same target and operation, if any.
    void Unsubscribe(const GpuReadyListener& listener);

    // The notification: ready from now on, then the pending listeners, taken first, are called.
    // A listener that raises stops the calls of those after it; they stay uncalled.
    void HandleGpuInitialized();

    [[nodiscard]] bool IsReady() const { return gpuReady_; }
    [[nodiscard]] std::size_t PendingCount() const { return gpuInitialized_.size(); }

private:
    bool gpuReady_ = false;
    bool listening_ = false;
    std::vector<GpuReadyListener> gpuInitialized_;
};

}  // namespace recognition
