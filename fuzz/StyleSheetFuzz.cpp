// Style sheets and inline styles come with the layouts: any text parses to some rules with the
// problems listed, never a fault.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/document/ElementStyle.h"
#include "engine/ui/document/StyleSheet.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> errors;
    engine::StyleSheet sheet = engine::StyleSheet::Parse(text, &errors);
    for (const auto& rule : sheet.Rules()) (void)engine::ResolvedStyle::From(rule.style, nullptr);
    engine::ElementStyle inline_ = engine::ElementStyle::Parse(text, &errors);
    (void)engine::ResolvedStyle::From(inline_, nullptr);
    (void)engine::ElementStyle::ParseColor(text);
    return 0;
}
