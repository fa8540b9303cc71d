#pragma once
// LabelFit: keeps a label's text inside the label's rectangle, so a long sign name never breaks
// inside a word or runs past its box. It picks the largest font size from `maxFontSize` down to
// `minFontSize` at which every word fits the width on its own and the text, broken only at
// spaces, fits the height; below the smallest size the smallest is kept. It fits again whenever
// the text or the rectangle's size changed (checked after the frame's updates, before drawing),
// and at once on Fit().
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

namespace dictionary {

class LabelFit : public engine::Component {
public:
    int maxFontSize = 32;
    int minFontSize = 16;

    // The label on the same object (taken at creation when unset).
    engine::Ref<engine::Label> label;

    // Fits the label now.
    void Fit();

    // The size Fit picks for a text in a box of `box` canvas units.
    [[nodiscard]] static int FittingSize(std::string_view text, bool bold, engine::Vec2 box,
                                         int maxFontSize, int minFontSize);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    std::string fittedText;
    engine::Vec2 fittedBox{-1, -1};
};

}  // namespace dictionary
