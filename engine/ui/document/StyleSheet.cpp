/*
 * Turns style text into a flat list of rules and merges matching ones into an element's style.
 * Parsing strips comments, cuts the text at braces, hands each body to ElementStyle::Parse and
 * stores one rule per selector. Applying handles one selector kind per call, so precedence between
 * kinds depends on the order in which the caller asks for them.
 */
#include "engine/ui/document/StyleSheet.h"

#include <cctype>

#include "engine/ui/document/VisualElement.h"

namespace engine {
namespace {
// The casts are needed because std::isspace is undefined for negative char values, which bytes
// outside ASCII can be.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::string StripComments(std::string_view text) {
    std::string out;
    while (!text.empty()) {
        size_t open = text.find("/*");
        out += text.substr(0, open);
        if (open == std::string_view::npos) break;
        size_t close = text.find("*/", open + 2);
        if (close == std::string_view::npos) break;
        text.remove_prefix(close + 2);
    }
    return out;
}
}  // namespace

StyleSheet StyleSheet::Parse(std::string_view input, std::vector<std::string>* errors) {
    StyleSheet sheet;
    std::string cleaned = StripComments(input);
    // The views below point into `cleaned`, which must therefore outlive the loop.
    std::string_view text = cleaned;
    while (!Trim(text).empty()) {
        size_t open = text.find('{');
        // The first closing brace ends the body, so bodies cannot nest.
        size_t close = open == std::string_view::npos ? open : text.find('}', open);
        if (close == std::string_view::npos) {
            if (errors) errors->push_back("Unclosed style rule '" + std::string(Trim(text)) + "'");
            break;
        }
        std::string_view selectors = text.substr(0, open);
        ElementStyle style = ElementStyle::Parse(text.substr(open + 1, close - open - 1), errors);
        text.remove_prefix(close + 1);
        while (!selectors.empty()) {
            size_t comma = selectors.find(',');
            std::string_view sel = Trim(selectors.substr(0, comma));
            // The npos case is split off because npos + 1 wraps to 0, which would hand back the
            // same text and loop forever.
            selectors =
                comma == std::string_view::npos ? std::string_view() : selectors.substr(comma + 1);
            if (sel.empty()) continue;
            bool simple = sel.find_first_of(" \t\n>+~:[") == std::string_view::npos;
            if (!simple || ((sel[0] == '.' || sel[0] == '#') && sel.size() == 1)) {
                if (errors) errors->push_back("Unsupported selector '" + std::string(sel) + "'");
                continue;
            }
            if (sel[0] == '.')
                sheet.AddRule(SelectorKind::Class, std::string(sel.substr(1)), style);
            else if (sel[0] == '#')
                sheet.AddRule(SelectorKind::Name, std::string(sel.substr(1)), style);
            else
                sheet.AddRule(SelectorKind::Type, std::string(sel), style);
        }
    }
    return sheet;
}

void StyleSheet::AddRule(SelectorKind kind, std::string value, ElementStyle style) {
    rules_.push_back({kind, std::move(value), std::move(style)});
}

void StyleSheet::ApplyTo(const VisualElement& e, SelectorKind kind, ElementStyle& into) const {
    for (const Rule& r : rules_) {
        if (r.kind != kind) continue;
        bool match = (kind == SelectorKind::Type && r.value == e.TypeName()) ||
                     (kind == SelectorKind::Class && e.ClassListContains(r.value)) ||
                     (kind == SelectorKind::Name && r.value == e.name);
        if (match) into.Merge(r.style);
    }
}

}  // namespace engine
