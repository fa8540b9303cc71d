/*
 * Gives colour bubbles their word by wrapping the templates their pools copy. AddTo replaces each
 * colour pool's template with one that builds the original bubble first and then runs AddWord on
 * it. AddWord sets up the world-space canvas and its labels, then attaches AssignWordsToBubble to
 * fill them and BubbleWordFade to match their opacity to the sprite. Copies that a pool made
 * earlier keep their old form, so AddTo has to run before the pools are initialized.
 */
#include "app/game/teaching/BubbleWords.h"

#include <array>
#include <memory>
#include <utility>

#include "app/game/bubbles/ColorBubble.h"
#include "app/game/systems/BubblePool.h"
#include "app/game/systems/ObjectPool.h"
#include "app/game/teaching/AssignWordsToBubble.h"
#include "app/game/teaching/BubbleWordFade.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

const engine::Color WordColor = engine::Color::FromRGBA8(255, 255, 255, 255);
const engine::Color OutlineColor = engine::Color::FromRGBA8(16, 20, 44, 235);

engine::Label* AddWordLabel(engine::RectTransform* canvas, const char* name, engine::Vec2 offset,
                            engine::Color color) {
    auto* rect = engine::RectTransform::Create(name, canvas);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta({BubbleWords::CanvasUnits, BubbleWords::CanvasUnits});
    rect->SetAnchoredPosition(offset);
    auto* label = rect->GetSceneObject()->AddComponent<engine::Label>();
    label->fontSize = BubbleWords::WordFontSize;
    label->bold = true;
    label->wrap = true;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = color;
    label->raycastTarget = false;
    return label;
}

void AddWord(engine::SceneObject& bubbleObject) {
    auto* bubble = bubbleObject.GetComponent<ColorBubble>();
    engine::SceneObject* wordObject = bubble ? bubble->wordCanvas.Get() : nullptr;
    // A bubble without a ColorBubble or a word canvas is left as its own template built it.
    if (!wordObject) return;
    auto* canvasRect = engine::RectTransform::Ensure(wordObject);
    canvasRect->SetSizeDelta({BubbleWords::CanvasUnits, BubbleWords::CanvasUnits});
    canvasRect->SetLocalPosition({0, 0, 0});
    // Scaling by 1 / CanvasUnits makes a canvas CanvasUnits wide come out one unit wide in its
    // parent's space.
    const float scale = 1 / BubbleWords::CanvasUnits;
    canvasRect->SetLocalScale({scale, scale, 1});
    auto* canvas = wordObject->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::WorldSpace;
    canvas->sortingOrder = BubbleWords::WordSortingOrder;
    auto* group = wordObject->AddComponent<engine::CanvasGroup>();
    group->blocksRaycasts = false;
    group->interactable = false;

    auto* words = bubbleObject.AddComponent<AssignWordsToBubble>();
    words->canvasUnitsPerWorldUnit = BubbleWords::CanvasUnits;
    const float d = BubbleWords::OutlineOffset;
    constexpr std::array<engine::Vec2, 4> Around{{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};
    // Four copies of the word are shifted diagonally: with d = 2 they sit at (-2, -2), (2, -2),
    // (-2, 2) and (2, 2) around the centred word.
    for (const engine::Vec2 dir : Around)
        words->outline.emplace_back(
            AddWordLabel(canvasRect, "Outline", {dir.x * d, dir.y * d}, OutlineColor));
    words->wordText = AddWordLabel(canvasRect, "Word", {0, 0}, WordColor);

    auto* fade = bubbleObject.AddComponent<BubbleWordFade>();
    // The sprite is looked for on the bubble's first child; if there is no child or it has no
    // sprite, bubbleSprite stays empty and the fade does nothing.
    if (engine::Transform* visual = bubbleObject.GetTransform()->ChildCount() > 0
                                        ? bubbleObject.GetTransform()->GetChild(0)
                                        : nullptr)
        fade->bubbleSprite = visual->GetSceneObject()->GetComponent<engine::SpriteRenderer>();
    fade->word = group;
}

}  // namespace

engine::TemplateRef BubbleWords::WithWord(engine::TemplateRef colourBubble) {
    if (!colourBubble) return nullptr;
    // The build step keeps its own reference to the original template, because AddTo overwrites
    // the one in the pool. The original must build first, since AddWord needs the ColorBubble and
    // word canvas it creates. The name is carried over, so PrefabName reads the same.
    return engine::MakeTemplate(colourBubble->name, [base = colourBubble](engine::SceneObject& o) {
        if (base->build) base->build(o);
        AddWord(o);
    });
}

void BubbleWords::AddTo(BubblePool& pools) {
    // Call this once per set of pools: a second call would wrap the wrapped template, and AddWord
    // would run twice on every new copy.
    for (const auto& pool : pools.ColorBubblePools)
        if (ObjectPool* p = pool.Get()) p->Prefab = WithWord(p->Prefab);
}

}  // namespace game
