/*
 * Assembles scene objects, rect transforms and UI components into ready-made screen parts. The
 * rectangle helpers differ in their anchors, pivot and offsets, and the label, button and scroll
 * view builders are composed from them. Callers pass distances as positive amounts inward or
 * downward, while rect transforms measure y upward, so the signs are flipped here. Each call adds
 * new components or children, so repeating one on the same object adds to what is there.
 */
#include "engine/ui/UiBuilder.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

Canvas* UiBuilder::MakeScreenCanvas(SceneObject& object, int sortingOrder, Vec2 referenceSize) {
    // The object gets its RectTransform before the canvas components are added.
    RectTransform::Ensure(&object);
    auto* canvas = object.AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = sortingOrder;
    auto* scaler = object.AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = referenceSize;
    scaler->matchWidthOrHeight = 0.5f;
    return canvas;
}

RectTransform* UiBuilder::Stretch(RectTransform* rect, float left, float right, float top,
                                  float bottom) {
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetOffsetMin({left, bottom});
    // The maximum offset is measured from the parent's top-right corner, so moving inward is
    // negative. Margins of 10 left and 20 right in a parent 720 wide leave 690.
    rect->SetOffsetMax({-right, -top});
    return rect;
}

RectTransform* UiBuilder::TopBand(const std::string& name, Transform* parent, float top,
                                  float height, float inset) {
    auto* rect = RectTransform::Create(name, parent);
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    // The anchors already span the parent's width, so this x is a difference from it, not a width:
    // an inset of 20 in a parent 720 wide gives 680.
    rect->SetSizeDelta({-2 * inset, height});
    rect->SetAnchoredPosition({0, -top});
    return rect;
}

RectTransform* UiBuilder::Centered(const std::string& name, Transform* parent, Vec2 size,
                                   Vec2 offset) {
    auto* rect = RectTransform::Create(name, parent);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return rect;
}

RectTransform* UiBuilder::PlacedFromTopLeft(const std::string& name, Transform* parent,
                                            Vec2 size, Vec2 offset) {
    auto* rect = RectTransform::Create(name, parent);
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition({offset.x, -offset.y});
    return rect;
}

Label* UiBuilder::AddLabel(Transform* parent, const std::string& text, int fontSize, Color color,
                           bool bold) {
    auto* rect = Stretch(RectTransform::Create("Text", parent));
    auto* label = rect->GetSceneObject()->AddComponent<Label>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->bold = bold;
    label->alignment = TextAnchor::MiddleCenter;
    // Lets clicks on the text reach what lies behind it, such as the image of a button made by
    // MakeButton.
    label->raycastTarget = false;
    return label;
}

Button* UiBuilder::MakeButton(RectTransform* rect, const std::string& caption, Color background,
                              Color captionColor, int fontSize) {
    SceneObject* object = rect->GetSceneObject();
    auto* image = object->AddComponent<Image>();
    image->color = background;
    auto* button = object->AddComponent<Button>();
    // The button's target graphic is its own background image, not the caption.
    button->targetGraphic = image;
    AddLabel(rect, caption, fontSize, captionColor);
    return button;
}

RectTransform* UiBuilder::AddVerticalScrollView(RectTransform* area) {
    SceneObject* object = area->GetSceneObject();
    auto* scroll = object->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = MovementType::Clamped;

    auto* viewport = Stretch(RectTransform::Create("Viewport", area));
    viewport->GetSceneObject()->AddComponent<RectMask2D>();
    // A clear image makes the whole viewport take drags, gaps between entries included.
    viewport->GetSceneObject()->AddComponent<Image>()->color = Color::Clear();

    auto* content = RectTransform::Create("Content", viewport);
    content->SetAnchors({0, 1}, {1, 1});
    // With the pivot on the top edge, a change of height moves the bottom edge and leaves the
    // first entries in place.
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    content->SetAnchoredPosition({0, 0});
    // Only the height is fitted; the width follows the viewport through the anchors.
    content->GetSceneObject()->AddComponent<ContentSizeFitter>()->verticalFit =
        FitMode::PreferredSize;

    scroll->viewport = viewport;
    scroll->content = content;
    return content;
}

}  // namespace engine
