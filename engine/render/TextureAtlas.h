#pragma once
// TextureAtlas: packs small image textures into a few large shared pages, so that sprites and
// texts drawn from many textures go to GL in few draw calls. The quad batch asks it for every
// Texture2D it draws; a texture is copied to a page on first use (with its edge pixels repeated
// around it, so filtering never picks up a neighbour) and again after its pixels change. Textures
// that repeat, use point filtering or exceed kMaxItemWidth x kMaxItemHeight draw from their own GL
// texture instead, as do textures that find every page full; at the end of such a frame the page
// whose live textures cover the least is emptied (never during a frame, so batches in flight keep
// what they sample), and its textures are packed again when next drawn. Main thread only.
#include <cstddef>
#include <optional>

#include "engine/core/Math.h"

namespace engine {

class Texture;
class Texture2D;

class TextureAtlas {
public:
    static constexpr int kPageSize = 2048;
    static constexpr int kPadding = 2;
    static constexpr int kMaxItemWidth = 1024;
    static constexpr int kMaxItemHeight = 512;
    static constexpr int kMaxPages = 4;

    struct Placement {
        Texture* page;
        Rect uv;  // where the texture's 0..1 coordinates lie on the page
    };

    // The page to draw `texture` from, packing or refreshing it as needed; nullopt when it draws
    // from its own GL texture (see above) or there is no graphics context.
    [[nodiscard]] static std::optional<Placement> Place(Texture2D& texture);
    // A texture is going away (Texture2D's destructor calls this).
    static void Forget(const Texture2D* texture);
    // Ends a frame: empties a page when textures found no room in it.
    static void EndFrame();
    // Empties every page.
    static void Clear();
    [[nodiscard]] static size_t PageCount();
};

}  // namespace engine
