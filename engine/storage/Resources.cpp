/*
 * Maps relative resource paths to files below one root folder and hands them to the loader
 * registered for the wanted type and extension. The lookups first pass IsAllowed, then ask
 * CurrentRoot for the folder, and only then touch the disk; a refused path or a missing root gives
 * the same empty result as a missing file. The root, the loader table and the queue of background
 * completions share one mutex, which is released before loaders and completions run, so both may
 * call back into Resources. Enqueue fills the queue and Update drains it.
 */
#include "engine/storage/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
const std::vector<std::string> kTextExtensions = {".txt", ".csv",  ".json", ".xml", ".html",
                                                  ".htm", ".yaml", ".yml",  ".md",  ".bytes"};

// One extension a type can be loaded from. The function sits behind a shared pointer, so copying
// an entry is cheap and a running loader stays alive even if a registration replaces its entry
// meanwhile.
struct Entry {
    std::string extension;
    std::shared_ptr<const std::function<std::shared_ptr<void>(const fs::path&)>> load;
};

struct State {
    std::mutex mutex;
    std::map<std::type_index, std::vector<Entry>> loaders;
    std::vector<std::function<void()>> pending;
    std::optional<fs::path> root;  // the override, or the folder found; unset until needed
    bool warnedNoRoot = false;
};

State& S() {
    static State* state = new State();  // never destroyed: requests may be queued until exit
    return *state;
}

// Linux only: /proc/self/exe links to the running binary. When the link cannot be read,
// CurrentRoot passes on an empty folder and FindRoot skips the places relative to the executable.
std::optional<fs::path> ExecutableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return std::nullopt;
    return exe.parent_path();
}

fs::path CurrentRoot() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    // An unset root starts the search, while an empty one records that the search found nothing.
    // Either result is kept, so a folder created later goes unnoticed until SetRoot clears it.
    // FindRoot runs under this lock and must not take it itself.
    if (!s.root) s.root = Resources::FindRoot(ExecutableFolder().value_or(fs::path()));
    if (s.root->empty() && !s.warnedNoRoot) {
        s.warnedNoRoot = true;
        Log::Warning("Resources: no asset folder found; set ZANTH_ASSETS to the packaged assets");
    }
    return *s.root;
}

// Spells out each NUL as a backslash and a zero, so a path refused for containing one shows in
// full in the log.
std::string Printable(std::string_view path) {
    std::string out;
    for (char c : path) out += c == '\0' ? std::string("\\0") : std::string(1, c);
    return out;
}

// Turns "png" into ".png" and leaves "" empty. Case is kept, so ".PNG" and ".png" are separate
// entries.
std::string NormalisedExtension(std::string extension) {
    if (!extension.empty() && extension.front() != '.') extension.insert(extension.begin(), '.');
    return extension;
}

// Returns a copy, so a loader may load or register other records without deadlocking on the mutex
// or changing the list its caller is walking.
std::vector<Entry> LoadersOf(std::type_index type) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    auto it = s.loaders.find(type);
    return it == s.loaders.end() ? std::vector<Entry>{} : it->second;
}

// Both ways a loader can fail, returning null or throwing, end here as a log line and a null. No
// exception escapes, so one bad file cannot stop LoadAllErased from loading the rest.
std::shared_ptr<void> RunLoader(const Entry& entry, const fs::path& file) {
    try {
        if (auto record = (*entry.load)(file)) return record;
        Log::Error("Resources: could not load '" + file.string() + "'");
    } catch (const std::exception& e) {
        Log::Error("Resources: could not load '" + file.string() + "': " + e.what());
    } catch (...) {
        Log::Error("Resources: could not load '" + file.string() + "'");
    }
    return nullptr;
}

fs::path WithExtension(const fs::path& root, std::string_view path, const std::string& extension) {
    fs::path file = root / fs::path(std::string(path));
    // Appends instead of replacing: "Levels/1.5" with ".json" becomes "Levels/1.5.json", where
    // replace_extension would give "Levels/1.json".
    file += extension;
    return file;
}

// An empty file gives an empty string, distinct from the nullopt of a file that does not open.
std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

}  // namespace

void Resources::SetRoot(fs::path root) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.root = root.empty() ? std::nullopt : std::optional<fs::path>(std::move(root));
    s.warnedNoRoot = false;
}

