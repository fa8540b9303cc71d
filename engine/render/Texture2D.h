#pragma once
// Texture2D: a texture backed by a Bitmap in memory. Pixel writes mark it changed; the next draw
// uploads it once (a same-sized change updates the existing GL texture in place). Pixel (0, 0) is
// the bottom-left corner.
#include <memory>
#include <span>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"

namespace engine {

class Texture2D : public Texture {
public:
    // A width x height texture of transparent black.
    Texture2D(int width, int height);
    explicit Texture2D(Bitmap pixels);

    // Loads an image file; null with a logged error when it cannot be read.
    static std::shared_ptr<Texture2D> Load(const std::string& path);
    // A width x height texture of one colour (a 1 x 1 one by default).
    static std::shared_ptr<Texture2D> Solid(Color color, int width = 1, int height = 1);
    // A shared 1 x 1 opaque white texture (untinted quads draw with it).
    static const std::shared_ptr<Texture2D>& White();

    [[nodiscard]] int Width() const override { return pixels_.Width(); }
    [[nodiscard]] int Height() const override { return pixels_.Height(); }
    [[nodiscard]] unsigned GlName() override;

    [[nodiscard]] Color GetPixel(int x, int y) const { return pixels_.At(x, y).ToColor(); }
    void SetPixel(int x, int y, Color c);
    // Replaces every pixel (and the size): rgba holds width * height * 4 bytes, top row first when
    // topRowFirst (video frames and decoders), else bottom row first. A short buffer is refused.
    bool SetPixels(int width, int height, std::span<const uint8_t> rgba, bool topRowFirst);
    void SetBitmap(Bitmap pixels);
    [[nodiscard]] const Bitmap& Pixels() const { return pixels_; }

    // Counts uploads of its pixels to GL, to its own texture or to an atlas page (a cache that
    // uploads again shows up here).
    [[nodiscard]] int UploadCount() const { return uploads_; }
    // Changes with every pixel write.
    [[nodiscard]] uint64_t Revision() const { return revision_; }

    ~Texture2D() override;

private:
    friend class TextureAtlas;
    Bitmap pixels_;
    GlObject gl_{GlObject::Kind::Texture};
    int glWidth_ = 0, glHeight_ = 0;
    bool dirty_ = true;
    int uploads_ = 0;
    uint64_t revision_ = 1;
};

}  // namespace engine
