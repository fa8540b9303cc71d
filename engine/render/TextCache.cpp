/*
 * Turns a text, style and font into a shared texture, rasterising only on a miss. Get stamps an
 * entry with the current frame_ on each use; EndFrame advances that counter and drops entries with
 * old stamps, while EvictOldest uses the same stamps to make room for an insert. Measure goes
 * through Get, so measuring also fills the cache and keeps an entry alive.
 */
#include "engine/render/TextCache.h"

#include <functional>

#include "engine/render/Font.h"
#include "engine/render/Texture2D.h"

namespace engine {

TextCache& TextCache::Shared() {
    static TextCache cache;
    return cache;
}

// A field added to Key or TextStyle but not mixed in here still compares correctly through
// operator==, but keys that differ only in it all collide.
size_t TextCache::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<std::string>()(k.text);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(std::hash<std::string>()(k.fontPath));
    mix(static_cast<size_t>(k.style.fontSize));
    mix(static_cast<size_t>(k.style.fontStyle));
    mix(static_cast<size_t>(k.style.wrapWidth));
    mix(static_cast<size_t>(k.style.anchor));
    return h;
}

TextImage TextCache::Get(const std::string& fullText, const TextStyle& style, Font* font) {
    if (fullText.empty() || style.fontSize <= 0) return {};
    if (!font) font = Font::Default().get();
    if (!font) return {};
    // Cut before the lookup, so that a huge label costs neither a huge key nor a hash of it each
    // frame; the cut is logged when the text is set, not on every hit.
    std::optional<std::string> clipped;
    if (fullText.size() > Font::kMaxCharacters) clipped = Font::ClipLongText(fullText);
    const std::string& text = clipped ? *clipped : fullText;
    // Only the horizontal part of the anchor changes how lines are set.
    TextStyle keyStyle = style;
    // HorizontalOf yields 0 to 2, which are also the values of the Upper anchors. LowerRight (8)
    // becomes 2, UpperRight, so the three right-hand anchors share one entry.
    keyStyle.anchor = static_cast<TextAnchor>(static_cast<int>(HorizontalOf(style.anchor)));
    Key key{font->Path(), text, keyStyle};
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.image;
    }
    // Evicting before the insert keeps the count from passing kMaxEntries.
    if (entries_.size() >= kMaxEntries) EvictOldest();
    if (clipped) Font::ReportClipped(fullText.size());
    Bitmap pixels = font->Rasterize(text, style);
    ++rasterizations_;
    TextImage image;
    if (!pixels.Empty()) {
        image.width = pixels.Width();
        image.height = pixels.Height();
        image.texture = std::make_shared<Texture2D>(std::move(pixels));
    }
    // An empty result is stored too, so a text with no pixels is not rasterised again each frame.
    entries_.emplace(std::move(key), Entry{image, frame_});
    return image;
}

Vec2 TextCache::Measure(const std::string& text, const TextStyle& style, Font* font) {
    TextImage image = Get(text, style, font);
    return {static_cast<float>(image.width), static_cast<float>(image.height)};
}

void TextCache::EndFrame() {
    ++frame_;
    // Keeps the unsigned subtraction below from wrapping. An entry last used in frame 10 goes when
    // frame_ reaches 311 and oldest is 11.
    if (frame_ < kKeepFrames) return;
    const uint64_t oldest = frame_ - kKeepFrames;
    std::erase_if(entries_, [oldest](const auto& e) { return e.second.lastUsed < oldest; });
}

void TextCache::EvictOldest() {
    auto victim = entries_.begin();
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (it->second.lastUsed < victim->second.lastUsed) victim = it;
    if (victim != entries_.end()) entries_.erase(victim);
}

void TextCache::Clear() {
    entries_.clear();
}

}  // namespace engine