fs::path Resources::Root() {
    return CurrentRoot();
}

fs::path Resources::FindRoot(const fs::path& executableFolder) {
    // Returned without checking that the folder exists, so a wrong value makes lookups miss
    // instead of falling through to the candidates below.
    if (const char* env = std::getenv("ZANTH_ASSETS"); env && *env) return env;
    std::error_code ec;
    std::vector<fs::path> candidates;
    if (!executableFolder.empty()) {
        // The installed layout: the binary in <prefix>/bin, the content in <prefix>/share/zanth.
        candidates.push_back((executableFolder / ".." / "share" / "zanth").lexically_normal());
        candidates.push_back(executableFolder / "assets");
    }
#ifdef ZANTH_SOURCE_ASSETS
    // The repository this build was configured from, wherever the build tree or the binary is.
    candidates.emplace_back(ZANTH_SOURCE_ASSETS);
#endif
    // The first existing folder wins. For a binary in /opt/z/bin, /opt/z/share/zanth is tried
    // before /opt/z/bin/assets.
    for (const fs::path& candidate : candidates)
        if (fs::is_directory(candidate, ec)) return candidate;
    // A tree moved away from the source it was built from may still sit below its repository.
    for (fs::path dir = executableFolder; !dir.empty(); dir = dir.parent_path()) {
        if (fs::is_directory(dir / "assets", ec)) return dir / "assets";
        // The parent of "/" is "/" itself, so without this stop the walk would never end.
        if (dir == dir.parent_path()) break;
    }
    return {};
}

void Resources::RegisterErased(std::type_index type, std::vector<std::string> extensions,
                               ErasedLoader load) {
    auto shared = std::make_shared<const ErasedLoader>(std::move(load));
    State& s = S();
    std::lock_guard lock(s.mutex);
    std::vector<Entry>& entries = s.loaders[type];
    for (std::string& raw : extensions) {
        std::string extension = NormalisedExtension(std::move(raw));
        if (extension.empty()) continue;
        // Dropping the old entry and appending the new one also moves the extension to the back of
        // the search order: after .png and .jpg, registering .png again leaves .jpg tried first.
        std::erase_if(entries, [&](const Entry& e) { return e.extension == extension; });
        entries.push_back({extension, shared});
    }
}

void Resources::RegisterJsonErased(
    std::type_index type, std::function<std::shared_ptr<void>(const nlohmann::json&)> fromJson) {
    // Exceptions from reading, parsing or fromJson are left to travel up to RunLoader, which logs
    // them with the file's name.
    RegisterErased(type, {".json"}, [fromJson = std::move(fromJson)](const fs::path& file) {
        std::optional<std::string> text = ReadFile(file);
        if (!text) throw std::runtime_error("cannot read the file");
        // The parser throws on malformed text; it skips a leading byte-order mark itself.
        return fromJson(nlohmann::json::parse(*text));
    });
}

bool Resources::IsAllowed(std::string_view path, bool allowEmpty) {
    bool allowed = allowEmpty || !path.empty();
    if (path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos ||
        (!path.empty() && path.front() == '/'))
        allowed = false;
    // Compares whole components, so "a/.." is refused while "a/..b" passes. The loop runs up to
    // and including path.size(), where substr is still valid and yields an empty component after a
    // trailing slash.
    for (size_t start = 0; allowed && start <= path.size();) {
        size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") allowed = false;
        start = end + 1;
    }
    if (!allowed) Log::Error("Resources: refused the resource path '" + Printable(path) + "'");
    return allowed;
}

std::shared_ptr<void> Resources::LoadErased(std::type_index type, std::string_view path) {
    if (!IsAllowed(path, false)) return nullptr;
    fs::path root = CurrentRoot();
    if (root.empty()) return nullptr;
    std::vector<Entry> entries = LoadersOf(type);
    if (entries.empty()) {
        Log::Warning("Resources: no loader is registered for the type asked for '" +
                     std::string(path) + "'");
        return nullptr;
    }
    std::error_code ec;
    for (const Entry& entry : entries) {
        fs::path file = WithExtension(root, path, entry.extension);
        // The first extension with a file on disk decides. If that file fails to load the result
        // is null, and later extensions are not tried.
        if (fs::is_regular_file(file, ec)) return RunLoader(entry, file);
    }
    return nullptr;
}

