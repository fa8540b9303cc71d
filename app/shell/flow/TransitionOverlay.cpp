/*
 * Draws a transition's cover on a canvas of its own, as a sliding panel or a grid of growing
 * discs. Show prepares the look and measures the canvas, SetProgress then places the shapes for a
 * progress from 0 to 1, and Hide switches the object off. Show must come first, because the
 * placement relies on the size, style and bubble layout it stores. Image objects are kept and
 * reused between transitions.
 */
#include "app/shell/flow/TransitionOverlay.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace shell {
namespace {

constexpr int DiscTexels = 64;
// The disc is opaque out to this share of its radius; its last texel fades out. Coverage counts
// only the opaque part, so a measured cover is a cover on screen too.
constexpr float OpaqueShare = 0.95f;
// How far a bubble's centre strays from its cell's middle, as a share of the cell.
constexpr float Jitter = 0.25f;
// Longest share of the progress a bubble waits before it grows.
constexpr float MaxDelay = 0.4f;
// Full radius in cells. A point is at most (sqrt(2)/2) * (1 + 2 * Jitter) = 1.06 cells from the
// centre of its own cell's bubble; the rest is room for the faded edge.
constexpr float FullRadiusCells = 1.2f;
// Samples per axis, so CoveredFraction tests 1024 points and moves in steps of 1/1024.
constexpr int CoverageSamples = 32;

std::shared_ptr<engine::Sprite> DiscSprite() {
    auto texture = std::make_shared<engine::Texture2D>(DiscTexels, DiscTexels);
    const float centre = DiscTexels / 2.0f;
    for (int y = 0; y < DiscTexels; ++y)
        for (int x = 0; x < DiscTexels; ++x) {
            float d = std::hypot(x + 0.5f - centre, y + 0.5f - centre);
            // The radius is 32 texels: alpha is 1 up to a distance of 31, 0.5 at 31.5 and 0 from
            // 32 on. The opaque part is thus 31/32, about 0.97 of the radius, just above
            // OpaqueShare.
            float alpha = engine::mathf::Clamp01(centre - d);
            texture->SetPixel(x, y, engine::Color(1, 1, 1, alpha));
        }
    return engine::Sprite::Create(texture);
}

engine::Image* MakeImage(const std::string& name, engine::Transform* parent, engine::Color color) {
    auto* rect = engine::RectTransform::Create(name, parent);
    auto* image = rect->GetSceneObject()->AddComponent<engine::Image>();
    image->color = color;
    image->raycastTarget = false;
    return image;
}

// With a zero size delta and offset the rectangle is exactly the area between its anchors, so
// ApplyWipe can move the panel by anchors alone.
void Stretch(engine::RectTransform* rect, engine::Vec2 min, engine::Vec2 max) {
    rect->SetAnchors(min, max);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
}

}  // namespace

TransitionOverlay* TransitionOverlay::Create(engine::Transform* parent) {
    auto* rect = engine::RectTransform::Create("TransitionOverlay", parent);
    engine::SceneObject* object = rect->GetSceneObject();
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = SortingOrder;
    auto* overlay = object->AddComponent<TransitionOverlay>();
    overlay->canvas_ = canvas;

    engine::Image* wipe = MakeImage("Wipe", rect, engine::Color::Black());
    // Both anchors at x = 0 give the panel no width until the first progress.
    Stretch(wipe->GetRectTransform(), {0, 0}, {0, 1});
    overlay->wipe_ = wipe;
    auto* holder = engine::RectTransform::Create("Bubbles", rect);
    Stretch(holder, {0, 0}, {1, 1});
    overlay->bubbleHolder_ = holder;

    // Stays off until Show, so creating the overlay puts nothing on screen.
    object->SetActive(false);
    return overlay;
}

