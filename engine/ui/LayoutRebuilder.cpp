#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKinds.h"

namespace engine {
namespace {
struct Node {
    SceneObject* object;
    std::vector<ILayoutElement*> elements;
    std::vector<ILayoutController*> controllers;  // self controllers first
};

// Collects an object known to be active in the hierarchy, and its active descendants.
void Collect(SceneObject* o, std::vector<Node>& out) {
    if (!dynamic_cast<RectTransform*>(o->GetTransform())) return;
    Node n{o, {}, {}};
    std::vector<ILayoutController*> groups;
    for (auto& c : o->Components()) {
        if (!c->IsAlive() || !c->Enabled()) continue;
        const UiRoles& r = UiRolesOf(c.get());
        if (r.element) n.elements.push_back(r.element);
        if (r.kinds & kUiLayoutSelfController)
            n.controllers.push_back(r.controller);
        else if (r.controller)
            groups.push_back(r.controller);
    }
    n.controllers.insert(n.controllers.end(), groups.begin(), groups.end());
    out.push_back(std::move(n));
    for (auto& child : o->Children())
        if (child->ActiveSelf() && child->IsAlive()) Collect(child.get(), out);
}
}  // namespace

void LayoutRebuilder::RebuildTree(RectTransform* root) {
    if (!root || !root->GetSceneObject() || !root->GetSceneObject()->ActiveInHierarchy()) return;
    std::vector<Node> nodes;
    Collect(root->GetSceneObject(), nodes);
    bool any = false;
    for (auto& n : nodes) any = any || !n.controllers.empty();
    if (!any) return;
    for (int axis = 0; axis < 2; ++axis) {
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
            for (ILayoutElement* e : it->elements)
                axis == 0 ? e->CalculateLayoutInputHorizontal() : e->CalculateLayoutInputVertical();
        for (auto& n : nodes)
            for (ILayoutController* c : n.controllers)
                axis == 0 ? c->SetLayoutHorizontal() : c->SetLayoutVertical();
    }
}

}  // namespace engine
