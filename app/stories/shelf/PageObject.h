#pragma once
// PageObject: one page of a picture book, authored with the book: its phrase, its illustration
// and a page number that nothing reads. Nothing writes a page at run time.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {
class Sprite;
}

namespace stories {

struct PageObject {
    std::string text;
    std::shared_ptr<engine::Sprite> image;
    int32_t pageNumber = 0;

    // A page from its asset: "text", "image" (a sprite's resource path; no picture when it does
    // not load) and "pageNumber", each optional. Throws on a value of the wrong type.
    [[nodiscard]] static std::shared_ptr<PageObject> FromJson(const nlohmann::json& j);
};

}  // namespace stories
