// Document layouts are packaged XML: any bytes give a layout or none, and a layout clones into an
// element tree that lays out on a phone-sized panel without a fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/ui/document/DocumentLayout.h"
#include "engine/ui/document/LayoutAsset.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    std::string_view xml(reinterpret_cast<const char*>(data), size);
    auto layout = engine::LayoutAsset::Parse(xml, "fuzz");
    if (!layout) return 0;
    auto tree = layout->CloneTree();
    engine::DocumentLayout::Run(*tree, engine::Rect(0, 0, 1080, 1920));
    return 0;
}
