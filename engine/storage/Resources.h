#pragma once
// The packaged asset folder. A resource path such as "Levels/7" names a file "Levels/7.<ext>"
// below the root; typed loaders, registered per record type and file extension, turn files into
// fresh records on every call (nothing is cached). Paths are relative and may not climb: an
// absolute path, a ".." component, a backslash or a NUL is refused with a log line.
//
// The root is the ZANTH_ASSETS variable, else "../share/zanth" from the executable's folder (an
// installed tree), else "assets" beside the executable, else the repository's "assets" this build
// was configured from, else the first "assets" folder found walking up from the executable's
// folder; SetRoot overrides them all.
//
// Everything here runs on the main thread. Background loads are queued and completed by Update(),
// which the frame loop calls once a frame.
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/storage/ResourceRequest.h"

namespace engine {

class Resources {
public:
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const std::filesystem::path& file)>;

    // Sets the asset folder; an empty path goes back to finding it as described above.
    static void SetRoot(std::filesystem::path root);
    // The asset folder in use; empty when none was found (every path then reads as missing).
    [[nodiscard]] static std::filesystem::path Root();
    // The folder the lookup above picks for an executable in `executableFolder` (SetRoot aside);
    // empty when there is none. An empty folder skips the places found from the executable.
    [[nodiscard]] static std::filesystem::path FindRoot(
        const std::filesystem::path& executableFolder);

    // Makes `load` the loader of T for files with these extensions (".png" or "png"), tried in the
    // order given. A later registration for the same type and extension replaces the earlier one.
    // A loader reports a file it cannot read by returning null or throwing.
    template <class T>
    static void RegisterLoader(std::vector<std::string> extensions, Loader<T> load) {
        RegisterErased(typeid(T), std::move(extensions),
                       [load = std::move(load)](const std::filesystem::path& file) {
                           return std::shared_ptr<void>(load(file));
                       });
    }
    // A loader of T from ".json" files: the file is parsed, then handed to `fromJson`, which may
    // throw on a document it does not accept.
    template <class T>
    static void RegisterJsonLoader(
        std::function<std::shared_ptr<T>(const nlohmann::json&)> fromJson) {
        RegisterJsonErased(typeid(T), [fromJson = std::move(fromJson)](const nlohmann::json& j) {
            return std::shared_ptr<void>(fromJson(j));
        });
    }

    // A fresh record, or null when no file of T is at the path (quietly) or the file does not
    // load (with a log line naming the file).
    template <class T>
    [[nodiscard]] static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadErased(typeid(T), path));
    }
    // Every record of T in files below the folder, at any depth, ordered by their paths; files
    // that do not load are logged and left out. An empty folder means the whole root.
    template <class T>
    [[nodiscard]] static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> records;
        for (auto& record : LoadAllErased(typeid(T), folder))
            records.push_back(std::static_pointer_cast<T>(std::move(record)));
        return records;
    }
    // Starts a background load; the request completes during a later Update(), never in this call.
    template <class T>
    [[nodiscard]] static std::shared_ptr<ResourceRequest<T>> LoadAsync(std::string_view path) {
        auto request = std::make_shared<ResourceRequest<T>>();
        bool allowed = IsAllowed(path, false);
        Enqueue([request, allowed, path = std::string(path)] {
            if (allowed) request->asset = Load<T>(path);
            request->isDone = true;
            request->completed.Invoke(request->asset);
        });
        return request;
    }

    // True when a file of any extension is at the path.
    [[nodiscard]] static bool Exists(std::string_view path);
    // The text of a text file at the path (".txt", ".csv", ".json", ".xml" and the like), without a
    // leading UTF-8 byte-order mark; nothing when there is none or it cannot be read.
    [[nodiscard]] static std::optional<std::string> LoadText(std::string_view path);

    // Completes every background load started before this call, in the order they were started.
    // Loads started by a completion callback wait for the next call. A callback that throws is
    // logged and the others still run.
    static void Update();

private:
    using ErasedLoader = std::function<std::shared_ptr<void>(const std::filesystem::path&)>;
    static void RegisterErased(std::type_index type, std::vector<std::string> extensions,
                               ErasedLoader load);
    static void RegisterJsonErased(
        std::type_index type, std::function<std::shared_ptr<void>(const nlohmann::json&)> fromJson);
    static std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path);
    static std::vector<std::shared_ptr<void>> LoadAllErased(std::type_index type,
                                                            std::string_view folder);
    static bool IsAllowed(std::string_view path, bool allowEmpty);
    static void Enqueue(std::function<void()> completion);
};

}  // namespace engine
