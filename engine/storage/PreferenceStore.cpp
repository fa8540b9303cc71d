#include "engine/storage/PreferenceStore.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The stored type tag of each row; a row's value column holds the value in SQLite's matching
// storage class (a NaN float is stored as NULL, since SQLite turns NaN into NULL anyway).
enum class Kind : int { Int = 0, Float = 1, String = 2 };

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS preferences ("
    " key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT OR REPLACE INTO preferences (key, type, value) VALUES (?1, ?2, ?3)";
constexpr const char* kDelete = "DELETE FROM preferences WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM preferences";
constexpr const char* kSelectAll = "SELECT key, type, value FROM preferences";

bool IsDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Another process holding the file is no reason to throw the file away.
bool IsContention(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &tm);
    return buffer;
}

fs::path AsideName(const fs::path& file) {
    std::string base = file.string() + ".corrupt-" + UtcStamp();
    fs::path candidate = base;
    std::error_code ec;
    for (int n = 2; fs::exists(candidate, ec); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

// An empty view may carry no pointer, and binding a null pointer would store NULL, not "".
const char* BindableKey(std::string_view key) {
    return key.data() ? key.data() : "";
}

fs::path WithSuffix(const fs::path& file, const char* suffix) {
    return file.string() + suffix;
}

// An SQLite URI naming the file as immutable; characters with a meaning in URIs are escaped.
std::string ImmutableUri(const fs::path& file) {
    std::string uri = "file:";
    for (char c : file.string()) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
            uri += kHex[static_cast<unsigned char>(c) & 0xF];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::string buffer(size > 0 ? static_cast<size_t>(size) : 16384, '\0');
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir)
        return found->pw_dir;
    return ".";
}

struct DefaultState {
    std::mutex mutex;
    std::unique_ptr<PreferenceStore> store;
};

DefaultState& Defaults() {
    static DefaultState state;
    return state;
}

}  // namespace

PreferenceStore::PreferenceStore(fs::path file) : file_(std::move(file)) {}

PreferenceStore::~PreferenceStore() {
    Disconnect();
}

std::unique_ptr<PreferenceStore> PreferenceStore::InMemory() {
    return std::unique_ptr<PreferenceStore>(new PreferenceStore(fs::path()));
}

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const fs::path& file) {
    std::unique_ptr<PreferenceStore> store(new PreferenceStore(file));
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    if (ec) {
        Log::Error("PreferenceStore: cannot create the folder of '" + file.string() + "' (" +
                   ec.message() + "); preferences are kept in memory for this session");
        store->file_.clear();
        return store;
    }
    if (fs::is_regular_file(file, ec) && fs::file_size(file, ec) == 0 && !ec)
        Log::Warning("PreferenceStore: '" + file.string() +
                     "' is empty (no values were saved in it); starting a fresh store");
    if (!store->Connect()) {
        std::string reason = store->lastError_;
        store->Disconnect();
        store->values_.clear();  // whatever was read before the failure is not trusted
        // Only a damaged file is replaced; one that cannot be opened now is left as it is.
        if (!IsDamage(store->lastCode_) || !fs::exists(file, ec)) {
            Log::Error("PreferenceStore: cannot open '" + file.string() + "' (" + reason +
                       "); preferences are kept in memory for this session");
            store->file_.clear();
        } else {
            store->Recover(reason);
        }
    }
    return store;
}

fs::path PreferenceStore::DefaultPath() {
    fs::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        base = xdg;
    else
        base = HomeFolder() / ".local" / "share";
    return base / "zanth" / "prefs.sqlite";
}

PreferenceStore& PreferenceStore::Default() {
    DefaultState& s = Defaults();
    std::lock_guard lock(s.mutex);
    if (!s.store) s.store = Open(DefaultPath());
    return *s.store;
}

void PreferenceStore::SetDefault(std::unique_ptr<PreferenceStore> store) {
    DefaultState& s = Defaults();
    std::unique_ptr<PreferenceStore> old;
    {
        std::lock_guard lock(s.mutex);
        old = std::move(s.store);
        s.store = std::move(store);
    }
}

