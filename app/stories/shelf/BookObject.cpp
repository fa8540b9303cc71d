/*
 * Builds a book from its JSON asset, pages included, and tells the resource store which function
 * parses books and which parses pages. A field of the wrong type throws out of the parse, so the
 * caller gets no half-read book.
 */
#include "app/stories/shelf/BookObject.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/stories/shelf/AssetNumbers.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Resources.h"

namespace stories {

std::shared_ptr<BookObject> BookObject::FromJson(const nlohmann::json& j) {
    if (!j.is_object()) throw std::invalid_argument("a book is a JSON object");
    auto book = std::make_shared<BookObject>();
    book->title = j.value("title", std::string());
    book->author = j.value("author", std::string());
    // A requirement of 2.0 is read as 2, while 2.5 throws; the progress below is clamped instead,
    // so 1.4 becomes 1.
    book->levelRequirement = Int32Field(j, "levelRequirement", 0);
    book->progress = FractionField(j, "progress", 0.0f);
    if (const std::string cover = j.value("coverImage", std::string()); !cover.empty())
        book->coverImage = engine::Resources::Load<engine::Sprite>(cover);
    if (auto pages = j.find("pages"); pages != j.end()) {
        if (!pages->is_array()) throw std::invalid_argument("\"pages\" is a list");
        for (const nlohmann::json& page : *pages) {
            // Checked here because PageObject::FromJson makes no such check of its own.
            if (!page.is_object()) throw std::invalid_argument("a page is a JSON object");
            book->pages.push_back(PageObject::FromJson(page));
        }
    }
    return book;
}

void BookObject::RegisterLoaders() {
    engine::Resources::RegisterJsonLoader<BookObject>(&BookObject::FromJson);
    engine::Resources::RegisterJsonLoader<PageObject>(&PageObject::FromJson);
}

}  // namespace stories
