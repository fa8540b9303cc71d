#pragma once
// VisualElement: a node of a document UI — a named box with style classes, a style, children and
// click callbacks. Elements are shared: a parent holds its children, and callers may keep a
// shared or weak handle. Q(name) finds the first element of a name at any depth (the element
// itself first, then its descendants depth-first in order).
//
// Clicks: RegisterClick adds a callback to `clicked`. A click (press and release on the same
// element) runs the callbacks of exactly one element: the innermost one under the pointer that
// has any. Picking skips elements that are not displayed (display: none, or inside one) and
// elements whose picking mode is Ignore (their children still pick).
//
// Layout() is the element's box in panel units (origin top-left, y downwards) as of the last
// layout of its document.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/document/ElementStyle.h"

namespace engine {

class StyleSheet;

enum class PickingMode { Position, Ignore };

class VisualElement : public std::enable_shared_from_this<VisualElement> {
public:
    VisualElement() = default;
    explicit VisualElement(std::string elementName) : name(std::move(elementName)) {}
    virtual ~VisualElement();
    VisualElement(const VisualElement&) = delete;
    VisualElement& operator=(const VisualElement&) = delete;

    std::string name;
    ElementStyle style;  // the element's own style (inline text and code), over the sheets
    PickingMode pickingMode = PickingMode::Position;
    Event<> clicked;
    // Sheets that apply to this element and everything below it.
    std::vector<std::shared_ptr<const StyleSheet>> styleSheets;

    // The element kind that type selectors match.
    [[nodiscard]] virtual const char* TypeName() const { return "VisualElement"; }

    // Style classes.
    void AddToClassList(const std::string& className);
    void RemoveFromClassList(const std::string& className);
    void EnableInClassList(const std::string& className, bool enable);
    [[nodiscard]] bool ClassListContains(std::string_view className) const;
    [[nodiscard]] const std::vector<std::string>& ClassList() const { return classes_; }

    // Tree. Adding an element that has a parent moves it.
    [[nodiscard]] VisualElement* Parent() const { return parent_; }
    [[nodiscard]] const std::vector<std::shared_ptr<VisualElement>>& Children() const {
        return children_;
    }
    [[nodiscard]] int ChildCount() const { return static_cast<int>(children_.size()); }
    [[nodiscard]] VisualElement* ElementAt(int index) const;
    void Add(std::shared_ptr<VisualElement> child);
    void Insert(int index, std::shared_ptr<VisualElement> child);
    void Remove(VisualElement* child);
    void RemoveFromHierarchy();
    void Clear();
    [[nodiscard]] bool Contains(const VisualElement* descendant) const;

    // The first element of the name (any kind) at or below this one, or null.
    [[nodiscard]] VisualElement* Q(std::string_view elementName);
    template <class T>
    [[nodiscard]] T* Q(std::string_view elementName) {
        return dynamic_cast<T*>(
            QFirst(elementName, [](VisualElement* e) { return dynamic_cast<T*>(e) != nullptr; }));
    }
    // Every element of the name at or below this one, in the same order.
    [[nodiscard]] std::vector<VisualElement*> Query(std::string_view elementName);
    // Every element with the style class at or below this one.
    [[nodiscard]] std::vector<VisualElement*> QueryByClass(std::string_view className);

    Subscription RegisterClick(std::function<void()> callback) {
        return clicked.Subscribe(std::move(callback));
    }
    [[nodiscard]] bool HasClickHandler() const { return !clicked.Empty(); }

    // Shows (display: flex) or hides (display: none) the element.
    void SetDisplay(bool displayed) { style.display = displayed ? Display::Flex : Display::None; }
    // True when neither it nor any parent is hidden (as of the last style resolution).
    [[nodiscard]] bool IsDisplayed() const;

    [[nodiscard]] Rect Layout() const { return layout_; }
    [[nodiscard]] const ResolvedStyle& Resolved() const { return resolved_; }

    // The size of the element's own content (text, image) for a given available width.
    [[nodiscard]] virtual Vec2 MeasureContent(float availableWidth) const { return {}; }

private:
    friend class DocumentLayout;
    template <class F>
    VisualElement* QFirst(std::string_view elementName, F&& accept) {
        if (name == elementName && accept(this)) return this;
        for (auto& c : children_)
            if (VisualElement* e = c->QFirst(elementName, accept)) return e;
        return nullptr;
    }
    void Detach();

    VisualElement* parent_ = nullptr;
    std::vector<std::shared_ptr<VisualElement>> children_;
    std::vector<std::string> classes_;
    Rect layout_;
    ResolvedStyle resolved_;
};

// A text (a label).
class TextElement : public VisualElement {
public:
    using VisualElement::VisualElement;
    std::string text;
    [[nodiscard]] const char* TypeName() const override { return "Label"; }
    [[nodiscard]] Vec2 MeasureContent(float availableWidth) const override;
};

// A text that is meant to be clicked; it behaves as any element with a click callback.
class ButtonElement : public TextElement {
public:
    using TextElement::TextElement;
    [[nodiscard]] const char* TypeName() const override { return "Button"; }
};

}  // namespace engine
