#pragma once
// One slot for one native function: resolved by its exact name on the first call that needs it
// and kept for the life of the process. A failed lookup stores nothing, so the next call tries
// again. Each user keeps its own slots (a service's bridge, a render hook). Main thread only.
#include "app/recognition/bindings/NativeLibrary.h"

namespace recognition {

template <class Fn>
class NativeEntryPoint {
public:
    explicit constexpr NativeEntryPoint(const char* name) : name_(name) {}

    // The function; raises LibraryNotFoundError or EntryPointNotFoundError.
    [[nodiscard]] Fn* Get() {
        if (address_ == nullptr) {
            address_ = reinterpret_cast<Fn*>(NativeLibrary::Resolve(name_));
        }
        return address_;
    }

    [[nodiscard]] const char* Name() const { return name_; }

private:
    const char* name_;
    Fn* address_ = nullptr;
};

}  // namespace recognition
