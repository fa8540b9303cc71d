#pragma once
// ElementStyle: the style properties of a document element, each one set or not. Styles come from
// style sheets (class and name rules), the element's inline "style" attribute and code, in that
// order, the later winning per property; colour, font size, weight and text alignment are
// inherited from the parent when an element sets none. ResolvedStyle holds the values in force.
//
// Properties, as written in style text ("name: value; ..."):
//   display: flex | none            position: relative | absolute
//   left, top, right, bottom, width, height: <number>[px] | <number>% | auto
//   flex-direction: column | row    flex-grow: <number>
//   justify-content: flex-start | center | flex-end | space-between
//   align-items: stretch | flex-start | center | flex-end
//   margin, padding (all sides) and margin-left/-right/-top/-bottom, padding-...: <number>
//   background-color, color: #rgb | #rrggbb | #rrggbbaa | rgb(r, g, b) | rgba(r, g, b, a) | a name
//   font-size: <number up to MaxFontSize>   font-weight: normal | bold
//   text-align: left | center | right
//   opacity: <number 0..1>
// Unknown properties and values are reported (Parse's error list) and ignored.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class Display { Flex, None };
enum class PositionMode { Relative, Absolute };
enum class FlexDirection { Column, Row };
enum class Justify { FlexStart, Center, FlexEnd, SpaceBetween };
enum class AlignItems { Stretch, FlexStart, Center, FlexEnd };
enum class TextAlign { Left, Center, Right };

struct StyleLength {
    enum class Unit { Auto, Pixel, Percent };
    float value = 0;
    Unit unit = Unit::Auto;

    static StyleLength Px(float v) { return {v, Unit::Pixel}; }
    static StyleLength Percent(float v) { return {v, Unit::Percent}; }
    [[nodiscard]] bool IsAuto() const { return unit == Unit::Auto; }
    // The length against a reference size (percentages); `fallback` for auto.
    [[nodiscard]] float Resolve(float reference, float fallback) const;
    bool operator==(const StyleLength&) const = default;
};

struct ElementStyle {
    std::optional<Display> display;
    std::optional<PositionMode> position;
    std::optional<StyleLength> left, top, right, bottom, width, height;
    std::optional<FlexDirection> flexDirection;
    std::optional<float> flexGrow;
    std::optional<Justify> justifyContent;
    std::optional<AlignItems> alignItems;
    std::optional<float> marginLeft, marginRight, marginTop, marginBottom;
    std::optional<float> paddingLeft, paddingRight, paddingTop, paddingBottom;
    std::optional<Color> backgroundColor, color;
    std::optional<int> fontSize;
    std::optional<bool> bold;
    std::optional<TextAlign> textAlign;
    std::optional<float> opacity;

    // The largest font size style text may set, in pixels.
    static constexpr int MaxFontSize = 512;

    // Takes every property `over` sets.
    void Merge(const ElementStyle& over);
    // Parses "name: value; ..." text; problems go to `errors` when given.
    static ElementStyle Parse(std::string_view text, std::vector<std::string>* errors = nullptr);
    // One colour value as style text writes it.
    static std::optional<Color> ParseColor(std::string_view text);
};

struct ResolvedStyle {
    Display display = Display::Flex;
    PositionMode position = PositionMode::Relative;
    StyleLength left, top, right, bottom, width, height;
    FlexDirection flexDirection = FlexDirection::Column;
    float flexGrow = 0;
    Justify justifyContent = Justify::FlexStart;
    AlignItems alignItems = AlignItems::Stretch;
    float marginLeft = 0, marginRight = 0, marginTop = 0, marginBottom = 0;
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    Color backgroundColor = Color::Clear();
    Color color = Color::White();
    int fontSize = 32;
    bool bold = false;
    TextAlign textAlign = TextAlign::Left;
    float opacity = 1;

    // The values of `s` over the defaults, inheriting the inherited ones from `parent`.
    static ResolvedStyle From(const ElementStyle& s, const ResolvedStyle* parent);
};

}  // namespace engine
