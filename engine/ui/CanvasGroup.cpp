#include "engine/ui/CanvasGroup.h"

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {
// Groups in existence; with none, the walks below have nothing to find (selectables ask at every
// enable, so a screen without groups should not pay for a walk up the tree each time).
int liveGroups = 0;

// Visits the enabled groups from the object upwards until one ignores its parents' groups.
template <class F>
void ForEachGroup(const SceneObject* object, F&& fn) {
    if (liveGroups == 0) return;
    for (const SceneObject* o = object; o; o = o->ParentObject()) {
        bool stop = false;
        for (const auto& c : o->Components()) {
            auto* g = dynamic_cast<CanvasGroup*>(c.get());
            if (!g || !g->IsAlive() || !g->Enabled()) continue;
            if (!fn(*g)) return;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}
}  // namespace

CanvasGroup::CanvasGroup() {
    ++liveGroups;
}

CanvasGroup::~CanvasGroup() {
    --liveGroups;
}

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
