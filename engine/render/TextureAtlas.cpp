#include "engine/render/TextureAtlas.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Gl.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

constexpr int kPage = TextureAtlas::kPageSize;
constexpr int kPad = TextureAtlas::kPadding;

// One page: a GL texture filled shelf by shelf, bottom to top.
class Page : public Texture {
public:
    Page() { filterMode = FilterMode::Bilinear; }
    [[nodiscard]] int Width() const override { return kPage; }
    [[nodiscard]] int Height() const override { return kPage; }
    [[nodiscard]] unsigned GlName() override {
        unsigned name = gl_.Get();
        if (name == 0 && Graphics::HasContext()) {
            name = gl_.Make();
            glBindTexture(GL_TEXTURE_2D, name);
            glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kPage, kPage);
            ApplySampling(true);
        }
        return name;
    }

    struct Shelf {
        int y, height, used;
    };
    std::vector<Shelf> shelves;
    int top = 0;  // height taken by shelves

    // A free spot for a w x h block (padding included), or false.
    bool Allocate(int w, int h, int& x, int& y) {
        Shelf* best = nullptr;
        for (Shelf& s : shelves)
            if (s.height >= h && kPage - s.used >= w && (!best || s.height < best->height))
                best = &s;
        // A shelf much taller than the block would waste its height; open a fitting one instead.
        if (best && best->height > h * 2 && top + h <= kPage) best = nullptr;
        if (!best) {
            if (top + h > kPage) return false;
            shelves.push_back({top, h, 0});
            top += h;
            best = &shelves.back();
        }
        x = best->used;
        y = best->y;
        best->used += w;
        return true;
    }
    void Empty() {
        shelves.clear();
        top = 0;
    }

private:
    GlObject gl_{GlObject::Kind::Texture};
};

struct Entry {
    size_t page;
    int x, y, w, h;  // the image inside its padding, in page pixels
    uint64_t revision;
};

// False once the state below is destroyed at exit; textures destroyed later must not touch it.
bool stateAlive = true;

struct State {
    std::vector<std::unique_ptr<Page>> pages;
    std::unordered_map<const Texture2D*, Entry> entries;
    uint64_t generation = 0;
    bool full = false;  // a texture found no room this frame
    ~State() { stateAlive = false; }
};
State& S() {
    static State s;
    return s;
}

void EmptyPage(State& s, size_t page) {
    std::erase_if(s.entries, [page](const auto& e) { return e.second.page == page; });
    s.pages[page]->Empty();
}

// Copies the texture into its spot with its edge pixels repeated into the padding.
void Upload(Page& page, const Entry& e, const Bitmap& pixels) {
    const int pw = e.w + 2 * kPad, ph = e.h + 2 * kPad;
    std::vector<uint8_t> padded(static_cast<size_t>(pw) * ph * 4);
    for (int y = 0; y < ph; ++y) {
        const uint8_t* src =
            pixels.Data() + static_cast<size_t>(std::clamp(y - kPad, 0, e.h - 1)) * e.w * 4;
        uint8_t* dst = padded.data() + static_cast<size_t>(y) * pw * 4;
        for (int x = 0; x < kPad; ++x) {
            std::memcpy(dst + x * 4, src, 4);
            std::memcpy(dst + (kPad + e.w + x) * 4, src + (e.w - 1) * 4, 4);
        }
        std::memcpy(dst + kPad * 4, src, static_cast<size_t>(e.w) * 4);
    }
    glBindTexture(GL_TEXTURE_2D, page.GlName());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, e.x - kPad, e.y - kPad, pw, ph, GL_RGBA, GL_UNSIGNED_BYTE,
                    padded.data());
    Texture::NoteContentChanged();
}

std::optional<Entry> Allocate(State& s, int w, int h) {
    const int bw = w + 2 * kPad, bh = h + 2 * kPad;
    int x = 0, y = 0;
    for (size_t i = 0; i < s.pages.size(); ++i)
        if (s.pages[i]->Allocate(bw, bh, x, y)) return Entry{i, x + kPad, y + kPad, w, h, 0};
    if (s.pages.size() < static_cast<size_t>(TextureAtlas::kMaxPages)) {
        s.pages.push_back(std::make_unique<Page>());
        if (s.pages.back()->Allocate(bw, bh, x, y))
            return Entry{s.pages.size() - 1, x + kPad, y + kPad, w, h, 0};
        return std::nullopt;
    }
    s.full = true;  // the frame's end empties a page; until then the texture draws on its own
    return std::nullopt;
}

}  // namespace

std::optional<TextureAtlas::Placement> TextureAtlas::Place(Texture2D& texture) {
    const int w = texture.Width(), h = texture.Height();
    if (w <= 0 || h <= 0 || w > kMaxItemWidth || h > kMaxItemHeight || !Graphics::HasContext() ||
        texture.wrapMode != WrapMode::Clamp || texture.filterMode != FilterMode::Bilinear)
        return std::nullopt;
    State& s = S();
    if (s.generation != Graphics::ContextGeneration()) {  // a new context: the old pages are gone
        s.entries.clear();
        s.pages.clear();
        s.generation = Graphics::ContextGeneration();
    }
    auto it = s.entries.find(&texture);
    if (it != s.entries.end() && (it->second.w != w || it->second.h != h)) {
        s.entries.erase(it);  // resized: its old spot stays unused until the page is emptied
        it = s.entries.end();
    }
    if (it == s.entries.end()) {
        std::optional<Entry> spot = Allocate(s, w, h);
        if (!spot) return std::nullopt;
        it = s.entries.emplace(&texture, *spot).first;
    }
    Entry& e = it->second;
    Page& page = *s.pages[e.page];
    if (e.revision != texture.Revision()) {
        Upload(page, e, texture.Pixels());
        e.revision = texture.Revision();
        texture.uploads_++;
    }
    const float inv = 1.0f / kPage;
    return Placement{&page,
                     {static_cast<float>(e.x) * inv, static_cast<float>(e.y) * inv,
                      static_cast<float>(w) * inv, static_cast<float>(h) * inv}};
}

void TextureAtlas::Forget(const Texture2D* texture) {
    if (stateAlive) S().entries.erase(texture);
}

void TextureAtlas::EndFrame() {
    State& s = S();
    if (!s.full) return;
    s.full = false;
    // Empty the page whose live textures cover the least; they are packed again when next drawn.
    std::vector<int64_t> live(s.pages.size(), 0);
    for (const auto& [_, e] : s.entries) live[e.page] += static_cast<int64_t>(e.w) * e.h;
    size_t emptiest = 0;
    for (size_t i = 1; i < live.size(); ++i)
        if (live[i] < live[emptiest]) emptiest = i;
    if (!live.empty()) EmptyPage(s, emptiest);
}

void TextureAtlas::Clear() {
    State& s = S();
    s.entries.clear();
    for (size_t i = 0; i < s.pages.size(); ++i) s.pages[i]->Empty();
}

size_t TextureAtlas::PageCount() {
    return S().pages.size();
}

}  // namespace engine
