#include "engine/ui/CanvasGroup.h"

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {
// Visits the enabled groups from the object upwards until one ignores its parents' groups.
template <class F>
void ForEachGroup(const SceneObject* object, F&& fn) {
    for (const SceneObject* o = object; o; o = o->ParentObject()) {
        bool stop = false;
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            if (!fn(*g)) return;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}
}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = mathf::Clamp01(alpha);
}

float CanvasGroup::CombinedAlpha(const SceneObject* object) {
    float a = 1;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        a *= g.alpha_;
        return true;
    });
    return a;
}

bool CanvasGroup::AllowsInteraction(const SceneObject* object) {
    bool ok = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { return ok = g.interactable; });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject* object) {
    bool ok = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts; });
    return ok;
}

}  // namespace engine
