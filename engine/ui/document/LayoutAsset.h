#pragma once
// LayoutAsset: a document layout read from XML, cloned into fresh element trees as often as
// needed (a clone shares nothing with earlier ones but pictures and the style sheet).
//
// The format: a root element (any name, usually <Layout>) holding <Style> blocks (style-sheet
// text, see StyleSheet) and elements. Element tags are VisualElement (also Element, Box), Label
// (also Text), Button and Image, optionally with a namespace prefix ("ui:Label"); an unknown tag
// is read as a VisualElement with a warning. Attributes: name, class (space-separated style
// classes), style (inline style text), text (labels and buttons; else the tag's own text),
// picking-mode ("ignore" or "position"), and for images src (a sprite resource path) and
// scale-mode ("stretch-to-fill" or "scale-to-fit").
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/document/ElementStyle.h"
#include "engine/ui/document/ImageElement.h"
#include "engine/ui/document/VisualElement.h"

namespace engine {

class Sprite;
class StyleSheet;

class LayoutAsset {
public:
    // Deepest nesting of elements a layout may have (its top elements are at depth 1). Reading,
    // building, laying out and drawing an element tree recurse, so a deeper layout is refused.
    static constexpr int kMaxDepth = 64;

    // Null, with the reason logged, when the text is not well-formed XML or nests deeper than
    // kMaxDepth.
    [[nodiscard]] static std::shared_ptr<LayoutAsset> Parse(std::string_view xml,
                                                            std::string name = "layout");
    [[nodiscard]] static std::shared_ptr<LayoutAsset> LoadFile(const std::filesystem::path& file);
    // A layout from the packaged resources ("Layouts/Intro" reads "Layouts/Intro.xml").
    [[nodiscard]] static std::shared_ptr<LayoutAsset> LoadResource(std::string_view path);

    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] const std::shared_ptr<const StyleSheet>& Sheet() const { return sheet_; }

    // A new container element holding the layout's elements; it carries the style sheet, grows to
    // fill its parent and lets the pointer through where no element of the layout is.
    [[nodiscard]] std::shared_ptr<VisualElement> CloneTree() const;

private:
    struct Node {
        std::string type;
        std::string name;
        std::vector<std::string> classes;
        ElementStyle style;
        std::string text;
        PickingMode picking = PickingMode::Position;
        std::shared_ptr<Sprite> sprite;
        ImageScaleMode scaleMode = ImageScaleMode::ScaleToFit;
        std::vector<Node> children;
    };
    static std::shared_ptr<VisualElement> Build(const Node& node);

    std::string name_;
    std::vector<Node> roots_;
    std::shared_ptr<const StyleSheet> sheet_;
};

}  // namespace engine
