/*
 * Combines the layout elements of one object into a single size per axis. The public size queries
 * pass a getter for the wanted value to one shared scan, which picks the winner by priority.
 * Nothing is cached, so each call walks the components again.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UiKinds.h"

namespace engine {
namespace {
template <class F>
float Property(const RectTransform* rect, F&& get) {
    if (!rect || !rect->GetSceneObject()->ActiveInHierarchy()) return 0;
    float value = 0;
    // Starts below ordinary priorities, so a first element with a negative priority can still win.
    int best = -1 << 30;
    for (auto& c : rect->GetSceneObject()->Components()) {
        if (!c->IsAlive() || !c->Enabled() || !(UiKindsOf(c.get()) & kUiLayoutElement)) continue;
        ILayoutElement* e = UiRolesOf(c.get()).element;
        if (!e) continue;
        float v = get(*e);
        // A negative value means no opinion and is skipped before priorities are compared: -1 at
        // priority 1 leaves 50 at priority 0 in force.
        if (v < 0) continue;
        int p = e->LayoutPriority();
        if (p > best) {
            best = p;
            value = v;
        } else if (p == best) {
            value = std::max(value, v);
        }
    }
    return value;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return Property(rect,
                    [axis](ILayoutElement& e) { return axis == 0 ? e.MinWidth() : e.MinHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    float pref = Property(rect, [axis](ILayoutElement& e) {
        return axis == 0 ? e.PreferredWidth() : e.PreferredHeight();
    });
    // The two sizes may come from different components, so a minimum of 80 lifts a preferred 60 to
    // 80.
    return std::max(GetMinSize(rect, axis), pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return Property(rect, [axis](ILayoutElement& e) {
        return axis == 0 ? e.FlexibleWidth() : e.FlexibleHeight();
    });
}

bool LayoutUtility::IgnoresLayout(const RectTransform* rect) {
    // A null rectangle counts as ignoring layout, so a caller can skip it without its own check.
    if (!rect) return true;
    for (auto& c : rect->GetSceneObject()->Components()) {
        if (!c->IsAlive() || !c->Enabled() || !(UiKindsOf(c.get()) & kUiLayoutIgnorer)) continue;
        ILayoutIgnorer* i = UiRolesOf(c.get()).ignorer;
        if (i && i->IgnoreLayout() && c->IsActiveAndEnabled()) return true;
    }
    return false;
}

}  // namespace engine
