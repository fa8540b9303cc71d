#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "tests/engine/storage/ScopedEnv.h"
#include "tests/engine/storage/TempFolder.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::PreferenceStore;
namespace fs = std::filesystem;

namespace {

using Value = std::variant<int, float, std::string>;

struct Row {
    std::string key;
    Value value;
};

// Keys and values that a careless store would mangle: extremes, NaN, quotes, NUL bytes, UTF-8.
const std::vector<Row> kRows = {
    {"level_stars_7", 3},
    {"min", INT_MIN},
    {"max", INT_MAX},
    {"scrolled_height", -12.625f},
    {"tiny", std::numeric_limits<float>::denorm_min()},
    {"inf", std::numeric_limits<float>::infinity()},
    {"nan", std::numeric_limits<float>::quiet_NaN()},
    {"FavoriteSigns", std::string("hello,thank-you")},
    {"empty", std::string()},
    {"utf8", std::string("caf\xC3\xA9 \xE2\x9C\x8B")},
    {"nul", std::string("a\0b", 3)},
    {"'; DROP TABLE preferences; --", std::string("x' OR '1'='1")},
    {"", 42},
    {std::string("k\0ey", 4), 7},
};

void Store(PreferenceStore& store, const Row& row) {
    if (auto* i = std::get_if<int>(&row.value)) store.SetInt(row.key, *i);
    if (auto* f = std::get_if<float>(&row.value)) store.SetFloat(row.key, *f);
    if (auto* s = std::get_if<std::string>(&row.value)) store.SetString(row.key, *s);
}

void ExpectStored(const PreferenceStore& store, const Row& row) {
    SCOPED_TRACE("key '" + row.key + "'");
    ASSERT_TRUE(store.HasKey(row.key));
    if (auto* i = std::get_if<int>(&row.value)) {
        EXPECT_EQ(store.GetInt(row.key, -1), *i);
    } else if (auto* f = std::get_if<float>(&row.value)) {
        float got = store.GetFloat(row.key, -1);
        if (std::isnan(*f)) {
            EXPECT_TRUE(std::isnan(got));
        } else {
            EXPECT_EQ(got, *f);
        }
    } else {
        EXPECT_EQ(store.GetString(row.key, "default"), std::get<std::string>(row.value));
    }
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(PreferenceStore, TypedValuesRoundTripInMemoryAndThroughTheFile) {
    auto memory = PreferenceStore::InMemory();
    for (const Row& row : kRows) Store(*memory, row);
    for (const Row& row : kRows) ExpectStored(*memory, row);

    TempFolder folder;
    fs::path file = folder.Path() / "prefs.sqlite";
    {
        auto store = PreferenceStore::Open(file);
        for (const Row& row : kRows) Store(*store, row);
    }
    auto reopened = PreferenceStore::Open(file);
    EXPECT_EQ(reopened->File(), file);
    for (const Row& row : kRows) ExpectStored(*reopened, row);
}

TEST(PreferenceStore, ReadingAsAnotherTypeGivesTheDefault) {
    TempFolder folder;
    fs::path file = folder.Path() / "prefs.sqlite";
    {
        auto store = PreferenceStore::Open(file);
        store->SetInt("int", 5);
        store->SetFloat("float", 1.5f);
        store->SetString("text", "5");
        store->SetInt("retyped", 9);
        store->SetString("retyped", "now text");  // the last set decides the type
    }
    auto store = PreferenceStore::Open(file);
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        std::string asString;
    };
    for (const Case& c :
         {Case{"int", 5, -1, "def"}, Case{"float", -1, 1.5f, "def"}, Case{"text", -1, -1, "5"},
          Case{"retyped", -1, -1, "now text"}, Case{"missing", -1, -1, "def"}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store->GetInt(c.key, -1), c.asInt);
        EXPECT_EQ(store->GetFloat(c.key, -1), c.asFloat);
        EXPECT_EQ(store->GetString(c.key, "def"), c.asString);
    }
    EXPECT_EQ(store->GetInt("missing"), 0);
    EXPECT_EQ(store->GetFloat("missing"), 0.0f);
    EXPECT_EQ(store->GetString("missing"), "");
}

TEST(PreferenceStore, DeletionsAreDurable) {
    TempFolder folder;
    fs::path file = folder.Path() / "prefs.sqlite";
    {
        auto store = PreferenceStore::Open(file);
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->SetString("c", "3");
        store->DeleteKey("a");
        store->DeleteKey("never-set");
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_TRUE(store->HasKey("b"));
        store->Save();
    }
    {
        auto store = PreferenceStore::Open(file);
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_EQ(store->GetInt("b"), 2);
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("b"));
        store->SetInt("after", 4);  // the store goes on working after a wipe
    }
    auto store = PreferenceStore::Open(file);
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_FALSE(store->HasKey("c"));
    EXPECT_EQ(store->GetInt("after"), 4);
}

