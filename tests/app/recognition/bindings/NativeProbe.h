#pragma once
// The stand-in's test-only counters, read through the same loader the clients use.
#include <cstdint>

#include "app/recognition/bindings/NativeLibrary.h"

namespace bindings_test {

inline int Counter(const char* name) {
    using Fn = std::int32_t();
    return reinterpret_cast<Fn*>(recognition::NativeLibrary::Resolve(name))();
}
inline int Outstanding() {
    return Counter("ZanthNative_OutstandingPayloads");
}
inline int InvalidFrees() {
    return Counter("ZanthNative_InvalidFrees");
}
inline int LivePipelines() {
    return Counter("ZanthNative_LivePipelines");
}

}  // namespace bindings_test
