#include "app/stories/shelf/StoryParts.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace stories::StoryParts {

engine::Canvas* MakeScreenCanvas(engine::SceneObject& object, int sortingOrder) {
    engine::RectTransform::Ensure(&object);
    auto* canvas = object.AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = sortingOrder;
    auto* scaler = object.AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = ReferenceSize;
    scaler->matchWidthOrHeight = 0.5f;
    return canvas;
}

engine::RectTransform* Stretch(engine::RectTransform* rect, float left, float right, float top,
                               float bottom) {
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetOffsetMin({left, bottom});
    rect->SetOffsetMax({-right, -top});
    return rect;
}

engine::RectTransform* TopBand(const std::string& name, engine::Transform* parent, float top,
                               float height, float inset) {
    auto* rect = engine::RectTransform::Create(name, parent);
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({-2 * inset, height});
    rect->SetAnchoredPosition({0, -top});
    return rect;
}

engine::RectTransform* Placed(const std::string& name, engine::Transform* parent, engine::Vec2 size,
                              engine::Vec2 offset) {
    auto* rect = engine::RectTransform::Create(name, parent);
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition({offset.x, -offset.y});
    return rect;
}

engine::Label* AddLabel(engine::Transform* parent, const std::string& text, int fontSize,
                        engine::Color color, bool bold) {
    auto* rect = Stretch(engine::RectTransform::Create("Text", parent));
    auto* label = rect->GetSceneObject()->AddComponent<engine::Label>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->bold = bold;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

engine::Button* MakeButton(engine::RectTransform* rect, const std::string& caption,
                           engine::Color background, engine::Color captionColor, int fontSize) {
    engine::SceneObject* object = rect->GetSceneObject();
    auto* image = object->AddComponent<engine::Image>();
    image->color = background;
    auto* button = object->AddComponent<engine::Button>();
    button->targetGraphic = image;
    AddLabel(rect, caption, fontSize, captionColor);
    return button;
}

engine::Image* MakeProgressBar(engine::RectTransform* rect) {
    auto* track = rect->GetSceneObject()->AddComponent<engine::Image>();
    track->color = Track;
    track->raycastTarget = false;
    auto* fillRect = Stretch(engine::RectTransform::Create("Fill", rect));
    auto* fill = fillRect->GetSceneObject()->AddComponent<engine::Image>();
    // A filled image needs a sprite to cut; a white pixel takes the fill colour.
    fill->sprite = engine::Sprite::Solid(engine::Color::White());
    fill->color = Fill;
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->raycastTarget = false;
    return fill;
}

engine::RectTransform* AddScrollView(engine::RectTransform* area) {
    engine::SceneObject* object = area->GetSceneObject();
    auto* scroll = object->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::MovementType::Clamped;

    auto* viewport = Stretch(engine::RectTransform::Create("Viewport", area));
    viewport->GetSceneObject()->AddComponent<engine::RectMask2D>();
    // A clear image makes the whole viewport take drags, gaps between entries included.
    viewport->GetSceneObject()->AddComponent<engine::Image>()->color = engine::Color::Clear();

    auto* content = engine::RectTransform::Create("Content", viewport);
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    content->SetAnchoredPosition({0, 0});
    auto* fitter = content->GetSceneObject()->AddComponent<engine::ContentSizeFitter>();
    fitter->verticalFit = engine::FitMode::PreferredSize;

    scroll->viewport = viewport;
    scroll->content = content;
    return content;
}

}  // namespace stories::StoryParts
