#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKinds.h"

namespace engine {
namespace {
// One object of a rebuild; its elements and controllers are ranges of the rebuild's shared lists
// (one allocation per rebuild rather than per object).
struct Node {
    SceneObject* object;
    uint32_t elementsBegin, elementsEnd;
    uint32_t controllersBegin, controllersEnd;  // self controllers first
    // Active rect children left out of a partial rebuild: clean unless their parent resizes them.
    std::vector<RectTransform*> skipped;
};

struct Tree {
    std::vector<Node> nodes;  // parents before children
    std::vector<ILayoutElement*> elements;
    std::vector<ILayoutController*> controllers;
    bool anyController = false;

    Node& Add(SceneObject* o) {
        Node n{o, static_cast<uint32_t>(elements.size()), 0, 0, 0, {}};
        size_t groups = 0;
        for (auto& c : o->Components()) {
            if (!c->IsAlive() || !c->Enabled()) continue;
            const UiRoles& r = UiRolesOf(c.get());
            if (r.element) elements.push_back(r.element);
            if (r.controller) ++groups;
        }
        n.elementsEnd = static_cast<uint32_t>(elements.size());
        n.controllersBegin = static_cast<uint32_t>(controllers.size());
        if (groups > 0) {
            anyController = true;
            for (int self = 1; self >= 0; --self)
                for (auto& c : o->Components()) {
                    if (!c->IsAlive() || !c->Enabled()) continue;
                    const UiRoles& r = UiRolesOf(c.get());
                    if (r.controller && bool(r.kinds & kUiLayoutSelfController) == bool(self))
                        controllers.push_back(r.controller);
                }
        }
        n.controllersEnd = static_cast<uint32_t>(controllers.size());
        nodes.push_back(std::move(n));
        return nodes.back();
    }

    void CalculateInputs(int axis) {
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
            for (uint32_t i = it->elementsBegin; i < it->elementsEnd; ++i)
                axis == 0 ? elements[i]->CalculateLayoutInputHorizontal()
                          : elements[i]->CalculateLayoutInputVertical();
    }

    void RunControllers(size_t node, int axis) {
        for (uint32_t i = nodes[node].controllersBegin; i < nodes[node].controllersEnd; ++i)
            axis == 0 ? controllers[i]->SetLayoutHorizontal() : controllers[i]->SetLayoutVertical();
    }
};

bool TakesPart(const SceneObject* child) {
    return child->ActiveSelf() && child->IsAlive();
}

// Collects an object known to be active in the hierarchy, and its active descendants.
void Collect(SceneObject* o, Tree& out) {
    if (!dynamic_cast<RectTransform*>(o->GetTransform())) return;
    out.Add(o);
    for (auto& child : o->Children())
        if (TakesPart(child.get())) Collect(child.get(), out);
}

bool Contains(const std::vector<SceneObject*>& list, const SceneObject* o) {
    return std::find(list.begin(), list.end(), o) != list.end();
}

// Collects `o` at its own level and goes on only into the changed children (whole) and those on
// the way to one; the other active rect children are noted as skipped.
void CollectPartial(SceneObject* o, const std::vector<SceneObject*>& changed,
                    const std::vector<SceneObject*>& path, Tree& out) {
    if (!dynamic_cast<RectTransform*>(o->GetTransform())) return;
    size_t at = out.nodes.size();
    out.Add(o);
    for (auto& child : o->Children()) {
        if (!TakesPart(child.get())) continue;
        if (Contains(changed, child.get())) {
            Collect(child.get(), out);
        } else if (Contains(path, child.get())) {
            CollectPartial(child.get(), changed, path, out);
        } else if (auto* rt = dynamic_cast<RectTransform*>(child->GetTransform())) {
            out.nodes[at].skipped.push_back(rt);
        }
    }
}
}  // namespace

void LayoutRebuilder::RebuildTree(RectTransform* root) {
    if (!root || !root->GetSceneObject() || !root->GetSceneObject()->ActiveInHierarchy()) return;
    Tree tree;
    Collect(root->GetSceneObject(), tree);
    if (!tree.anyController) return;
    for (int axis = 0; axis < 2; ++axis) {
        tree.CalculateInputs(axis);
        for (size_t i = 0; i < tree.nodes.size(); ++i) tree.RunControllers(i, axis);
    }
}

void LayoutRebuilder::RebuildChanged(RectTransform* root,
                                     std::span<RectTransform* const> changedRects) {
    if (!root || !root->GetSceneObject() || !root->GetSceneObject()->ActiveInHierarchy()) return;
    SceneObject* top = root->GetSceneObject();
    std::vector<SceneObject*> changed, path;
    bool any = false;
    for (RectTransform* rect : changedRects) {
        SceneObject* o = rect ? rect->GetSceneObject() : nullptr;
        if (!o) continue;
        const bool active = o->ActiveInHierarchy();
        if (o == top) return RebuildTree(root);
        size_t wayStart = path.size();
        SceneObject* up = o->ParentObject();
        for (; up && up != top; up = up->ParentObject()) path.push_back(up);
        if (!up) {
            path.resize(wayStart);
            continue;
        }
        // A hidden rectangle has no layout of its own, but its parent lost a child.
        if (active) changed.push_back(o);
        any = true;
    }
    if (!any) return;
    Tree tree;
    CollectPartial(top, changed, path, tree);
    if (!tree.anyController) return;
    std::vector<Vec2> before;
    std::vector<RectTransform*> still;
    for (int axis = 0; axis < 2; ++axis) {
        tree.CalculateInputs(axis);
        // A skipped child its parent resizes joins, with its subtree, right after the parent, so
        // it is laid out in this pass and the next.
        for (size_t i = 0; i < tree.nodes.size(); ++i) {
            if (tree.nodes[i].skipped.empty()) {
                tree.RunControllers(i, axis);
                continue;
            }
            before.clear();
            for (RectTransform* rt : tree.nodes[i].skipped) before.push_back(rt->Size());
            tree.RunControllers(i, axis);
            Tree joined;
            still.clear();
            for (size_t k = 0; k < tree.nodes[i].skipped.size(); ++k) {
                RectTransform* rt = tree.nodes[i].skipped[k];
                if (rt->Size() == before[k])
                    still.push_back(rt);
                else
                    Collect(rt->GetSceneObject(), joined);
            }
            if (joined.nodes.empty()) continue;
            tree.nodes[i].skipped = still;
            // The joined nodes' ranges move to the end of the shared lists.
            auto elementsBase = static_cast<uint32_t>(tree.elements.size());
            auto controllersBase = static_cast<uint32_t>(tree.controllers.size());
            tree.elements.insert(tree.elements.end(), joined.elements.begin(),
                                 joined.elements.end());
            tree.controllers.insert(tree.controllers.end(), joined.controllers.begin(),
                                    joined.controllers.end());
            for (Node& n : joined.nodes) {
                n.elementsBegin += elementsBase;
                n.elementsEnd += elementsBase;
                n.controllersBegin += controllersBase;
                n.controllersEnd += controllersBase;
            }
            tree.nodes.insert(tree.nodes.begin() + static_cast<long>(i) + 1,
                              std::make_move_iterator(joined.nodes.begin()),
                              std::make_move_iterator(joined.nodes.end()));
        }
    }
}

}  // namespace engine