// A child writes values and reports each set through a pipe as soon as the set returns; the
// parent kills it with SIGKILL mid-stream. Every reported set must be in the file afterwards.
TEST(PreferenceStore, EverySetSurvivesSigkill) {
    TempFolder folder;
    fs::path file = folder.Path() / "prefs.sqlite";
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        auto store = PreferenceStore::Open(file);
        for (int i = 0;; ++i) {
            store->SetInt("int_" + std::to_string(i), i * 7);
            store->SetFloat("float_" + std::to_string(i), static_cast<float>(i) / 4);
            store->SetString("text_" + std::to_string(i), "value " + std::to_string(i));
            if (write(fds[1], &i, sizeof i) != sizeof i) _exit(1);
        }
    }
    close(fds[1]);
    int confirmed = -1, i = 0;
    while (confirmed < 300 && read(fds[0], &i, sizeof i) == sizeof i) confirmed = i;
    kill(child, SIGKILL);
    while (read(fds[0], &i, sizeof i) == sizeof i) confirmed = i;  // reported before it died
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    ASSERT_GE(confirmed, 300);

    auto store = PreferenceStore::Open(file);
    for (int k = 0; k <= confirmed; ++k) {
        ASSERT_EQ(store->GetInt("int_" + std::to_string(k), -1), k * 7) << k;
        ASSERT_EQ(store->GetFloat("float_" + std::to_string(k), -1), static_cast<float>(k) / 4);
        ASSERT_EQ(store->GetString("text_" + std::to_string(k)), "value " + std::to_string(k));
    }
}

// Puts `bytes` where the store lives (with a leftover log beside it), opens the store and checks
// that the bad file was logged, kept aside unchanged, and replaced by a working store.
void ExpectRecovered(const std::string& bytes) {
    TempFolder folder;
    fs::path file = folder.Write("zanth/prefs.sqlite", bytes);
    folder.Write("zanth/prefs.sqlite-wal", "stale log of the bad file");

    LogCapture log;
    auto store = PreferenceStore::Open(file);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "prefs.sqlite' is unreadable"));
    EXPECT_TRUE(log.Contains("prefs.sqlite.corrupt-"));

    std::vector<fs::path> aside;
    for (const auto& e : fs::directory_iterator(folder.Path() / "zanth"))
        if (e.path().filename().string().starts_with("prefs.sqlite.corrupt-") &&
            !e.path().string().ends_with("-wal"))
            aside.push_back(e.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), bytes);

    EXPECT_FALSE(store->HasKey("key_1"));
    store->SetString("fresh", "yes");
    store.reset();
    EXPECT_EQ(PreferenceStore::Open(file)->GetString("fresh"), "yes");
}

// A real store file whose pages past the first were overwritten.
std::string DamagedStoreFile() {
    TempFolder source;
    {
        auto store = PreferenceStore::Open(source.Path() / "prefs.sqlite");
        for (int i = 0; i < 400; ++i)
            store->SetString("key_" + std::to_string(i), std::string(200, 'v'));
    }
    std::string bytes = ReadBytes(source.Path() / "prefs.sqlite");
    if (bytes.size() > 3 * 4096) std::fill(bytes.begin() + 4096, bytes.end() - 4096, '\x7f');
    return bytes;
}

TEST(PreferenceStore, UnreadableFileIsMovedAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"garbage", std::string(3000, '\x5a')},
        {"database header over garbage",
         std::string("SQLite format 3\0", 16) + std::string(8176, '\xff')},
        {"damaged pages", DamagedStoreFile()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRecovered(c.bytes);
    }
}

TEST(PreferenceStore, FolderThatCannotBeCreatedFallsBackToMemory) {
    TempFolder folder;
    folder.Write("blocker", "a file where the folder should be");
    LogCapture log;
    auto store = PreferenceStore::Open(folder.Path() / "blocker" / "zanth" / "prefs.sqlite");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "kept in memory"));
    EXPECT_TRUE(store->File().empty());
    store->SetInt("still", 1);
    EXPECT_EQ(store->GetInt("still"), 1);
}

TEST(PreferenceStore, DefaultPathFollowsTheDataFolderVariables) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    for (const Case& c :
         {Case{"/data/x", "/home/u", "/data/x/zanth/prefs.sqlite"},
          Case{nullptr, "/home/u", "/home/u/.local/share/zanth/prefs.sqlite"},
          Case{"", "/home/u", "/home/u/.local/share/zanth/prefs.sqlite"},
          Case{"relative/dir", "/home/u", "/home/u/.local/share/zanth/prefs.sqlite"}}) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(PreferenceStore::DefaultPath(), fs::path(c.expected))
            << (c.xdg ? c.xdg : "unset");
    }
}

TEST(PreferenceStore, DefaultOpensLazilyAndCanBeReplaced) {
    TempFolder folder;
    ScopedEnv xdg("XDG_DATA_HOME", folder.Path().c_str());
    PreferenceStore::SetDefault(nullptr);
    PreferenceStore::Default().SetInt("num_coins", 120);
    fs::path file = folder.Path() / "zanth" / "prefs.sqlite";
    EXPECT_EQ(PreferenceStore::Default().File(), file);
    EXPECT_TRUE(fs::exists(file));

    PreferenceStore::SetDefault(PreferenceStore::InMemory());
    EXPECT_FALSE(PreferenceStore::Default().HasKey("num_coins"));

    PreferenceStore::SetDefault(nullptr);  // back to the file, which kept the value
    EXPECT_EQ(PreferenceStore::Default().GetInt("num_coins"), 120);
    PreferenceStore::SetDefault(nullptr);
}
