/*
 * Polls the pointer once per step, raycasts it against canvases and documents, and turns the
 * result into handler calls. Process updates hover first, then runs each button through PressDown,
 * Move and Release, which share one Press record per button, and ends with scroll and selection.
 * Handlers can destroy objects or change the selection while a step runs, so targets are held in
 * Ref and read again after calls. PressDown picks the targets, and the later stages work from what
 * it stored.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/render/Affine2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTraversal.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/document/UIDocument.h"

namespace engine {
namespace {
constexpr double kDoubleClickSeconds = 0.3;

// Holds the enabled systems in the order they were enabled. The front one is current; when it is
// disabled, the next takes over.
std::vector<EventSystem*>& Registry() {
    static std::vector<EventSystem*> systems;
    return systems;
}
// The one made by Ensure, until it is enabled (creation inside a construction scope defers that).
Ref<EventSystem>& Created() {
    static Ref<EventSystem> created;
    return created;
}

void HitCanvas(const UiCanvasBatch& batch, Vec2 screen, int depthBase,
               std::vector<RaycastResult>& out) {
    // A point outside the camera's part of the screen cannot hit its canvases, even if it would
    // project onto a graphic.
    if (batch.camera && !batch.camera->PixelRect().Contains(screen)) return;
    // Canvases face their camera, so one world point serves every graphic of the batch.
    Vec2 world =
        batch.camera ? Vec2(batch.camera->ScreenToWorldPoint({screen.x, screen.y, 0})) : screen;
    for (size_t i = 0; i < batch.items.size(); ++i) {
        const UiDrawItem& item = batch.items[i];
        Graphic* g = item.graphic;
        if (!g->raycastTarget || !item.blocksRaycasts || !CanvasTraversal::InsideClip(item, world))
            continue;
        RectTransform* rt = g->GetRectTransform();
        if (!rt) continue;
        Affine2D m = Affine2D::Of(*rt);
        // A transform scaled to zero has no inverse, and no area to hit either.
        if (std::fabs(m.Determinant()) < 1e-12f) continue;
        Vec2 local = m.Inverse().Apply(world);
        if (!rt->GetRect().Contains(local) || !g->IsRaycastLocationValid(local)) continue;
        RaycastResult r;
        r.gameObject = g->GetSceneObject();
        r.graphic = g;
        r.camera = batch.camera;
        r.screenPosition = screen;
        r.worldPosition = {world.x, world.y, rt->Position().z};
        r.sortingOrder = batch.sortingOrder;
        // The index within the batch continues the running depth: with depthBase 5, the third item
        // gets depth 7.
        r.depth = depthBase + static_cast<int>(i);
        out.push_back(std::move(r));
    }
}
}  // namespace

EventSystem::EventSystem() = default;
EventSystem::~EventSystem() = default;

EventSystem* EventSystem::Current() {
    return Registry().empty() ? nullptr : Registry().front();
}

EventSystem& EventSystem::Ensure() {
    if (EventSystem* e = Current()) return *e;
    // A second call made before OnEnable has run finds the pending system here instead of creating
    // another.
    if (EventSystem* e = Created().Get()) return *e;
    SceneObject* o = SceneObject::Create("EventSystem");
    Engine::Current().Scenes().DontDestroyOnLoad(o);
    EventSystem* e = o->AddComponent<EventSystem>();
    Created() = e;
    return *e;
}

bool EventSystem::IsPointerOverUI() {
    EventSystem* e = Current();
    return e && e->overUI_;
}

void EventSystem::OnEnable() {
    Registry().push_back(this);
    // Each enabled system has its own hook, but only the current one processes, so input is not
    // handled twice in a frame.
    hookId_ = Engine::Current().AddHook(
        FramePhase::Input,
        [this] {
            if (Current() == this) Process();
        },
        kInputHookOrder);
}

void EventSystem::OnDisable() {
    std::erase(Registry(), this);
    if (hookId_) Engine::Current().RemoveHook(hookId_);
    hookId_ = 0;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screen) {
    std::vector<UiCanvasBatch> batches = CanvasTraversal::Collect();
    std::vector<UIDocument*> documents = UIDocument::AllDocuments();
    std::stable_sort(documents.begin(), documents.end(), [](UIDocument* a, UIDocument* b) {
        return a->sortingOrder < b->sortingOrder;
    });

    // Layers back to front: camera and world canvases, then overlay canvases and documents by
    // sorting order (a document above a canvas of the same order).
    std::vector<RaycastResult> out;
    int depth = 0;
    size_t d = 0;
    for (const UiCanvasBatch& b : batches) {
        // Documents are merged only at overlay batches, which keeps them above the camera and
        // world canvases. With documents of order 1 and 5 and an overlay canvas of order 5, the
        // first document goes below the canvas and the second above it.
        if (b.mode == RenderMode::ScreenSpaceOverlay)
            for (; d < documents.size() && documents[d]->sortingOrder < b.sortingOrder; ++d) {
                documents[d]->RaycastInto(screen, depth++, out);
            }
        HitCanvas(b, screen, depth, out);
        // Advances by every item, hit or not, so depth ranges of different layers never overlap.
        depth += static_cast<int>(b.items.size());
    }
    for (; d < documents.size(); ++d) documents[d]->RaycastInto(screen, depth++, out);
    // Hits were gathered back to front; descending depth puts the topmost first, where Process
    // takes it. Hits of equal depth keep the order in which they were added.
    std::stable_sort(out.begin(), out.end(), [](const RaycastResult& a, const RaycastResult& b) {
        return a.depth > b.depth;
    });
    return out;
}

void EventSystem::SetSelected(SceneObject* object) {
    if (selected_.Get() == object) return;
    SceneObject* old = selected_.Get();
    // Stored before OnDeselect runs, so that handler already sees the new selection and may
    // replace it.
    selected_ = object;
    ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    // If the deselect handler moved the selection elsewhere, the object is no longer selected and
    // must not be told that it is.
    if (selected_.Get() == object)
        ExecuteEvents::Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Process() {
    // Must precede the raycast, which tests against the rectangles that layout produces.
    Canvas::ForceUpdateCanvases();

    bool touch = Input::TouchCount() > 0;
    Touch t = touch ? Input::GetTouch(0) : Touch{};
    Vec2 pos = touch ? t.position : Input::MousePosition();
    // The first step has no earlier position, so it reports no movement instead of a jump from the
    // origin.
    Vec2 delta = hasLastPosition_ ? pos - lastPosition_ : Vec2{};
    lastPosition_ = pos;
    hasLastPosition_ = true;

    std::vector<RaycastResult> hits = RaycastAll(pos);
    RaycastResult top = hits.empty() ? RaycastResult{} : hits.front();
    overUI_ = top.IsValid();
    UpdateHover(top);

    // A touch acts as button 0; while there is one, the other two buttons get neither down nor up.
    for (int b = 0; b < 3; ++b) {
        bool down = touch ? (b == 0 && t.phase == TouchPhase::Began) : Input::GetMouseButtonDown(b);
        bool up =
            touch ? (b == 0 && (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled))
                  : Input::GetMouseButtonUp(b);
        Press& p = presses_[b];
        // Mouse buttons get the ids -1, -2 and -3, while a touch uses its finger id.
        p.data.pointerId = touch ? t.fingerId : -1 - b;
        p.data.button = static_cast<PointerButton>(b);
        p.data.position = pos;
        p.data.delta = delta;
        p.data.pointerCurrentRaycast = top;
        p.data.pointerEnter = top.gameObject;
        // A press and release within one step run both PressDown and Release. Otherwise Move runs
        // before Release, so the last movement still counts towards the drag threshold.
        if (down)
            PressDown(p, top);
        else if (p.pressed)
            Move(p);
        if (up && p.pressed) Release(p, top);
    }
    // A finished touch is over nothing any more. The empty hit sends the exits, after Release has
    // sent up and click.
    if (touch && (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled))
        UpdateHover(RaycastResult{});

    if (Vec2 scroll = Input::MouseScrollDelta(); scroll.SqrLength() > 0 && top.IsValid()) {
        // A copy, so that the scroll amount does not overwrite the pointer movement kept in the
        // press.
        PointerEventData e = presses_[0].data;
        e.delta = scroll;
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(top.gameObject.Get(),
                                                        [&](IScrollHandler& h) { h.OnScroll(e); });
    }
    if (SceneObject* s = selected_.Get())
        ExecuteEvents::Execute<IUpdateSelectedHandler>(
            s, [](IUpdateSelectedHandler& h) { h.OnUpdateSelected(); });
}

// Compares the new chain of parents with the previous one, so shared ancestors get no event.
// Moving from A to its sibling B under P sends exit to A and enter to B, and nothing to P. A hit
// without a graphic gives an empty chain, which makes everything hovered exit.
void EventSystem::UpdateHover(const RaycastResult& top) {
    std::vector<Ref<SceneObject>> chain;
    if (top.IsValid() && top.graphic)
        for (SceneObject* o = top.gameObject.Get(); o; o = o->ParentObject()) chain.emplace_back(o);
    auto contains = [](const std::vector<Ref<SceneObject>>& list, SceneObject* o) {
        return std::any_of(list.begin(), list.end(),
                           [o](const Ref<SceneObject>& r) { return r.Get() == o; });
    };
    auto old = std::move(hovered_);
    // Stored before the handlers run; the loops below use the local lists, so they do not depend
    // on the member staying unchanged.
    hovered_ = chain;
    PointerEventData e = presses_[0].data;
    e.pointerCurrentRaycast = top;
    e.pointerEnter = top.gameObject;
    for (auto& r : old)
        if (SceneObject* o = r.Get(); o && !contains(chain, o))
            ExecuteEvents::Execute<IPointerExitHandler>(
                o, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
    for (auto& r : chain)
        if (SceneObject* o = r.Get(); o && !contains(old, o))
            ExecuteEvents::Execute<IPointerEnterHandler>(
                o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
}

// Resets the record of the previous press, then chooses the targets for up, click and drag. The
// click count is left alone because the repeat test below builds on it.
void EventSystem::PressDown(Press& p, const RaycastResult& top) {
    PointerEventData& d = p.data;
    d.pressPosition = d.position;
    d.delta = {};
    d.pointerPressRaycast = top;
    d.eligibleForClick = true;
    d.useDragThreshold = true;
    d.dragging = false;
    d.used = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerClick = nullptr;
    d.pointerDrag = nullptr;
    p.pressed = true;
    p.documentPress = false;
    p.document = nullptr;

    if (UIDocument* doc = top.document.Get()) {
        // A document press clears the canvas selection. Other buttons are recorded too, though
        // only the left one is forwarded.
        SetSelected(nullptr);
        p.documentPress = true;
        p.document = doc;
        if (d.button == PointerButton::Left) doc->PointerDown(d.position);
        return;
    }
    // Handlers may destroy what was hit, so the hit is read again after each of them.
    auto hit = [&top] { return top.gameObject.Get(); };
    SetSelected(ExecuteEvents::GetEventHandler<ISelectHandler>(hit()));
    d.rawPointerPress = hit();
    SceneObject* target = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit(), [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    SceneObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit());
    // Without a down handler, the click handler becomes the press target, so it can receive the up
    // and take part in the double-click test.
    if (!target) target = click;
    d.pointerPress = target;
    d.pointerClick = click;

    double now = Time::UnscaledTime();
    // Time runs from the last click's release to this press. After a click at 1.0 s, a press on
    // the same target at 1.2 s raises the count to 2, while one at 1.4 s starts again at 1.
    bool repeat =
        target && p.lastClickTarget.Get() == target && now - p.lastClickTime < kDoubleClickSeconds;
    d.clickCount = repeat ? d.clickCount + 1 : 1;

    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit());
    if (SceneObject* drag = d.pointerDrag.Get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::Move(Press& p) {
    PointerEventData& d = p.data;
    float threshold = static_cast<float>(std::max(pixelDragThreshold, 0));
    // Compares squared lengths, which avoids a root: with a threshold of 10, a move of (6, 8)
    // gives 100 against 100 and counts as travelled.
    bool travelled = (d.position - d.pressPosition).SqrLength() >= threshold * threshold;
    // Stays cleared for the rest of the press, even if the pointer returns. It comes before the
    // document check because PointerUp receives this flag too.
    if (travelled) d.eligibleForClick = false;
    SceneObject* drag = d.pointerDrag.Get();
    if (!drag || p.documentPress) return;
    if (!d.dragging && d.IsPointerMoving() && (!d.useDragThreshold || travelled)) {
        ExecuteEvents::Execute<IBeginDragHandler>(drag,
                                                  [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        // Set after OnBeginDrag, so that handler still sees dragging as false.
        d.dragging = true;
        d.eligibleForClick = false;
        if (SceneObject* press = d.pointerPress.Get(); press && press != d.pointerDrag.Get()) {
            ExecuteEvents::Execute<IPointerUpHandler>(
                press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            // Clearing the target keeps Release from sending it a second up.
            d.pointerPress = nullptr;
            d.rawPointerPress = nullptr;
        }
    }
    // The step that begins a drag also sends its first OnDrag. The target is read again because
    // OnBeginDrag may have destroyed it.
    if (d.dragging && d.IsPointerMoving())
        if (SceneObject* target = d.pointerDrag.Get())
            ExecuteEvents::Execute<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(d); });
}

// Sends up, click, drop and end-drag in that order. Clearing `pressed` first ends the press before
// any handler runs.
void EventSystem::Release(Press& p, const RaycastResult& top) {
    PointerEventData& d = p.data;
    p.pressed = false;
    if (p.documentPress) {
        p.documentPress = false;
        if (UIDocument* doc = p.document.Get(); doc && d.button == PointerButton::Left)
            doc->PointerUp(d.position, d.eligibleForClick);
        p.document = nullptr;
        return;
    }
    auto hit = [&top] { return top.gameObject.Get(); };
    if (SceneObject* press = d.pointerPress.Get())
        ExecuteEvents::Execute<IPointerUpHandler>(press,
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // Looked up afresh at the release: pressing one button and letting go over another gives a
    // different handler, hence no click.
    SceneObject* clickNow =
        top.graphic ? ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit()) : nullptr;
    if (SceneObject* click = d.pointerClick.Get();
        click && click == clickNow && d.eligibleForClick) {
        // Stores the press target, because PressDown compares against that and not against the
        // click handler. The click handler stands in when the press target is gone.
        p.lastClickTarget = d.pointerPress.Get() ? d.pointerPress.Get() : click;
        p.lastClickTime = Time::UnscaledTime();
        ExecuteEvents::Execute<IPointerClickHandler>(
            click, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    if (d.dragging) {
        if (top.graphic)
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(hit(),
                                                          [&](IDropHandler& h) { h.OnDrop(d); });
        if (SceneObject* drag = d.pointerDrag.Get())
            ExecuteEvents::Execute<IEndDragHandler>(drag,
                                                    [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    // Cleared last, since the handlers above still read these fields from the event data.
    d.dragging = false;
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
    d.pointerClick = nullptr;
}

}  // namespace engine
