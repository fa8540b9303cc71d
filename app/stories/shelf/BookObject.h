#pragma once
// BookObject: a picture book as a packaged data asset under "BookObjects": its title (which also
// names the book's page videos and per-book preference keys), author, cover, pages in reading
// order, the level from which it is unlocked and its reading progress (0 to 1). Values are
// authored with the asset; nothing changes them at run time.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "app/stories/shelf/PageObject.h"

namespace engine {
class Sprite;
}

namespace stories {

struct BookObject {
    static constexpr const char* ResourceFolder = "BookObjects";

    std::string title;
    std::string author;
    std::shared_ptr<engine::Sprite> coverImage;
    std::vector<std::shared_ptr<PageObject>> pages;
    // Unlocked when the preference "next_level" is at least this.
    int32_t levelRequirement = 0;
    float progress = 0;

    // A book from its asset: "title", "author", "coverImage" (a sprite's resource path),
    // "levelRequirement", "progress" and "pages" (page objects as PageObject reads them), each
    // optional. Throws on a value of the wrong type.
    [[nodiscard]] static std::shared_ptr<BookObject> FromJson(const nlohmann::json& j);
    // Registers the JSON loaders of BookObject and PageObject with the resource store.
    static void RegisterLoaders();
};

}  // namespace stories
