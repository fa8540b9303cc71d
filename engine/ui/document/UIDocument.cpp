/*
 * Connects a tree of elements to the screen: it finds the element under a point, turns a press and
 * release into a click, and paints the tree into a quad batch. Picking and drawing both lay the
 * tree out first, then convert between screen pixels with y upwards and panel units with y
 * downwards. Enabled documents are listed in a registry shared by the whole process.
 */
#include "engine/ui/document/UIDocument.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiText.h"
#include "engine/ui/document/DocumentLayout.h"
#include "engine/ui/document/ImageElement.h"
#include "engine/ui/document/LayoutAsset.h"
#include "engine/ui/document/StyleSheet.h"

namespace engine {
namespace {
// Holds plain pointers that own nothing; OnEnable adds a document and OnDisable must take it out
// again. Being a local static, the list is built on first use, whatever the order of static
// initialisation.
std::vector<UIDocument*>& Registry() {
    static std::vector<UIDocument*> docs;
    return docs;
}

std::shared_ptr<const StyleSheet> DefaultSheet() {
    static auto sheet =
        std::make_shared<const StyleSheet>(StyleSheet::Parse("Button { text-align: center; }"));
    return sheet;
}

// Walks children last to first and before the element itself, the reverse of the painting order in
// Draw, so the hit is what the user sees on top. A child lying outside its parent's box can still
// be hit, since the parent's box is not tested before descending.
std::shared_ptr<VisualElement> PickIn(const std::shared_ptr<VisualElement>& e, Vec2 p) {
    if (e->Resolved().display == Display::None || e->style.display == Display::None) return nullptr;
    const auto& kids = e->Children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (auto hit = PickIn(*it, p)) return hit;
    if (e->pickingMode == PickingMode::Position && e->Layout().Contains(p)) return e;
    return nullptr;
}

// Climbs from the element that was hit to the nearest one with a click callback, so pressing a
// label inside a clickable box counts for the box.
VisualElement* ClickTarget(VisualElement* e) {
    for (; e; e = e->Parent())
        if (e->HasClickHandler()) return e;
    return nullptr;
}
}  // namespace

UIDocument::UIDocument() : root_(std::make_shared<VisualElement>("root")) {
    root_->pickingMode = PickingMode::Ignore;
    root_->styleSheets.push_back(DefaultSheet());
}

UIDocument::~UIDocument() = default;

// Returns a copy, so documents may be enabled or disabled while a caller walks the result.
std::vector<UIDocument*> UIDocument::AllDocuments() {
    return Registry();
}

void UIDocument::OnEnable() {
    Registry().push_back(this);
    // Runs at each enable, so with an asset set, whatever the root held before is replaced by a
    // fresh clone. Without one, the root keeps its children.
    if (sourceAsset) SetSourceAsset(sourceAsset);
    EventSystem::Ensure();
    UiRenderer::EnsureHooked();
}

void UIDocument::OnDisable() {
    std::erase(Registry(), this);
    // A press begun before disabling can no longer end as a click.
    pressed_.reset();
}

void UIDocument::SetSourceAsset(std::shared_ptr<LayoutAsset> asset) {
    sourceAsset = std::move(asset);
    root_->Clear();
    if (sourceAsset) root_->Add(sourceAsset->CloneTree());
}

float UIDocument::Scale() const {
    Vec2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    return CanvasScaler::ComputeScaleFactor(scaleMode, scaleFactor, referenceResolution,
                                            ScreenMatchMode::MatchWidthOrHeight, matchWidthOrHeight,
                                            screen);
}

Vec2 UIDocument::PanelSize() const {
    float s = Scale();
    return {static_cast<float>(Screen::Width()) / s, static_cast<float>(Screen::Height()) / s};
}

Vec2 UIDocument::ScreenToPanel(Vec2 screen) const {
    float s = Scale();
    // Flips y as well as scaling: on a screen 3840 high at scale 2, screen y 3640 becomes (3840 -
    // 3640) / 2 = 100 panel units from the top.
    return {screen.x / s, (static_cast<float>(Screen::Height()) - screen.y) / s};
}

Rect UIDocument::PanelToScreen(Rect p) const {
    float s = Scale();
    // The result's y is the lower edge of the box, hence p.y + p.height. On a screen 3840 high at
    // scale 2, a box at y 100 with height 50 gets y 3840 - 300 = 3540 and height 100.
    return {p.x * s, static_cast<float>(Screen::Height()) - (p.y + p.height) * s, p.width * s,
            p.height * s};
}

void UIDocument::RefreshLayout() {
    Vec2 size = PanelSize();
    DocumentLayout::Run(*root_, {0, 0, size.x, size.y});
}

std::shared_ptr<VisualElement> UIDocument::Pick(Vec2 screen) {
    RefreshLayout();
    return PickIn(root_, ScreenToPanel(screen));
}

void UIDocument::RaycastInto(Vec2 screen, int depth, std::vector<RaycastResult>& out) {
    auto hit = Pick(screen);
    if (!hit) return;
    RaycastResult r;
    r.gameObject = GetSceneObject();
    r.document = this;
    r.element = hit;
    r.screenPosition = screen;
    r.worldPosition = {screen.x, screen.y, 0};
    r.sortingOrder = sortingOrder;
    r.depth = depth;
    out.push_back(std::move(r));
}

void UIDocument::PointerDown(Vec2 screen) {
    auto hit = Pick(screen);
    VisualElement* target = ClickTarget(hit.get());
    // Held weakly, so an element removed and released between press and release is not kept alive,
    // and the click then lapses.
    pressed_ = target ? target->weak_from_this() : std::weak_ptr<VisualElement>();
}

void UIDocument::PointerUp(Vec2 screen, bool eligibleForClick) {
    // The shared handle keeps the element alive while its callbacks run, even if one of them
    // removes it from the tree.
    auto pressed = pressed_.lock();
    pressed_.reset();
    if (!pressed || !eligibleForClick) return;
    auto hit = Pick(screen);
    // Compares click targets and not the elements hit, so pressing on a button's child and
    // releasing on the button itself is still a click.
    if (ClickTarget(hit.get()) != pressed.get()) return;
    Engine::Current().RunGuarded("Document click", [&] { pressed->clicked.Invoke(); });
}

void UIDocument::Draw(QuadBatch& batch) {
    RefreshLayout();
    float scale = Scale();
    // The lambda takes itself as a parameter so that it can recurse.
    auto draw = [&](auto& self, const VisualElement& e, float opacity) -> void {
        const ResolvedStyle& s = e.Resolved();
        if (s.display == Display::None || e.style.display == Display::None) return;
        // Opacity multiplies down the tree: 0.5 inside 0.5 paints at 0.25. At zero the whole
        // subtree is skipped.
        opacity *= s.opacity;
        if (opacity <= 0) return;
        Rect box = PanelToScreen(e.Layout());
        if (s.backgroundColor.a > 0)
            batch.DrawQuad(nullptr, Affine2D::Identity(), box, {0, 0, 1, 1},
                           s.backgroundColor.WithAlpha(s.backgroundColor.a * opacity));
        if (auto* img = dynamic_cast<const ImageElement*>(&e)) {
            Rect r = PanelToScreen(img->FittedRect(e.Layout()));
            Color c = img->tint.WithAlpha(img->tint.a * opacity);
            if (img->sprite)
                batch.DrawQuad(img->sprite->GetTexture().get(), Affine2D::Identity(), r,
                               img->sprite->UvRect(), c);
            else if (img->texture)
                batch.DrawQuad(img->texture.get(), Affine2D::Identity(), r, img->uv, c);
        }
        if (auto* text = dynamic_cast<const TextElement*>(&e); text && !text->text.empty()) {
            bool button = dynamic_cast<const ButtonElement*>(&e) != nullptr;
            int h = static_cast<int>(s.textAlign);
            // The anchor is the alignment's number, plus 3 for a button: alignment 1 gives 1 for a
            // label and 4 for a button. Reordering either enum would silently change where text
            // sits.
            auto anchor = static_cast<TextAnchor>((button ? 3 : 0) + h);
            // Padding is in panel units while `box` is in pixels, so it is scaled here. Bottom
            // padding moves y because y grows upwards. Padding wider than the box gives width 0,
            // not a negative one.
            Rect inner{box.x + s.paddingLeft * scale, box.y + s.paddingBottom * scale,
                       std::max(0.0f, box.width - (s.paddingLeft + s.paddingRight) * scale),
                       std::max(0.0f, box.height - (s.paddingTop + s.paddingBottom) * scale)};
            // Rounds to whole pixels and never below 1: size 20 at scale 0.5 gives 10.
            int px =
                std::max(1, static_cast<int>(std::lround(static_cast<float>(s.fontSize) * scale)));
            DrawText(batch, text->text, UiText::Style(px, s.bold, anchor, inner.width),
                     Affine2D::Identity(), inner, s.color.WithAlpha(s.color.a * opacity));
        }
        // Children are painted after their parent and so cover it.
        for (auto& c : e.Children()) self(self, *c, opacity);
    };
    draw(draw, *root_, 1);
}

}  // namespace engine