// Splits the area into square cells sized by its shorter side, with one bubble in each. The same
// size and seed give the same layout; a side of zero or less gives no bubbles.
std::vector<TransitionOverlay::Bubble> TransitionOverlay::LayOutBubbles(engine::Vec2 size,
                                                                        float seed) {
    std::vector<Bubble> out;
    const float shorter = std::min(size.x, size.y);
    if (!(shorter > 0)) return out;
    const float cell = shorter / BubbleColumns;
    // The small subtraction absorbs rounding: a ratio of 5.00001 gives 5 columns rather than 6,
    // while 5.2 still gives 6.
    const int columns = static_cast<int>(std::ceil(size.x / cell - 1e-4f));
    const int rows = static_cast<int>(std::ceil(size.y / cell - 1e-4f));

    // Our own generator, so a transition never moves the game's random sequence.
    std::mt19937 generator(std::bit_cast<uint32_t>(seed) ^ 0x9E3779B9u);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    out.reserve(static_cast<size_t>(columns * rows));
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            Bubble b;
            // The centre lands between 0.25 and 0.75 of the cell on each axis. Each bubble draws
            // three numbers in a fixed order, x, y and delay; changing that order changes the
            // layout of a given seed.
            b.centre = {(column + 0.5f + Jitter * (2 * unit(generator) - 1)) * cell,
                        (row + 0.5f + Jitter * (2 * unit(generator) - 1)) * cell};
            // The opaque part reaches 0.95 * 1.2 = 1.14 cells, beyond the 1.06 needed, so full
            // progress leaves no hole. Lowering either factor or raising Jitter eats into this
            // margin.
            b.fullRadius = FullRadiusCells * cell;
            b.delay = MaxDelay * unit(generator);
            out.push_back(b);
        }
    return out;
}

void TransitionOverlay::Show(const TransitionEffect& effect) {
    GetSceneObject()->SetActive(true);
    // Brings the canvas rectangle up to date before its size is read; the layout and the anchors
    // are computed from that size until the next Show.
    canvas_->UpdateRootRect();
    size_ = canvas_->GetRectTransform()->Size();
    style_ = effect.style;
    wipe_->color = effect.color;
    wipe_->GetSceneObject()->SetActive(style_ == TransitionStyle::Wipe);
    bubbleHolder_->GetSceneObject()->SetActive(style_ == TransitionStyle::Bubbles);

    bubbles_.clear();
    if (style_ == TransitionStyle::Bubbles) {
        float seed =
            effect.material ? effect.material->GetFloat(TransitionEffect::SeedProperty) : 0;
        bubbles_ = LayOutBubbles(size_, seed);
        // Images left from an earlier, larger layout are switched off here; missing ones are made
        // by BubbleImage in the next loop.
        for (size_t i = 0; i < bubbleImages_.size(); ++i)
            if (engine::Image* image = bubbleImages_[i].Get())
                image->GetSceneObject()->SetActive(i < bubbles_.size());
        for (size_t i = 0; i < bubbles_.size(); ++i) BubbleImage(i)->color = effect.color;
    }
    // Puts the shapes in their uncovered position, so nothing of the previous transition's end
    // shows.
    SetProgress(0, false);
}

// Stores the progress before placing anything, because BubbleRadius reads `progress_`. The wipe is
// eased here as a whole, whereas bubbles get the raw value and are eased one by one after their
// delay.
void TransitionOverlay::SetProgress(float progress, bool revealing) {
    progress_ = engine::mathf::Clamp01(progress);
    revealing_ = revealing;
    if (style_ == TransitionStyle::Wipe)
        ApplyWipe(engine::EaseValue(engine::Ease::SmoothStep, progress_), revealing);
    else
        ApplyBubbles(progress_, revealing);
}

void TransitionOverlay::Hide() {
    progress_ = 0;
    GetSceneObject()->SetActive(false);
}

bool TransitionOverlay::IsShown() const {
    return GetSceneObject()->ActiveSelf();
}

