#pragma once
// The response buffers the library hands out. Every buffer stays the library's until the caller
// returns it once through Quor_FreePayload; the store counts what is still out and every return of
// an address it did not hand out (or already took back), so tests can see a missed or double free.
#include <cstdint>
#include <string_view>

namespace native {

class PayloadStore {
public:
    // Copies `bytes` into a new buffer and writes its address and length to the caller's slots.
    static void Hand(std::string_view bytes, std::uint8_t** response, std::int32_t* length);
    // Takes a buffer back; false (and counted) when the address is not one that is out.
    static bool Release(void* payload);

    [[nodiscard]] static int Outstanding();
    [[nodiscard]] static int InvalidReleases();
};

}  // namespace native
