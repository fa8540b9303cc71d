// The packaged sign manifest against the packaged levels and the built-in vocabulary.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/catalogue/OrdinalText.h"
#include "app/catalogue/PatcherUtility.h"
#include "app/dictionary/DictionaryWords.h"
#include "app/game/level/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/media/MediaResources.h"
#include "engine/storage/Resources.h"

using catalogue::OrdinalText;
using catalogue::PatcherUtility;

namespace {

// The packaged assets as the resource root, with the catalogue read from them.
class PackagedCatalogue : public ::testing::Test {
protected:
    // The root is set before the unload, so the first lookup of the test reads the manifest under
    // the packaged assets and not one cached by an earlier test.
    void SetUp() override {
        engine::Resources::SetRoot(std::filesystem::path(ZANTH_SOURCE_DIR) / "assets");
        engine::RegisterMediaLoaders();
        game::FileUtils::RegisterLevelLoader();
        PatcherUtility::Unload();
    }
    // Drops the cached records along with the root, so a later test cannot read packaged signs
    // from memory.
    void TearDown() override {
        PatcherUtility::Unload();
        engine::Resources::SetRoot({});
    }
};

}  // namespace

TEST_F(PackagedCatalogue, EverySignOfEveryLevelHasARecordAndAPlayableClip) {
    // Capturing starts before the first lookup because that lookup loads the manifest; load
    // warnings are thus part of the final checks too.
    engine::LogCapture log;
    auto levels = engine::Resources::LoadAll<game::LevelInfo>("Levels");
    // Without this, an empty level list would skip the loop and the test would pass having checked
    // nothing.
    ASSERT_FALSE(levels.empty());
    for (const auto& level : levels) {
        // The set is made anew for each level: two levels may share a class, two signs of one
        // level may not.
        std::set<std::string> labels;
        for (const std::string& sign : level->LevelSigns) {
            auto record = PatcherUtility::GetRecord(sign);
            ASSERT_NE(record, nullptr) << "level " << level->Number << " sign " << sign;
            EXPECT_NE(PatcherUtility::GetMappedVideo(sign), nullptr) << sign;
            // Distinct labels, so a recognised sign maps back to one bubble colour.
            EXPECT_TRUE(labels.insert(OrdinalText::FoldCase(record->recognizerClass)).second)
                << "level " << level->Number << " shares the class of " << sign;
        }
    }
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "[Patcher]"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "[Patcher]"));
}

TEST_F(PackagedCatalogue, EveryVocabularyWordHasARecordInOneOfItsCategories) {
    const auto& categories = dictionary::DictionaryWords::Categories();
    for (const auto& [name, words] : categories) {
        for (const std::string& word : words) {
            auto record = PatcherUtility::GetRecord(word);
            ASSERT_NE(record, nullptr) << word;
            // A word can be listed under several categories while its record names one, so the
            // check looks the word up in the record's own category instead of comparing with
            // `name`.
            const auto* listed = categories.Find(record->dictionaryCategory);
            ASSERT_NE(listed, nullptr) << word << " in " << record->dictionaryCategory;
            EXPECT_NE(std::find(listed->begin(), listed->end(), word), listed->end()) << word;
            EXPECT_TRUE(record->recognizerClass.starts_with("zanth:")) << word;
            // stem() drops only the last extension, as resource paths carry none: "owl.final.mp4"
            // becomes "Reference/owl.final".
            EXPECT_TRUE(engine::Resources::Exists(
                "Reference/" +
                std::filesystem::path(record->originalReferencePath).stem().string()))
                << word;
        }
    }
    EXPECT_EQ(PatcherUtility::GetSignDisplayName("don't"), "Don't");
}
