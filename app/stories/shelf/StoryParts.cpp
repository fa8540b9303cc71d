/*
 * Gives scenes and templates one shared way to build their parts, passing most calls on to the
 * engine's UiBuilder and assembling only the progress bar here. Each function returns the piece
 * its caller goes on to fill or adjust, which for composite parts is an inner one.
 */
#include "app/stories/shelf/StoryParts.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

namespace stories::StoryParts {

using engine::UiBuilder;

engine::Canvas* MakeScreenCanvas(engine::SceneObject& object, int sortingOrder) {
    return UiBuilder::MakeScreenCanvas(object, sortingOrder, ReferenceSize);
}

// Margins go left, right, top, bottom: 0, 0, 330, 140 keeps the full width and frees 330 units
// above and 140 below.
engine::RectTransform* Stretch(engine::RectTransform* rect, float left, float right, float top,
                               float bottom) {
    return UiBuilder::Stretch(rect, left, right, top, bottom);
}

engine::RectTransform* TopBand(const std::string& name, engine::Transform* parent, float top,
                               float height, float inset) {
    return UiBuilder::TopBand(name, parent, top, height, inset);
}

// Offsets grow to the right and downwards, so {60, 16} means 60 units in and 16 down.
engine::RectTransform* Placed(const std::string& name, engine::Transform* parent, engine::Vec2 size,
                              engine::Vec2 offset) {
    return UiBuilder::PlacedFromTopLeft(name, parent, size, offset);
}

engine::Label* AddLabel(engine::Transform* parent, const std::string& text, int fontSize,
                        engine::Color color, bool bold) {
    return UiBuilder::AddLabel(parent, text, fontSize, color, bold);
}

engine::Button* MakeButton(engine::RectTransform* rect, const std::string& caption,
                           engine::Color background, engine::Color captionColor, int fontSize) {
    return UiBuilder::MakeButton(rect, caption, background, captionColor, fontSize);
}

engine::Image* MakeProgressBar(engine::RectTransform* rect) {
    auto* track = rect->GetSceneObject()->AddComponent<engine::Image>();
    track->color = Track;
    // Neither track nor fill takes presses, so a bar on a book button does not block its click.
    track->raycastTarget = false;
    auto* fillRect = Stretch(engine::RectTransform::Create("Fill", rect));
    auto* fill = fillRect->GetSceneObject()->AddComponent<engine::Image>();
    // A filled image needs a sprite to cut; a white pixel takes the fill colour.
    fill->sprite = engine::Sprite::Solid(engine::Color::White());
    fill->color = Fill;
    // Progress cuts the image from the side while its rectangle keeps the full width of the track.
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->raycastTarget = false;
    return fill;
}

// Children and layout groups belong on the returned content, not on `area`.
engine::RectTransform* AddScrollView(engine::RectTransform* area) {
    return UiBuilder::AddVerticalScrollView(area);
}

}  // namespace stories::StoryParts
