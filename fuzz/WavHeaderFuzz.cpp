// Sound files come from the asset folder: any bytes must parse to a header or to nothing.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/media/WavHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)engine::WavHeader::Parse(std::span<const uint8_t>(data, size));
    return 0;
}
