#pragma once
// Font: a TrueType font file, opened at each pixel size on first use, that turns a text into a
// white-on-transparent Bitmap (tinted later when drawn, so a colour change costs nothing).
// Default() is the system's DejaVu Sans found through fontconfig. Rasterising needs no graphics
// context. Main thread only.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/TextStyle.h"

namespace engine {

class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The file fontconfig picks for a pattern such as "DejaVu Sans"; "" when it finds none.
    [[nodiscard]] static std::string FindSystemFont(const std::string& pattern);
    // Opens a font file; null with a logged error when it cannot be read as a font.
    [[nodiscard]] static std::shared_ptr<Font> Load(const std::string& path);
    // DejaVu Sans, loaded once; null (logged once) when the system has no usable font.
    [[nodiscard]] static const std::shared_ptr<Font>& Default();

    [[nodiscard]] const std::string& Path() const { return path_; }

    // Most characters one text may hand the font library, which slows down steeply and finally
    // fails on long texts. A longer text shows its first kMaxCharacters - 1 and an ellipsis.
    static constexpr size_t kMaxCharacters = 4096;
    // The text cut as described, between whole UTF-8 characters; nullopt when it fits. A byte that
    // is no part of a valid character counts as one. Costs at most a scan of the part kept.
    [[nodiscard]] static std::optional<std::string> ClipLongText(std::string_view text);
    // The warning that a text of this many bytes was cut.
    static void ReportClipped(size_t bytes);

    // The text (clipped by ClipLongText) as white pixels with coverage in alpha, rows bottom-up;
    // empty for an empty text or when the size is not positive. Invalid UTF-8 shows replacement
    // glyphs, never fails.
    [[nodiscard]] Bitmap Rasterize(const std::string& text, const TextStyle& style);
    // Distance between baselines at a size, in pixels (0 when the size is not positive).
    [[nodiscard]] int LineHeight(int fontSize);

private:
    struct Handle;
    explicit Font(std::string path);
    Handle* At(int fontSize);
    // Sets a long text a line at a time (see Rasterize), at most Bitmap::kMaxSide a side.
    static Bitmap SetLines(Handle* h, const std::string& text, const TextStyle& style);

    std::string path_;
    std::map<int, std::unique_ptr<Handle>> sizes_;
};

}  // namespace engine
