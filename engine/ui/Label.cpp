/*
 * Leaves measuring to UiText and drawing to the render context, so a label builds no mesh.
 */
#include "engine/ui/Label.h"

#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiText.h"

namespace engine {

Vec2 Label::PreferredSize() const {
    return UiText::Measure(text, fontSize, bold);
}

void Label::Render(UiRenderContext& context, float groupAlpha) const {
    context.DrawLabel(*this, groupAlpha);
}

}  // namespace engine