bool PreferenceStore::Connect() {
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(file_.c_str(), &db_, flags, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, 250);
    }
    // WAL appends each commit to the log with a write() and no fsync under synchronous=NORMAL: the
    // kernel holds the pages, so a killed process loses nothing and a set stays far below a frame.
    if (rc == SQLITE_OK && sqlite3_db_readonly(db_, "main") == 1) {
        Disconnect();
        return ConnectReadOnly("the file is read-only");
    }
    bool logging = rc == SQLITE_OK && Pragma("journal_mode=WAL") == "wal";
    if (rc == SQLITE_OK && !logging) {
        // A healthy file the process may not change (a read-only file or folder, another process
        // holding it) cannot switch its journal; only a damaged one is to be replaced.
        int code = sqlite3_extended_errcode(db_);
        if (!IsDamage(code)) {
            std::string why = IsContention(code)  ? "another process holds it"
                              : code == SQLITE_OK ? "no journal can be made beside it"
                                                  : sqlite3_errmsg(db_);
            Disconnect();
            return ConnectReadOnly(why);
        }
    }
    bool ready =
        logging &&
        sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) == SQLITE_OK &&
        sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK;
    if (ready) {
        std::string check = Pragma("quick_check");
        if (check != "ok") {
            std::replace(check.begin(), check.end(), '\n', ' ');  // one log line
            lastCode_ = SQLITE_CORRUPT;
            lastError_ = "integrity check: " + (check.empty() ? sqlite3_errmsg(db_) : check);
            return false;
        }
        ready = PrepareStatements() && LoadAll();
    }
    if (!ready) {
        lastCode_ = db_ ? sqlite3_extended_errcode(db_) : rc;
        lastError_ = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        // A database that stays in another journal mode (read-only file) reports no error itself.
        if (lastCode_ == SQLITE_OK) lastError_ = "cannot switch to write-ahead logging";
    }
    return ready;
}

bool PreferenceStore::ConnectReadOnly(const std::string& why) {
    std::string error;
    int code = OpenToRead(file_.string(), SQLITE_OPEN_READONLY, error);
    // A file in write-ahead logging reads only beside its index, which a read-only folder does
    // not let SQLite make; read immutable it needs none. Only when no log or journal lies beside
    // it: they hold changes such a reading would miss.
    std::error_code ec;
    const int primary = code & 0xff;
    if ((primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY) &&
        !fs::exists(WithSuffix(file_, "-wal"), ec) &&
        !fs::exists(WithSuffix(file_, "-journal"), ec))
        code = OpenToRead(ImmutableUri(file_), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, error);
    // A database without the table (never written) simply holds no values.
    if (code == SQLITE_OK && !LoadAll() && TableExists()) {
        code = sqlite3_extended_errcode(db_);
        error = sqlite3_errmsg(db_);
    }
    Disconnect();
    if (code != SQLITE_OK) {
        lastCode_ = code;
        lastError_ = error + " (" + why + ")";
        return false;
    }
    readOnly_ = true;
    Log::Warning("PreferenceStore: '" + file_.string() + "' cannot be written (" + why +
                 "); its values are read, but changes will not persist beyond this session");
    return true;
}

int PreferenceStore::OpenToRead(const std::string& name, int flags, std::string& error) {
    Disconnect();
    if (int rc = sqlite3_open_v2(name.c_str(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr);
        rc != SQLITE_OK) {
        error = sqlite3_errstr(rc);
        Disconnect();
        return rc;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 250);
    std::string check = Pragma("quick_check");
    if (check == "ok") return SQLITE_OK;
    int code = sqlite3_extended_errcode(db_);
    if (!check.empty() || IsDamage(code)) {
        std::replace(check.begin(), check.end(), '\n', ' ');
        error = "integrity check: " + (check.empty() ? sqlite3_errmsg(db_) : check);
        return SQLITE_CORRUPT;
    }
    error = sqlite3_errmsg(db_);
    return code == SQLITE_OK ? SQLITE_CANTOPEN : code;
}

bool PreferenceStore::TableExists() {
    return Pragma("table_info(preferences)") != "";
}

std::string PreferenceStore::Pragma(const char* pragma) {
    sqlite3_stmt* statement = nullptr;
    std::string sql = std::string("PRAGMA ") + pragma;
    std::string result;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        result = text ? text : "";
    }
    sqlite3_finalize(statement);
    return result;
}

bool PreferenceStore::PrepareStatements() {
    return sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, kDelete, -1, &delete_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, kDeleteAll, -1, &deleteAll_, nullptr) == SQLITE_OK;
}

bool PreferenceStore::LoadAll() {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db_, kSelectAll, -1, &select, nullptr) != SQLITE_OK) return false;
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        std::string key(keyText ? keyText : "",
                        static_cast<size_t>(sqlite3_column_bytes(select, 0)));
        switch (static_cast<Kind>(sqlite3_column_int(select, 1))) {
            // A value not stored in its tag's storage class (written by another tool) is not
            // converted: it reads as the caller's default.
            case Kind::Int: {
                if (sqlite3_column_type(select, 2) != SQLITE_INTEGER) break;
                sqlite3_int64 v = sqlite3_column_int64(select, 2);
                if (v >= INT_MIN && v <= INT_MAX) values_[key] = static_cast<int>(v);
                break;
            }
            case Kind::Float: {
                const int type = sqlite3_column_type(select, 2);
                if (type == SQLITE_NULL) {
                    values_[key] = std::numeric_limits<float>::quiet_NaN();
                } else if (type == SQLITE_FLOAT || type == SQLITE_INTEGER) {
                    // Stored from a float, so in range; a larger one from elsewhere is infinite.
                    const double v = sqlite3_column_double(select, 2);
                    constexpr float kInf = std::numeric_limits<float>::infinity();
                    const bool over = std::fabs(v) > std::numeric_limits<float>::max();
                    values_[key] = over ? (v < 0 ? -kInf : kInf) : static_cast<float>(v);
                }
                break;
            }
            case Kind::String: {
                if (sqlite3_column_type(select, 2) != SQLITE_TEXT) break;
                auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
                values_[key] = std::string(text ? text : "",
                                           static_cast<size_t>(sqlite3_column_bytes(select, 2)));
                break;
            }
            default:
                break;  // a tag this version does not know: leave the row alone
        }
    }
    sqlite3_finalize(select);
    return rc == SQLITE_DONE;
}

