// Sprites and pictures are PNG files from the asset folder: any bytes give a bitmap or none.
#include <cstddef>
#include <cstdint>

#include "engine/render/Bitmap.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    const auto file = fuzz::Scratch::Write("picture.png", data, size);
    if (auto bitmap = engine::Bitmap::Load(file.string())) {
        (void)bitmap->At(0, 0);
        (void)bitmap->At(bitmap->Width() - 1, bitmap->Height() - 1);
    }
    return 0;
}
