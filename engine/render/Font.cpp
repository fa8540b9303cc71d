#include "engine/render/Font.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

struct Font::Handle {
    TTF_Font* font = nullptr;
    ~Handle() {
        if (font) TTF_CloseFont(font);
    }
};

Font::Font(std::string path) : path_(std::move(path)) {
    TTF_Init();
}

Font::~Font() {
    sizes_.clear();
    TTF_Quit();
}

std::string Font::FindSystemFont(const std::string& pattern) {
    std::string path;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return path;
    FcPattern* query = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (query) {
        FcConfigSubstitute(config, query, FcMatchPattern);
        FcDefaultSubstitute(query);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config, query, &result);
        FcChar8* file = nullptr;
        if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            path = reinterpret_cast<const char*>(file);
        if (match) FcPatternDestroy(match);
        FcPatternDestroy(query);
    }
    FcConfigDestroy(config);
    return path;
}

std::shared_ptr<Font> Font::Load(const std::string& path) {
    std::shared_ptr<Font> font(new Font(path));
    if (!font->At(16)) return nullptr;  // proves the file is a font
    return font;
}

const std::shared_ptr<Font>& Font::Default() {
    static const std::shared_ptr<Font> font = [] {
        std::string path = FindSystemFont("DejaVu Sans");
        std::shared_ptr<Font> f = path.empty() ? nullptr : Load(path);
        if (!f) Log::Error("No system font found for \"DejaVu Sans\"; texts will not show");
        return f;
    }();
    return font;
}

Font::Handle* Font::At(int fontSize) {
    if (fontSize <= 0) return nullptr;
    auto it = sizes_.find(fontSize);
    if (it != sizes_.end()) return it->second.get();
    auto handle = std::make_unique<Handle>();
    handle->font = TTF_OpenFont(path_.c_str(), fontSize);
    if (!handle->font) {
        Log::Error("Could not open font " + path_ + ": " + TTF_GetError());
        return nullptr;
    }
    return sizes_.emplace(fontSize, std::move(handle)).first->second.get();
}

int Font::LineHeight(int fontSize) {
    Handle* h = At(fontSize);
    return h ? TTF_FontLineSkip(h->font) : 0;
}

std::optional<std::string> Font::ClipLongText(std::string_view text) {
    // Characters are counted by their lead bytes; a continuation byte past the three a character
    // may have counts as a character of its own, so no run of bytes escapes the count.
    size_t characters = 0, cut = 0;
    int continuations = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        if (continuation && ++continuations <= 3) continue;
        continuations = 0;
        if (++characters == kMaxCharacters) cut = i;
        if (characters > kMaxCharacters) return std::string(text.substr(0, cut)) + "\xE2\x80\xA6";
    }
    return std::nullopt;
}

void Font::ReportClipped(size_t bytes) {
    Log::Warning("Text of " + std::to_string(bytes) + " bytes has more than " +
                 std::to_string(kMaxCharacters) + " characters; showing the first " +
                 std::to_string(kMaxCharacters - 1) + " and an ellipsis");
}

namespace {

// Below this many bytes the font library's own wrapping is cheap and is used as it is. Its cost
// grows with the square of a text's length (it measures from each line to the end of the text),
// so a longer text is broken into lines here and set a line at a time.
constexpr size_t kLibraryWrapLimit = 1024;
// Widest and tallest text picture: what a texture can hold on every device.
constexpr int kMaxTextSide = static_cast<int>(Bitmap::kMaxSide);
constexpr const char* kEllipsis = "\xE2\x80\xA6";

bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The byte offset `count` characters after `from`.
size_t AdvanceCharacters(std::string_view s, size_t from, int count) {
    size_t i = from;
    for (; count > 0 && i < s.size(); --count) {
        ++i;
        while (i < s.size() && IsContinuation(s[i])) ++i;
    }
    return i;
}

// How many bytes of `text` from its start fit in `width` pixels, measured on a window that grows
// until the fitting part ends inside it, so that the cost follows the part that fits.
size_t FittingBytes(TTF_Font* font, std::string_view text, int width, size_t& window) {
    std::string piece;
    for (;;) {
        size_t end = std::min(text.size(), window);
        while (end < text.size() && IsContinuation(text[end])) ++end;
        piece.assign(text.substr(0, end));
        int extent = 0, count = 0;
        if (TTF_MeasureUTF8(font, piece.c_str(), width, &extent, &count) < 0) return end;
        size_t fit = AdvanceCharacters(text, 0, count);
        if (fit < end || end == text.size()) return fit;
        window *= 2;
    }
}

// The lines of a text: its paragraphs (split at '\n'), each broken at the last space or tab that
// lets a line fit `wrapWidth` (inside a word when none does); whole paragraphs when not wrapping.
std::vector<std::string_view> BreakLines(TTF_Font* font, std::string_view text, int wrapWidth) {
    std::vector<std::string_view> lines;
    size_t window = 256;
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view paragraph = text.substr(start, end - start);
        while (wrapWidth > 0 && !paragraph.empty()) {
            size_t fit = FittingBytes(font, paragraph, wrapWidth, window);
            if (fit >= paragraph.size()) break;
            // The space a line breaks at stays on it, as the library keeps it (it counts in the
            // line's width when the line is centred or right-aligned).
            size_t cut = paragraph.find_last_of(" \t", fit);
            if (cut == std::string_view::npos || cut == 0)
                cut = std::max(fit, AdvanceCharacters(paragraph, 0, 1));
            else
                ++cut;
            size_t next = cut;
            lines.push_back(paragraph.substr(0, cut));
            paragraph.remove_prefix(next);
            window = std::max<size_t>(256, 2 * cut);
        }
        lines.push_back(paragraph);
        start = end + 1;
    }
    // The library ends a text's last line at a final '\n' rather than starting an empty one.
    if (lines.size() > 1 && text.ends_with('\n')) lines.pop_back();
    return lines;
}