void PreferenceStore::Disconnect() {
    for (sqlite3_stmt** s : {&upsert_, &delete_, &deleteAll_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void PreferenceStore::Recover(std::string_view why) {
    std::string reason(why);  // may point into the connection's own message, closed below
    Disconnect();
    fs::path aside = AsideName(file_);
    std::error_code ec;
    fs::rename(file_, aside, ec);
    bool moved = !ec;
    // The log and index belong to the damaged file; a fresh file must not replay them. The file
    // itself is never deleted: when it cannot be moved, the fresh store fails and memory serves.
    if (moved && fs::exists(WithSuffix(file_, "-wal"), ec)) {
        fs::rename(WithSuffix(file_, "-wal"), WithSuffix(aside, "-wal"), ec);
        if (ec) fs::remove(WithSuffix(file_, "-wal"), ec);
    }
    if (moved) fs::remove(WithSuffix(file_, "-shm"), ec);

    std::string name = file_.string();
    if (moved)
        Log::Error("PreferenceStore: '" + name + "' is unreadable (" + reason + "); moved it to '" +
                   aside.string() + "' and started a fresh store");
    else
        Log::Error("PreferenceStore: '" + name + "' is unreadable (" + reason +
                   ") and could not be moved aside");
    if (!Connect()) {
        Disconnect();
        Log::Error("PreferenceStore: cannot create a fresh store at '" + name + "' (" + lastError_ +
                   "); preferences are kept in memory for this session");
        file_.clear();
    }
}

bool PreferenceStore::WriteRow(std::string_view key, const Value& value) {
    sqlite3_bind_text64(upsert_, 1, BindableKey(key), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(upsert_, 2, static_cast<int>(Kind::Int));
        sqlite3_bind_int(upsert_, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(upsert_, 2, static_cast<int>(Kind::Float));
        if (std::isnan(*f))
            sqlite3_bind_null(upsert_, 3);
        else
            sqlite3_bind_double(upsert_, 3, *f);
    } else {
        const std::string& s = std::get<std::string>(value);
        sqlite3_bind_int(upsert_, 2, static_cast<int>(Kind::String));
        sqlite3_bind_text64(upsert_, 3, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return Run(upsert_, "store");
}

bool PreferenceStore::Run(sqlite3_stmt* statement, std::string_view what) {
    int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) {
        lastCode_ = sqlite3_extended_errcode(db_);
        lastError_ = sqlite3_errmsg(db_);
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc == SQLITE_DONE) return true;
    if (!IsDamage(lastCode_))
        Log::Error("PreferenceStore: could not " + std::string(what) + " in '" + file_.string() +
                   "': " + lastError_ + "; the change is kept for this session only");
    return false;
}

void PreferenceStore::Persist(std::string_view key, const Value& value) {
    if (db_ && !WriteRow(key, value)) RecoverIfDamaged();
}

void PreferenceStore::Unpersist(std::string_view key) {
    if (!db_) return;
    sqlite3_bind_text64(delete_, 1, BindableKey(key), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (!Run(delete_, "delete a key")) RecoverIfDamaged();
}

void PreferenceStore::RecoverIfDamaged() {
    if (!IsDamage(lastCode_)) return;
    // The file went bad under us: start a fresh one and write back everything this session knows.
    Recover(lastError_);
    for (const auto& [key, value] : values_) {
        if (!db_) return;
        if (!WriteRow(key, value)) {
            Disconnect();
            file_.clear();
            Log::Error(
                "PreferenceStore: the fresh store failed too; preferences are kept in memory "
                "for this session");
        }
    }
}

void PreferenceStore::Set(std::string_view key, Value value) {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end())
        it = values_.emplace(std::string(key), std::move(value)).first;
    else
        it->second = std::move(value);
    Persist(it->first, it->second);
}

template <class T>
T PreferenceStore::Get(std::string_view key, T defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void PreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    return Get<int>(key, defaultValue);
}
float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    return Get<float>(key, defaultValue);
}
std::string PreferenceStore::GetString(std::string_view key, std::string defaultValue) const {
    return Get<std::string>(key, std::move(defaultValue));
}

bool PreferenceStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return values_.find(key) != values_.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    Unpersist(key);
}

void PreferenceStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    values_.clear();
    if (db_ && !Run(deleteAll_, "delete every key")) RecoverIfDamaged();
}

void PreferenceStore::Save() {}

}  // namespace engine
