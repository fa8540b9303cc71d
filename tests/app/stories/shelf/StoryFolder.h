#pragma once
// A temporary asset folder installed as the resource root for one test, holding the books the
// test writes under "BookObjects" and any page clips it asks for. The book and media loaders are
// registered on entry; the root is reset on exit.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "app/stories/shelf/BookObject.h"
#include "engine/media/MediaResources.h"
#include "engine/storage/Resources.h"

namespace stories::test {

struct BookSpec {
    std::string title;
    int levelRequirement = 0;
    float progress = 0;
    std::vector<std::string> pages;
    std::string author = "An Author";
};

class StoryFolder {
public:
    StoryFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zanth-stories-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        root_ = pattern;
        std::filesystem::create_directories(root_ / "BookObjects");
        engine::RegisterMediaLoaders();
        BookObject::RegisterLoaders();
        engine::Resources::SetRoot(root_);
    }
    ~StoryFolder() {
        engine::Resources::SetRoot({});
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    StoryFolder(const StoryFolder&) = delete;
    StoryFolder& operator=(const StoryFolder&) = delete;

    // Writes "BookObjects/<file>.json" for the book.
    void AddBook(const std::string& file, const BookSpec& book) const {
        nlohmann::json pages = nlohmann::json::array();
        for (size_t i = 0; i < book.pages.size(); ++i)
            pages.push_back({{"text", book.pages[i]}, {"pageNumber", i + 1}});
        const nlohmann::json j = {{"title", book.title},
                                  {"author", book.author},
                                  {"levelRequirement", book.levelRequirement},
                                  {"progress", book.progress},
                                  {"pages", pages}};
        WriteText("BookObjects/" + file + ".json", j.dump());
    }
    void WriteText(const std::string& relative, std::string_view text) const {
        std::filesystem::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative, std::ios::binary) << text;
    }
    // Puts a playable clip at "Stories/<title>/<index>.mp4".
    void AddPageClip(const std::string& title, int index) const {
        std::filesystem::create_directories(root_ / "Stories" / title);
        std::filesystem::copy_file(
            std::filesystem::path(ZANTH_SOURCE_DIR) / "tests/fixtures/catalogue/clip.mp4",
            root_ / "Stories" / title / (std::to_string(index) + ".mp4"));
    }

private:
    std::filesystem::path root_;
};

}  // namespace stories::test
