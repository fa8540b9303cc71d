/*
 * Keeps a rectangle's local position and size in step with its parent's rectangle. Anchors, pivot,
 * anchored position and size delta are the inputs; Apply derives the local position and size from
 * them, then has the child rectangles do the same. SyncFromLocal goes the other way, once, filling
 * the anchored position from a local position set elsewhere. Setters therefore sync first, while
 * the old anchors still hold.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"

namespace engine {
namespace {
Vec2 Mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
float& Axis(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
    RectTransform* rt = Ensure(SceneObject::Create(std::move(name), parent));
    // A new element starts at its anchors, whatever its parent's pivot.
    rt->synced_ = true;
    // Without the synced mark set first, Apply would overwrite this zero with a position derived
    // from the local one.
    rt->anchoredPosition_ = {};
    rt->Apply();
    return rt;
}

RectTransform* RectTransform::Ensure(SceneObject* object) {
    if (!object) return nullptr;
    if (auto* rt = dynamic_cast<RectTransform*>(object->GetTransform())) return rt;
    return object->ReplaceTransform<RectTransform>();
}

Rect RectTransform::ParentRect() const {
    auto* p = dynamic_cast<RectTransform*>(Parent());
    return p ? p->GetRect() : Rect{};
}

// The point in the parent's space that the anchored position is measured from. With a parent from
// x -100, 200 wide, anchors 0 to 1 and pivot 0.25, it lies at -50.
Vec2 RectTransform::AnchorReference(const Rect& parent) const {
    Vec2 span = anchorMax_ - anchorMin_;
    Vec2 frac = anchorMin_ + Mul(span, pivot_);
    return Vec2{parent.x, parent.y} + Mul(parent.size(), frac);
}

// A parent 200 wide, anchors 0.25 to 0.75 and a delta of 10 give 110.
Vec2 RectTransform::ComputeSize(const Rect& parent) const {
    return Mul(parent.size(), anchorMax_ - anchorMin_) + sizeDelta_;
}

void RectTransform::SyncFromLocal() const {
    if (synced_) return;
    synced_ = true;
    Rect parent = ParentRect();
    size_ = ComputeSize(parent);
    anchoredPosition_ = Vec2{localPosition_.x, localPosition_.y} - AnchorReference(parent);
}

void RectTransform::Apply() {
    SyncFromLocal();
    Rect parent = ParentRect();
    Vec2 ref = AnchorReference(parent);
    // Only x and y follow the anchors; z keeps its value.
    localPosition_.x = ref.x + anchoredPosition_.x;
    localPosition_.y = ref.y + anchoredPosition_.y;
    size_ = ComputeSize(parent);
    ChildrenFollow();
}

void RectTransform::ChildrenFollow() {
    SceneObject* o = GetSceneObject();
    if (!o) return;
    // Each child's Apply comes back here, so a change runs down the subtree; a plain transform
    // ends its branch.
    for (auto& child : o->Children())
        if (auto* rt = dynamic_cast<RectTransform*>(child->GetTransform())) rt->Apply();
}

Vec2 RectTransform::AnchorMin() const {
    return anchorMin_;
}
Vec2 RectTransform::AnchorMax() const {
    return anchorMax_;
}
Vec2 RectTransform::Pivot() const {
    return pivot_;
}
Vec2 RectTransform::SizeDelta() const {
    return sizeDelta_;
}

Vec2 RectTransform::AnchoredPosition() const {
    SyncFromLocal();
    return anchoredPosition_;
}

void RectTransform::SetAnchorMin(Vec2 v) {
    SetAnchors(v, anchorMax_);
}
void RectTransform::SetAnchorMax(Vec2 v) {
    SetAnchors(anchorMin_, v);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    SyncFromLocal();
    anchorMin_ = min;
    anchorMax_ = max;
    Apply();
}

void RectTransform::SetPivot(Vec2 v) {
    SyncFromLocal();
    pivot_ = v;
    Apply();
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    SyncFromLocal();
    anchoredPosition_ = v;
    // Children are placed against this rectangle in its own space, which a move leaves unchanged,
    // so they need no update.
    Rect parent = ParentRect();
    Vec2 ref = AnchorReference(parent);
    localPosition_.x = ref.x + v.x;
    localPosition_.y = ref.y + v.y;
}

void RectTransform::SetSizeDelta(Vec2 v) {
    SyncFromLocal();
    sizeDelta_ = v;
    Apply();
}

Vec2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - Mul(sizeDelta_, pivot_);
}

Vec2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Mul(sizeDelta_, Vec2{1, 1} - pivot_);
}

void RectTransform::SetOffsetMin(Vec2 v) {
    Vec2 delta = v - OffsetMin();
    // The opposite corner stays put: with pivot 0.5 and offsets 0 and 100, a new minimum of 20
    // gives size 80 and position 60.
    sizeDelta_ -= delta;
    anchoredPosition_ += Mul(delta, Vec2{1, 1} - pivot_);
    Apply();
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 delta = v - OffsetMax();
    sizeDelta_ += delta;
    anchoredPosition_ += Mul(delta, pivot_);
    Apply();
}

Rect RectTransform::GetRect() const {
    SyncFromLocal();
    return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

std::array<Vec3, 4> RectTransform::GetLocalCorners() const {
    Rect r = GetRect();
    return {Vec3{r.xMin(), r.yMin(), 0}, Vec3{r.xMin(), r.yMax(), 0}, Vec3{r.xMax(), r.yMax(), 0},
            Vec3{r.xMax(), r.yMin(), 0}};
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    auto c = GetLocalCorners();
    for (auto& p : c) p = TransformPoint(p);
    return c;
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    SyncFromLocal();
    int a = static_cast<int>(axis);
    Vec2 parentSize = ParentRect().size();
    Vec2 span = anchorMax_ - anchorMin_;
    // Under a parent 400 wide with anchors 0 to 1, a size of 300 needs a delta of -100.
    Axis(sizeDelta_, a) = size - Axis(parentSize, a) * Axis(span, a);
    Apply();
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    SyncFromLocal();
    int a = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
    bool end = edge == RectEdge::Top || edge == RectEdge::Right;
    float anchor = end ? 1.0f : 0.0f;
    Axis(anchorMin_, a) = anchor;
    Axis(anchorMax_, a) = anchor;
    Axis(sizeDelta_, a) = size;
    float p = Axis(pivot_, a);
    // The pivot's distance from the edge, negative when measured back from the top or right: inset
    // 10, size 30 and pivot 0.5 give -25 from the top.
    Axis(anchoredPosition_, a) = end ? -inset - size * (1 - p) : inset + size * p;
    Apply();
}

void RectTransform::SetLocalPosition(Vec3 p) {
    SyncFromLocal();
    localPosition_ = p;
    anchoredPosition_ = Vec2{p.x, p.y} - AnchorReference(ParentRect());
}

void RectTransform::OnParentChanged() {
    // The anchored position is kept and the local one recomputed, unless still unsynced: then the
    // local position is kept and read against the new parent.
    Apply();
}

}  // namespace engine
