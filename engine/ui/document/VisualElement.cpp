/*
 * Keeps the element tree consistent and answers searches over it. Parents own their children
 * through shared handles, while the link back to the parent is a plain pointer, so code that takes
 * a child out of a list must also clear that link. Insertion and single removal both go through
 * Detach, and searches visit an element before its descendants.
 */
#include "engine/ui/document/VisualElement.h"

#include <algorithm>

#include "engine/ui/UiText.h"

namespace engine {

// Callers may still hold shared handles to the children, which would otherwise keep a dangling
// parent pointer.
VisualElement::~VisualElement() {
    for (auto& c : children_) c->parent_ = nullptr;
}

// Keeps class names unique within the list.
void VisualElement::AddToClassList(const std::string& c) {
    if (!ClassListContains(c)) classes_.push_back(c);
}

void VisualElement::RemoveFromClassList(const std::string& c) {
    std::erase(classes_, c);
}

void VisualElement::EnableInClassList(const std::string& c, bool enable) {
    enable ? AddToClassList(c) : RemoveFromClassList(c);
}

bool VisualElement::ClassListContains(std::string_view c) const {
    return std::find(classes_.begin(), classes_.end(), c) != classes_.end();
}

VisualElement* VisualElement::ElementAt(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

void VisualElement::Add(std::shared_ptr<VisualElement> child) {
    Insert(ChildCount(), std::move(child));
}

// Does nothing for a null child, for the element itself or for one of its ancestors, which would
// make a cycle of owners.
void VisualElement::Insert(int index, std::shared_ptr<VisualElement> child) {
    if (!child || child.get() == this || child->Contains(this)) return;
    child->Detach();
    // Clamped only after detaching, because a move within the same parent shortens the list: with
    // a, b, c, inserting a at 3 leaves b, c, clamps to 2 and gives b, c, a.
    index = std::clamp(index, 0, ChildCount());
    child->parent_ = this;
    children_.insert(children_.begin() + index, std::move(child));
}

void VisualElement::Detach() {
    if (!parent_) return;
    auto& list = parent_->children_;
    auto keep = shared_from_this();  // the parent's handle may be the last one
    std::erase_if(list,
                  [this](const std::shared_ptr<VisualElement>& c) { return c.get() == this; });
    parent_ = nullptr;
}

void VisualElement::Remove(VisualElement* child) {
    if (child && child->parent_ == this) child->Detach();
}

void VisualElement::RemoveFromHierarchy() {
    Detach();
}

void VisualElement::Clear() {
    // The list is emptied before any child can be destroyed; handles are released when `old` goes
    // out of scope, after the parent links are cleared.
    auto old = std::move(children_);
    children_.clear();
    for (auto& c : old) c->parent_ = nullptr;
}

// Climbs from `d` towards the root, so the cost is its depth and not the size of the subtree. An
// element contains itself; null gives false.
bool VisualElement::Contains(const VisualElement* d) const {
    for (const VisualElement* e = d; e; e = e->parent_)
        if (e == this) return true;
    return false;
}

VisualElement* VisualElement::Q(std::string_view elementName) {
    return QFirst(elementName, [](VisualElement*) { return true; });
}

std::vector<VisualElement*> VisualElement::Query(std::string_view elementName) {
    std::vector<VisualElement*> out;
    if (name == elementName) out.push_back(this);
    for (auto& c : children_)
        for (VisualElement* e : c->Query(elementName)) out.push_back(e);
    return out;
}

std::vector<VisualElement*> VisualElement::QueryByClass(std::string_view className) {
    std::vector<VisualElement*> out;
    if (ClassListContains(className)) out.push_back(this);
    for (auto& c : children_)
        for (VisualElement* e : c->QueryByClass(className)) out.push_back(e);
    return out;
}

bool VisualElement::IsDisplayed() const {
    for (const VisualElement* e = this; e; e = e->parent_)
        if (e->resolved_.display == Display::None || e->style.display == Display::None)
            return false;
    return true;
}

// Uses the unscaled font size, so the result is in panel units; UIDocument::Draw applies the scale
// when painting.
Vec2 TextElement::MeasureContent(float availableWidth) const {
    const ResolvedStyle& s = Resolved();
    return UiText::Measure(text, s.fontSize, s.bold, availableWidth);
}

}  // namespace engine
