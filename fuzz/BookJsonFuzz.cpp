// Book and page assets are packaged JSON: any bytes give a book, or a refusal by raising, never
// a fault.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <nlohmann/json.hpp>

#include "app/stories/shelf/BookObject.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    nlohmann::json doc = nlohmann::json::parse(data, data + size, nullptr, false);
    if (doc.is_discarded()) return 0;
    try {
        (void)stories::BookObject::FromJson(doc);
    } catch (const std::exception&) {
        // a value of the wrong type is refused by raising
    }
    try {
        (void)stories::PageObject::FromJson(doc);
    } catch (const std::exception&) {
    }
    return 0;
}
