/*
 * Both .png loaders go through Texture2D::Load, and the registration sits in the initialiser of a
 * function-local static, so it runs once even if threads race to it.
 */
#include "engine/render/RenderResources.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/Resources.h"

namespace engine {

void RegisterRenderLoaders() {
    static const bool registered = [] {
        Resources::RegisterLoader<Texture2D>(
            {".png"}, [](const std::filesystem::path& file) { return Texture2D::Load(file.string()); });
        Resources::RegisterLoader<Sprite>({".png"}, [](const std::filesystem::path& file) {
            auto texture = Texture2D::Load(file.string());
            // A failed load gives a null sprite, never one around a null texture.
            return texture ? Sprite::Create(texture) : nullptr;
        });
        return true;
    }();
    (void)registered;
}

}  // namespace engine
