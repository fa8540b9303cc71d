/*
 * Gives the dictionary's layouts a short vocabulary over the engine's UiBuilder. Most functions
 * pass their arguments straight on; MakeScreenCanvas adds the shared reference size, and
 * AddScrollView adds a column layout to the content it returns.
 */
#include "app/dictionary/views/PanelParts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace dictionary::PanelParts {

using engine::UiBuilder;

engine::Canvas* MakeScreenCanvas(engine::SceneObject& object, int sortingOrder) {
    // The size is fixed here so that each canvas made this way uses the same units; the positions
    // in the templates count on it.
    return UiBuilder::MakeScreenCanvas(object, sortingOrder, ReferenceSize);
}

engine::RectTransform* Fill(engine::RectTransform* rect, float left, float right, float top,
                            float bottom) {
    // The margins go left, right, top, bottom, so 0, 0, 120, 24 leaves 120 units free above and 24
    // below.
    return UiBuilder::Stretch(rect, left, right, top, bottom);
}

engine::RectTransform* TopBand(const std::string& name, engine::Transform* parent, float top,
                               float height, float inset) {
    return UiBuilder::TopBand(name, parent, top, height, inset);
}

engine::RectTransform* Centered(const std::string& name, engine::Transform* parent,
                                engine::Vec2 size, engine::Vec2 offset) {
    return UiBuilder::Centered(name, parent, size, offset);
}

engine::Label* AddLabel(engine::Transform* parent, const std::string& text, int fontSize,
                        engine::Color color, bool bold) {
    return UiBuilder::AddLabel(parent, text, fontSize, color, bold);
}

engine::Button* MakeButton(engine::RectTransform* rect, const std::string& caption,
                           engine::Color background, engine::Color captionColor, int fontSize) {
    return UiBuilder::MakeButton(rect, caption, background, captionColor, fontSize);
}

engine::RectTransform* AddScrollView(engine::RectTransform* area, float spacing, float padding) {
    engine::RectTransform* content = UiBuilder::AddVerticalScrollView(area);
    // The layout sits on the content, not on `area`, so rows must be parented to the returned
    // rectangle to be stacked. With a padding of 16, an area 720 wide leaves 688 for a row.
    auto* column = content->GetSceneObject()->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = spacing;
    column->padding = {padding, padding, padding, padding};
    // Rows keep their own height; otherwise a short list would be stretched to fill spare space.
    column->childForceExpandHeight = false;
    return content;
}

}  // namespace dictionary::PanelParts
