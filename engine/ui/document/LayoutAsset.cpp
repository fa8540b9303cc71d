/*
 * Reads XML into a tree of plain nodes once and builds live elements from it for each clone.
 * LoadFile and LoadResource just fetch the text and hand it to Parse, which resolves tags, inline
 * styles and sprites and gathers the style blocks into one sheet. CloneTree then walks the nodes
 * through Build without touching the XML again, so warnings about a layout's content come at load
 * time and not per clone.
 */
#include "engine/ui/document/LayoutAsset.h"

#include <fstream>
#include <functional>
#include <pugixml.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Resources.h"
#include "engine/ui/document/StyleSheet.h"

namespace engine {
namespace {
// Drops a namespace prefix: "ui:Label" becomes "Label".
std::string LocalName(const char* tag) {
    std::string_view t = tag;
    size_t colon = t.rfind(':');
    return std::string(colon == std::string_view::npos ? t : t.substr(colon + 1));
}

// Reduces tag aliases to four type names. Parse and Build compare against these exact strings, so
// a new kind needs a branch in Build as well, or it is built as a plain VisualElement.
std::string KindOf(const std::string& tag, const std::string& layout) {
    if (tag == "VisualElement" || tag == "Element" || tag == "Box") return "VisualElement";
    if (tag == "Label" || tag == "Text") return "Label";
    if (tag == "Button") return "Button";
    if (tag == "Image") return "Image";
    Log::Warning("Layout '" + layout + "': unknown element <" + tag + ">, read as VisualElement");
    return "VisualElement";
}

// Splits at any run of whitespace, so a missing or blank attribute gives no classes.
std::vector<std::string> SplitClasses(std::string_view s) {
    std::vector<std::string> out;
    std::istringstream in{std::string(s)};
    std::string c;
    while (in >> c) out.push_back(c);
    return out;
}

void Report(const std::string& layout, const std::vector<std::string>& errors) {
    for (auto& e : errors) Log::Warning("Layout '" + layout + "': " + e);
}
}  // namespace

std::shared_ptr<LayoutAsset> LayoutAsset::Parse(std::string_view xml, std::string name) {
    pugi::xml_document doc;
    pugi::xml_parse_result ok = doc.load_buffer(xml.data(), xml.size());
    if (!ok) {
        Log::Error("Layout '" + name + "' is not valid XML: " + ok.description() + " at offset " +
                   std::to_string(ok.offset));
        return nullptr;
    }
    auto asset = std::shared_ptr<LayoutAsset>(new LayoutAsset());
    asset->name_ = std::move(name);
    std::string sheetText;
    // The name was moved away above, so messages must use the asset's copy from here on.
    const std::string& layout = asset->name_;

    bool tooDeep = false;
    // A std::function, because the lambda has to call itself. It also adds to sheetText and sets
    // tooDeep, which the caller must check, since a refused node comes back empty.
    std::function<Node(const pugi::xml_node&, int)> read = [&](const pugi::xml_node& x, int depth) {
        Node n;
        if (depth > kMaxDepth) {
            tooDeep = true;
            return n;
        }
        n.type = KindOf(LocalName(x.name()), layout);
        n.name = x.attribute("name").as_string();
        n.classes = SplitClasses(x.attribute("class").as_string());
        std::vector<std::string> errors;
        n.style = ElementStyle::Parse(x.attribute("style").as_string(), &errors);
        Report(layout, errors);
        // A text attribute wins even when it is empty; the tag's own text counts only without one.
        if (auto t = x.attribute("text"))
            n.text = t.as_string();
        else
            n.text = x.text().as_string();
        std::string picking = x.attribute("picking-mode").as_string();
        if (picking == "ignore" || picking == "Ignore") n.picking = PickingMode::Ignore;
        if (n.type == "Image") {
            if (std::string src = x.attribute("src").as_string(); !src.empty()) {
                // Loaded once here and shared by the clones. A missing sprite costs a warning, not
                // the layout: the image stays without one.
                n.sprite = Resources::Load<Sprite>(src);
                if (!n.sprite) Log::Warning("Layout '" + layout + "': no sprite at '" + src + "'");
            }
            if (std::string_view(x.attribute("scale-mode").as_string()) == "stretch-to-fill")
                n.scaleMode = ImageScaleMode::StretchToFill;
        }
        for (pugi::xml_node c : x.children()) {
            if (c.type() != pugi::node_element) continue;
            // A style block inside an element joins the same sheet as the top ones, so its rules
            // are not limited to that element. The line break keeps neighbouring blocks apart.
            if (LocalName(c.name()) == "Style") {
                sheetText += c.text().as_string();
                sheetText += "\n";
                continue;
            }
            n.children.push_back(read(c, depth + 1));
            // Stops at each level on the way up, so the rest of a refused layout is not read.
            if (tooDeep) break;
        }
        return n;
    };

    pugi::xml_node root = doc.document_element();
    for (pugi::xml_node c : root.children()) {
        if (c.type() != pugi::node_element) continue;
        if (LocalName(c.name()) == "Style") {
            sheetText += c.text().as_string();
            sheetText += "\n";
        } else {
            // Top elements count as depth 1, so with a limit of 64 the 64th level is still read
            // and the 65th refuses the layout.
            asset->roots_.push_back(read(c, 1));
            if (tooDeep) break;
        }
    }
    if (tooDeep) {
        Log::Error("Layout '" + layout + "' nests elements deeper than " +
                   std::to_string(kMaxDepth) + " levels; not loaded");
        return nullptr;
    }
    std::vector<std::string> errors;
    // Parsed after the whole tree, when the blocks have been collected in document order. Errors
    // in the sheet are logged and the layout still loads.
    asset->sheet_ = std::make_shared<StyleSheet>(StyleSheet::Parse(sheetText, &errors));
    Report(layout, errors);
    return asset;
}

std::shared_ptr<LayoutAsset> LayoutAsset::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Cannot read layout file '" + file.string() + "'");
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The file name without its extension names the layout in messages: "menus/Intro.xml" is
    // "Intro".
    return Parse(text.str(), file.stem().string());
}

