#pragma once
// One listener of the GPU-ready event: an operation of a target, comparable with another listener
// of the same target and operation so that it can be unsubscribed. A listener of a component
// holds it by Ref and does nothing once the component is gone.
#include <functional>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace recognition {

class GpuReadyListener {
public:
    // A missing listener: subscribing it does nothing.
    GpuReadyListener() = default;
    // A free-standing call; `key` identifies it for unsubscribing (often the function's address).
    GpuReadyListener(const void* key, std::function<void()> call)
        : target_(key), operation_(nullptr), call_(std::move(call)) {}

    // The member operation `Method` of `target`, e.g. Of<&SlrEngine::SetupPipeline>(this).
    template <auto Method, class T>
    [[nodiscard]] static GpuReadyListener Of(T* target) {
        static const char operationTag = 0;  // one per operation
        GpuReadyListener listener;
        listener.target_ = target;
        listener.operation_ = &operationTag;
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            listener.call_ = [ref = engine::Ref<T>(target)] {
                if (T* alive = ref.Get()) (alive->*Method)();
            };
        } else {
            listener.call_ = [target] { (target->*Method)(); };
        }
        return listener;
    }

    [[nodiscard]] bool IsMissing() const { return !call_; }
    // Same target and operation.
    [[nodiscard]] bool SameAs(const GpuReadyListener& other) const {
        return target_ == other.target_ && operation_ == other.operation_;
    }
    void operator()() const { call_(); }

private:
    const void* target_ = nullptr;
    const void* operation_ = nullptr;
    std::function<void()> call_;
};

}  // namespace recognition
