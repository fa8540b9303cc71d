/*
 * Looks a sprite up by path in a shared map and builds it from the PNG of that path on the first
 * request.
 */
#include "app/game/scenes/GameSprites.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/Resources.h"

namespace game {

std::shared_ptr<engine::Sprite> GameSprites::Get(std::string_view path) {
    // std::less<> lets find take the string_view without building a string.
    static std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> cache;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<engine::Sprite> sprite;
    const std::filesystem::path root = engine::Resources::Root();
    if (root.empty()) {
        engine::Log::Error("No asset folder to load '" + std::string(path) + "' from");
    } else if (auto texture = engine::Texture2D::Load((root / path).string() + ".png")) {
        sprite = engine::Sprite::Create(texture, {0.5f, 0.5f}, PixelsPerUnit);
        sprite->name = std::string(path);
    }
    // A null result is stored too, so a missing file is neither read nor logged again.
    cache.emplace(std::string(path), sprite);
    return sprite;
}

}  // namespace game
