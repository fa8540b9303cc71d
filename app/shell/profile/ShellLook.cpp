/*
 * Builds the common pieces of the shell's panels out of the engine's UI objects. Each function
 * creates an object under the given parent, sets it up and returns a pointer to the part a caller
 * may want to adjust. TitleRow is put together from the others, with its button picture taken from
 * ShellIcons.
 */
#include "app/shell/profile/ShellLook.h"

#include <utility>

#include "app/shell/profile/ShellIcons.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

namespace shell::ShellLook {

using engine::UiBuilder;

engine::RectTransform* AddCard(const std::string& name, engine::Transform* parent, float top,
                               float height, engine::Color color, float inset) {
    auto* rect = UiBuilder::TopBand(name, parent, top, height, inset);
    rect->GetSceneObject()->AddComponent<engine::Image>()->color = color;
    return rect;
}

engine::Label* AddLeftLabel(engine::Transform* parent, const std::string& text, int fontSize,
                            engine::Color color, bool bold) {
    engine::Label* label = UiBuilder::AddLabel(parent, text, fontSize, color, bold);
    label->alignment = engine::TextAnchor::MiddleLeft;
    return label;
}

engine::Button* IconButton(const std::string& name, engine::Transform* parent,
                           std::shared_ptr<engine::Sprite> sprite, float size, engine::Vec2 offset,
                           bool fromRight) {
    auto* rect = engine::RectTransform::Create(name, parent);
    const float x = fromRight ? 1.0f : 0.0f;
    // Both anchors and the pivot sit on the same top corner, so the offset runs from the parent's
    // corner to the button's matching corner.
    rect->SetAnchors({x, 1}, {x, 1});
    rect->SetPivot({x, 1});
    rect->SetSizeDelta({size, size});
    // Callers give offsets that point inwards and down, while the layout's axes run right and up,
    // hence the signs: {0, 6} from the right becomes {0, -6}.
    rect->SetAnchoredPosition({fromRight ? -offset.x : offset.x, -offset.y});
    auto* image = rect->GetSceneObject()->AddComponent<engine::Image>();
    image->sprite = std::move(sprite);
    auto* button = rect->GetSceneObject()->AddComponent<engine::Button>();
    button->targetGraphic = image;
    return button;
}

engine::Button* TitleRow(engine::Transform* panel, const std::string& title,
                         std::function<void()> onClose) {
    auto* row = UiBuilder::TopBand("Title", panel, 24, 96, 24);
    AddLeftLabel(row, title, 56, Ink, /*bold=*/true);
    // The 84 unit button placed 6 down leaves 6 below it in the 96 unit row, which centres it.
    engine::Button* close =
        IconButton("CloseButton", row, ShellIcons::Disc(Card), 84, {0, 6}, /*fromRight=*/true);
    engine::Label* cross = UiBuilder::AddLabel(close->GetTransform(), "\u2715", 40, Ink, true);
    // The cross lies over the button and must not take the presses meant for it.
    cross->raycastTarget = false;
    close->onClick.Subscribe(std::move(onClose));
    return close;
}

}  // namespace shell::ShellLook
