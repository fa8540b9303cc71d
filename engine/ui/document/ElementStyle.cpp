/*
 * Turns style text into sets of optional properties, lays such sets over one another and fills the
 * gaps to get the values in force. Parse cuts the text into declarations and hands each value to a
 * small parser that answers nullopt when it can't read the whole of it; the property then stays as
 * it was and the declaration is reported. Merge lets the later set win for the properties it
 * holds, and From adds inheritance and defaults. A new property needs a line in Parse, Merge and
 * From alike, since each lists the properties by hand.
 */
#include "engine/ui/document/ElementStyle.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace engine {
namespace {
// The result is a view into the caller's text, empty when that is all blanks. The casts matter
// because isspace is undefined for negative char values, which bytes outside ASCII can be.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Reads one finite number that must take up the whole text, with or without "px" directly behind
// it: " 12px " gives 12, while "12 px", "12abc" and "" give nullopt.
std::optional<float> Number(std::string_view s) {
    s = Trim(s);
    if (s.size() > 2 && s.substr(s.size() - 2) == "px") s.remove_suffix(2);
    float v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars stops quietly at the first character it can't use, so the end check is what
    // refuses trailing text; isfinite refuses "inf" and "nan", which from_chars accepts.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The percentage is stored as written, "50%" as 50, and Resolve divides by 100 later. "auto" gives
// a length that is set, so it can override an earlier width in Merge, unlike nullopt, which means
// the text was bad.
std::optional<StyleLength> Length(std::string_view s) {
    s = Trim(s);
    if (s == "auto") return StyleLength{};
    if (!s.empty() && s.back() == '%') {
        auto v = Number(s.substr(0, s.size() - 1));
        if (!v) return std::nullopt;
        return StyleLength::Percent(*v);
    }
    auto v = Number(s);
    if (!v) return std::nullopt;
    return StyleLength::Px(*v);
}

// The digit's value from 0 to 15 in either case, or -1 for any other character.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// One row of a keyword table: the spelling in style text and the value it stands for.
template <class E>
struct Word {
    std::string_view text;
    E value;
};

// Looks the trimmed text up in a table, whose length N is deduced from the array. The match is
// exact, so "Row" is not "row".
template <class E, size_t N>
std::optional<E> Keyword(std::string_view s, const Word<E> (&words)[N]) {
    s = Trim(s);
    for (auto& w : words)
        if (w.text == s) return w.value;
    return std::nullopt;
}

constexpr Word<Display> kDisplay[] = {{"flex", Display::Flex}, {"none", Display::None}};
constexpr Word<PositionMode> kPosition[] = {{"relative", PositionMode::Relative},
                                            {"absolute", PositionMode::Absolute}};
constexpr Word<FlexDirection> kDirection[] = {{"column", FlexDirection::Column},
                                              {"row", FlexDirection::Row}};
constexpr Word<Justify> kJustify[] = {{"flex-start", Justify::FlexStart},
                                      {"center", Justify::Center},
                                      {"flex-end", Justify::FlexEnd},
                                      {"space-between", Justify::SpaceBetween}};
constexpr Word<AlignItems> kAlign[] = {{"stretch", AlignItems::Stretch},
                                       {"flex-start", AlignItems::FlexStart},
                                       {"center", AlignItems::Center},
                                       {"flex-end", AlignItems::FlexEnd}};
constexpr Word<TextAlign> kTextAlign[] = {
    {"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}};
// The weight is kept as a flag, so these two words are the accepted ones and a numeric weight such
// as 700 is refused.
constexpr Word<bool> kWeight[] = {{"normal", false}, {"bold", true}};

// Copies a property that is set and leaves the target alone otherwise, so an unset one never
// erases an earlier value.
template <class T>
void Merge1(std::optional<T>& into, const std::optional<T>& from) {
    if (from) into = from;
}
}  // namespace

// With a reference of 200, 50 percent gives 100 and 30 pixels stay 30; auto ignores the reference
// and returns the fallback.
float StyleLength::Resolve(float reference, float fallback) const {
    switch (unit) {
        case Unit::Pixel:
            return value;
        case Unit::Percent:
            return reference * value / 100;
        case Unit::Auto:
        default:
            return fallback;
    }
}

// Tries the # form first, then rgb()/rgba(), then the colour names. Text that fits none of them,
// such as "rgb(1, 2, 3" without its bracket, ends up in the name lookup and gives nullopt there.
std::optional<Color> ElementStyle::ParseColor(std::string_view text) {
    std::string_view s = Trim(text);
    if (!s.empty() && s[0] == '#') {
        s.remove_prefix(1);
        std::vector<int> digits;
        for (char c : s) {
            int h = Hex(c);
            if (h < 0) return std::nullopt;
            digits.push_back(h);
        }
        // A short digit is doubled, which equals multiplying by 17: "f" is 15 * 17 = 255 and "8"
        // is 136, the same as "88". The long form joins two digits: "80" is 8 * 16 + 0 = 128.
        auto channel = [&](size_t i, bool shortForm) {
            return shortForm ? static_cast<float>(digits[i] * 17) / 255
                             : static_cast<float>(digits[2 * i] * 16 + digits[2 * i + 1]) / 255;
        };
        // The digit count picks the form and is checked before channel indexes the list; a missing
        // alpha means opaque.
        if (digits.size() == 3 || digits.size() == 4) {
            return Color{channel(0, true), channel(1, true), channel(2, true),
                         digits.size() == 4 ? channel(3, true) : 1.0f};
        }
        if (digits.size() == 6 || digits.size() == 8) {
            return Color{channel(0, false), channel(1, false), channel(2, false),
                         digits.size() == 8 ? channel(3, false) : 1.0f};
        }
        return std::nullopt;
    }
    bool rgba = s.starts_with("rgba(");
    if ((rgba || s.starts_with("rgb(")) && s.back() == ')') {
        // Cuts off the prefix and the closing bracket: "rgb(1,2,3)" has 10 characters, so 5 are
        // taken from position 4, leaving "1,2,3".
        std::string_view args = s.substr(rgba ? 5 : 4, s.size() - (rgba ? 6 : 5));
        std::vector<float> v;
        while (true) {
            size_t comma = args.find(',');
            // Without a further comma, substr takes the rest. An empty argument fails in Number,
            // so "rgb()" and a trailing comma are refused.
            auto n = Number(args.substr(0, comma));
            if (!n) return std::nullopt;
            v.push_back(*n);
            if (comma == std::string_view::npos) break;
            args.remove_prefix(comma + 1);
        }
        if (v.size() != (rgba ? 4u : 3u)) return std::nullopt;
        // Colours are written 0 to 255 but alpha 0 to 1, so alpha is not divided. Out-of-range
        // values are clamped rather than refused: 300 becomes 1.
        return Color{mathf::Clamp01(v[0] / 255), mathf::Clamp01(v[1] / 255),
                     mathf::Clamp01(v[2] / 255), rgba ? mathf::Clamp01(v[3]) : 1.0f};
    }
    static constexpr Word<Color> kNames[] = {
        {"white", Color::White()},       {"black", Color::Black()},
        {"transparent", Color::Clear()}, {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},      {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 1, 0, 1}},        {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}}};
    return Keyword(s, kNames);
}

// Reads the declarations from left to right, so a repeated property keeps its last good value. A
// bad declaration is reported and skipped without stopping the rest.
ElementStyle ElementStyle::Parse(std::string_view text, std::vector<std::string>* errors) {
    ElementStyle st;
    auto fail = [&](std::string_view decl) {
        if (errors)
            errors->push_back("Unknown style declaration '" + std::string(Trim(decl)) + "'");
    };
    while (!text.empty()) {
        size_t semi = text.find(';');
        std::string_view decl = text.substr(0, semi);
        // The rest is cut off before the declaration is looked at, so each continue below still
        // moves on and the loop ends.
        text = semi == std::string_view::npos ? std::string_view() : text.substr(semi + 1);
        // Blank pieces, as left by ";;" or a line break after the last semicolon, are not errors.
        if (Trim(decl).empty()) continue;
        size_t colon = decl.find(':');
        if (colon == std::string_view::npos) {
            fail(decl);
            continue;
        }
        std::string_view name = Trim(decl.substr(0, colon)), value = Trim(decl.substr(colon + 1));
        bool ok = true;
        // Stores a parsed value or clears ok; on failure the field keeps what an earlier
        // declaration gave it.
        auto set = [&](auto& field, auto parsed) {
            if (parsed)
                field = *parsed;
            else
                ok = false;
        };
        // Sets four sides from one number; a list such as "4 8" fails in Number. Order counts:
        // "margin: 4; margin-left: 10" leaves 10 on the left, the reverse order leaves 4.
        auto setAll = [&](std::optional<float>& a, std::optional<float>& b, std::optional<float>& c,
                          std::optional<float>& d) {
            auto n = Number(value);
            if (!n) {
                ok = false;
                return;
            }
            a = b = c = d = *n;
        };
        if (name == "display")
            set(st.display, Keyword(value, kDisplay));
        else if (name == "position")
            set(st.position, Keyword(value, kPosition));
        else if (name == "left")
            set(st.left, Length(value));
        else if (name == "top")
            set(st.top, Length(value));
        else if (name == "right")
            set(st.right, Length(value));
        else if (name == "bottom")
            set(st.bottom, Length(value));
        else if (name == "width")
            set(st.width, Length(value));
        else if (name == "height")
            set(st.height, Length(value));
        else if (name == "flex-direction")
            set(st.flexDirection, Keyword(value, kDirection));
        else if (name == "flex-grow")
            set(st.flexGrow, Number(value));
        else if (name == "justify-content")
            set(st.justifyContent, Keyword(value, kJustify));
        else if (name == "align-items")
            set(st.alignItems, Keyword(value, kAlign));
        else if (name == "margin")
            setAll(st.marginLeft, st.marginRight, st.marginTop, st.marginBottom);
        else if (name == "margin-left")
            set(st.marginLeft, Number(value));
        else if (name == "margin-right")
            set(st.marginRight, Number(value));
        else if (name == "margin-top")
            set(st.marginTop, Number(value));
        else if (name == "margin-bottom")
            set(st.marginBottom, Number(value));
        else if (name == "padding")
            setAll(st.paddingLeft, st.paddingRight, st.paddingTop, st.paddingBottom);
        else if (name == "padding-left")
            set(st.paddingLeft, Number(value));
        else if (name == "padding-right")
            set(st.paddingRight, Number(value));
        else if (name == "padding-top")
            set(st.paddingTop, Number(value));
        else if (name == "padding-bottom")
            set(st.paddingBottom, Number(value));
        else if (name == "background-color")
            set(st.backgroundColor, ParseColor(value));
        else if (name == "color")
            set(st.color, ParseColor(value));
        else if (name == "font-size") {
            // The text is drawn into one picture of this height: a size from a damaged sheet
            // (33336 took 1.7 GB) is refused like any other bad value.
            auto n = Number(value);
            // The limit is checked before rounding: 511.6 is stored as 512, while 512.2 is
            // refused.
            if (n && *n > 0 && *n <= ElementStyle::MaxFontSize)
                st.fontSize = static_cast<int>(std::lround(*n));
            else
                ok = false;
        } else if (name == "font-weight")
            set(st.bold, Keyword(value, kWeight));
        else if (name == "text-align")
            set(st.textAlign, Keyword(value, kTextAlign));
        else if (name == "opacity") {
            auto n = Number(value);
            if (n)
                st.opacity = mathf::Clamp01(*n);
            else
                ok = false;
        } else
            ok = false;
        // The branches above merely clear ok, so a declaration with a colon is reported once at
        // most, whether its name or its value was unknown.
        if (!ok) fail(decl);
    }
    return st;
}

// Goes property by property: over a width of 100px, a set holding just a height leaves the width
// alone. Call it from the weakest source to the strongest.
void ElementStyle::Merge(const ElementStyle& o) {
    Merge1(display, o.display);
    Merge1(position, o.position);
    Merge1(left, o.left);
    Merge1(top, o.top);
    Merge1(right, o.right);
    Merge1(bottom, o.bottom);
    Merge1(width, o.width);
    Merge1(height, o.height);
    Merge1(flexDirection, o.flexDirection);
    Merge1(flexGrow, o.flexGrow);
    Merge1(justifyContent, o.justifyContent);
    Merge1(alignItems, o.alignItems);
    Merge1(marginLeft, o.marginLeft);
    Merge1(marginRight, o.marginRight);
    Merge1(marginTop, o.marginTop);
    Merge1(marginBottom, o.marginBottom);
    Merge1(paddingLeft, o.paddingLeft);
    Merge1(paddingRight, o.paddingRight);
    Merge1(paddingTop, o.paddingTop);
    Merge1(paddingBottom, o.paddingBottom);
    Merge1(backgroundColor, o.backgroundColor);
    Merge1(color, o.color);
    Merge1(fontSize, o.fontSize);
    Merge1(bold, o.bold);
    Merge1(textAlign, o.textAlign);
    Merge1(opacity, o.opacity);
}

// Parent must already be resolved, since its final values are copied; null, as for a root, leaves
// the defaults.
ResolvedStyle ResolvedStyle::From(const ElementStyle& s, const ResolvedStyle* parent) {
    ResolvedStyle r;
    // These must be copied before the lines below, which use them as fallbacks: under a parent
    // with font size 20 an element that sets none gets 20, without a parent 32.
    if (parent) {
        r.color = parent->color;
        r.fontSize = parent->fontSize;
        r.bold = parent->bold;
        r.textAlign = parent->textAlign;
    }
    r.display = s.display.value_or(r.display);
    r.position = s.position.value_or(r.position);
    r.left = s.left.value_or(r.left);
    r.top = s.top.value_or(r.top);
    r.right = s.right.value_or(r.right);
    r.bottom = s.bottom.value_or(r.bottom);
    r.width = s.width.value_or(r.width);
    r.height = s.height.value_or(r.height);
    r.flexDirection = s.flexDirection.value_or(r.flexDirection);
    r.flexGrow = s.flexGrow.value_or(r.flexGrow);
    r.justifyContent = s.justifyContent.value_or(r.justifyContent);
    r.alignItems = s.alignItems.value_or(r.alignItems);
    r.marginLeft = s.marginLeft.value_or(0);
    r.marginRight = s.marginRight.value_or(0);
    r.marginTop = s.marginTop.value_or(0);
    r.marginBottom = s.marginBottom.value_or(0);
    r.paddingLeft = s.paddingLeft.value_or(0);
    r.paddingRight = s.paddingRight.value_or(0);
    r.paddingTop = s.paddingTop.value_or(0);
    r.paddingBottom = s.paddingBottom.value_or(0);
    r.backgroundColor = s.backgroundColor.value_or(r.backgroundColor);
    r.color = s.color.value_or(r.color);
    r.fontSize = s.fontSize.value_or(r.fontSize);
    r.bold = s.bold.value_or(r.bold);
    r.textAlign = s.textAlign.value_or(r.textAlign);
    // Opacity is not taken from the parent here, so an unset one is 1 even under a
    // half-transparent parent.
    r.opacity = s.opacity.value_or(1);
    return r;
}

}  // namespace engine
