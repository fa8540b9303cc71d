/*
 * Holds pixels on the CPU and copies them to GL lazily. The setters change the pixels, set dirty_
 * and advance revision_ without touching GL; GlName later makes the GL texture if needed, uploads
 * when dirty_ is set and clears it. Several edits between two GlName calls therefore cost one
 * upload.
 */
#include "engine/render/Texture2D.h"

#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Gl.h"
#include "engine/render/Graphics.h"
#include "engine/render/TextureAtlas.h"

namespace engine {

Texture2D::Texture2D(int width, int height) : pixels_(width, height) {}
Texture2D::Texture2D(Bitmap pixels) : pixels_(std::move(pixels)) {}
Texture2D::~Texture2D() {
    TextureAtlas::Forget(this);
}

std::shared_ptr<Texture2D> Texture2D::Load(const std::string& path) {
    auto bitmap = Bitmap::Load(path);
    if (!bitmap) return nullptr;
    return std::make_shared<Texture2D>(std::move(*bitmap));
}

std::shared_ptr<Texture2D> Texture2D::Solid(Color color, int width, int height) {
    return std::make_shared<Texture2D>(Bitmap(width, height, Rgba8::FromColor(color)));
}

// One texture shared by all callers, made at the first call; editing its pixels would change it
// for each of them.
const std::shared_ptr<Texture2D>& Texture2D::White() {
    static const std::shared_ptr<Texture2D> white = Solid(Color::White());
    return white;
}

void Texture2D::SetPixel(int x, int y, Color c) {
    pixels_.Set(x, y, Rgba8::FromColor(c));
    dirty_ = true;
    ++revision_;
}

bool Texture2D::SetPixels(int width, int height, std::span<const uint8_t> rgba, bool topRowFirst) {
    // The cast makes the product size_t instead of int. A 2x2 image needs 16 bytes; longer input
    // is accepted and its tail ignored, and a rejected call leaves the old pixels in place.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
        Log::Error("Texture2D.SetPixels: " + std::to_string(rgba.size()) + " bytes do not hold a " +
                   std::to_string(width) + "x" + std::to_string(height) + " image");
        return false;
    }
    if (topRowFirst) {
        pixels_ = Bitmap::FromTopDown(width, height, rgba.data(), static_cast<size_t>(width) * 4);
    } else {
        // Equal dimensions reuse the existing buffer; otherwise it is replaced first, as the copy
        // below needs room for the new size.
        if (pixels_.Width() != width || pixels_.Height() != height) pixels_ = Bitmap(width, height);
        std::memcpy(pixels_.Data(), rgba.data(), static_cast<size_t>(width) * height * 4);
    }
    dirty_ = true;
    ++revision_;
    return true;
}

void Texture2D::SetBitmap(Bitmap pixels) {
    pixels_ = std::move(pixels);
    dirty_ = true;
    ++revision_;
}

unsigned Texture2D::GlName() {
    if (pixels_.Empty() || !Graphics::HasContext()) return 0;
    unsigned name = gl_.Get();
    bool fresh = name == 0;
    if (fresh) {
        name = gl_.Make();
        // A new name has no storage, so the zero sizes force the glTexImage2D path, and dirty_
        // resends the pixels even if they were uploaded to an earlier context.
        glWidth_ = glHeight_ = 0;
        dirty_ = true;
    }
    glBindTexture(GL_TEXTURE_2D, name);
    ApplySampling(fresh);
    if (dirty_) {
        // Rows are tightly packed; a leftover alignment of 8 would make GL step 16 bytes for a
        // three-pixel row of 12.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        if (glWidth_ == pixels_.Width() && glHeight_ == pixels_.Height()) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, glWidth_, glHeight_, GL_RGBA, GL_UNSIGNED_BYTE,
                            pixels_.Data());
        } else {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels_.Width(), pixels_.Height(), 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, pixels_.Data());
            glWidth_ = pixels_.Width();
            glHeight_ = pixels_.Height();
        }
        dirty_ = false;
        ++uploads_;
        NoteContentChanged();
    }
    return name;
}

}  // namespace engine
