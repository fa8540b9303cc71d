// The preference store's file may be damaged, edited, or written by another version: rows of any
// type tag and value, or bytes that are no database at all. Opening it must never fail, every
// read must give a value or the caller's default, and the texts the app keeps there (dates, the
// next-life moment) must parse or be refused.
#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/game/configuration/LocalTimeBinary.h"
#include "engine/storage/Clock.h"
#include "engine/storage/PreferenceStore.h"
#include "fuzz/FuzzSupport.h"

namespace {

// Writes rows straight into a database of the store's schema, as a foreign writer could.
void WriteRows(const std::string& file, fuzz::Cursor& in, std::vector<std::string>& keys) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return;
    }
    // One transaction and no syncs: the rows matter, not their durability.
    sqlite3_exec(db, "PRAGMA synchronous=OFF; BEGIN", nullptr, nullptr, nullptr);
    sqlite3_exec(db,
                 "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, type "
                 "INTEGER NOT NULL, value) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO preferences VALUES (?1, ?2, ?3)", -1, &insert,
                       nullptr);
    for (int row = 0; row < 16 && !in.Empty(); ++row) {
        const std::string key = in.Text();
        const uint8_t form = in.Byte();
        const int type = (form & 0x80) ? in.Value<int32_t>() : form % 4;
        sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 2, type);
        switch ((form >> 2) % 5) {
            case 0: sqlite3_bind_int64(insert, 3, in.Value<int64_t>()); break;
            case 1: sqlite3_bind_double(insert, 3, in.Value<double>()); break;
            case 2: {
                const std::string text = in.Text();
                sqlite3_bind_text(insert, 3, text.data(), static_cast<int>(text.size()),
                                  SQLITE_TRANSIENT);
                break;
            }
            case 3: {
                const std::string blob = in.Text();
                sqlite3_bind_blob(insert, 3, blob.data(), static_cast<int>(blob.size()),
                                  SQLITE_TRANSIENT);
                break;
            }
            default: sqlite3_bind_null(insert, 3); break;
        }
        sqlite3_step(insert);
        sqlite3_reset(insert);
        keys.push_back(key);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

void ReadStoredTexts(const std::string& text) {
    if (auto moment = game::LocalTimeBinary::Parse(text)) {
        (void)game::LocalTimeBinary::ToLocal(*moment);
        if (game::LocalTimeBinary::Parse(game::LocalTimeBinary::Format(*moment)) != moment)
            __builtin_trap();
    }
    if (auto date = engine::Clock::ParseDate(text)) {
        if (engine::Clock::FormatDate(*date) != text) __builtin_trap();
        (void)engine::Clock::AddDays(*date, 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    fuzz::Scratch::Clear();
    fuzz::Cursor in(data, size);
    const std::string file = (fuzz::Scratch::Dir() / "prefs.sqlite").string();
    std::vector<std::string> keys;
    if (in.Byte() % 4 == 0) {
        const std::string bytes = in.Rest();  // the whole file as found
        fuzz::Scratch::Write("prefs.sqlite", reinterpret_cast<const uint8_t*>(bytes.data()),
                             bytes.size());
        keys = {"next_level", "next_life_time", "streak_date", ""};
    } else {
        WriteRows(file, in, keys);
    }
    auto store = engine::PreferenceStore::Open(file);
    for (const std::string& key : keys) {
        (void)store->HasKey(key);
        const int i = store->GetInt(key, -7);
        const float f = store->GetFloat(key, -7.5f);
        const std::string s = store->GetString(key, "default");
        ReadStoredTexts(s);
        store->SetInt(key, i);
        if (store->GetInt(key, -8) != i) __builtin_trap();
        store->SetFloat(key, f);
        store->SetString(key, s);
        if (store->GetString(key) != s) __builtin_trap();
    }
    if (!keys.empty()) store->DeleteKey(keys.front());
    return 0;
}
