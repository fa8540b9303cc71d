/*
 * Loads levels through the engine's resources; LoadLevel registers the JSON loader before it asks
 * for the path.
 */
#include "app/game/level/FileUtils.h"

#include <mutex>

#include "app/game/level/LevelInfoJson.h"
#include "engine/storage/Resources.h"

namespace game {

void FileUtils::RegisterLevelLoader() {
    static std::once_flag once;
    // Concurrent first callers wait here until the registration is done, so a Load that follows
    // finds the loader.
    std::call_once(once, [] {
        engine::Resources::RegisterJsonLoader<LevelInfo>(
            [](const nlohmann::json& json) { return LevelInfoFromJson(json); });
    });
}

std::string FileUtils::LevelPath(int levelNum) {
    return "Levels/" + std::to_string(levelNum);
}

std::shared_ptr<LevelInfo> FileUtils::LoadLevel(int levelNum) {
    RegisterLevelLoader();
    return engine::Resources::Load<LevelInfo>(LevelPath(levelNum));
}

bool FileUtils::FileExists(std::string_view path) {
    return engine::Resources::Exists(path);
}

}  // namespace game
