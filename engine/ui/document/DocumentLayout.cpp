/*
 * Lays out a tree of visual elements in two passes: Resolve computes every element's style from
 * the root down, then Place assigns boxes, calling Measure where a size depends on content. The
 * order matters, since Measure and Place read only resolved styles. Flowing children are stacked
 * along the parent's row or column, and absolute ones are positioned afterwards against the
 * parent's box. Coordinates grow right and down from the panel's corner.
 */
#include "engine/ui/document/DocumentLayout.h"

#include <algorithm>
#include <vector>

#include "engine/ui/document/StyleSheet.h"
#include "engine/ui/document/VisualElement.h"

namespace engine {
namespace {
bool Shown(const VisualElement& e) {
    return e.Resolved().display != Display::None;
}
// Hidden and absolute children take no space in the flow, in measuring as in placing.
bool Flows(const VisualElement& e) {
    return Shown(e) && e.Resolved().position == PositionMode::Relative;
}
float PadX(const ResolvedStyle& s) {
    return s.paddingLeft + s.paddingRight;
}
float PadY(const ResolvedStyle& s) {
    return s.paddingTop + s.paddingBottom;
}
float MarginX(const ResolvedStyle& s) {
    return s.marginLeft + s.marginRight;
}
float MarginY(const ResolvedStyle& s) {
    return s.marginTop + s.marginBottom;
}
}  // namespace

void DocumentLayout::Run(VisualElement& root, Rect panel) {
    // When the root is part of a larger tree, it takes its parent's style as last resolved, so the
    // parent must have been resolved before.
    const ResolvedStyle* parentStyle = root.Parent() ? &root.Parent()->Resolved() : nullptr;
    Resolve(root, parentStyle);
    Place(root, panel);
}

void DocumentLayout::Resolve(VisualElement& e, const ResolvedStyle* parent) {
    std::vector<const StyleSheet*> sheets;
    std::vector<const VisualElement*> chain;
    for (const VisualElement* a = &e; a; a = a->Parent()) chain.push_back(a);
    // The chain was gathered from the element upward; walking it backwards lists the outermost
    // ancestor's sheets first and the element's own last.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (auto& s : (*it)->styleSheets)
            if (s) sheets.push_back(s.get());
    ElementStyle computed;
    // Selector kind is the outer loop, so it outranks the sheet's place in the tree: a class rule
    // from the outermost sheet is still applied after a type rule from the innermost one.
    for (auto kind : {StyleSheet::SelectorKind::Type, StyleSheet::SelectorKind::Class,
                      StyleSheet::SelectorKind::Name})
        for (const StyleSheet* s : sheets) s->ApplyTo(e, kind, computed);
    // The element's inline style is merged last, over everything the sheets gave.
    computed.Merge(e.style);
    e.resolved_ = ResolvedStyle::From(computed, parent);
    // Children come after resolved_ is stored, because they take it as their parent style.
    for (auto& c : e.children_) Resolve(*c, &e.resolved_);
}

Vec2 DocumentLayout::Measure(const VisualElement& e, float availableWidth) {
    const ResolvedStyle& s = e.Resolved();
    // The fallback of -1 marks a width that is not set, which leaves 0 usable as a real width.
    float fixedW = s.width.Resolve(availableWidth, -1);
    float innerAvail = std::max(0.0f, (fixedW >= 0 ? fixedW : availableWidth) - PadX(s));
    Vec2 content = e.MeasureContent(innerAvail);
    bool row = s.flexDirection == FlexDirection::Row;
    Vec2 kids;
    for (auto& c : e.Children()) {
        if (!Flows(*c)) continue;
        const ResolvedStyle& cs = c->Resolved();
        // A measured size includes padding but not the element's own margins, so the caller takes
        // margins off the available width and adds them to the result.
        Vec2 m = Measure(*c, std::max(0.0f, innerAvail - MarginX(cs)));
        float w = m.x + MarginX(cs), h = m.y + MarginY(cs);
        // Sizes add up along the main axis and the largest counts across it. Children of 50x20 and
        // 30x40 need 80x40 in a row and 50x60 in a column.
        kids = row ? Vec2{kids.x + w, std::max(kids.y, h)} : Vec2{std::max(kids.x, w), kids.y + h};
    }
    Vec2 size{std::max(content.x, kids.x) + PadX(s), std::max(content.y, kids.y) + PadY(s)};
    if (fixedW >= 0) size.x = fixedW;
    // Only a pixel height is used, as there is no available height here to resolve a relative one
    // against.
    if (s.height.unit == StyleLength::Unit::Pixel) size.y = s.height.value;
    return size;
}

void DocumentLayout::Place(VisualElement& e, Rect box) {
    e.layout_ = box;
    const ResolvedStyle& s = e.Resolved();
    Rect content{box.x + s.paddingLeft, box.y + s.paddingTop, std::max(0.0f, box.width - PadX(s)),
                 std::max(0.0f, box.height - PadY(s))};
    bool row = s.flexDirection == FlexDirection::Row;

    struct Item {
        VisualElement* e;
        float main, cross;
    };
    std::vector<Item> items;
    float used = 0, grow = 0;
    for (auto& cp : e.children_) {
        VisualElement& c = *cp;
        if (!Flows(c)) continue;
        const ResolvedStyle& cs = c.Resolved();
        float w, h;
        float fixedW = cs.width.Resolve(content.width, -1),
              fixedH = cs.height.Resolve(content.height, -1);
        // Width is settled before height in both directions, since the height of wrapped text
        // depends on the width it is given.
        if (!row) {
            w = fixedW >= 0                           ? fixedW
                : s.alignItems == AlignItems::Stretch ? content.width - MarginX(cs)
                                                      : Measure(c, content.width - MarginX(cs)).x;
            h = fixedH >= 0 ? fixedH : Measure(c, w).y;
        } else {
            w = fixedW >= 0 ? fixedW : Measure(c, content.width - MarginX(cs)).x;
            h = fixedH >= 0                           ? fixedH
                : s.alignItems == AlignItems::Stretch ? content.height - MarginY(cs)
                                                      : Measure(c, w).y;
        }
        w = std::max(0.0f, w);
        h = std::max(0.0f, h);
        items.push_back({&c, row ? w : h, row ? h : w});
        // Margins count as used space, so only what is left beyond them is shared out below.
        used += row ? w + MarginX(cs) : h + MarginY(cs);
        grow += std::max(0.0f, cs.flexGrow);
    }
    float free = (row ? content.width : content.height) - used;
    float offset = 0, gap = 0;
    if (free > 0 && grow > 0) {
        // Free space is split in proportion to flexGrow. In a row 300 wide, items of 50 and 100
        // leave 150; with grow 1 and 2 they end at 100 and 200. Nothing then remains to justify.
        // When free is negative, items keep their size and run past the end.
        for (Item& it : items) it.main += free * std::max(0.0f, it.e->Resolved().flexGrow) / grow;
    } else if (free > 0) {
        switch (s.justifyContent) {
            case Justify::Center:
                offset = free / 2;
                break;
            case Justify::FlexEnd:
                offset = free;
                break;
            case Justify::SpaceBetween:
                // Three items with 60 free get gaps of 30. A single item gets none, which also
                // avoids dividing by zero.
                gap = items.size() > 1 ? free / static_cast<float>(items.size() - 1) : 0;
                break;
            case Justify::FlexStart:
            default:
                break;
        }
    }
    float pos = (row ? content.x : content.y) + offset;
    float crossSize = row ? content.height : content.width;
    float crossStart = row ? content.y : content.x;
    for (Item& it : items) {
        const ResolvedStyle& cs = it.e->Resolved();
        float mStart = row ? cs.marginLeft : cs.marginTop,
              mEnd = row ? cs.marginRight : cs.marginBottom;
        float cStart = row ? cs.marginTop : cs.marginLeft,
              cMargins = row ? MarginY(cs) : MarginX(cs);
        // Space left across the main axis: a cross size of 100 with margins of 10 and an item of
        // 30 leaves 60, so centring moves the item by 30.
        float free2 = crossSize - cMargins - it.cross;
        float along = 0;
        if (s.alignItems == AlignItems::Center)
            along = free2 / 2;
        else if (s.alignItems == AlignItems::FlexEnd)
            along = free2;
        float cross = crossStart + cStart + along;
        pos += mStart;
        // Recursion comes once the child's final box is known, because its own children are sized
        // from that box.
        Place(*it.e,
              row ? Rect{pos, cross, it.main, it.cross} : Rect{cross, pos, it.cross, it.main});
        pos += it.main + mEnd + gap;
    }

    for (auto& cp : e.children_) {
        VisualElement& c = *cp;
        if (!Shown(c) || c.Resolved().position != PositionMode::Absolute) continue;
        const ResolvedStyle& cs = c.Resolved();
        // Insets may be negative, so -1 cannot mark an unset one; a huge negative value does, and
        // the looser limit below tolerates float rounding.
        float l = cs.left.Resolve(box.width, -1e30f), r = cs.right.Resolve(box.width, -1e30f);
        float t = cs.top.Resolve(box.height, -1e30f), b = cs.bottom.Resolve(box.height, -1e30f);
        bool hasL = l > -1e29f, hasR = r > -1e29f, hasT = t > -1e29f, hasB = b > -1e29f;
        float w = cs.width.Resolve(box.width, -1);
        // With both insets and no width, the element spans between them: left 10 and right 30 in a
        // box 200 wide give 160. Insets refer to the whole box, so the parent's padding has no
        // effect.
        if (w < 0) w = hasL && hasR ? box.width - l - r : Measure(c, box.width).x;
        float h = cs.height.Resolve(box.height, -1);
        if (h < 0) h = hasT && hasB ? box.height - t - b : Measure(c, w).y;
        // Left wins when both insets are set, and with neither the element sits at the box's left
        // edge. Top and bottom follow the same rule.
        float x = hasL ? box.x + l : hasR ? box.xMax() - r - w : box.x;
        float y = hasT ? box.y + t : hasB ? box.yMax() - b - h : box.y;
        Place(c, {x, y, std::max(0.0f, w), std::max(0.0f, h)});
    }
}

}  // namespace engine
