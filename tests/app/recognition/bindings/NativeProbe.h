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
// Destroys of a context that is not live: twice, after a failed create (null), or foreign.
inline int InvalidDestroys() {
    return Counter("ZanthNative_InvalidDestroys");
}
// Dispatches whose request came without an address, even one of zero bytes.
inline int NullRequests() {
    return Counter("ZanthNative_NullRequests");
}

}  // namespace bindings_test
