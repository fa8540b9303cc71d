#include "engine/render/Bitmap.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {

Rgba8 Rgba8::FromColor(Color c) {
    auto q = [](float v) { return static_cast<uint8_t>(std::lround(mathf::Clamp01(v) * 255.0f)); };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

Bitmap::Bitmap(int width, int height, Rgba8 fill)
    : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0) {
    pixels_.resize(static_cast<size_t>(width_) * height_ * 4);
    Fill(fill);
}

namespace {

struct ImageSize {
    uint32_t width = 0, height = 0;
};

uint32_t BigEndian(const unsigned char* p, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}
// The size a PNG's header claims, read without decoding it; nullopt when the file is not a PNG
// with a readable header. PNG is the only picture format the app ships; the decoders of the other
// formats are not reached, so a damaged GIF or JPEG (a frame larger than its screen, a leak in the
// JPEG reader) never meets them.
std::optional<ImageSize> HeaderSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char h[24] = {};
    in.read(reinterpret_cast<char*>(h), sizeof h);
    if (in.gcount() < 8 || std::memcmp(h, "\x89PNG\r\n\x1a\n", 8) != 0) return std::nullopt;
    // A PNG cut inside its header claims nothing; the completeness check refuses it.
    if (in.gcount() < static_cast<std::streamsize>(sizeof h)) return ImageSize{};
    if (std::memcmp(h + 12, "IHDR", 4) != 0) return std::nullopt;
    return ImageSize{BigEndian(h + 16, 4), BigEndian(h + 20, 4)};
}

// False for a PNG whose chunks run past the end of the file or stop before IEND. The decoder's
// reader does not notice a short read and goes on parsing stale bytes, so a cut file would spin
// in it for ever.
bool PngComplete(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in.tellg();
    unsigned char head[8];
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(head), 8) ||
        std::memcmp(head, "\x89PNG\r\n\x1a\n", 8) != 0)
        return true;
    std::streamoff at = 8;
    while (in.read(reinterpret_cast<char*>(head), 8)) {
        at += 12 + static_cast<std::streamoff>(BigEndian(head, 4));  // length, type, data, CRC
        if (at > size) return false;
        if (std::memcmp(head + 4, "IEND", 4) == 0) return true;
        in.seekg(at);
    }
    return false;
}

}  // namespace

std::optional<Bitmap> Bitmap::Load(const std::string& path) {
    // The decoder allocates the whole picture from the header before it reads a pixel, so a
    // header's claim is checked first: a few bytes may not ask for gigabytes.
    std::optional<ImageSize> size = HeaderSize(path);
    if (!size) {
        std::error_code ec;
        const bool readable = std::filesystem::is_regular_file(path, ec);
        Log::Error("Could not load image " + path + ": " +
                   (readable ? "not a PNG image" : "no such file"));
        return std::nullopt;
    }
    if (size->width > kMaxSide || size->height > kMaxSide) {
        Log::Error("Refusing image " + path + ": its header claims " + std::to_string(size->width) +
                   " x " + std::to_string(size->height) + " pixels, larger than " +
                   std::to_string(kMaxSide) + " x " + std::to_string(kMaxSide));
        return std::nullopt;
    }
    if (!PngComplete(path)) {
        Log::Error("Could not load image " + path + ": the PNG is cut short");
        return std::nullopt;
    }
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    SDL_Surface* loaded = file ? IMG_LoadPNG_RW(file) : nullptr;
    if (file) SDL_RWclose(file);
    if (!loaded) {
        Log::Error("Could not load image " + path + ": " + IMG_GetError());
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error("Could not convert image " + path + ": " + SDL_GetError());
        return std::nullopt;
    }
    SDL_LockSurface(rgba);
    Bitmap out = FromTopDown(rgba->w, rgba->h, static_cast<const uint8_t*>(rgba->pixels),
                             static_cast<size_t>(rgba->pitch));
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

Bitmap Bitmap::FromTopDown(int width, int height, const uint8_t* rgba, size_t rowBytes) {
    Bitmap out(width, height);
    const size_t row = static_cast<size_t>(out.width_) * 4;
    for (int y = 0; y < out.height_; ++y)
        std::memcpy(out.pixels_.data() + static_cast<size_t>(out.height_ - 1 - y) * row,
                    rgba + static_cast<size_t>(y) * rowBytes, row);
    return out;
}

bool Bitmap::SavePng(const std::string& path) const {
    if (Empty()) {
        Log::Error("Refusing to save an empty image to " + path);
        return false;
    }
    Bitmap topDown = *this;
    topDown.FlipVertically();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(topDown.pixels_.data(), width_, height_, 32,
                                                        width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Log::Error("Could not wrap image for " + path + ": " + SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) Log::Error("Could not save " + path + ": " + IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

Rgba8 Bitmap::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const uint8_t* p = pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Bitmap::Set(int x, int y, Rgba8 v) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
    p[0] = v.r;
    p[1] = v.g;
    p[2] = v.b;
    p[3] = v.a;
}

void Bitmap::Fill(Rgba8 v) {
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = v.r;
        pixels_[i + 1] = v.g;
        pixels_[i + 2] = v.b;
        pixels_[i + 3] = v.a;
    }
}

void Bitmap::FlipVertically() {
    const size_t row = static_cast<size_t>(width_) * 4;
    std::vector<uint8_t> tmp(row);
    for (int y = 0; y < height_ / 2; ++y) {
        uint8_t* a = pixels_.data() + static_cast<size_t>(y) * row;
        uint8_t* b = pixels_.data() + static_cast<size_t>(height_ - 1 - y) * row;
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
}

}  // namespace engine