std::vector<std::shared_ptr<void>> Resources::LoadAllErased(std::type_index type,
                                                            std::string_view folder) {
    std::vector<std::shared_ptr<void>> records;
    if (!IsAllowed(folder, true)) return records;
    fs::path root = CurrentRoot();
    if (root.empty()) return records;
    fs::path dir = root / fs::path(std::string(folder));
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return records;

    std::vector<Entry> entries = LoadersOf(type);
    // Pairs the sort key, the path relative to the root, with the file and its loader entry. The
    // pointers aim into the local entries vector, which must not change until the loop below has
    // finished.
    std::vector<std::pair<std::string, std::pair<fs::path, const Entry*>>> files;
    auto options = fs::directory_options::skip_permission_denied;
    // Unreadable folders are skipped. Another iteration error ends the walk, and the files found
    // so far are still loaded.
    for (auto it = fs::recursive_directory_iterator(dir, options, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string name = it->path().filename().string();
        for (const Entry& entry : entries) {
            // The size test leaves out a file named just ".json". Entries are tried in
            // registration order, so "a.level.json" goes to ".json" if that was registered before
            // ".level.json".
            if (name.size() > entry.extension.size() && name.ends_with(entry.extension)) {
                files.push_back(
                    {it->path().lexically_relative(root).generic_string(), {it->path(), &entry}});
                break;
            }
        }
    }
    // Directory iteration has no defined order, so sorting makes the result repeatable. The
    // comparison is by character, which puts "Levels/10.json" before "Levels/2.json".
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [relative, found] : files)
        if (auto record = RunLoader(*found.second, found.first))
            records.push_back(std::move(record));
    return records;
}

// Scans the parent folder for a matching stem instead of trying known extensions, so a file counts
// even when no loader could read it.
bool Resources::Exists(std::string_view path) {
    if (!IsAllowed(path, false)) return false;
    fs::path root = CurrentRoot();
    if (root.empty()) return false;
    fs::path target = root / fs::path(std::string(path));
    fs::path stem = target.filename();
    // A path ending in a slash has no file name to match.
    if (stem.empty()) return false;
    std::error_code ec;
    for (auto it = fs::directory_iterator(target.parent_path(), ec);
         !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::path& file = it->path();
        // Only the last extension is stripped: "7" matches "7.json" but not "7.en.json", whose
        // stem is "7.en".
        if (file.has_extension() && file.stem() == stem && it->is_regular_file(ec)) return true;
    }
    return false;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    if (!IsAllowed(path, false)) return std::nullopt;
    fs::path root = CurrentRoot();
    if (root.empty()) return std::nullopt;
    std::error_code ec;
    // List order settles ties: with both "notes.txt" and "notes.json" present, "notes" reads the
    // .txt file.
    for (const std::string& extension : kTextExtensions) {
        fs::path file = WithExtension(root, path, extension);
        if (!fs::is_regular_file(file, ec)) continue;
        std::optional<std::string> text = ReadFile(file);
        if (!text) {
            Log::Error("Resources: could not read '" + file.string() + "'");
            return std::nullopt;
        }
        if (text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
        return text;
    }
    return std::nullopt;
}

void Resources::Enqueue(std::function<void()> completion) {
    {
        State& s = S();
        std::lock_guard lock(s.mutex);
        s.pending.push_back(std::move(completion));
    }
    // The running engine completes background loads at its background step.
    static const char key = 0;
    // Without an engine nothing is scheduled, and the completion stays queued until Update is
    // called. The key is static, so every call passes the same address.
    if (Engine* e = Engine::CurrentOrNull())
        e->AddHookOnce(&key, FramePhase::Background, &Resources::Update);
}

void Resources::Update() {
    std::vector<std::function<void()>> due;
    {
        State& s = S();
        std::lock_guard lock(s.mutex);
        // Taking the whole queue at once lets completions run unlocked. One that starts another
        // load adds to the now empty pending list, which waits for the next Update.
        due.swap(s.pending);
    }
    for (auto& completion : due) {
        try {
            completion();
        } catch (const std::exception& e) {
            Log::Error(std::string("Resources: a background load's completion failed: ") +
                       e.what());
        } catch (...) {
            Log::Error("Resources: a background load's completion failed");
        }
    }
}

}  // namespace engine