// The line cut with an ellipsis to fit `width` pixels (when it is wider).
std::string FitLine(TTF_Font* font, std::string_view line, int width) {
    int w = 0, h = 0;
    std::string text(line);
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) < 0 || w <= width) return text;
    int ellipsis = 0;
    TTF_SizeUTF8(font, kEllipsis, &ellipsis, &h);
    size_t window = 256;
    size_t fit = FittingBytes(font, line, std::max(1, width - ellipsis), window);
    return std::string(line.substr(0, fit)) + kEllipsis;
}

// Copies a rendered line into a top-down RGBA picture of width x height at (x, y), clipped.
void Blit(SDL_Surface* line, std::vector<uint8_t>& rgba, int width, int height, int x, int y) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(line, SDL_PIXELFORMAT_RGBA32, 0);
    if (!converted) return;
    SDL_LockSurface(converted);
    const int x0 = std::max(0, x), x1 = std::min(width, x + converted->w);
    for (int row = 0; row < converted->h && x1 > x0; ++row) {
        const int to = y + row;
        if (to < 0 || to >= height) continue;
        const auto* from = static_cast<const uint8_t*>(converted->pixels) +
                           static_cast<size_t>(row) * converted->pitch +
                           static_cast<size_t>(x0 - x) * 4;
        std::memcpy(rgba.data() + (static_cast<size_t>(to) * width + x0) * 4, from,
                    static_cast<size_t>(x1 - x0) * 4);
    }
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
}

}  // namespace

Bitmap Font::SetLines(Handle* h, const std::string& text, const TextStyle& style) {
    const int lineSkip = std::max(1, TTF_FontLineSkip(h->font));
    const int wrapWidth = std::min(style.wrapWidth, kMaxTextSide);
    std::vector<std::string_view> lines = BreakLines(h->font, text, wrapWidth);
    const size_t maxLines = static_cast<size_t>(kMaxTextSide / lineSkip);
    if (lines.size() > maxLines) lines.resize(maxLines);

    std::vector<SDL_Surface*> surfaces;
    int widest = 0;
    const SDL_Color white{255, 255, 255, 255};
    for (std::string_view line : lines) {
        SDL_Surface* s = nullptr;
        if (line.find_first_not_of(" \t") != std::string_view::npos)
            s = TTF_RenderUTF8_Blended(h->font, FitLine(h->font, line, kMaxTextSide).c_str(),
                                       white);
        if (s) widest = std::max(widest, s->w);
        surfaces.push_back(s);
    }
    // As the library sets wrapped text: as wide as the wrap width once it breaks a line.
    const int width = std::min(
        kMaxTextSide, wrapWidth > 0 && lines.size() > 1 ? std::max(wrapWidth, widest) : widest);
    const int height = std::min(kMaxTextSide, static_cast<int>(lines.size()) * lineSkip);
    Bitmap out;
    if (width > 0 && height > 0) {
        // White and transparent where no glyph is, as the library leaves it.
        std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 255);
        for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 0;
        for (size_t i = 0; i < surfaces.size(); ++i) {
            if (!surfaces[i]) continue;
            int x = 0;
            switch (HorizontalOf(style.anchor)) {
                case HorizontalAlign::Left:
                    break;
                case HorizontalAlign::Center:
                    x = (width - surfaces[i]->w + 1) / 2;
                    break;
                case HorizontalAlign::Right:
                    x = width - surfaces[i]->w;
                    break;
            }
            Blit(surfaces[i], rgba, width, height, x, static_cast<int>(i) * lineSkip);
        }
        out = Bitmap::FromTopDown(width, height, rgba.data(), static_cast<size_t>(width) * 4);
    }
    for (SDL_Surface* s : surfaces)
        if (s) SDL_FreeSurface(s);
    return out;
}

Bitmap Font::Rasterize(const std::string& fullText, const TextStyle& style) {
    Handle* h = At(style.fontSize);
    if (!h || fullText.empty()) return {};
    const std::optional<std::string> clipped = ClipLongText(fullText);
    if (clipped) ReportClipped(fullText.size());
    const std::string& text = clipped ? *clipped : fullText;
    int ttfStyle = TTF_STYLE_NORMAL;
    if (static_cast<int>(style.fontStyle) & static_cast<int>(FontStyle::Bold))
        ttfStyle |= TTF_STYLE_BOLD;
    if (static_cast<int>(style.fontStyle) & static_cast<int>(FontStyle::Italic))
        ttfStyle |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(h->font, ttfStyle);

    if (text.size() > kLibraryWrapLimit) return SetLines(h, text, style);
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = nullptr;
    bool multiLine = style.wrapWidth > 0 || text.find('\n') != std::string::npos;
    if (multiLine) {
        static constexpr int kAlign[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER,
                                         TTF_WRAPPED_ALIGN_RIGHT};
        TTF_SetFontWrappedAlign(h->font, kAlign[static_cast<int>(HorizontalOf(style.anchor))]);
        surface = TTF_RenderUTF8_Blended_Wrapped(h->font, text.c_str(), white,
                                                 static_cast<Uint32>(std::max(0, style.wrapWidth)));
    } else {
        surface =
            TTF_RenderUTF8_Blended(h->font, FitLine(h->font, text, kMaxTextSide).c_str(), white);
    }
    if (!surface) return {};  // only blank text (or a font without any of its glyphs) ends here
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return {};
    SDL_LockSurface(rgba);
    Bitmap out = Bitmap::FromTopDown(rgba->w, rgba->h, static_cast<const uint8_t*>(rgba->pixels),
                                     static_cast<size_t>(rgba->pitch));
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace engine
