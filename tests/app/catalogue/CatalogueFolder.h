#pragma once
// A temporary asset folder installed as the resource root for one test, holding a sign manifest
// and any reference clips the test asks for. The catalogue is unloaded on entry and exit, so each
// test starts before the first lookup and leaves nothing behind.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "app/catalogue/PatcherUtility.h"
#include "engine/media/MediaResources.h"
#include "engine/storage/Resources.h"

class CatalogueFolder {
public:
    static std::filesystem::path Fixture(std::string_view name) {
        return std::filesystem::path(ZANTH_SOURCE_DIR) / "tests/fixtures/catalogue" / name;
    }

    CatalogueFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zanth-catalogue-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        root_ = pattern;
        std::filesystem::create_directories(root_ / "Reference");
        engine::RegisterMediaLoaders();
        engine::Resources::SetRoot(root_);
        catalogue::PatcherUtility::Unload();
    }
    ~CatalogueFolder() {
        catalogue::PatcherUtility::Unload();
        engine::Resources::SetRoot({});
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    CatalogueFolder(const CatalogueFolder&) = delete;
    CatalogueFolder& operator=(const CatalogueFolder&) = delete;

    // Writes "Reference/manifest.csv" with exactly these bytes.
    void WriteManifest(std::string_view text) const {
        std::ofstream(root_ / "Reference/manifest.csv", std::ios::binary) << text;
    }
    // Copies the fixture manifest with its tricky rows.
    void UseFixtureManifest() const {
        std::filesystem::copy_file(Fixture("manifest.csv"), root_ / "Reference/manifest.csv",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    void RemoveManifest() const { std::filesystem::remove(root_ / "Reference/manifest.csv"); }
    // Puts a playable clip at "Reference/<name>.mp4".
    void AddClip(std::string_view name) const {
        std::filesystem::copy_file(Fixture("clip.mp4"),
                                   root_ / "Reference" / (std::string(name) + ".mp4"));
    }

private:
    std::filesystem::path root_;
};
