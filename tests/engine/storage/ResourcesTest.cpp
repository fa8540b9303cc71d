/*
 * Checks how Resources finds, reads and refuses assets, using real files in temporary folders.
 * AssetFolder carries most of the tests: it makes its folder the root and registers loaders for
 * two record types, so a test writes files and then loads them by a path without extension. Root,
 * loaders and queued requests sit behind static calls and are shared between tests, which is why
 * the fixture finishes the queue and clears the root when it ends. Asynchronous loads complete in
 * Resources::Update, or in a frame of the engine harness. Failures show up as null results plus
 * messages read through LogCapture.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"
#include "engine/testing/Harness.h"
#include "tests/engine/storage/ScopedEnv.h"
#include "tests/engine/storage/TempFolder.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::Resources;
namespace fs = std::filesystem;

namespace {

// A record read by a plain file loader.
struct Note {
    std::string text;
};

// A record read from JSON.
struct LevelRecord {
    int number = 0;
    std::vector<int> colors;
};

// The file's text picks the outcome, so a test drives both ways a loader can fail just by writing
// a file: a null result or an exception. The match is exact, and other text, even none, gives a
// note. A file that cannot be opened also reads as empty text and gives an empty note.
std::shared_ptr<Note> ReadNote(const fs::path& file) {
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text == "unreadable") return nullptr;
    if (text == "throws") throw std::runtime_error("bad note");
    return std::make_shared<Note>(Note{text});
}

// A temporary asset folder installed as the root, with loaders for the two record types above.
class AssetFolder : public TempFolder {
public:
    // The TempFolder base is built first, so Path() already names a real folder when it becomes
    // the root.
    AssetFolder() {
        Resources::SetRoot(Path());
        // One extension is given without its dot and one with it; loading "first.note" and
        // "second.memo" below shows that both spellings have to work.
        Resources::RegisterLoader<Note>({"note", ".memo"}, ReadNote);
        Resources::RegisterJsonLoader<LevelRecord>([](const nlohmann::json& j) {
            auto level = std::make_shared<LevelRecord>();
            // "Number" is required: at() throws when the key is absent, and get<int>() throws when
            // it holds a string. "AvailableColors" may be left out, which gives an empty list.
            level->number = j.at("Number").get<int>();
            level->colors = j.value("AvailableColors", std::vector<int>{});
            return level;
        });
    }
    // Runs before the TempFolder base deletes the files, so loads still in the queue finish while
    // the folder and the root exist.
    ~AssetFolder() {
        Resources::Update();  // nothing queued here may leak into the next test
        // An empty path drops the override, and the next Root() call goes back to searching.
        Resources::SetRoot({});
    }
};

}  // namespace

TEST(Resources, TypedLoadersGiveAFreshRecordPerCall) {
    AssetFolder assets;
    assets.Write("Levels/7.json", R"({"Number": 7, "AvailableColors": [10, 12]})");
    assets.Write("Notes/first.note", "hello");
    assets.Write("Notes/second.memo", "by the second extension");

    auto a = Resources::Load<LevelRecord>("Levels/7");
    auto b = Resources::Load<LevelRecord>("Levels/7");
    ASSERT_TRUE(a && b);
    // Two loads of one path must give two objects. With a shared cached record, the change to 99
    // below would show up in the later load.
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->number, 7);
    EXPECT_EQ(a->colors, (std::vector<int>{10, 12}));
    a->number = 99;  // a caller changing its copy changes no one else's
    EXPECT_EQ(Resources::Load<LevelRecord>("Levels/7")->number, 7);

    EXPECT_EQ(Resources::Load<Note>("Notes/first")->text, "hello");
    EXPECT_EQ(Resources::Load<Note>("Notes/second")->text, "by the second extension");
    // Each type reads only its own files.
    EXPECT_EQ(Resources::Load<Note>("Levels/7"), nullptr);
}

TEST(Resources, MissingIsQuietAndUnloadableIsLoggedByFile) {
    AssetFolder assets;
    // Each file fails at another stage: 1 does not parse, 2 has a string where get<int>() needs a
    // number, 3 lacks the key that at() asks for, and the two notes make ReadNote return null and
    // throw.
    assets.Write("Levels/1.json", "{ not json");
    assets.Write("Levels/2.json", R"({"Number": "two"})");
    assets.Write("Levels/3.json", R"({"Other": 1})");
    assets.Write("Notes/bad.note", "unreadable");
    assets.Write("Notes/worse.note", "throws");

    {
        // An absent asset gives null and no message, so callers can probe for optional files
        // without filling the log.
        LogCapture log;
        EXPECT_EQ(Resources::Load<LevelRecord>("Levels/404"), nullptr);
        EXPECT_EQ(Resources::Load<Note>("Nowhere/at/all"), nullptr);
        EXPECT_TRUE(log.Entries().empty());
    }
    struct Case {
        const char* path;
        const char* file;
        bool isLevel;
    };
    for (const Case& c :
         {Case{"Levels/1", "Levels/1.json", true}, Case{"Levels/2", "Levels/2.json", true},
          Case{"Levels/3", "Levels/3.json", true}, Case{"Notes/bad", "Notes/bad.note", false},
          Case{"Notes/worse", "Notes/worse.note", false}}) {
        SCOPED_TRACE(c.path);
        // A new capture for each case, so an error logged for an earlier file cannot satisfy the
        // check for this one.
        LogCapture log;
        bool loaded = c.isLevel ? Resources::Load<LevelRecord>(c.path) != nullptr
                                : Resources::Load<Note>(c.path) != nullptr;
        EXPECT_FALSE(loaded);
        // The message has to hold the full path with its extension, although the caller passed
        // neither the root nor the extension.
        EXPECT_TRUE(log.Contains(LogLevel::Error, (assets.Path() / c.file).string()));
    }
}

TEST(Resources, ExistsMatchesAFileOfAnyExtension) {
    AssetFolder assets;
    assets.Write("Levels/7.json", "{}");
    assets.Write("Stories/Book/1.mp4", "video without a loader");
    assets.Write("Folder/inner.txt", "");
    struct Case {
        const char* path;
        bool exists;
    };
    // A path names a file without its extension, whether or not a loader exists for it, so the
    // .mp4 counts. "Levels/7.json" would need a file such as "7.json.txt", and a folder, with or
    // without a trailing slash, is not an asset.
    for (const Case& c :
         {Case{"Levels/7", true}, Case{"Stories/Book/1", true}, Case{"Levels/8", false},
          Case{"Levels/7.json", false}, Case{"Folder", false}, Case{"Levels/", false},
          Case{"Missing/7", false}}) {
        EXPECT_EQ(Resources::Exists(c.path), c.exists) << c.path;
    }
}

TEST(Resources, LoadTextStripsTheByteOrderMarkOnly) {
    AssetFolder assets;
    assets.Write("SignWords.txt", "\xEF\xBB\xBFhello\nthank you\n");
    assets.Write("Reference/manifest.csv", "sign,class\nhello,1\n");
    // Here the mark's three bytes stand in the middle of the text, where they are content and must
    // survive.
    assets.Write("Layouts/menu.xml", "<a>\xEF\xBB\xBF</a>");
    assets.Write("Empty.txt", "\xEF\xBB\xBF");
    struct Case {
        const char* path;
        std::optional<std::string> text;
    };
    // The optional separates two results that look alike: "Empty" holds just the mark and gives an
    // empty string, while the missing "signs-list" gives nullopt.
    for (const Case& c : {Case{"SignWords", "hello\nthank you\n"},
                          Case{"Reference/manifest", "sign,class\nhello,1\n"},
                          Case{"Layouts/menu", "<a>\xEF\xBB\xBF</a>"}, Case{"Empty", ""},
                          Case{"signs-list", std::nullopt}}) {
        EXPECT_EQ(Resources::LoadText(c.path), c.text) << c.path;
    }
}

TEST(Resources, LoadAllReadsTheFolderTreeInPathOrder) {
    AssetFolder assets;
    // Written as b before a, so the expected 1, 2, 3 cannot come from the order of creation.
    assets.Write("BookObjects/b.json", R"({"Number": 2})");
    assets.Write("BookObjects/a.json", R"({"Number": 1})");
    assets.Write("BookObjects/sub/c.json", R"({"Number": 3})");
    assets.Write("BookObjects/broken.json", "[");
    assets.Write("BookObjects/readme.txt", "not a record");
    assets.Write("BookObjects/z.note", "another type");
    assets.Write("Elsewhere/d.json", R"({"Number": 4})");

    LogCapture log;
    std::vector<int> numbers;
    for (const auto& level : Resources::LoadAll<LevelRecord>("BookObjects"))
        numbers.push_back(level->number);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));
    // The broken file is logged and skipped; the records after it in path order are still
    // returned.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.json"));

    // An empty path means the whole root here: a, b and c from BookObjects plus d from Elsewhere
    // make 4, with the broken file left out.
    EXPECT_EQ(Resources::LoadAll<LevelRecord>("").size(), 4u);
    EXPECT_TRUE(Resources::LoadAll<LevelRecord>("NoSuchFolder").empty());
}

TEST(Resources, LoadAsyncCompletesInTheNextUpdateNeverInTheCall) {
    AssetFolder assets;
    assets.Write("Notes/first.note", "hello");
    std::vector<std::string> events;
    auto request = Resources::LoadAsync<Note>("Notes/first");
    std::shared_ptr<engine::ResourceRequest<Note>> nested;
    // Subscribing after LoadAsync returns misses nothing, because completion waits for an Update.
    // The handler starts a second load from inside the first one's completion, to show that it is
    // not finished in the same pass.
    request->completed.Subscribe([&](std::shared_ptr<Note> note) {
        events.push_back("first:" + (note ? note->text : "null"));
        nested = Resources::LoadAsync<Note>("Notes/missing");
        nested->completed.Subscribe([&](std::shared_ptr<Note> n) {
            events.push_back(n ? "nested:loaded" : "nested:null");
        });
    });
    EXPECT_FALSE(request->isDone);
    EXPECT_EQ(request->asset, nullptr);
    EXPECT_TRUE(events.empty());

    Resources::Update();
    EXPECT_TRUE(request->isDone);
    ASSERT_NE(request->asset, nullptr);
    EXPECT_EQ(request->asset->text, "hello");
    ASSERT_NE(nested, nullptr);
    EXPECT_FALSE(nested->isDone);  // started inside a completion: waits for the next frame
    EXPECT_EQ(events, (std::vector<std::string>{"first:hello"}));

    Resources::Update();
    // A missing asset still completes its request, with a null asset, so a waiting caller is
    // released either way.
    EXPECT_TRUE(nested->isDone);
    EXPECT_EQ(events, (std::vector<std::string>{"first:hello", "nested:null"}));
    Resources::Update();
    EXPECT_EQ(events.size(), 2u);  // each request completes once
}

TEST(Resources, AThrowingCompletionDoesNotStopTheOthers) {
    AssetFolder assets;
    assets.Write("Notes/first.note", "hello");
    auto failing = Resources::LoadAsync<Note>("Notes/first");
    auto other = Resources::LoadAsync<Note>("Notes/first");
    // The throwing request is queued ahead of the other one; if its exception escaped Update, the
    // second request would stay unfinished.
    failing->completed.Subscribe([](std::shared_ptr<Note>) { throw std::runtime_error("boom"); });
    LogCapture log;
    Resources::Update();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
    EXPECT_TRUE(other->isDone);
    EXPECT_NE(other->asset, nullptr);
}

TEST(Resources, PathsThatLeaveTheFolderAreRefused) {
    AssetFolder assets;
    // A real file just outside the asset folder, which a climbing path would reach.
    TempFolder outside;
    // One file for LoadText and one for the Note loader, so each kind of read has something to
    // find if it followed the path.
    outside.Write("secret.txt", "private");
    outside.Write("secret.note", "private");
    // Both temporary folders share a parent, so one step up and the other folder's name lead from
    // the root to the file.
    std::string climb = "../" + outside.Path().filename().string() + "/secret";
    // Proves that the path does reach a real file. Without this, a null result below could merely
    // mean that nothing was there.
    ASSERT_TRUE(fs::exists(assets.Path() / (climb + ".txt")));
    // The cases cover climbing directly and through a subfolder, an absolute path, a backslash, an
    // embedded zero byte, a bare ".." and an empty path. The length 9 keeps the whole
    // "Lev\0els/7"; without it the string would end at "Lev".
    for (const std::string& path :
         {climb, "Levels/../" + climb, (outside.Path() / "secret").string(),
          std::string("Levels\\7"), std::string("Lev\0els/7", 9), std::string(".."),
          std::string("")}) {
        SCOPED_TRACE(path);
        LogCapture log;
        EXPECT_EQ(Resources::Load<Note>(path), nullptr);
        EXPECT_FALSE(Resources::Exists(path));
        EXPECT_EQ(Resources::LoadText(path), std::nullopt);
        auto request = Resources::LoadAsync<Note>(path);
        Resources::Update();
        EXPECT_TRUE(request->isDone);
        EXPECT_EQ(request->asset, nullptr);
        // LoadAll accepts an empty path as the whole root, so that case is left out here.
        if (!path.empty()) {
            EXPECT_TRUE(Resources::LoadAll<Note>(path).empty());
        }
        // Load, Exists, LoadText and LoadAsync must each report the refusal, which makes 4.
        // LoadAll may add more, hence "at least".
        EXPECT_GE(log.Count("refused the resource path"), 4);
    }
}

TEST(Resources, RootComesFromTheVariableThenTheExecutablesFolders) {
    TempFolder folder;
    {
        ScopedEnv env("ZANTH_ASSETS", folder.Path().c_str());
        Resources::SetRoot({});
        EXPECT_EQ(Resources::Root(), folder.Path());
        // The variable wins over the folder of the executable passed in.
        EXPECT_EQ(Resources::FindRoot(folder.Path() / "bin"), folder.Path());
        // An explicit root wins even while the variable is set, and it is returned although
        // nothing checks here that it exists.
        Resources::SetRoot("/override");
        EXPECT_EQ(Resources::Root(), fs::path("/override"));
    }
    ScopedEnv env("ZANTH_ASSETS", nullptr);
    Resources::SetRoot({});
    // Copied before the root is reset, so the comparison below uses what the search returned.
    fs::path found = Resources::Root();
    Resources::SetRoot({});
    // Wherever the build tree is, the test binary finds the repository's content.
    EXPECT_EQ(found, fs::path(ZANTH_SOURCE_DIR) / "assets");
}

TEST(Resources, RootOfAnExecutablePrefersTheInstalledLayoutThenItsOwnFolderThenTheRepository) {
    ScopedEnv env("ZANTH_ASSETS", nullptr);
    const fs::path repoAssets = fs::path(ZANTH_SOURCE_DIR) / "assets";
    struct Case {
        std::vector<std::string> folders;  // made below a fresh folder; the binary is in "bin"
        std::string expected;              // relative to that folder; empty: the repository's
    };
    // Folders are tried in a fixed order. With both "share/zanth" and "bin/assets" present the
    // first wins; "share/other" or a bare "share" does not count as installed, so those cases fall
    // to "bin/assets" and to the repository.
    const std::vector<Case> cases = {
        {{"bin", "share/zanth"}, "share/zanth"},
        {{"bin/assets", "share/zanth"}, "share/zanth"},
        {{"bin/assets", "share/other"}, "bin/assets"},
        {{"bin", "share"}, ""},
        {{"bin", "assets"}, ""},  // the repository comes before a stray folder further up
        {{}, ""},                 // a folder that does not exist
    };
    for (const Case& c : cases) {
        TempFolder folder;
        for (const std::string& f : c.folders) fs::create_directories(folder.Path() / f);
        SCOPED_TRACE(testing::PrintToString(c.folders));
        const fs::path expected = c.expected.empty() ? repoAssets : folder.Path() / c.expected;
        EXPECT_EQ(Resources::FindRoot(folder.Path() / "bin"), expected);
        // A trailing separator names the same folder.
        EXPECT_EQ(Resources::FindRoot(folder.Path() / "bin" / ""), expected);
    }
}

namespace {

TEST(Resources, TheRunningEngineCompletesBackgroundLoadsOnItsNextFrame) {
    AssetFolder assets;
    assets.Write("Notes/a.note", "hello");
    // Declared after the assets, so the engine is destroyed first, while the root and files are
    // still in place.
    engine::Harness h;
    auto request = Resources::LoadAsync<Note>("Notes/a");
    EXPECT_FALSE(request->isDone);
    // No call to Resources::Update here: the engine's own frame has to complete the request.
    h.Step();
    ASSERT_TRUE(request->isDone);
    ASSERT_TRUE(request->asset);
    EXPECT_EQ(request->asset->text, "hello");
}

}  // namespace