// An edge of 0.25 covers x from 0 to 0.25 while covering, and from 0.75 to 1 while revealing. At 1
// both forms span the full width, so changing direction causes no jump.
void TransitionOverlay::ApplyWipe(float edge, bool revealing) {
    auto* rect = wipe_->GetRectTransform();
    if (revealing)
        rect->SetAnchors({1 - edge, 0}, {1, 1});
    else
        rect->SetAnchors({0, 0}, {edge, 1});
}

float TransitionOverlay::BubbleRadius(const Bubble& bubble) const {
    // With a delay of 0.4 the bubble stays at 0 up to progress 0.4, is half grown at 0.7 and full
    // at 1. The delay never exceeds MaxDelay, so the divisor stays at 0.6 or more. When progress
    // falls again, the bubbles that waited longest vanish first.
    float grown = engine::mathf::Clamp01((progress_ - bubble.delay) / (1 - bubble.delay));
    return bubble.fullRadius * engine::EaseValue(engine::Ease::SmoothStep, grown);
}

void TransitionOverlay::ApplyBubbles(float progress, bool revealing) {
    if (!(size_.x > 0 && size_.y > 0)) return;
    for (size_t i = 0; i < bubbles_.size(); ++i) {
        const Bubble& bubble = bubbles_[i];
        float radius = BubbleRadius(bubble);
        engine::Image* image = BubbleImage(i);
        auto* rect = image->GetRectTransform();
        engine::Vec2 anchor{bubble.centre.x / size_.x, bubble.centre.y / size_.y};
        // Both anchors meet in one point, which makes the size delta the full size, here the
        // diameter.
        rect->SetAnchors(anchor, anchor);
        rect->SetSizeDelta({2 * radius, 2 * radius});
        image->GetSceneObject()->SetActive(radius > 0);
    }
}

// Fills the list up to `index`, so an image's position in it matches its bubble's. The discs share
// one sprite, made on first need and tinted through each image's colour.
engine::Image* TransitionOverlay::BubbleImage(size_t index) {
    while (bubbleImages_.size() <= index) {
        engine::Image* image = MakeImage("Bubble", bubbleHolder_.Get(), engine::Color::White());
        if (!discSprite_) discSprite_ = DiscSprite();
        image->sprite = discSprite_;
        auto* rect = image->GetRectTransform();
        rect->SetPivot({0.5f, 0.5f});
        rect->SetAnchoredPosition({0, 0});
        bubbleImages_.emplace_back(image);
    }
    return bubbleImages_[index].Get();
}

// Estimates the covered share from sample points at the middle of a 32 by 32 grid. A wipe with its
// edge at 0.5 contains 16 of the 32 columns and gives 0.5; a hidden overlay gives 0.
float TransitionOverlay::CoveredFraction() const {
    if (!IsShown() || !(size_.x > 0 && size_.y > 0)) return 0;
    int covered = 0;
    for (int sy = 0; sy < CoverageSamples; ++sy)
        for (int sx = 0; sx < CoverageSamples; ++sx) {
            engine::Vec2 p{(sx + 0.5f) / CoverageSamples, (sy + 0.5f) / CoverageSamples};
            bool inside = false;
            if (style_ == TransitionStyle::Wipe) {
                auto* rect = wipe_->GetRectTransform();
                inside = p.x >= rect->AnchorMin().x && p.x <= rect->AnchorMax().x;
            } else {
                // Bubble centres and radii are in canvas units, so the sample is scaled from 0..1
                // to match.
                engine::Vec2 point{p.x * size_.x, p.y * size_.y};
                for (const Bubble& b : bubbles_) {
                    float r = OpaqueShare * BubbleRadius(b);
                    float dx = point.x - b.centre.x, dy = point.y - b.centre.y;
                    // Requiring a positive radius keeps a bubble that has not begun to grow from
                    // counting a sample exactly at its centre.
                    if (r > 0 && dx * dx + dy * dy <= r * r) {
                        inside = true;
                        break;
                    }
                }
            }
            covered += inside ? 1 : 0;
        }
    return static_cast<float>(covered) / (CoverageSamples * CoverageSamples);
}

}  // namespace shell
