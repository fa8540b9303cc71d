#pragma once
// FileUtils: loading a level by number from the packaged resources, and asking whether a resource
// exists. Level N lives at the resource path "Levels/N".
#include <memory>
#include <string>
#include <string_view>

#include "app/game/level/LevelInfo.h"

namespace game {

class FileUtils {
public:
    FileUtils() = delete;

    // A fresh record of the level at "Levels/{levelNum}" on every call; null when there is no
    // such resource (quietly) or it is not a level (with log lines naming what is wrong).
    [[nodiscard]] static std::shared_ptr<LevelInfo> LoadLevel(int levelNum);
    // True when a packaged resource of any type exists at the path.
    [[nodiscard]] static bool FileExists(std::string_view path);
    // "Levels/{levelNum}".
    [[nodiscard]] static std::string LevelPath(int levelNum);
    // Makes LevelInfo loadable through the resources (from ".json" files). LoadLevel calls it; it
    // does its work once however often it is called.
    static void RegisterLevelLoader();
};

}  // namespace game
