#pragma once
// The persistent key-value store for progress and settings: int, float and string values by key.
// Every set is committed to disk before it returns, so a process killed right after a set keeps
// it; Save() exists for callers that mark a point but has nothing left to write. A value stored as
// one type and read as another reads as the caller's default. Reads are served from memory.
//
// The file store is SQLite in write-ahead-log mode. A file that is not a database, or is damaged,
// is logged, renamed "<file>.corrupt-<UTC timestamp>" and replaced by a fresh store; a file that
// cannot be opened at all leaves the store working in memory for the session. A healthy file the
// process cannot write (a read-only file or folder, one another process holds) is never moved:
// its values are read, changes are kept in memory, and one warning says they will not persist.
// An empty file is logged and becomes a fresh store. Nothing here ever throws.
//
// One store is used from one thread at a time; the calls are serialised by a lock regardless.
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PreferenceStore {
public:
    // The store in the file at `file`, created with its folder when missing.
    [[nodiscard]] static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& file);
    // A store that lives in memory only, for tests.
    [[nodiscard]] static std::unique_ptr<PreferenceStore> InMemory();

    // "$XDG_DATA_HOME/zanth/prefs.sqlite", or "$HOME/.local/share/zanth/prefs.sqlite" when
    // XDG_DATA_HOME is unset, empty or relative.
    [[nodiscard]] static std::filesystem::path DefaultPath();
    // The process-wide store, opened at DefaultPath() on first use. The reference stays valid until
    // SetDefault replaces the store.
    static PreferenceStore& Default();
    // Replaces the process-wide store; null closes it, and the next Default() opens the file again.
    static void SetDefault(std::unique_ptr<PreferenceStore> store);

    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string defaultValue = "") const;

    [[nodiscard]] bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Every change is already committed; kept so callers can say where their writes end.
    void Save();

    // True when the file's values were read but changes cannot be written to it (see above).
    [[nodiscard]] bool IsReadOnly() const { return readOnly_; }
    // The file behind the store; empty for a store in memory.
    [[nodiscard]] const std::filesystem::path& File() const { return file_; }

private:
    using Value = std::variant<int, float, std::string>;
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    explicit PreferenceStore(std::filesystem::path file);
    bool Connect();
    bool ConnectReadOnly(const std::string& why);
    int OpenToRead(const std::string& name, int flags, std::string& error);
    bool TableExists();
    std::string Pragma(const char* pragma);
    bool PrepareStatements();
    bool LoadAll();
    void Disconnect();
    void Recover(std::string_view reason);
    void Persist(std::string_view key, const Value& value);
    void Unpersist(std::string_view key);
    void RecoverIfDamaged();
    bool WriteRow(std::string_view key, const Value& value);
    bool Run(sqlite3_stmt* statement, std::string_view what);
    void Set(std::string_view key, Value value);
    template <class T>
    T Get(std::string_view key, T defaultValue) const;

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    bool readOnly_ = false;  // the file's values were read; changes stay in memory
    int lastCode_ = 0;       // the result of the last failed statement and its message
    std::string lastError_;
    std::unordered_map<std::string, Value, Hash, std::equal_to<>> values_;
    mutable std::mutex mutex_;
};

}  // namespace engine
