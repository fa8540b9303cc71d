#pragma once
// TextCache: rasterised texts by (font, text, style), so a label that does not change is drawn
// from the same texture every frame with no new rasterising or upload. Entries unused for
// kKeepFrames frames are dropped at EndFrame, and the oldest go first when the cache is full.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/TextStyle.h"

namespace engine {

class Font;
class Texture2D;

// One rasterised text: its texture (white, tinted when drawn) and size in pixels. The texture is
// shared; holding a TextImage keeps it alive after the cache dropped the entry.
struct TextImage {
    std::shared_ptr<Texture2D> texture;
    int width = 0, height = 0;
    [[nodiscard]] bool Empty() const { return !texture || width == 0 || height == 0; }
};

class TextCache {
public:
    static constexpr uint64_t kKeepFrames = 300;
    static constexpr size_t kMaxEntries = 4096;

    // The cache the renderer sweeps each frame.
    static TextCache& Shared();

    // The text as set by the font (the default font when null); empty for an empty text or when
    // no font is available.
    TextImage Get(const std::string& text, const TextStyle& style, Font* font = nullptr);
    // Size in pixels of the text as Get would set it.
    Vec2 Measure(const std::string& text, const TextStyle& style, Font* font = nullptr);

    // Ends a frame: entries untouched for kKeepFrames frames go.
    void EndFrame();
    void Clear();
    [[nodiscard]] size_t Size() const { return entries_.size(); }
    // How many texts were rasterised so far (hits do not count).
    [[nodiscard]] uint64_t Rasterizations() const { return rasterizations_; }

private:
    struct Key {
        std::string fontPath;
        std::string text;
        TextStyle style;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        TextImage image;
        uint64_t lastUsed = 0;
    };
    void EvictOldest();

    std::unordered_map<Key, Entry, KeyHash> entries_;
    uint64_t frame_ = 0;
    uint64_t rasterizations_ = 0;
};

}  // namespace engine
