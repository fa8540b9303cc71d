#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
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

namespace {

// Runs `check` as a user who cannot write what it did not create: this process when it is not
// root, else a child that drops to "nobody" (root ignores file modes, so a read-only file would
// not be read-only to it). `check` answers an empty text when all went well, else what failed.
std::string RunUnprivileged(const std::function<std::string()>& check) {
    if (geteuid() != 0) return check();
    int channel[2];
    if (pipe(channel) != 0) return "pipe failed";
    pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::string failure = setgid(65534) == 0 && setuid(65534) == 0 ? check() : "setuid failed";
        if (!failure.empty() && write(channel[1], failure.data(), failure.size()) < 0) _exit(2);
        _exit(failure.empty() ? 0 : 1);
    }
    close(channel[1]);
    std::string failure;
    char buffer[512];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) failure.append(buffer, n);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status)) return "the unprivileged check crashed";
    return failure;
}

// Turns a store file into one in the rollback-journal mode, as a copy restored from a backup is.
void LeaveWriteAheadLogging(const fs::path& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// What a store that cannot write must show: every stored value, one line saying changes will not
// persist (however many changes follow), changes served from memory, and nothing moved aside.
std::string CheckKeptReadOnly(const fs::path& file) {
    LogCapture log;
    auto store = PreferenceStore::Open(file);
    for (const Row& row : kRows)
        if (!store->HasKey(row.key)) {
            std::string logged;
            for (const auto& entry : log.Entries()) logged += " / " + entry.message;
            return "lost the key '" + row.key + "'" + logged;
        }
    if (store->GetInt("level_stars_7", -1) != 3) return "the value of level_stars_7 changed";
    if (!store->IsReadOnly() || store->File() != file) return "not reported as read-only";
    store->SetInt("level_stars_7", 2);
    store->SetString("new", "x");
    store->DeleteKey("max");
    if (store->GetInt("level_stars_7", -1) != 2 || store->GetString("new") != "x" ||
        store->HasKey("max"))
        return "changes are not served from memory";
    if (log.Count("changes will not persist") != 1) return "not logged exactly once";
    if (!log.Contains(LogLevel::Warning, "changes will not persist")) return "not a warning";
    if (log.Contains("corrupt") || log.Contains("unreadable")) return "taken for a damaged file";
    return {};
}

}  // namespace

// A store the user cannot write — a read-only file, a read-only folder (so no log can be made
// beside it), in write-ahead logging or not — is opened read-only: nothing is lost, moved aside or
// changed on disk, and the user is told once that changes will not persist.
TEST(PreferenceStore, AStoreThatCannotBeWrittenIsKeptAndReadOnly) {
    struct Case {
        const char* name;
        bool writeAheadLog;
        fs::perms file;
        fs::perms folder;
    };
    const auto ro = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const auto rx = ro | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    const Case cases[] = {
        {"read-only file restored from a backup", false, ro, rx | fs::perms::owner_write},
        {"restored from a backup into a read-only folder", false, ro | fs::perms::owner_write, rx},
        {"read-only file and folder", false, ro, rx},
        {"read-only file, write-ahead logging", true, ro, rx | fs::perms::owner_write},
        {"read-only file and folder, write-ahead logging", true, ro, rx},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        fs::permissions(folder.Path(), rx | fs::perms::owner_write);  // others may enter it
        fs::path dir = folder.Path() / "zanth";
        fs::create_directories(dir);
        fs::path file = dir / "prefs.sqlite";
        {
            auto store = PreferenceStore::Open(file);
            for (const Row& row : kRows) Store(*store, row);
        }
        if (!c.writeAheadLog) LeaveWriteAheadLogging(file);
        const std::string before = ReadBytes(file);
        fs::permissions(file, c.file);
        fs::permissions(dir, c.folder);

        EXPECT_EQ(RunUnprivileged([&] { return CheckKeptReadOnly(file); }), "");

        fs::permissions(dir, fs::perms::owner_all);
        EXPECT_EQ(ReadBytes(file), before);
        // Nothing was moved aside (a reader of a logging file may leave its empty index behind).
        for (const auto& e : fs::directory_iterator(dir))
            EXPECT_THAT(e.path().filename().string(),
                        ::testing::AnyOf("prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm"));
        EXPECT_EQ(PreferenceStore::Open(file)->GetInt("level_stars_7"), 3);
    }
}

// A store another process holds in a write transaction cannot switch its journal; it is read
// whole, told once that changes will not persist, and never taken for a damaged file.
TEST(PreferenceStore, ALockedStoreIsKeptAndReadOnly) {
    TempFolder folder;
    fs::path file = folder.Path() / "prefs.sqlite";
    {
        auto store = PreferenceStore::Open(file);
        for (const Row& row : kRows) Store(*store, row);
    }
    LeaveWriteAheadLogging(file);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const std::string before = ReadBytes(file);

    EXPECT_EQ(CheckKeptReadOnly(file), "");

    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_EQ(ReadBytes(file), before);
    EXPECT_EQ(PreferenceStore::Open(file)->GetInt("level_stars_7"), 3);
}

// A store another process holds exclusively cannot even be read: the session runs in memory, and
// the file is neither moved nor changed.
TEST(PreferenceStore, AStoreHeldExclusivelyIsLeftAlone) {
    TempFolder folder;
    fs::path file = folder.Path() / "prefs.sqlite";
    PreferenceStore::Open(file)->SetInt("level_stars_7", 3);
    LeaveWriteAheadLogging(file);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE; UPDATE preferences SET value = 9", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    {
        LogCapture log;
        auto store = PreferenceStore::Open(file);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "kept in memory for this session"));
        EXPECT_FALSE(log.Contains("unreadable"));
        store->SetInt("new", 1);
        EXPECT_EQ(store->GetInt("new"), 1);
    }
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder.Path()))
        names.push_back(e.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"prefs.sqlite"});
    EXPECT_EQ(PreferenceStore::Open(file)->GetInt("level_stars_7"), 3);
}

TEST(PreferenceStore, AnEmptyFileIsLoggedAndStartsAFreshStore) {
    TempFolder folder;
    fs::path file = folder.Write("prefs.sqlite", "");
    LogCapture log;
    auto store = PreferenceStore::Open(file);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "prefs.sqlite' is empty"));
    store->SetInt("fresh", 1);
    store.reset();
    EXPECT_EQ(PreferenceStore::Open(file)->GetInt("fresh"), 1);
}

// A row whose value is not of its tagged type (written by another tool, or damaged) reads as the
// caller's default, never as 0 or a converted value.
TEST(PreferenceStore, AStoredValueOfTheWrongTypeReadsAsTheDefault) {
    TempFolder folder;
    fs::path file = folder.Path() / "prefs.sqlite";
    PreferenceStore::Open(file)->SetInt("good", 4);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO preferences VALUES ('int_text', 0, 'abc'), "
                           "('int_real', 0, 2.5), ('int_null', 0, NULL), ('int_blob', 0, x'07'), "
                           "('float_text', 1, 'x'), ('text_int', 2, 5), ('text_blob', 2, x'41')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    auto store = PreferenceStore::Open(file);
    EXPECT_EQ(store->GetInt("good", -1), 4);
    for (const char* key : {"int_text", "int_real", "int_null", "int_blob"})
        EXPECT_EQ(store->GetInt(key, -1), -1) << key;
    EXPECT_EQ(store->GetFloat("float_text", -1), -1);
    for (const char* key : {"text_int", "text_blob"})
        EXPECT_EQ(store->GetString(key, "def"), "def") << key;
}
