/*
 * Builds one row of the goal display per level goal and takes the rows down again. Initialize
 * visits each goal by its type: CreateRow instantiates the template, ShowRow puts in the icon and
 * text, and the row's own widget is then initialized. A random-colour goal first borrows a bubble
 * from the pool of its slot to learn the colour, and the answer is written back into the caller's
 * goal. Reset has to come before a second Initialize, which forgets the old rows without
 * destroying them.
 */
#include "app/game/hud/LevelGoalsWidget.h"

#include <algorithm>

#include <type_traits>

#include "app/game/bubbles/ColorBubble.h"
#include "app/game/hud/CollectBubblesGoalWidget.h"
#include "app/game/hud/CollectCollectablesGoalWidget.h"
#include "app/game/hud/CollectLeavesGoalWidget.h"
#include "app/game/systems/ObjectPool.h"
#include "app/game/systems/PooledObject.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

// Gives null for an index outside the list, so a type without a sprite yields a row with no icon
// instead of a read past the end: with 3 sprites, -1 and 3 both give null.
std::shared_ptr<engine::Sprite> SpriteAt(const std::vector<std::shared_ptr<engine::Sprite>>& list,
                                         int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<size_t>(index)];
}

constexpr int WordsFontSize = 16;
constexpr float WordsWidth = 110;
constexpr float WordsHeight = 58;

// Accepts a null row, so callers can pass on the result of a failed CreateRow or component lookup
// unchecked. Icon and label are filled independently: a row without an image still gets its text.
void ShowRow(LevelGoalWidget* row, std::shared_ptr<engine::Sprite> sprite,
             const std::string& text) {
    if (row == nullptr) return;
    if (engine::Image* image = row->Image.Get()) image->sprite = std::move(sprite);
    engine::Label* label = row->Text.Get();
    if (!label) return;
    label->text = text;
    // A goal told in words (clearing the top row) wraps in small type under its icon, where a
    // count stands otherwise, so that it stays inside the top bar.
    const bool words = std::any_of(text.begin(), text.end(), [](char ch) { return ch == ' '; });
    // A space is what marks a text as words. A count from std::to_string such as "25" has none, so
    // it returns here with the template's own type size and box.
    if (!words) return;
    label->fontSize = WordsFontSize;
    label->wrap = true;
    if (auto* rect = label->GetRectTransform()) rect->SetSizeDelta({WordsWidth, WordsHeight});
}

}  // namespace

// Adds the row as a child and to goalWidgets before the caller looks for its component, so Reset
// can destroy a row even when its template lacks the expected widget. Without a template it logs,
// returns null and adds nothing.
engine::SceneObject* LevelGoalsWidget::CreateRow(const engine::TemplateRef& prefab) {
    if (!prefab) {
        engine::Log::Error("LevelGoalsWidget: no goal row template");
        return nullptr;
    }
    engine::SceneObject* row = engine::Engine::Instantiate(*prefab);
    row->GetTransform()->SetParent(GetTransform(), false);
    goalWidgets.emplace_back(row);
    return row;
}

