/*
 * Reads one page from its JSON, with empty text, number 0 and no picture for absent fields.
 */
#include "app/stories/shelf/PageObject.h"

#include <nlohmann/json.hpp>

#include "app/stories/shelf/AssetNumbers.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Resources.h"

namespace stories {

std::shared_ptr<PageObject> PageObject::FromJson(const nlohmann::json& j) {
    auto page = std::make_shared<PageObject>();
    page->text = j.value("text", std::string());
    // A fraction such as 1.5 throws here, which also stops the parse of a book holding the page.
    page->pageNumber = Int32Field(j, "pageNumber", 0);
    if (const std::string image = j.value("image", std::string()); !image.empty())
        page->image = engine::Resources::Load<engine::Sprite>(image);
    return page;
}

}  // namespace stories
