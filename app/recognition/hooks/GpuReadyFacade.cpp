/*
 * Stands between one event source and many listeners with a pending list and a ready flag.
 * Subscribe queues or calls according to the flag; HandleGpuInitialized, tied to the source by
 * Listen, sets the flag and empties the list.
 */
#include "app/recognition/hooks/GpuReadyFacade.h"

#include <algorithm>
#include <utility>

namespace recognition {

void GpuReadyFacade::Listen(engine::Event<>& source) {
    if (listening_) {
        return;
    }
    listening_ = true;
    // Captures this, so the facade must outlive the source's notifications.
    source.Subscribe([this] { HandleGpuInitialized(); });
}

void GpuReadyFacade::Subscribe(GpuReadyListener listener) {
    if (listener.IsMissing()) {
        return;
    }
    if (gpuReady_) {
        listener();
        return;
    }
    gpuInitialized_.push_back(std::move(listener));
}

void GpuReadyFacade::Unsubscribe(const GpuReadyListener& listener) {
    const auto found = std::find_if(gpuInitialized_.begin(), gpuInitialized_.end(),
                                    [&](const GpuReadyListener& l) { return l.SameAs(listener); });
    if (found != gpuInitialized_.end()) {
        gpuInitialized_.erase(found);
    }
}

void GpuReadyFacade::HandleGpuInitialized() {
    // Moved out first, so a listener may subscribe or unsubscribe during the loop without
    // disturbing the iteration.
    std::vector<GpuReadyListener> taken = std::exchange(gpuInitialized_, {});
    gpuReady_ = true;
    for (const GpuReadyListener& listener : taken) {
        listener();
    }
}

}  // namespace recognition