void LevelGoalsWidget::Initialize(
    std::vector<LevelGoal>& goals,
    const std::vector<engine::Ref<ObjectPool>>& randomizedBubblePrefabs) {
    // Drops the handles; the row objects stay children of this widget unless Reset has destroyed
    // them earlier.
    goalWidgets.clear();
    goalWidgets.reserve(goals.size());
    for (LevelGoal& goal : goals) {
        // The lambda takes the goal by non-const reference because the random-colour branch writes
        // into it. A goal type with no branch below would still compile and simply get no row.
        std::visit(
            [&](auto& g) {
                using G = std::decay_t<decltype(g)>;
                if constexpr (std::is_same_v<G, CollectBubblesGoal>) {
                    engine::SceneObject* row = CreateRow(CollectBubblesGoalPrefab);
                    auto* widget = row ? row->GetComponent<CollectBubblesGoalWidget>() : nullptr;
                    ShowRow(widget, SpriteAt(BubbleSprites, static_cast<int>(g.Type)),
                            std::to_string(g.Amount));
                    if (widget) widget->Initialize(g.Type, g.Amount);
                } else if constexpr (std::is_same_v<G, CollectRandomBubblesGoal>) {
                    engine::SceneObject* row = CreateRow(CollectBubblesGoalPrefab);
                    auto* widget = row ? row->GetComponent<CollectBubblesGoalWidget>() : nullptr;
                    // The slot number is the enumeration value. A negative value would turn into a
                    // huge size_t, so the one comparison with size() covers both ends.
                    const auto slot = static_cast<size_t>(g.Type);
                    ObjectPool* pool = slot < randomizedBubblePrefabs.size()
                                           ? randomizedBubblePrefabs[slot].Get()
                                           : nullptr;
                    // The colour is read from a bubble of the pool, so one is borrowed here; both
                    // ways out of this branch hand it back.
                    engine::SceneObject* sample = pool ? pool->GetObject() : nullptr;
                    auto* bubble = sample ? sample->GetComponent<ColorBubble>() : nullptr;
                    if (bubble == nullptr) {
                        engine::Log::Error("LevelGoalsWidget: no colour pool for random slot " +
                                           std::to_string(slot));
                        ShowRow(widget, nullptr, std::to_string(g.Amount));
                        // The widget falls back on the ConcreteType the goal already holds. The
                        // return below leaves the lambda, not the loop, so the remaining goals
                        // still get their rows.
                        if (widget) widget->Initialize(g.ConcreteType, g.Amount);
                        if (sample) PooledObject::ReturnToPool(sample);
                        return;
                    }
                    std::shared_ptr<engine::Sprite> sprite;
                    // The icon comes from the bubble's first child. A bubble without children, or
                    // whose first child has no SpriteRenderer, leaves it null and the row still
                    // appears with its count.
                    engine::Transform* first = sample->GetTransform()->ChildCount() > 0
                                                   ? sample->GetTransform()->GetChild(0)
                                                   : nullptr;
                    if (first != nullptr) {
                        if (auto* renderer = first->GetComponent<engine::SpriteRenderer>()) {
                            sprite = renderer->sprite;
                        }
                    }
                    ShowRow(widget, sprite, std::to_string(g.Amount));
                    if (widget) widget->Initialize(bubble->Type, g.Amount);
                    g.ConcreteType = bubble->Type;
                    // Comes last because bubble belongs to the sample: its Type has to be read
                    // before the pool may hand the object out again.
                    PooledObject::ReturnToPool(sample);
                } else if constexpr (std::is_same_v<G, CollectCollectablesGoal>) {
                    engine::SceneObject* row = CreateRow(CollectCollectablesGoalPrefab);
                    auto* widget =
                        row ? row->GetComponent<CollectCollectablesGoalWidget>() : nullptr;
                    ShowRow(widget, SpriteAt(CollectableSprites, static_cast<int>(g.Type)),
                            std::to_string(g.Amount));
                    if (widget) widget->Initialize(g.Type, g.Amount);
                } else if constexpr (std::is_same_v<G, CollectLeavesGoal>) {
                    engine::SceneObject* row = CreateRow(CollectLeavesGoalPrefab);
                    auto* widget = row ? row->GetComponent<CollectLeavesGoalWidget>() : nullptr;
                    ShowRow(widget, LeafSprite, std::to_string(g.Amount));
                    if (widget) widget->Initialize(g.Amount);
                } else if constexpr (std::is_same_v<G, ClearTopRowGoal>) {
                    engine::SceneObject* row = CreateRow(CollectBubblesGoalPrefab);
                    auto* widget = row ? row->GetComponent<CollectBubblesGoalWidget>() : nullptr;
                    ShowRow(widget, SpriteAt(BubbleSprites, 0), ToString(g));
                    if (widget) widget->Initialize(ColorBubbleType::Red, 10);
                }
            },
            goal);
    }
}

void LevelGoalsWidget::Reset() {
    for (const engine::Ref<engine::SceneObject>& row : goalWidgets) {
        engine::SceneObject* object = row.Get();
        // A row already destroyed elsewhere reads as null and is skipped.
        if (object == nullptr) continue;
        // Detached first, so the child list is right whatever moment Destroy takes effect.
        object->GetTransform()->SetParent(nullptr, false);
        engine::Engine::Destroy(object);
    }
    goalWidgets.clear();
}

}  // namespace game