std::shared_ptr<LayoutAsset> LayoutAsset::LoadResource(std::string_view path) {
    auto text = Resources::LoadText(path);
    if (!text) {
        Log::Error("No layout at '" + std::string(path) + "'");
        return nullptr;
    }
    return Parse(*text, std::string(path));
}

// Makes new elements for a node and its children. The recursion is bounded because Parse refuses
// trees deeper than kMaxDepth.
std::shared_ptr<VisualElement> LayoutAsset::Build(const Node& n) {
    std::shared_ptr<VisualElement> e;
    if (n.type == "Label") {
        auto t = std::make_shared<TextElement>(n.name);
        t->text = n.text;
        e = t;
    } else if (n.type == "Button") {
        auto b = std::make_shared<ButtonElement>(n.name);
        b->text = n.text;
        e = b;
    } else if (n.type == "Image") {
        auto i = std::make_shared<ImageElement>(n.name);
        i->sprite = n.sprite;
        i->scaleMode = n.scaleMode;
        e = i;
    } else {
        e = std::make_shared<VisualElement>(n.name);
    }
    for (auto& c : n.classes) e->AddToClassList(c);
    e->style = n.style;
    e->pickingMode = n.picking;
    for (auto& c : n.children) e->Add(Build(c));
    return e;
}

std::shared_ptr<VisualElement> LayoutAsset::CloneTree() const {
    auto container = std::make_shared<VisualElement>();
    container->pickingMode = PickingMode::Ignore;
    container->style.flexGrow = 1;
    // Every clone's container points to the one sheet of the asset, which is why it is held as
    // const.
    container->styleSheets.push_back(sheet_);
    for (auto& r : roots_) container->Add(Build(r));
    return container;
}

}  // namespace engine
