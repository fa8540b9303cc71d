#pragma once
// Label: a line or block of text drawn in the rectangle with the render module's text, aligned by
// `alignment`; lines break at "\n", and at word boundaries when `wrap` is set and a line would
// leave the rectangle. Its preferred size is the text's size unwrapped. Alpha is the colour's.
#include <string>

#include "engine/core/Fadeable.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Label : public Graphic, public IFadeable, public ILayoutElement {
public:
    std::string text;
    int fontSize = 32;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool bold = false;

    [[nodiscard]] float GetAlpha() const override { return color.a; }
    void SetAlpha(float alpha) override { color.a = alpha; }

    // The size of the whole text without wrapping, in canvas units.
    [[nodiscard]] Vec2 PreferredSize() const;
    [[nodiscard]] float PreferredWidth() const override { return PreferredSize().x; }
    [[nodiscard]] float PreferredHeight() const override { return PreferredSize().y; }
    [[nodiscard]] float MinWidth() const override { return 0; }
    [[nodiscard]] float MinHeight() const override { return 0; }

    void PopulateMesh(UiMesh& mesh) const override {}
    void Render(UiRenderContext& context, float groupAlpha) const override;
};

}  // namespace engine
