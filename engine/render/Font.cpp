#include "engine/render/Font.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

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

Bitmap Font::Rasterize(const std::string& text, const TextStyle& style) {
    Handle* h = At(style.fontSize);
    if (!h || text.empty()) return {};
    int ttfStyle = TTF_STYLE_NORMAL;
    if (static_cast<int>(style.fontStyle) & static_cast<int>(FontStyle::Bold))
        ttfStyle |= TTF_STYLE_BOLD;
    if (static_cast<int>(style.fontStyle) & static_cast<int>(FontStyle::Italic))
        ttfStyle |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(h->font, ttfStyle);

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
        surface = TTF_RenderUTF8_Blended(h->font, text.c_str(), white);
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
