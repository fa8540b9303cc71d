#include "app/game/teaching/StoredLevel.h"

#include <map>
#include <string>
#include <utility>

#include "app/game/level/FileUtils.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Resources.h"

namespace game {

int StoredLevel::Number() {
    return engine::PreferenceStore::Default().GetInt(LastSelectedLevelKey, 0);
}

std::shared_ptr<const LevelInfo> StoredLevel::Info() {
    return Load(Number());
}

std::shared_ptr<const LevelInfo> StoredLevel::Load(int levelNum) {
    // Keyed by the asset folder too, so that a process that switches folders (tests do) never
    // reads another folder's level. A missing level is not remembered: it is cheap to ask again.
    static std::map<std::pair<std::string, int>, std::shared_ptr<const LevelInfo>> cache;
    auto key = std::make_pair(engine::Resources::Root().string(), levelNum);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::shared_ptr<const LevelInfo> info = FileUtils::LoadLevel(levelNum);
    if (info) cache.emplace(std::move(key), info);
    return info;
}

}  // namespace game
