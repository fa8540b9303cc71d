#pragma once
// StyleSheet: style rules for document elements, written "selector { declarations }". A selector
// is ".class" (elements carrying the style class), "#name" (elements of that name) or a type
// ("VisualElement", "Label", "Button", "Image"); several may share a rule, separated by commas.
// Rules apply by kind — type rules first, then class rules, then name rules — and in the order
// written within a kind, so later and more specific rules win. Comments are /* ... */.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/document/ElementStyle.h"

namespace engine {

class VisualElement;

class StyleSheet {
public:
    enum class SelectorKind { Type = 0, Class = 1, Name = 2 };
    struct Rule {
        SelectorKind kind;
        std::string value;
        ElementStyle style;
    };

    // Parses the text; problems go to `errors` when given (the rest still applies).
    static StyleSheet Parse(std::string_view text, std::vector<std::string>* errors = nullptr);

    [[nodiscard]] const std::vector<Rule>& Rules() const { return rules_; }
    void AddRule(SelectorKind kind, std::string value, ElementStyle style);
    // Applies the rules of one kind that match the element, in order, onto `into`.
    void ApplyTo(const VisualElement& element, SelectorKind kind, ElementStyle& into) const;

private:
    std::vector<Rule> rules_;
};

}  // namespace engine
